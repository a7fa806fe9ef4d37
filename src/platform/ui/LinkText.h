// Text with clickable links written inline as <link="ID">visible text</link>; scrolls when longer
// than its rectangle, with a scroll bar at its right edge.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Canvas.h"
#include "platform/core/Component.h"
#include "platform/core/EventSystem.h"
#include "platform/core/Registry.h"

namespace rt {

// Word-wrapped at the rectangle's width with the backend's text measure. A tap on a link runs the
// link listeners and the "onLinkClicked" bindings with the link's id; a vertical drag or the mouse wheel
// scrolls. Only whole lines inside the rectangle are drawn. A text longer than its rectangle wraps short of
// the right edge, where a bar shows how much there is and which part is on show.
// Unclosed or malformed markup is shown as plain text.
class LinkText : public Component, public PointerHandler, public HitTarget {
public:
    // The markup shown: the table's text of TextId in the current language when there is an id.
    const std::string& GetText() const;
    // Literal markup; forgets the id.
    void SetText(std::string t);
    const std::string& TextId() const { return textId; }
    // Markup from the language tables; the text follows every change of language (and scrolls back up).
    void SetTextId(std::string id);
    int FontSize() const { return fontSize; }
    void SetFontSize(int size) {
        fontSize = size > 0 ? size : 1;
        layoutDirty = true;
    }
    // The text without markup, as shown.
    std::string PlainText() const;
    // The id of the link under a screen point (y up), or "".
    std::string LinkAt(Vec2 screenPoint) const;
    void AddLinkListener(std::function<void(const std::string&)> listener) {
        listeners.push_back(std::move(listener));
    }
    float Scroll() const { return scroll; }
    // Clamped to [0, MaxScroll()].
    void SetScroll(float pixels);
    float MaxScroll() const;

    bool IsHitTarget() const override { return hitTarget; }
    void OnPointerClick(const PointerEventData& e) override;
    bool HandlesDrag() const override { return true; }
    void OnDrag(const PointerEventData& e) override;
    bool HandlesWheel() const override { return true; }
    void OnWheel(const PointerEventData& e) override;
    void OnDraw(Renderer& renderer) override;

    static void Register();

    // One laid-out piece of text: a word run of one line, in pixels from the text's top left.
    struct Piece {
        std::string text;
        std::string link;  // "" for plain text
        float x = 0, y = 0, w = 0, h = 0;
    };
    const std::vector<Piece>& Layout() const;
    // Where the scroll bar's thumb is drawn (GUI pixels), or an empty rectangle when everything fits.
    Rect ScrollThumb() const;
    // The width kept free for the scroll bar at the right edge of a text that does not fit.
    static constexpr float ScrollGutter = 16.f;
    static constexpr float ScrollBarWidth = 6.f;

private:
    std::vector<std::function<void(const std::string&)>> listeners;
    EventBindings onLinkClicked;
    mutable std::string text;
    std::string textId;
    mutable std::uint64_t spokenFor = ~std::uint64_t{0};
    int fontSize = 24;
    Color color{0, 0, 0, 1};
    Color linkColor{0.1f, 0.35f, 0.9f, 1};
    bool hitTarget = true;
    mutable float scroll = 0;
    void LayOut(float width) const;
    mutable std::vector<Piece> pieces;
    mutable float layoutWidth = -1;
    mutable float contentHeight = 0;
    mutable bool layoutDirty = true;
};

}  // namespace rt
