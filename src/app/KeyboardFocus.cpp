/*
 * Moves a keyboard focus over the buttons on screen and draws a ring round the focused one. On a
 * frame with a focus key, Advance collects the reachable buttons afresh, drops a focus that is no
 * longer among them, then clicks or moves. Only a handle to the object is kept between frames, so
 * a button that has gone simply reads as no focus.
 */
#include "app/KeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widgets.h"

namespace app {
namespace {

// Walks up from the hit object, because a tap may land on a child of the button, such as its
// label. A null hit gives false.
bool Within(const rt::GameObject* hit, const rt::GameObject* object) {
    for (const rt::GameObject* o = hit; o; o = o->Parent())
        if (o == object) return true;
    return false;
}

}  // namespace

std::vector<rt::GameObject*> KeyboardFocus::Reachable() const {
    std::vector<rt::GameObject*> out;
    engine.VisitActive([&](rt::GameObject& o) {
        const rt::Button* b = o.GetComponent<rt::Button>();
        // Only what a tap at its centre would press: a panel over it, or a button switched off, is passed by.
        if (b && b->Interactable() && b->IsLive() && Within(engine.ObjectAt(rt::ObjectQuad(o).center), &o))
            out.push_back(&o);
        return true;
    });
    std::stable_sort(out.begin(), out.end(), [](rt::GameObject* a, rt::GameObject* b) {
        const rt::Vec2 pa = rt::ObjectQuad(*a).center, pb = rt::ObjectQuad(*b).center;
        // Rows of 40 pixels read top to bottom (y is up), each left to right.
        const int ra = static_cast<int>(std::floor(-pa.y / 40)), rb = static_cast<int>(std::floor(-pb.y / 40));
        return ra != rb ? ra < rb : pa.x < pb.x;
    });
    return out;
}

void KeyboardFocus::Advance(double) {
    const auto& keys = engine.GetInput().keysDown;
    auto down = [&](rt::Key k) { return keys.count(k) > 0; };
    const bool step = down(rt::Key::Tab) || down(rt::Key::TabBack);
    const bool arrow = down(rt::Key::Left) || down(rt::Key::Right) || down(rt::Key::Up) || down(rt::Key::Down);
    const bool press = down(rt::Key::Activate);
    if (!step && !arrow && !press) return;
    for (const rt::Overlay* o : others)
        if (o->Visible() && o->Modal()) return;
    const std::vector<rt::GameObject*> reachable = Reachable();
    const auto at = std::find(reachable.begin(), reachable.end(), focused.Get());
    // Done before the press is handled, so that Enter cannot click a button that has since been
    // covered or switched off.
    if (at == reachable.end()) focused = {};
    if (press) {
        // After a pointer press has hidden the ring, Enter does nothing until a focus key shows it
        // again.
        if (rt::GameObject* o = focused.Get(); o && shown)
            if (rt::Button* b = o->GetComponent<rt::Button>()) b->Click();
        return;
    }
    if (reachable.empty()) return;
    shown = true;
    // The first key only places the focus: Shift+Tab on the last button, another focus key on the
    // first.
    if (!focused.Get()) {
        focused = rt::Handle<rt::GameObject>(down(rt::Key::TabBack) ? reachable.back() : reachable.front());
        return;
    }
    const std::size_t i = static_cast<std::size_t>(at - reachable.begin()), n = reachable.size();
    if (step) {
        // Wraps round: with three buttons, back from 0 is (0 + 3 - 1) % 3 = 2.
        focused = rt::Handle<rt::GameObject>(reachable[down(rt::Key::TabBack) ? (i + n - 1) % n : (i + 1) % n]);
        return;
    }
    // The nearest button in the arrow's direction, straying sideways counting double.
    const rt::Vec2 from = rt::ObjectQuad(*focused.Get()).center;
    const float dx = down(rt::Key::Right) ? 1.f : down(rt::Key::Left) ? -1.f : 0.f;
    const float dy = down(rt::Key::Up) ? 1.f : down(rt::Key::Down) ? -1.f : 0.f;
    rt::GameObject* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (rt::GameObject* o : reachable) {
        const rt::Vec2 c = rt::ObjectQuad(*o).center;
        const float ahead = (c.x - from.x) * dx + (c.y - from.y) * dy;
        const float aside = std::fabs((c.x - from.x) * dy) + std::fabs((c.y - from.y) * dx);
        // Leaves out buttons level with the focus or behind it.
        if (o == focused.Get() || ahead <= 1.f) continue;
        // 100 ahead and 10 aside scores 120 and beats 60 ahead and 40 aside, which scores 140.
        const float score = ahead + 2 * aside;
        if (score < bestScore) {
            bestScore = score;
            best = o;
        }
    }
    if (best) focused = rt::Handle<rt::GameObject>(best);
}

void KeyboardFocus::Draw(rt::Canvas& canvas) {
    rt::GameObject* o = focused.Get();
    if (!o || !o->ActiveInHierarchy()) return;
    const rt::Rect r = rt::ObjectGuiRect(*o, engine.ScreenHeight());
    // A gold ring with a dark edge shows on light and dark buttons alike.
    auto ring = [&](float gap, float width, rt::Color colour) {
        const float x = r.x - gap - width, y = r.y - gap - width, w = r.w + 2 * (gap + width), h = r.h + 2 * (gap + width);
        canvas.FillRect({x, y, w, width}, colour);
        canvas.FillRect({x, y + h - width, w, width}, colour);
        canvas.FillRect({x, y + width, width, h - 2 * width}, colour);
        canvas.FillRect({x + w - width, y + width, width, h - 2 * width}, colour);
    };
    // The dark ring lies 4 to 6 pixels outside the button and the gold one 6 to 10, so they touch
    // without overlapping.
    ring(4, 2, {0.3f, 0.1f, 0.35f, 1});
    ring(6, 4, {1.f, 0.78f, 0.24f, 1});
}

}  // namespace app
