/*
 * Draws a full-width strip of BannerHeight on the canvas while both showGui and
 * BannerControl2::IsLoaded are on.
 */
#include "shell/CanvasScript.h"

#include "ads/BannerControl2.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"

void CanvasScript::ResetStatics() { BannerBackdrop::ResetStatics(); }

void CanvasScript::OnGui(rt::Canvas& canvas) {
    // The older controller's banner is never requested in this game, so IsLoaded stays false.
    if (!showGui || !BannerControl2::IsLoaded) return;
    if (!bannerBG) {
        rt::Log::Error("Assign a Texture in the inspector.");
        return;
    }
    const float w = static_cast<float>(canvas.Width()), h = static_cast<float>(canvas.Height());
    // On a canvas 800 high with a BannerHeight of 100 the strip starts at y 700 and ends at 800.
    canvas.DrawSprite(bannerBG, rt::Rect{0, h - BannerHeight, w, BannerHeight});
}

void RegisterCanvasScript() {
    rt::Registry::Global().Register<CanvasScript>("CanvasScript").Field("bannerBG", &CanvasScript::bannerBG);
}
