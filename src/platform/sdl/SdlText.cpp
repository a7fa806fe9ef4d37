/*
 * Turns strings into tinted draw calls. Draw and DrawLines ask Rendered for a texture, which takes
 * a font from Font and renders the string only on a cache miss; Blit then places the texture and
 * appends a call to the caller's list, so no drawing happens here. Rendered stamps an entry with
 * the frame counter at each use, and EndFrame advances the counter and frees entries whose stamp
 * is too old. Fonts, unlike textures, stay open until the destructor. A font that cannot be opened
 * travels as a null from Font, and its callers check for it.
 */
#include "platform/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "platform/core/Log.h"

namespace rt {
namespace {

#ifndef __EMSCRIPTEN__
std::string FindFontFile(FcConfig* config, const std::string& family) {
    std::string file;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (pattern) {
        // Both substitutions must come before FcFontMatch: they add the configuration's rules and
        // the default values that the matcher compares against.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
            FcChar8* path = nullptr;
            // The path belongs to the match, so it is copied into file before the match is
            // destroyed.
            if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
                file = reinterpret_cast<const char*>(path);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    return file;
}
#endif

// The regular and the bold file of a family; "" where there is none. Fontconfig's configuration is
// loaded once for both (loading it is most of a lookup's cost).
std::pair<std::string, std::string> FindFontFiles(const std::string& family) {
#ifdef __EMSCRIPTEN__
    (void)family;
    return {"/fonts/game.ttf", "/fonts/game.ttf"};  // the browser build packs the one font it draws with
#else
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    // Fontconfig answers with the closest font, so a family without a bold face may give its
    // regular file again for ":bold". Font relies on the two names being equal to decide on
    // emboldening.
    std::pair<std::string, std::string> files{FindFontFile(config, family), FindFontFile(config, family + ":bold")};
    FcConfigDestroy(config);
    return files;
#endif
}

// Strings not drawn for this many frames lose their texture.
constexpr std::uint64_t KeepFrames = 90;

}  // namespace

SdlText::SdlText(SDL_Renderer* renderer, const std::string& family, SdlDrawList& out) : renderer(renderer), out(out) {
    // On failure both file names stay empty, so HasFont is false and Font gives null for every
    // size.
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Log::Error(std::string("text: cannot start the font library: ") + TTF_GetError());
        return;
    }
    std::tie(fontFile, boldFile) = FindFontFiles(family);
    if (fontFile.empty()) Log::Error("text: no font found for \"" + family + "\"");
    // Equal names mark the family as having no bold file of its own.
    if (boldFile.empty()) boldFile = fontFile;
}

// Must run while the renderer still exists, since the textures belong to it. Both caches can hold
// nulls from failed attempts, hence the checks.
SdlText::~SdlText() {
    for (auto& [key, e] : cache)
        if (e.texture) SDL_DestroyTexture(e.texture);
    for (auto& [size, font] : fonts)
        if (font) TTF_CloseFont(font);
}

TTF_Font* SdlText::Font(int pointSize, bool bold) {
    // The clamped size is the key, so sizes 2 and 4 share one open font.
    pointSize = std::clamp(pointSize, 4, 400);
    if (auto it = fonts.find({pointSize, bold}); it != fonts.end()) return it->second;
    const std::string& file = bold ? boldFile : fontFile;
    TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pointSize);
    if (!font && !reportedMissing) {
        reportedMissing = true;
        Log::Error("text: cannot open the font \"" + file + "\": " + TTF_GetError());
    }
    // Where the family has no bold file of its own (the browser packs one font), the regular one is emboldened.
    if (font && bold && boldFile == fontFile) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    // A failure is stored too, as null, so a missing file is not opened again on each draw.
    fonts[{pointSize, bold}] = font;
    return font;
}

// Measures text as a single line, without wrapping. The height is at least the font's line skip,
// so strings of one size get rows of even height; empty text has no width but still a line's
// height. Without a font the point size stands in for the height.
Vec2 SdlText::Measure(const std::string& text, int pointSize, bool bold) {
    TTF_Font* font = Font(pointSize, bold);
    if (!font) return {0, static_cast<float>(pointSize)};
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return {0, static_cast<float>(TTF_FontLineSkip(font))};
    return {static_cast<float>(w), static_cast<float>(std::max(h, TTF_FontLineSkip(font)))};
}

// Walks the text one UTF-8 character at a time. The size passed to Font hardly matters, because
// which glyphs a font has does not depend on it; the regular face is the one asked.
std::string SdlText::MissingGlyphs(const std::string& text) {
    TTF_Font* font = Font(24);
    std::string missing;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the length; a byte that fits no pattern counts as one
        // character, so the loop always moves on. For "é" (C3 A9), C3 >> 5 is 6, so n is 2; the
        // mask 0x1F leaves 3, and (3 << 6) | 0x29 gives 0xE9. The bound on i + k keeps a sequence
        // cut off at the end from reading past the text.
        const std::size_t n = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : lead >> 3 == 30 ? 4 : 1;
        Uint32 cp = n == 1 ? lead : lead & (0xFF >> (n + 1));
        for (std::size_t k = 1; k < n && i + k < text.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        const std::string one = text.substr(i, n);
        i += n;
        if (cp == '\n' || cp == '\r' || cp == '\t') continue;
        if ((!font || !TTF_GlyphIsProvided32(font, cp)) && missing.find(one) == std::string::npos) missing += one;
    }
    return missing;
}

// The pointer stays valid until EndFrame erases the entry, since inserting into a std::map moves
// nothing. Null means no font or a failed rendering.
SdlText::Entry* SdlText::Rendered(const std::string& text, int pointSize, int wrap, TextAlign align, bool bold) {
    TTF_Font* font = Font(pointSize, bold);
    if (!font) return nullptr;
    auto key = std::make_tuple(text, pointSize, wrap, static_cast<int>(align), bold);
    auto it = cache.find(key);
    if (it == cache.end()) {
        // The alignment is a state of the font, which strings with other alignments share, so it
        // is set before each rendering.
        TTF_SetFontWrappedAlign(font, align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                      : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                  : TTF_WRAPPED_ALIGN_LEFT);
        // White glyphs, tinted per draw, so one texture serves every colour.
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                              static_cast<Uint32>(wrap));
        Entry e;
        if (surface) {
            e.texture = SDL_CreateTextureFromSurface(renderer, surface);
            e.width = surface->w;
            e.height = surface->h;
            SDL_FreeSurface(surface);
            if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
            e.id = NextTextureId();
        }
        // A failed rendering is cached with a null texture; while it keeps being asked for, it is
        // not tried again.
        it = cache.emplace(key, e).first;
    }
    it->second.lastUsed = frame;
    return it->second.texture ? &it->second : nullptr;
}

// Places a w x h picture in rect. With rect.x 100, rect.w 200 and w 50, centred text starts at 175
// and right-aligned text at 250. Text larger than rect sticks out, as nothing is clipped here.
void SdlText::Blit(Entry& e, const Rect& rect, float w, float h, Color color, TextAlign align) {
    float x = rect.x;
    if (align == TextAlign::Center) x = rect.x + (rect.w - w) / 2;
    else if (align == TextAlign::Right) x = rect.x + rect.w - w;
    const float y = rect.y + (rect.h - h) / 2;
    // Clamps before scaling, so colours outside 0 to 1 cannot wrap around in a byte; 0.5 becomes
    // 128.
    auto to8 = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    const bool unscaled = w == static_cast<float>(e.width) && h == static_cast<float>(e.height);
    // Unscaled text lands on whole pixels so it stays crisp.
    SdlDrawCall call;
    call.texture = e.texture;
    call.id = e.id;
    call.dst = {unscaled ? std::round(x) : x, unscaled ? std::round(y) : y, w, h};
    call.r = to8(color.r);
    call.g = to8(color.g);
    call.b = to8(color.b);
    call.a = to8(color.a);
    out.push_back(call);
}

void SdlText::Draw(const std::string& text, const Rect& rect, int pointSize, Color color, TextAlign align) {
    if (text.empty() || color.a <= 0) return;
    // At least 1, because a wrap of 0 means breaking at '\n' only. The width is part of the cache
    // key, so a rect whose whole-pixel width changes each frame renders the text anew each time.
    const int wrap = std::max(1, static_cast<int>(std::floor(rect.w)));
    if (Entry* e = Rendered(text, pointSize, wrap, align))
        Blit(*e, rect, static_cast<float>(e->width), static_cast<float>(e->height), color, align);
}

void SdlText::DrawLines(const std::string& lines, const Rect& rect, int pointSize, float scaleX, float scaleY,
                        Color color, TextAlign align, bool bold) {
    if (lines.empty() || color.a <= 0 || scaleX <= 0 || scaleY <= 0) return;
    // The scale is not in the cache key, so text that grows or shrinks reuses one texture: 120
    // pixels wide at scaleX 1.5 is drawn 180 wide.
    if (Entry* e = Rendered(lines, pointSize, 0, align, bold))
        Blit(*e, rect, static_cast<float>(e->width) * scaleX, static_cast<float>(e->height) * scaleY, color, align);
}

std::vector<SdlText::RenderedText> SdlText::RenderedTexts() const {
    std::vector<RenderedText> out;
    for (const auto& [key, e] : cache) {
        // Entries whose rendering failed have nothing to report.
        if (!e.texture) continue;
        const auto& [text, pointSize, wrap, align, bold] = key;
        out.push_back({e.id, text, pointSize, wrap, static_cast<TextAlign>(align), bold, bold && boldFile == fontFile,
                       bold ? boldFile : fontFile});
    }
    return out;
}

void SdlText::EndFrame() {
    ++frame;
    for (auto it = cache.begin(); it != cache.end();) {
        // A string last drawn in frame 10 goes when the counter reaches 101, as 101 - 10 is the
        // first difference above 90. Stamps never run ahead of the counter, so the unsigned
        // subtraction cannot wrap.
        if (frame - it->second.lastUsed > KeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace rt
