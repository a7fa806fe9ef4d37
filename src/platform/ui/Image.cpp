/*
 * Draws either a flat rectangle or a sprite quad, in the product of colour, tint and the alpha
 * inherited from the hierarchy; the plain flag tells an image given no sprite from one whose
 * sprite is missing.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/core/Renderer.h"
#include "platform/ui/Widgets.h"

namespace rt {

void Image::OnDraw(Renderer& renderer) {
    const GameObject& o = Object();
    const Color c{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * HierarchyAlpha(o)};
    if (c.a <= 0) return;
    if (!sprite) {
        // An image that never had a sprite is a plain panel; one whose sprite is missing stays blank.
        if (plain) renderer.FillRect(ObjectGuiRect(o, renderer.Height()), c);
        return;
    }
    ScreenQuad q = ObjectQuad(o);
    q.degrees += tilt;
    if (preserveAspect && sprite.Width() > 0 && sprite.Height() > 0 && q.width > 0 && q.height > 0) {
        const float aspect = static_cast<float>(sprite.Width()) / static_cast<float>(sprite.Height());
        // Only the side that is too long shrinks, about the centre: a 2:1 sprite in 300 by 100
        // becomes 200 by 100, and in 100 by 100 it becomes 100 by 50.
        if (q.width / q.height > aspect) q.width = q.height * aspect;
        else q.height = q.width / aspect;
    }
    renderer.DrawQuad(sprite, q.center, q.width, q.height, q.degrees, c);
}

void Image::Register() {
    Registry::Global()
        .Register<Image>("Image")
        .CustomField("sprite",
                     [](Image& img, const Value& v, LoadContext& ctx, std::string& err) {
                         // Decided from the field's value before the sprite loads, so a failed
                         // load still leaves plain false and the image blank.
                         img.plain = v.IsNull();
                         return FieldCodec<Sprite>::Set(img.sprite, v, ctx, err);
                     })
        .Pictures()
        .Field("color", &Image::color)
        .Field("hitTarget", &Image::hitTarget)
        .Field("hitSize", static_cast<Vec2 Image::*>(&Image::hitSize))
        .Field("hitOffset", static_cast<Vec2 Image::*>(&Image::hitOffset))
        .Field("hitRound", static_cast<bool Image::*>(&Image::hitRound))
        .Field("preserveAspect", &Image::preserveAspect)
        .Op("SetHitTarget", &Image::SetHitTarget);
}

}  // namespace rt
