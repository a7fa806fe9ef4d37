/*
 * Fits text into a box by trial: one pass breaks it greedily at a given point size and adds up the
 * measured lines, and a loop repeats that pass from scratch at smaller sizes. It stops when width
 * and height both fit, or at the minimum size even if they do not.
 */
#include "platform/core/TextLayout.h"

#include <algorithm>

namespace rt {
namespace {

std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : s) {
        if (c == sep) {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts.push_back(cur);
    return parts;
}

// Greedy breaking at one point size; false when a single word is wider than the box.
bool Break(const std::string& text, float boxWidth, int size, const MeasureFn& measure, TextLayout& out) {
    out = TextLayout{};
    out.pointSize = size;
    bool fits = true;
    for (const std::string& paragraph : Split(text, '\n')) {
        std::string line;
        for (const std::string& word : Split(paragraph, ' ')) {
            // Skipping empty words collapses runs of spaces and drops leading and trailing ones.
            if (word.empty()) continue;
            const std::string candidate = line.empty() ? word : line + " " + word;
            if (line.empty() || measure(candidate, size).x <= boxWidth) {
                line = candidate;
            } else {
                out.lines.push_back(line);
                line = word;
            }
            if (measure(word, size).x > boxWidth) fits = false;
        }
        out.lines.push_back(line);
    }
    for (const std::string& l : out.lines) {
        // A blank line is measured as a space, so it keeps a line's height but adds no width.
        const Vec2 m = measure(l.empty() ? std::string(" ") : l, size);
        out.width = std::max(out.width, l.empty() ? 0.f : m.x);
        out.height += m.y;
    }
    return fits;
}

}  // namespace

std::string TextLayout::Joined() const {
    std::string s;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) s += '\n';
        s += lines[i];
    }
    return s;
}

TextLayout LayOutText(const std::string& text, float boxWidth, float boxHeight, int pointSize, const MeasureFn& measure) {
    TextLayout layout;
    int size = std::max(pointSize, 1);
    while (true) {
        const bool wide = !Break(text, boxWidth, size, measure, layout);
        const bool tall = layout.height > boxHeight;
        if ((!wide && !tall) || size <= MinPointSize) return layout;
        // Steps down by a twelfth but at least 1, so the loop ends: 48 goes to 44, then 41, while
        // 10 goes to 9.
        size = std::max(MinPointSize, size - std::max(1, size / 12));
    }
}

}  // namespace rt
