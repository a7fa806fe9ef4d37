#include "platform/web/WebProbe.h"

#include <emscripten.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/desktop/DialogOverlay.h"
#include "platform/desktop/TestAdsSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace rt::web {
namespace {

Engine* probeEngine = nullptr;
desktop::DialogOverlay* probeDialogs = nullptr;
desktop::TestAdsSdk* probeAds = nullptr;
std::string answer;

// Canvas points are y up; the page's are y down from the top left of the canvas.
void Put(float* xy, float x, float yUp) {
    xy[0] = x;
    xy[1] = static_cast<float>(probeEngine->ScreenHeight()) - yUp;
}

}  // namespace

void SetProbe(Engine* engine, desktop::DialogOverlay* dialogs, desktop::TestAdsSdk* ads) {
    probeEngine = engine;
    probeDialogs = dialogs;
    probeAds = ads;
}

}  // namespace rt::web

using rt::web::probeAds;
using rt::web::probeDialogs;
using rt::web::probeEngine;

// The centre of an active object, in canvas pixels from the top left; 0 when there is none.
extern "C" EMSCRIPTEN_KEEPALIVE int dressup_web_object(const char* path, float* xy) {
    if (!probeEngine) return 0;
    rt::GameObject* o = probeEngine->Find(path);
    if (!o) return 0;
    const rt::Vec2 c = rt::ObjectQuad(*o).center;
    rt::web::Put(xy, c.x, c.y);
    return 1;
}

// The centre of a drop-down's option (the list must be open); 0 when there is no such option.
extern "C" EMSCRIPTEN_KEEPALIVE int dressup_web_option(const char* path, const char* text, float* xy) {
    if (!probeEngine) return 0;
    rt::GameObject* o = probeEngine->Find(path);
    auto* list = o ? o->GetComponent<rt::Dropdown>() : nullptr;
    if (!list) return 0;
    const auto& options = list->Options();
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i] != text) continue;
        const rt::Rect r = list->OptionRect(static_cast<int>(i));
        xy[0] = r.x + r.w / 2;
        xy[1] = r.y + r.h / 2;
        return 1;
    }
    return 0;
}

// The centre of the dialog's button with that label, else of the active button whose text reads it.
extern "C" EMSCRIPTEN_KEEPALIVE int dressup_web_button(const char* label, float* xy) {
    if (!probeEngine) return 0;
    const std::string wanted = label;
    if (probeDialogs && probeDialogs->Top()) {
        if (!probeDialogs->Measured()) return 0;
        const rt::DialogContent& content = probeDialogs->Top()->Content();
        const auto layout = probeDialogs->CurrentLayout();
        for (std::size_t i = 0; i < layout.buttons.size(); ++i) {
            const std::string& text =
                layout.codes[i] == rt::DialogButton::Positive ? content.positiveText : content.negativeText;
            if (text != wanted) continue;
            const rt::Rect& r = layout.buttons[i];
            xy[0] = r.x + r.w / 2;
            xy[1] = r.y + r.h / 2;
            return 1;
        }
        return 0;
    }
    rt::GameObject* found = nullptr;
    probeEngine->VisitActive([&](rt::GameObject& o) {
        auto* button = o.GetComponent<rt::Button>();
        auto* text = button ? o.FindInChildren<rt::Text>() : nullptr;
        if (text && text->GetText() == wanted) found = &o;
        return found == nullptr;
    });
    if (!found) return 0;
    const rt::Vec2 c = rt::ObjectQuad(*found).center;
    rt::web::Put(xy, c.x, c.y);
    return 1;
}

// The resource an object's image shows ("" when none), or the dialog on top as "TITLE|MESSAGE".
extern "C" EMSCRIPTEN_KEEPALIVE const char* dressup_web_sprite(const char* path) {
    rt::web::answer.clear();
    rt::GameObject* o = probeEngine ? probeEngine->Find(path) : nullptr;
    if (auto* img = o ? o->GetComponent<rt::Image>() : nullptr) rt::web::answer = img->GetSprite().Path();
    return rt::web::answer.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* dressup_web_dialog() {
    rt::web::answer.clear();
    if (probeDialogs && probeDialogs->Top()) {
        const rt::DialogContent& content = probeDialogs->Top()->Content();
        rt::web::answer = content.title + "|" + content.message;
    }
    return rt::web::answer.c_str();
}

// The centre of the close button of the full-screen test ad on screen; 0 when none shows one.
extern "C" EMSCRIPTEN_KEEPALIVE int dressup_web_ad_close(float* xy) {
    const auto r = probeAds ? probeAds->CloseButton() : std::nullopt;
    if (!r) return 0;
    xy[0] = r->x + r->w / 2;
    xy[1] = r->y + r->h / 2;
    return 1;
}
