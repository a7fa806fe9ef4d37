/*
 * Shows wrapped, scrollable text in which marked stretches can be tapped. ParseRuns splits the
 * markup into runs, LayOut turns the runs into positioned pieces, and drawing, hit testing and
 * scrolling all work from those cached pieces. Piece positions are relative to the top left of the
 * unscrolled text, so each user applies scroll itself. Layout must be called before the pieces or
 * contentHeight are used, as it picks up a changed language or width.
 */
#include "platform/ui/LinkText.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Renderer.h"
#include "platform/core/Texts.h"
#include "platform/ui/Widgets.h"

namespace rt {
namespace {

struct Run {
    std::string text;
    std::string link;
};

// Splits markup into plain and link runs; anything that is not a well-formed link stays as text.
std::vector<Run> ParseRuns(const std::string& s) {
    // The text a<link="x">b</link>c gives three runs: a with no link, b with link x, c with no
    // link.
    std::vector<Run> runs;
    std::string plain;
    std::size_t pos = 0;
    while (pos < s.size()) {
        const std::size_t open = s.find("<link=\"", pos);
        if (open == std::string::npos) break;
        // The 7 skips the opening mark up to its quote, and the 2 further on skips the quote and
        // bracket that end the id.
        const std::size_t idEnd = s.find("\">", open + 7);
        const std::size_t close = idEnd == std::string::npos ? std::string::npos : s.find("</link>", idEnd + 2);
        // With no closing mark ahead, no later link can be complete either, so the rest is added
        // as plain text after the loop.
        if (close == std::string::npos) break;
        plain += s.substr(pos, open - pos);
        if (!plain.empty()) runs.push_back({std::move(plain), ""});
        plain.clear();
        runs.push_back({s.substr(idEnd + 2, close - idEnd - 2), s.substr(open + 7, idEnd - open - 7)});
        pos = close + 7;
    }
    plain += s.substr(pos);
    if (!plain.empty()) runs.push_back({std::move(plain), ""});
    return runs;
}

}  // namespace

void LinkText::SetText(std::string t) {
    text = std::move(t);
    // Dropping the id keeps GetText from replacing this text with a table entry when the language
    // changes.
    textId.clear();
    layoutDirty = true;
    scroll = 0;
}

const std::string& LinkText::GetText() const {
    if (!textId.empty() && spokenFor != Texts::Generation()) {
        text = Texts::Get(textId);
        spokenFor = Texts::Generation();
        layoutDirty = true;
        scroll = 0;
    }
    return text;
}

void LinkText::SetTextId(std::string id) {
    textId = std::move(id);
    // Forces a new lookup in the next GetText, which also marks the layout dirty and returns the
    // scroll to the top.
    spokenFor = ~std::uint64_t{0};
}

std::string LinkText::PlainText() const {
    std::string out;
    for (const Run& r : ParseRuns(GetText())) out += r.text;
    return out;
}

const std::vector<LinkText::Piece>& LinkText::Layout() const {
    // Called for its side effect: a language change sets layoutDirty, which is tested below.
    GetText();
    const GameObject& o = Object();
    const Rect r = ObjectGuiRect(o, o.GetEngine().ScreenHeight());
    if (!layoutDirty && r.w == layoutWidth) return pieces;
    layoutDirty = false;
    layoutWidth = r.w;
    LayOut(r.w);
    // Too long for the rectangle: wrapped again short of the scroll bar.
    if (contentHeight > r.h && r.w > ScrollGutter * 2) LayOut(r.w - ScrollGutter);
    return pieces;
}

void LinkText::LayOut(float width) const {
    Backend& backend = Object().GetEngine().GetBackend();
    pieces.clear();
    const float lineH = backend.MeasureText("Ag", fontSize).y;
    const float spaceW = backend.MeasureText(" ", fontSize).x;
    // The pen position carries over from run to run, so a link continues on the line of the text
    // before it.
    float x = 0, y = 0;
    for (const Run& run : ParseRuns(text)) {
        std::size_t pos = 0;
        while (pos <= run.text.size()) {
            // One word (or a line break) at a time; words of one run on one line merge into a piece.
            if (pos < run.text.size() && run.text[pos] == '\n') {
                x = 0;
                y += lineH;
                ++pos;
                continue;
            }
            if (pos < run.text.size() && run.text[pos] == ' ') {
                // A space only moves the pen; it becomes a character again if the next word joins
                // the same piece.
                x += spaceW;
                ++pos;
                continue;
            }
            if (pos == run.text.size()) break;
            std::size_t end = run.text.find_first_of(" \n", pos);
            if (end == std::string::npos) end = run.text.size();
            const std::string word = run.text.substr(pos, end - pos);
            const float w = backend.MeasureText(word, fontSize).x;
            // With width 100, a word 30 wide at x 80 would end at 110 and moves to the next line.
            // At x 0 it stays, so a word wider than the line overflows instead of leaving an empty
            // line first.
            if (x > 0 && x + w > width) {
                x = 0;
                y += lineH;
            }
            Piece* last = pieces.empty() ? nullptr : &pieces.back();
            // A link that wraps yields one piece per line, each carrying the link id, so every
            // part of it can be tapped.
            if (last && last->link == run.link && last->y == y && x > 0) {
                const float gap = x - (last->x + last->w);
                // Turns the pen's gap back into spaces, rounded to the nearest: a gap of 10 with
                // spaces 5 wide gives 2.
                last->text += std::string(static_cast<std::size_t>(std::max(0.f, gap / spaceW) + 0.5f), ' ') + word;
                last->w = x + w - last->x;
            } else {
                pieces.push_back({word, run.link, x, y, w, lineH});
            }
            x += w;
            pos = end;
        }
    }
    // Down to the last line with words: a text file's closing line break scrolls to no empty line.
    contentHeight = pieces.empty() ? 0 : pieces.back().y + lineH;
}

float LinkText::MaxScroll() const {
    // Brings contentHeight up to date before it is read.
    Layout();
    const float h = ObjectGuiRect(Object(), Object().GetEngine().ScreenHeight()).h;
    return std::max(0.f, contentHeight - h);
}

void LinkText::SetScroll(float pixels) { scroll = std::clamp(pixels, 0.f, MaxScroll()); }

std::string LinkText::LinkAt(Vec2 screenPoint) const {
    const Rect r = ObjectGuiRect(Object(), Object().GetEngine().ScreenHeight());
    const float gx = screenPoint.x, gy = static_cast<float>(Object().GetEngine().ScreenHeight()) - screenPoint.y;
    if (!r.Contains(gx, gy)) return "";
    // Moves the point into text coordinates: with the rectangle's top at 100 and scroll 40, a tap
    // at GUI y 150 falls on text y 90.
    const float px = gx - r.x, py = gy - r.y + scroll;
    for (const Piece& p : Layout())
        if (!p.link.empty() && px >= p.x && px < p.x + p.w && py >= p.y && py < p.y + p.h) return p.link;
    return "";
}

void LinkText::OnPointerClick(const PointerEventData& e) {
    // A copy of the id, so it outlives a listener that changes the text or destroys this
    // component.
    const std::string id = LinkAt(e.position);
    if (id.empty()) return;
    const Handle<Component> self(this);
    const auto run = listeners;
    for (const auto& l : run)
        if (l) l(id);
    if (self) onLinkClicked.Invoke(rt::Value::String(id));
}

// Pointer y grows upward, so dragging up raises scroll and the text follows the finger.
void LinkText::OnDrag(const PointerEventData& e) { SetScroll(scroll + e.delta.y); }

// Turned away from the player, the wheel brings the top of the text back into view.
void LinkText::OnWheel(const PointerEventData& e) { SetScroll(scroll - e.delta.y); }

Rect LinkText::ScrollThumb() const {
    const float max = MaxScroll();
    if (max <= 0) return {};
    const Rect r = ObjectGuiRect(Object(), Object().GetEngine().ScreenHeight());
    const float total = r.h + max;
    // The thumb takes the visible share of the track, but at least 24: a view of 200 over 800 of
    // text gives 50. At scroll 300 of 600 it then sits 75 down, half of the 150 left over.
    const float h = std::max(24.f, r.h * r.h / total);
    return {r.x + r.w - ScrollBarWidth, r.y + (r.h - h) * (scroll / max), ScrollBarWidth, h};
}

void LinkText::OnDraw(Renderer& renderer) {
    const float alpha = HierarchyAlpha(Object());
    if (alpha <= 0) return;
    const Rect r = ObjectGuiRect(Object(), renderer.Height());
    for (const Piece& p : Layout()) {
        const float top = p.y - scroll;
        // The half pixel lets a last line that fits exactly survive rounding.
        if (top < 0 || top + p.h > r.h + 0.5f) continue;  // only whole lines inside the rectangle
        const Color c = WithAlpha(p.link.empty() ? color : linkColor, alpha);
        renderer.DrawText(p.text, {r.x + p.x, r.y + top, p.w + 4, p.h}, fontSize, c, TextAlign::Left);
        if (!p.link.empty())
            renderer.FillRect({r.x + p.x, r.y + top + p.h * 0.88f, p.w, std::max(1.f, fontSize / 14.f)}, c);
    }
    const Rect thumb = ScrollThumb();
    // ScrollThumb returns an empty rectangle when all the text fits, and then no bar is drawn.
    if (thumb.w > 0) {
        renderer.FillRect({thumb.x, r.y, thumb.w, r.h}, WithAlpha(color, alpha * 0.12f));
        renderer.FillRect(thumb, WithAlpha(color, alpha * 0.5f));
    }
}

void LinkText::Register() {
    Registry::Global()
        .Register<LinkText>("LinkText")
        .Field("text", &LinkText::text)
        .Field("textId", &LinkText::textId)
        .Field("fontSize", &LinkText::fontSize)
        .Field("color", &LinkText::color)
        .Field("linkColor", &LinkText::linkColor)
        .Field("hitTarget", &LinkText::hitTarget)
        .Field("onLinkClicked", &LinkText::onLinkClicked)
        .Op("SetText", &LinkText::SetText)
        .Op("SetTextId", &LinkText::SetTextId);
}

}  // namespace rt
