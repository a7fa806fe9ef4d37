/*
 * Turns a label's string into drawn lines. OnDraw takes the current string from GetText, has
 * Layout break it at the object's unscaled size, then passes the renderer the scale that fits
 * those lines to the object on screen. Table text and layout are both cached, and each is renewed
 * by the read that finds it stale.
 */
#include "platform/ui/Text.h"

#include "platform/core/Backend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Renderer.h"
#include "platform/core/Texts.h"
#include "platform/ui/Widgets.h"

namespace rt {

const std::string& Text::GetText() const {
    // Table text is fetched once per Texts generation, not on each draw. Without an id the literal
    // text stays untouched.
    if (!textId.empty() && spokenFor != Texts::Generation()) {
        text = Texts::Get(textId);
        spokenFor = Texts::Generation();
    }
    return text;
}

void Text::SetTextId(std::string id) {
    textId = std::move(id);
    // Forces the next GetText to look up the new id; otherwise the old id's text would stay until
    // the generation changed.
    spokenFor = ~std::uint64_t{0};
}

const TextLayout& Text::Layout() {
    // Refreshes text first, so that the comparison below sees a change of language.
    GetText();
    const Vec2 box = Object().Size();
    if (text != laidText || fontSize != laidSize || box.x != laidBox.x || box.y != laidBox.y) {
        Backend& backend = Object().GetEngine().GetBackend();
        layout = LayOutText(text, box.x, box.y, fontSize, [&backend, this](const std::string& line, int size) {
            return backend.MeasureText(line, size, bold);
        });
        laidText = text;
        laidSize = fontSize;
        laidBox = box;
    }
    return layout;
}

void Text::OnDraw(Renderer& renderer) {
    if (GetText().empty()) return;
    const Color c = WithAlpha(color, HierarchyAlpha(Object()));
    if (c.a <= 0) return;
    const TextLayout& l = Layout();
    const Vec2 box = Object().Size();
    const ScreenQuad q = ObjectQuad(Object());
    // A box 200 wide shown 300 wide gives sx = 1.5; a box without width takes 1 to avoid dividing
    // by zero.
    const float sx = box.x > 0 ? q.width / box.x : 1, sy = box.y > 0 ? q.height / box.y : 1;
    if (sx <= 0 || sy <= 0) return;
    renderer.DrawTextLines(l.Joined(), ObjectGuiRect(Object(), renderer.Height()), l.pointSize, sx, sy, c, alignment, bold);
}

void Text::Register() {
    Registry::Global()
        .Register<Text>("Text")
        .Field("text", &Text::text)
        .Field("textId", &Text::textId)
        .Field("fontSize", &Text::fontSize)
        .Field("color", &Text::color)
        .EnumField("alignment", &Text::alignment, {"Left", "Center", "Right"})
        .Field("bold", &Text::bold)
        .Field("hitTarget", &Text::hitTarget)
        .Field("hitSize", static_cast<Vec2 Text::*>(&Text::hitSize))
        .Field("hitOffset", static_cast<Vec2 Text::*>(&Text::hitOffset))
        .Field("hitRound", static_cast<bool Text::*>(&Text::hitRound))
        .Op("SetText", &Text::SetText)
        .Op("SetTextId", &Text::SetTextId);
}

}  // namespace rt
