// The backdrop strip behind the older banner controller's banner.
#pragma once

#include "model/BannerBackdrop.h"
#include "platform/core/Canvas.h"
#include "platform/core/Component.h"
#include "platform/core/Resources.h"

// BannerHeight and showGui, which the older banner controller (BannerControl2) writes, live in the game model
// (BannerBackdrop), so that the ads reach them without depending on this component.
class CanvasScript : public rt::Component, public BannerBackdrop {
public:
    rt::Sprite bannerBG;

    static void ResetStatics();

    void OnGui(rt::Canvas& canvas) override;
};

void RegisterCanvasScript();
