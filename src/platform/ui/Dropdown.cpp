/*
 * Keeps a chosen index into a list of strings, drawn closed by OnDraw and open by OnDrawTop.
 * OptionRect is the one source of row geometry: drawing and tap handling both ask it, so they
 * agree on where a row lies. Options with text ids are refilled by Speak, which both draw calls
 * run before reading them. A tap opens the list, or closes it and passes the row it hit to
 * SetValue, which notifies on a change.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Renderer.h"
#include "platform/core/Texts.h"
#include "platform/ui/Widgets.h"

namespace rt {

void Dropdown::SetValue(int index) {
    const int last = static_cast<int>(options.size()) - 1;
    // The inner max keeps the upper bound at 0 for an empty list, where last is -1 and clamp would
    // get a range with its ends reversed.
    index = std::clamp(index, 0, std::max(last, 0));
    if (index == value) return;
    value = index;
    Notify();
}

void Dropdown::Notify() {
    const Handle<Component> self(this);
    const auto run = listeners;
    for (const auto& l : run)
        if (l) l(value);
    if (self) onValueChanged.Invoke(rt::Value::Number(value));
}

void Dropdown::Speak() const {
    // Refills only when the text generation differs from the one last used; spokenFor starts at
    // all ones, so the first call fills the list. Options past the last id are left alone.
    if (optionIds.empty() || spokenFor == Texts::Generation()) return;
    if (options.size() < optionIds.size()) options.resize(optionIds.size());
    for (std::size_t i = 0; i < optionIds.size(); ++i) options[i] = Texts::Get(optionIds[i]);
    spokenFor = Texts::Generation();
}

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
    options = std::move(newOptions);
    value = std::clamp(value, 0, std::max(static_cast<int>(options.size()) - 1, 0));
}

void Dropdown::Show() {
    if (!options.empty() && IsLive()) open = true;
}

void Dropdown::Hide() { open = false; }

Rect Dropdown::OptionRect(int index) const {
    const int screenH = Object().GetEngine().ScreenHeight();
    const int screenW = Object().GetEngine().ScreenWidth();
    const Rect base = ObjectGuiRect(Object(), screenH);
    const float n = static_cast<float>(options.size());
    const float fi = static_cast<float>(index);
    const float sh = static_cast<float>(screenH), sw = static_cast<float>(screenW);
    // Never a row a finger cannot hit, even under a small widget.
    const float rowH = std::max(base.h, MinRowHeight);
    if (base.y + base.h + rowH * n <= sh) return {base.x, base.y + base.h + rowH * fi, base.w, rowH};
    // Opening upward, the rows still read top to bottom, and the last one touches the widget's top
    // edge.
    if (base.y - rowH * n >= 0) return {base.x, base.y - rowH * (n - fi), base.w, rowH};
    // Too long for a column above or below (a list of a hundred years): columns across the screen, as many rows
    // of at least MinRowHeight as fit, each column as wide as fits.
    const int count = static_cast<int>(options.size());
    const float usableH = sh * 0.94f, usableW = sw * 0.96f;
    const int maxRows = std::max(1, static_cast<int>(usableH / MinRowHeight));
    // Both divisions round up: 16 options with at most 15 rows give 2 columns, and the next line
    // then evens them out to 8 rows each rather than 15 and 1.
    const int columns = (count + maxRows - 1) / maxRows;
    const int rows = (count + columns - 1) / columns;
    const float cellH = std::min(rowH, usableH / static_cast<float>(rows));
    const float colW = std::min(std::max(base.w, MinColumnWidth), usableW / static_cast<float>(columns));
    const float left = (sw - colW * static_cast<float>(columns)) / 2, top = (sh - cellH * static_cast<float>(rows)) / 2;
    // Fills column by column: with 8 rows, index 10 lies in column 1, row 2, both counted from 0.
    return {left + colW * static_cast<float>(index / rows), top + cellH * static_cast<float>(index % rows), colW, cellH};
}

bool Dropdown::Hits(const GameObject& object, Vec2 point) const {
    // An open list claims every point, so a tap outside it still reaches OnPointerClick and closes
    // it.
    return open || object.ContainsScreenPoint(point);
}

void Dropdown::OnPointerClick(const PointerEventData& e) {
    if (!open) {
        Show();
        return;
    }
    // Pointer y grows upward and GUI y downward: on a screen 1080 high, y 1000 becomes 80.
    const float gx = e.position.x, gy = static_cast<float>(Object().GetEngine().ScreenHeight()) - e.position.y;
    // Closed before SetValue, so listeners find the list shut, and one that calls Show keeps it
    // open.
    Hide();
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        if (OptionRect(i).Contains(gx, gy)) {
            SetValue(i);
            return;
        }
    }
}

void Dropdown::OnDisabled() { open = false; }

void Dropdown::OnDraw(Renderer& renderer) {
    Speak();
    if (options.empty()) return;
    const float alpha = HierarchyAlpha(Object());
    const Rect r = ObjectGuiRect(Object(), renderer.Height());
    const float pad = std::min(16.f, r.w * 0.05f);
    renderer.DrawText(options[static_cast<std::size_t>(value)], {r.x + pad, r.y, r.w - 2 * pad - r.h * 0.5f, r.h}, fontSize,
                      WithAlpha(textColor, alpha), TextAlign::Left);
    // The arrow: a small downward wedge made of shrinking bars.
    const float aw = r.h * 0.4f, ax = r.x + r.w - pad - aw, ay = r.y + r.h * 0.4f;
    for (int i = 0; i < 4; ++i) {
        // With aw 40 the bars are 40, 30, 20 and 10 wide, each 5 high.
        const float inset = aw * 0.125f * static_cast<float>(i);
        renderer.FillRect({ax + inset, ay + aw * 0.125f * static_cast<float>(i), aw - 2 * inset, aw * 0.125f},
                          WithAlpha(textColor, alpha));
    }
}

void Dropdown::OnDrawTop(Renderer& renderer) {
    if (!open) return;
    Speak();
    const int n = static_cast<int>(options.size());
    // Grows a box around all the rows, which may run upward or over several columns; the backdrop
    // is drawn first and shows as a rim 2 pixels wide.
    Rect box = OptionRect(0);
    for (int i = 1; i < n; ++i) {
        const Rect r = OptionRect(i);
        const float right = std::max(box.x + box.w, r.x + r.w), bottom = std::max(box.y + box.h, r.y + r.h);
        box.x = std::min(box.x, r.x);
        box.y = std::min(box.y, r.y);
        box.w = right - box.x;
        box.h = bottom - box.y;
    }
    renderer.FillRect({box.x - 2, box.y - 2, box.w + 4, box.h + 4}, {0.2f, 0.2f, 0.25f, 1});
    for (int i = 0; i < n; ++i) {
        const Rect r = OptionRect(i);
        const float pad = std::min(16.f, r.w * 0.05f);
        // Rows squeezed into columns get a font that fits them.
        const int size = std::max(8, std::min(fontSize, static_cast<int>(r.h * 0.7f)));
        renderer.FillRect(r, i == value ? highlightColor : listColor);
        renderer.DrawText(options[static_cast<std::size_t>(i)], {r.x + pad, r.y, r.w - 2 * pad, r.h}, size, textColor,
                          TextAlign::Left);
    }
}

void Dropdown::Register() {
    Registry::Global()
        .Register<Dropdown>("Dropdown")
        .Field("options", &Dropdown::options)
        .Field("optionIds", &Dropdown::optionIds)
        .Field("value", &Dropdown::value)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Field("fontSize", &Dropdown::fontSize)
        .Field("textColor", &Dropdown::textColor)
        .Field("listColor", &Dropdown::listColor)
        .Field("highlightColor", &Dropdown::highlightColor)
        .Op("SetValue", &Dropdown::SetValue)
        .Op("Show", &Dropdown::Show)
        .Op("Hide", &Dropdown::Hide);
}

}  // namespace rt
