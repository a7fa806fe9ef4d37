#include "shell/CanvasScript.h"

#include "platform/core/Log.h"
#include "platform/core/Registry.h"

namespace {
bool NeverLoaded() { return false; }
}  // namespace

float CanvasScript::BannerHeight = 0;
bool CanvasScript::showGui = false;
bool (*CanvasScript::OlderBannerLoaded)() = NeverLoaded;

void CanvasScript::ResetStatics() {
    BannerHeight = 0;
    showGui = false;
    OlderBannerLoaded = NeverLoaded;
}

void CanvasScript::OnGui(rt::Canvas& canvas) {
    if (!showGui || !OlderBannerLoaded || !OlderBannerLoaded()) return;
    if (!bannerBG) {
        rt::Log::Error("Assign a Texture in the inspector.");
        return;
    }
    const float w = static_cast<float>(canvas.Width()), h = static_cast<float>(canvas.Height());
    canvas.DrawSprite(bannerBG, rt::Rect{0, h - BannerHeight, w, BannerHeight});
}

void RegisterCanvasScript() {
    rt::Registry::Global().Register<CanvasScript>("CanvasScript").Field("bannerBG", &CanvasScript::bannerBG);
}
