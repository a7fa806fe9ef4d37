/*
 * Draws a label in its object's GUI rectangle, faded by its hierarchy's alpha, and registers what
 * scenes may set or call on it.
 */
#include "platform/Text.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Renderer.h"
#include "platform/Widgets.h"

namespace rt {

void Text::OnDraw(Renderer& renderer) {
    if (text.empty()) return;
    const Color c = WithAlpha(color, HierarchyAlpha(Object()));
    if (c.a <= 0) return;
    renderer.DrawText(text, ObjectGuiRect(Object(), renderer.Height()), fontSize, c, alignment);
}

// Alignment names must keep the enumerators' order, because EnumField stores the index: "Center"
// gives 1.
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
