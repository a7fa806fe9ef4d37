// A text label drawn inside its object's rectangle: broken into lines once at its full size (never inside a
// word), then drawn scaled with its object, so a label that grows or shrinks keeps its line breaks.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Canvas.h"
#include "platform/core/Component.h"
#include "platform/core/EventSystem.h"
#include "platform/core/TextLayout.h"

namespace rt {

class Text : public Component, public HitTarget {
public:
    // The text shown: the table's text of TextId in the current language when there is an id.
    const std::string& GetText() const;
    // A literal text, shown as it is in every language (numbers, a version); forgets the id.
    void SetText(std::string t) {
        text = std::move(t);
        textId.clear();
    }
    // The id of the text in the language tables; the label follows every change of language.
    const std::string& TextId() const { return textId; }
    void SetTextId(std::string id);
    int FontSize() const { return fontSize; }
    void SetFontSize(int size) { fontSize = size > 0 ? size : 1; }
    // The lines and point size the label draws with, for its current text, font size and object size.
    const TextLayout& Layout();
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    TextAlign Alignment() const { return alignment; }
    void SetAlignment(TextAlign a) { alignment = a; }
    // Drawn and measured in the font's bold face.
    bool Bold() const { return bold; }

    bool IsHitTarget() const override { return hitTarget; }
    void OnDraw(Renderer& renderer) override;

    static void Register();

private:
    mutable std::string text;
    std::string textId;
    mutable std::uint64_t spokenFor = ~std::uint64_t{0};
    int fontSize = 24;
    Color color{0, 0, 0, 1};
    TextAlign alignment = TextAlign::Left;
    bool bold = false;
    bool hitTarget = false;
    TextLayout layout;
    // What the layout was made for; any change lays the text out again.
    std::string laidText;
    int laidSize = -1;
    Vec2 laidBox{-1, -1};
};

}  // namespace rt
