/*
 * Carries a look out of the game as a picture with a look file, and back in from a dropped file.
 * Export has Picture stack the visible layers of the doll with Over and trim the result with Crop,
 * then gives it to the gallery, whose answer decides the notice. In the other direction OnStep
 * passes each dropped path to BringBack, which makes every check before it touches the roster.
 * Both directions work on the shared current girl, CharacterInit::CC.
 */
#include "looks/LookFiles.h"

#include <algorithm>

#include "dressup/CharacterInit.h"
#include "dressup/LoadCharacterDressup.h"
#include "dressup/LookTools.h"
#include "looks/AndroidDialog.h"
#include "looks/ScreenShot.h"
#include "looks/SerilizeElements.h"
#include "model/LookFile.h"
#include "platform/core/Engine.h"
#include "platform/core/FileText.h"
#include "platform/core/JsonRecords.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/ResourceFiles.h"
#include "platform/core/Services.h"
#include "platform/services/Calendar.h"
#include "platform/services/Gallery.h"
#include "platform/services/Png.h"
#include "platform/ui/Image.h"

namespace {

// Bottom to top, as the view stacks them: body, shoes, legs, top, necklace, hair, bag. The blink
// frames, bursts and shine are passing effects, not her look.
constexpr int Layers[] = {0, LoadCharacterDressup::ShoesLayer, LoadCharacterDressup::LowerLayer,
                          LoadCharacterDressup::TopLayer, LoadCharacterDressup::NecklaceLayer,
                          LoadCharacterDressup::HairLayer, LoadCharacterDressup::BagLayer};

// A garment picture is a few hundred kilobytes; more is no sprite of ours.
constexpr std::size_t MaxLayerBytes = std::size_t{16} << 20;

// Where a stored cut sits in its full picture: [x, y, width, height, full width, full height] by
// sprite path, from "Sprites/trims.json" of the root the file came from.
struct Cut {
    // x and y are where the first pixel of the cut lands in the full picture; w and h are the size
    // of the stored file.
    int x = 0, y = 0, w = 0, h = 0, fullW = 0, fullH = 0;
};

// Gives nothing for a missing list, a missing entry or a malformed one, and the caller then takes
// the file as a full picture. The list is read and parsed again on each call, that is, once for
// each layer decoded.
std::optional<Cut> CutOf(const std::string& root, const std::string& path) {
    std::string error;
    const std::optional<std::string> text = rt::ReadFileText(root + "/Sprites/trims.json", rt::MaxTextFileBytes, error);
    if (!text) return std::nullopt;
    try {
        const rt::Value list = rt::json::Parse(*text);
        const rt::Value* sprites = list.IsObject() ? list.Find("sprites") : nullptr;
        const rt::Value* entry = sprites && sprites->IsObject() ? sprites->Find(path) : nullptr;
        if (!entry || !entry->IsArray() || entry->Items().size() != 6) return std::nullopt;
        int n[6];
        for (std::size_t k = 0; k < 6; ++k) n[k] = rt::json::ToInt32(entry->Items()[k], path);
        return Cut{n[0], n[1], n[2], n[3], n[4], n[5]};
    } catch (const rt::json::JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

void LookFiles::OnStep() {
    // A copy, because BringBack runs the onBroughtBack handlers and the loop should not depend on
    // what they do to the input. Several files dropped together are handled in order, so the last
    // one accepted decides the current girl.
    const std::vector<std::string> dropped = Object().GetEngine().GetInput().dropped;
    for (const std::string& path : dropped) BringBack(path);
}

// A missing dialog object costs just the message: the export or refusal it reports has already
// been decided.
void LookFiles::Notice(const std::string& title, const std::string& message) {
    AndroidDialog* dialogs = Dialogs ? Dialogs->GetComponent<AndroidDialog>() : nullptr;
    if (dialogs)
        dialogs->showNotice(title, message);
    else
        rt::Log::Info("no dialogs (Dialogs) for the notice \"" + title + "\"");
}

void LookFiles::Over(rt::RgbaImage& bottom, const rt::RgbaImage& top, int x, int y) {
    for (int ty = 0; ty < top.height; ++ty)
    for (int tx = 0; tx < top.width; ++tx) {
        const int bx = x + tx, by = y + ty;
        // The test is made for each pixel, so x and y may be negative or reach past the edge.
        if (bx < 0 || by < 0 || bx >= bottom.width || by >= bottom.height) continue;
        std::uint8_t* b = &bottom.pixels[(static_cast<std::size_t>(by) * bottom.width + bx) * 4];
        const std::uint8_t* t = &top.pixels[(static_cast<std::size_t>(ty) * top.width + tx) * 4];
        const int ta = t[3];
        // Besides saving work, this keeps the divisor below from being zero: with ta at least 1,
        // oa255 is at least 255.
        if (ta == 0) continue;
        if (ta == 255) {
            std::copy(t, t + 4, b);
            continue;
        }
        const int ba = b[3];
        // out = t + b (1 - ta), in straight alpha, on 0..255 with rounding.
        const int oa255 = ta * 255 + ba * (255 - ta);
        // Each colour is the average of both pixels weighted by their alpha, and half the divisor
        // is added to round. With ta 128 over ba 255, oa255 is 65025; colours 200 over 100 give
        // num 9766500 and a result of 150. Over a wholly transparent pixel the top colour comes
        // through unchanged. The largest num is 255 * 255 * 255, which fits an int.
        for (int c = 0; c < 3; ++c) {
            const int num = t[c] * ta * 255 + b[c] * ba * (255 - ta);
            b[c] = static_cast<std::uint8_t>((num + oa255 / 2) / oa255);
        }
        b[3] = static_cast<std::uint8_t>((oa255 + 127) / 255);
    }
}

rt::RgbaImage LookFiles::Crop(const rt::RgbaImage& image) {
    // The bounds start inside out, so the first drawn pixel sets all four. If there is none, right
    // stays -1, which is the test for an empty picture below.
    int left = image.width, right = -1, top = image.height, bottom = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    rt::RgbaImage out;
    if (right < 0) return out;
    // Both edges are inclusive, hence the + 1: drawn columns 10 to 14 give a width of 5.
    out.width = right - left + 1;
    out.height = bottom - top + 1;
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y)
        std::copy_n(&image.pixels[(static_cast<std::size_t>(y + top) * image.width + left) * 4],
                    static_cast<std::size_t>(out.width) * 4, &out.pixels[static_cast<std::size_t>(y) * out.width * 4]);
    return out;
}

std::optional<rt::RgbaImage> LookFiles::Picture() const {
    rt::GameObject* view = Doll.Get();
    rt::Png* png = rt::Service<rt::Png>::Get();
    if (!view || !png) {
        rt::Log::Info(view ? "no PNG service to read the layers with" : "no dressed-character view (Doll) to export");
        return std::nullopt;
    }
    const rt::ResourceFiles files(Object().GetEngine().Options().resourceRoots);
    std::optional<rt::RgbaImage> picture;
    for (int child : Layers) {
        rt::GameObject* layer = view->Child(child);
        const rt::Image* image = layer ? layer->GetComponent<rt::Image>() : nullptr;
        // A layer that is off, hidden or without a sprite is not seen on the doll, so it is
        // skipped without a log line.
        if (!image || !image->Enabled() || !layer->ActiveInHierarchy() || image->GetSprite().Path().empty()) continue;
        const std::string path = image->GetSprite().Path();
        std::size_t root = 0;
        // Locate also reports which root held the file, so that the cut is looked up in the list
        // of that same root. The index is used only after a file has been found and decoded.
        const std::string file = files.Locate(path, ".png", &root);
        std::string error;
        const std::optional<std::string> bytes = file.empty() ? std::nullopt : rt::ReadFileText(file, MaxLayerBytes, error);
        std::optional<rt::RgbaImage> pixels = bytes ? png->DecodeRgba(*bytes) : std::nullopt;
        if (!pixels) {
            rt::Log::Info("layer \"" + path + "\" left out of the exported look: its picture cannot be read");
            continue;
        }
        // A cut sprite goes back to its place in the full picture; a file that does not match its entry is
        // the full picture itself.
        Cut cut{0, 0, pixels->width, pixels->height, pixels->width, pixels->height};
        // Both sides must match. A 120 by 80 file with the entry [40, 60, 120, 80, 512, 1024] is
        // placed at (40, 60) in a 512 by 1024 picture; if the entry said 100 by 80, the file would
        // count as a full 120 by 80 picture.
        if (const std::optional<Cut> c = CutOf(files.Roots()[root], path); c && c->w == pixels->width && c->h == pixels->height)
            cut = *c;
        // These sizes can come from the list and not from the decoded file, so they are bounded
        // before they decide how much memory the picture takes.
        if (cut.fullW <= 0 || cut.fullH <= 0 || cut.fullW > rt::ResourceFiles::MaxSpriteSide ||
            cut.fullH > rt::ResourceFiles::MaxSpriteSide) {
            rt::Log::Info("layer \"" + path + "\" left out of the exported look: its full size is out of range");
            continue;
        }
        // The first layer that can be read sets the size of the whole picture, starting fully
        // transparent. That is normally the body, but if it is hidden or unreadable the next layer
        // takes its place, and later layers of another size are left out.
        if (!picture) {
            picture = rt::RgbaImage{cut.fullW, cut.fullH,
                                    std::vector<std::uint8_t>(static_cast<std::size_t>(cut.fullW) * cut.fullH * 4, 0)};
        }
        if (cut.fullW != picture->width || cut.fullH != picture->height) {
            rt::Log::Info("layer \"" + path + "\" left out of the exported look: it is not the size of the others");
            continue;
        }
        Over(*picture, *pixels, cut.x, cut.y);
    }
    if (!picture) {
        rt::Log::Info("no layer of the doll could be read; nothing exported");
        return std::nullopt;
    }
    rt::RgbaImage cropped = Crop(*picture);
    // Layers were read, but every pixel of them is transparent.
    if (cropped.pixels.empty()) {
        rt::Log::Info("the doll draws nothing; nothing exported");
        return std::nullopt;
    }
    return cropped;
}

void LookFiles::Export() {
    const TCharacter* now = CharacterInit::Current();
    rt::Gallery* gallery = rt::Service<rt::Gallery>::Get();
    rt::Calendar* calendar = rt::Service<rt::Calendar>::Get();
    // The layers are decoded only if there is a current girl. Picture logs its own failures, so
    // the log line below is kept for the missing services.
    std::optional<rt::RgbaImage> picture = now ? Picture() : std::nullopt;
    if (!now || !picture || !gallery || !calendar) {
        if (now && picture) rt::Log::Info("no gallery or calendar to export the look with");
        Notice(ExportFailedTitleText, ExportFailedMainText);
        return;
    }
    TCharacter look = *now;
    // BringBack chooses the girl by this slot, so the file must name her. It is set on a copy,
    // which leaves the roster record as it was.
    look.IDP[Slot::Wearer] = CharacterInit::CC;
    // Named like the photos: the picture and the look sort together with them.
    std::string name = ScreenShot::FileName(calendar->Now());
    // Cuts the four-character extension, since SaveLook takes one bare name for both the picture
    // and the look. The name must have at least four characters.
    name.erase(name.size() - 4);
    rt::Handle<LookFiles> self(this);
    // The picture is moved away here and must not be used afterwards. The callback goes through a
    // handle, so if this component is gone when the answer comes, no notice is shown.
    gallery->SaveLook(std::move(*picture), LookFile::Text(look), ScreenShot::AlbumName(), name, [self](bool stored) {
        LookFiles* files = self.Get();
        if (!files) return;
        if (stored)
            files->Notice(files->ExportedTitleText, files->ExportedMainText);
        else
            files->Notice(files->ExportFailedTitleText, files->ExportFailedMainText);
    });
}

bool LookFiles::BringBack(const std::string& path) {
    std::string error;
    const std::optional<std::string> text = rt::ReadFileText(path, LookFile::MaxBytes, error);
    std::optional<TCharacter> look;
    // Read writes to the same error text as the file read, so the log line below gives the reason
    // whichever of the two failed.
    if (text) look = LookFile::Read(*text, error);
    if (!look) {
        rt::Log::Info("\"" + path + "\" not brought back: " + error);
        Notice(RefusedTitleText, RefusedMainText);
        return false;
    }
    const int girl = look->IDP[Slot::Wearer];
    // girl is used directly as an index, so this relies on LookFile::Read refusing a look whose
    // girl does not exist.
    if (!CharacterInit::Personaje[static_cast<std::size_t>(girl)]) {
        rt::Log::Info("\"" + path + "\" not brought back: girl " + std::to_string(girl) + " has no roster record yet");
        Notice(RefusedTitleText, RefusedMainText);
        return false;
    }
    // Nothing is refused from here on. The look is put in place before the roster is saved, so the
    // save includes it, and the handlers run last, when the current girl and her record are both
    // final.
    CharacterInit::CC = girl;
    LookTools::Replace(girl, *look);
    SerilizeElements::SaveCharacterS();
    rt::Log::Info("look brought back from \"" + path + "\" onto girl " + std::to_string(girl));
    onBroughtBack.Invoke();
    return true;
}

void RegisterLookFiles() {
    // Export is the only op bound by name; BringBack needs a path and is called from OnStep.
    rt::Registry::Global()
        .Register<LookFiles>("LookFiles")
        .Field("Doll", &LookFiles::Doll)
        .Field("Dialogs", &LookFiles::Dialogs)
        .Field("onBroughtBack", &LookFiles::onBroughtBack)
        .Field("ExportedTitleText", &LookFiles::ExportedTitleText)
        .Field("ExportedMainText", &LookFiles::ExportedMainText)
        .Field("ExportFailedTitleText", &LookFiles::ExportFailedTitleText)
        .Field("ExportFailedMainText", &LookFiles::ExportFailedMainText)
        .Field("RefusedTitleText", &LookFiles::RefusedTitleText)
        .Field("RefusedMainText", &LookFiles::RefusedMainText)
        .Op("Export", &LookFiles::Export);
}
