#include "platform/ui/Text.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Renderer.h"
#include "platform/ui/Widgets.h"

namespace rt {

void Text::OnDraw(Renderer& renderer) {
    if (text.empty()) return;
    const Color c = WithAlpha(color, HierarchyAlpha(Object()));
    if (c.a <= 0) return;
    renderer.DrawText(text, ObjectGuiRect(Object(), renderer.Height()), fontSize, c, alignment);
}

void Text::Register() {
    Registry::Global()
        .Register<Text>("Text")
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("color", &Text::color)
        .EnumField("alignment", &Text::alignment, {"Left", "Center", "Right"})
        .Field("raycastTarget", &Text::raycastTarget)
        .Op("SetText", &Text::SetText);
}

}  // namespace rt
