/*
 * Draws the magazine covers, the dress-up rooms and the wheel and menu backdrops with cairo, and
 * queues one PNG job for each picture. While a cover is drawn, the bounds of its text are
 * collected in a CoverCheck, and the job writes the file only if that check finds no problem.
 * Rooms are painted in layers, back to front, with the sign board last. The tables of covers,
 * motifs and rooms are all read by style index, so their order must follow Wardrobe::Styles.
 * Scattered decoration comes from fixed seeds, which keeps the output repeatable.
 */
#include "Jobs.h"
#include "Style.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace artgen {
namespace {

// Small fixed-seed generator so scattered decorations land in the same place on every run.
struct Lcg {
    uint32_t state;
    // The state wraps modulo 2^32, as unsigned arithmetic does. Shifting out the low 8 bits, the
    // least random ones in such a generator, leaves 24 bits, so dividing by 2^24 gives a value
    // from 0 up to but not including 1. Callers rely on that open end when they turn the result
    // into an index.
    double Next() {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / double(1 << 24);
    }
};

// Fills only the rectangle from the origin to (w, h), inside whatever clip is set. The context
// holds its own reference to the pattern, so destroying it here only drops ours. The gradient
// stays as the source afterwards, so the next shape has to set its own colour.
void VerticalGradient(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Where the album draws the girl on a cover (cover pixels; tools/artgen/ART.md), and the cover's margins: every
// text box is checked against both and against the others, so no name hides under her, under another or runs off
// the edge. The cover lines are words the game draws over the art in the player's language (the album panel of
// the dress-up scene).
struct TextBox {
    std::string text;
    // Left, top, right and bottom edges, with y growing downwards.
    double x0, y0, x1, y1;
};
constexpr double CoverW = 560, CoverH = 720, Margin = 22;
const TextBox DollArea{"the girl", 180, 205, 360, 680};

// Holds the ink bounds of the texts drawn on one cover. Problems returns a message for each broken
// rule, and an empty list means the layout passes.
struct CoverCheck {
    std::vector<TextBox> boxes;
    std::vector<std::string> Problems() const {
        std::vector<std::string> out;
        for (const TextBox& b : boxes) {
            // A glyph's ink may start a pixel before its pen position.
            if (b.x0 < Margin - 1 || b.x1 > CoverW - Margin + 1 || b.y0 < 0 || b.y1 > CoverH)
                out.push_back("\"" + b.text + "\" runs past the cover's margins");
            // Two boxes overlap when each starts before the other ends on both axes. The
            // comparisons are strict, so a text ending exactly at x = 180 touches the girl's area
            // without being reported.
            if (b.x0 < DollArea.x1 && DollArea.x0 < b.x1 && b.y0 < DollArea.y1 && DollArea.y0 < b.y1)
                out.push_back("\"" + b.text + "\" lies under the girl");
        }
        // Starting j after i tests each pair once and never compares a box with itself.
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const TextBox &a = boxes[i], &b = boxes[j];
                if (a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1)
                    out.push_back("\"" + a.text + "\" and \"" + b.text + "\" overlap");
            }
        return out;
    }
};

// Sets the font state that later measuring and drawing calls on this context use.
void Face(cairo_t* cr, const char* face, bool bold, double size) {
    cairo_select_font_face(cr, face, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

// The size, at most size, at which the text takes no more than width.
double Fit(cairo_t* cr, const std::string& t, const char* face, bool bold, double size, double width) {
    // Steps down one unit at a time and stops at 8 or below even if the text is still too wide, so
    // the loop ends for any string. The chosen font stays selected on the context, and the callers
    // depend on that when they measure and draw afterwards.
    for (;; size -= 1) {
        Face(cr, face, bold, size);
        cairo_text_extents_t e;
        cairo_text_extents(cr, t.c_str(), &e);
        if (e.x_advance <= width || size <= 8) return size;
    }
}

// Draws with the font already set on the context, so Fit or Face has to run first. It records the
// box of the visible ink rather than the pen advance. The y bearing is negative for ink above the
// baseline: with a baseline of 30 and a bearing of -11, the box starts at 19. Half the outline is
// added on every side because a stroke is centred on its edge.
void Ink(cairo_t* cr, CoverCheck& check, const std::string& t, double x, double y, Rgb c, double outline = 0) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, t.c_str(), &e);
    check.boxes.push_back({t, x + e.x_bearing - outline / 2, y + e.y_bearing - outline / 2, x + e.x_bearing + e.width + outline / 2,
                           y + e.y_bearing + e.height + outline / 2});
    SetColour(cr, c);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, t.c_str());
}

// Left-aligned at x, shrunk to fit width.
void LeftText(cairo_t* cr, CoverCheck& check, const std::string& t, double x, double y, double size, Rgb c, double width,
              bool bold = true) {
    Fit(cr, t, "DejaVu Sans", bold, size, width);
    Ink(cr, check, t, x, y, c);
}

// Right-aligned at x, shrunk to fit width.
void RightText(cairo_t* cr, CoverCheck& check, const std::string& t, double x, double y, double size, Rgb c, double width,
               bool bold = true) {
    Fit(cr, t, "DejaVu Sans", bold, size, width);
    cairo_text_extents_t e;
    cairo_text_extents(cr, t.c_str(), &e);
    // The pen starts one full advance to the left of x, measured at the size Fit settled on, so
    // the text's advance ends at x.
    Ink(cr, check, t, x - e.x_advance, y, c);
}

// No words of any language: the masthead and the top line are names and numbers.
struct CoverText {
    const char* title;
    const char* face;
    Rgb top, bottom, titleColour, lineColour, accent;
};

// Paints one cover from back to front and returns the boxes of its texts for the caller to check.
// The style must be a valid index into both tables below.
CoverCheck Cover(cairo_t* cr, int style) {
    CoverCheck check;
    static const CoverText covers[] = {
        {"CAMPUS", "DejaVu Sans", Hex(0xdfe8fb), Hex(0x9fb4e4), Hex(0x1f2a5a), Hex(0x1f2a5a), Hex(0xc8283c)},
        {"ELAN", "DejaVu Serif", Hex(0xfbf1e6), Hex(0xf0c9c9), Hex(0x2b2326), Hex(0x6d1f31), Hex(0xd4af37)},
        {"RIFF", "DejaVu Sans", Hex(0x2a2530), Hex(0x0d0b10), Hex(0xe8183a), Hex(0xf2f2f2), Hex(0xffc93d)},
        {"GROOVY", "DejaVu Serif", Hex(0xfff1c9), Hex(0xf7b96a), Hex(0x1f8a8a), Hex(0xd2303f), Hex(0xe2a623)},
    };
    // This catches a missing or surplus row at compile time, but not rows in the wrong order.
    static_assert(std::size(covers) == Wardrobe::StyleCount, "a magazine per style");
    using Motif = void (*)(cairo_t*, double x, double y, double r);
    // Each motif only adds a path, and the caller sets the colour and fills. The lambdas capture
    // nothing, which is what lets them convert to plain function pointers.
    static constexpr Motif motifs[] = {
        [](cairo_t* c, double x, double y, double r) { RoundedRect(c, x, y, r * 1.6, r, 3); },
        [](cairo_t* c, double x, double y, double r) { Heart(c, x, y, r * 0.8); },
        [](cairo_t* c, double x, double y, double r) { Star(c, x, y, r, r * 0.45, 5); },
        [](cairo_t* c, double x, double y, double r) { cairo_new_sub_path(c); cairo_arc(c, x, y, r, 0, 2 * Pi); },
    };
    static_assert(std::size(motifs) == Wardrobe::StyleCount, "a cover motif per style");
    const CoverText& t = covers[style];
    const double w = 560, h = 720;
    VerticalGradient(cr, w, h, t.top, t.bottom);
    // A seed per style gives each cover its own scatter, from 77 for style 0 to 80 for style 3.
    Lcg rng{static_cast<uint32_t>(77 + style)};
    // A soft style motif behind the model.
    for (int i = 0; i < 26; ++i) {
        // Declarators are evaluated from left to right, so x, y and r take their numbers in a
        // fixed order. Calling Next several times within one argument list would leave the order
        // to the compiler and could move the motifs.
        const double x = rng.Next() * w, y = 150 + rng.Next() * (h - 150), r = 6 + rng.Next() * 16;
        SetColour(cr, t.accent, 0.18);
        motifs[style](cr, x, y, r);
        cairo_fill(cr);
    }
    SetColour(cr, {1, 1, 1}, 0.35);
    Ellipse(cr, w / 2, 430, 190, 260);
    cairo_fill(cr);
    // Masthead, inside the margins with its outline.
    {
        // The width left for the letters is 560 - 44 - 6 - 8 = 502, which keeps room for the
        // outline inside both margins.
        const double outline = 6, size = Fit(cr, t.title, t.face, true, 112, w - 2 * Margin - outline - 8);
        cairo_text_extents_t e;
        cairo_text_extents(cr, t.title, &e);
        // Solves for the pen position that centres the ink, not the advance, on the middle of the
        // cover. The masthead is drawn by Text instead of Ink, so its box has to be recorded by
        // hand here, and the centring and the baseline of 118 must stay in step with the Text
        // call.
        const double x = w / 2 - e.width / 2 - e.x_bearing;
        check.boxes.push_back({t.title, x + e.x_bearing - outline / 2, 118 + e.y_bearing - outline / 2,
                               x + e.x_bearing + e.width + outline / 2, 118 + e.y_bearing + e.height + outline / 2});
        Text(cr, t.title, w / 2, 118, size, t.titleColour, t.face, true, outline, {1, 1, 1});
    }
    // The publisher's name and the number; a price would need a currency per country.
    LeftText(cr, check, "STYLE WHEEL", Margin + 2, 30, 15, t.lineColour, 250);
    RightText(cr, check, "#0" + std::to_string(style + 1), w - Margin - 2, 30, 15, t.lineColour, 250);
    // Burst with a heart, and barcode.
    SetColour(cr, t.accent);
    // The burst is no text box and so takes no part in the check. Its left edge is at 480 - 58 =
    // 422, clear of the girl's area, which ends at 360.
    Star(cr, w - 80, 210, 58, 44, 14);
    cairo_fill(cr);
    SetColour(cr, {1, 1, 1});
    Heart(cr, w - 80, 212, 26);
    cairo_fill(cr);
    SetColour(cr, {1, 1, 1});
    cairo_rectangle(cr, w - 110, h - 80, 90, 60);
    cairo_fill(cr);
    SetColour(cr, {0, 0, 0});
    // The seed does not depend on the style, so all covers carry the same bars.
    Lcg bars{9u};
    for (double x = w - 104; x < w - 26; x += 3) {
        // The first number decides whether this 3-pixel slot gets a bar, and a second is drawn
        // only if it does. Bars are 1.5 or 2.5 wide, so neighbours never merge.
        if (bars.Next() < 0.55) {
            cairo_rectangle(cr, x, h - 74, 1.5 + (bars.Next() < 0.3 ? 1 : 0), 40);
            cairo_fill(cr);
        }
    }
    return check;
}

// Floods the whole picture with colour a before drawing the floor below y, so walls and furniture
// must be painted after this call. With checker set, b colours every other tile; otherwise it
// draws thin board joints.
void Floor(cairo_t* cr, double y, Rgb a, Rgb b, bool checker) {
    VerticalGradient(cr, 1280, 720, a, a);
    cairo_save(cr);
    cairo_rectangle(cr, 0, y, 1280, 720 - y);
    cairo_clip(cr);
    SetColour(cr, a);
    cairo_paint(cr);
    if (checker) {
        // The grid is deliberately larger than the floor: 40 tiles reach x = 1600, and 8 rows from
        // y = 560 reach 800. The clip cuts off the rest.
        for (int i = 0; i < 40; ++i)
            for (int j = 0; j < 8; ++j)
                if ((i + j) % 2 == 0) {
                    SetColour(cr, b);
                    cairo_rectangle(cr, i * 40, y + j * 30, 40, 30);
                    cairo_fill(cr);
                }
    } else {
        for (double x = 0; x < 1280; x += 90) {
            SetColour(cr, b, 0.5);
            cairo_rectangle(cr, x, y, 2, 720 - y);
            cairo_fill(cr);
        }
    }
    // A shadow where the floor meets the wall. It fades out over the first 30 percent of the
    // depth, which for y = 560 is 48 pixels, ending at 608.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, 720);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.25);
    cairo_pattern_add_color_stop_rgba(g, 0.3, 0, 0, 0, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// The room's sign: a board at the top between the doll's head and the item panel, where nothing covers it.
// It shows the room's motif, not a word, so that it reads the same in every language.
void SignBoard(cairo_t* cr, int motif, Rgb board, Rgb frame, Rgb ink, Rgb glow) {
    // The board spans x from 318 to 728 and y from 8 to 66.
    const double x = 318, y = 8, w = 410, h = 58;
    SetColour(cr, {0, 0, 0}, 0.25);
    RoundedRect(cr, x + 3, y + 5, w, h, 14);
    cairo_fill(cr);
    PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, x, y, w, h, 14); }, Fabric{board, Pattern::None, {1, 1, 1}, 0.3}, 4);
    StrokePath(cr, [&](cairo_t* c) { RoundedRect(c, x + 7, y + 7, w - 14, h - 14, 9); }, frame, 3);
    for (int i = 0; i < 5; ++i) {
        // Five motifs stand 64 apart around the board's centre at 523, so they fall at 395, 459,
        // 523, 587 and 651. The middle one is a quarter larger.
        const double cx = x + w / 2 + (i - 2) * 64, cy = y + h / 2 + 1, big = i == 2 ? 1.25 : 1.0;
        // The first pass draws the motif 3 units larger in the glow colour, and the second puts
        // the ink on top, leaving the glow as a rim.
        for (int pass = 0; pass < 2; ++pass) {
            const double grow = pass == 0 ? 3 : 0;
            SetColour(cr, pass == 0 ? glow : ink);
            switch (motif) {
            case 0: Star(cr, cx, cy, 15 * big + grow, 6.5 * big + grow, 5); break;
            case 1: Heart(cr, cx, cy + 2, 13 * big + grow); break;
            case 2: Star(cr, cx, cy, 16 * big + grow, 5 * big + grow, 4); break;
            default: cairo_new_sub_path(cr); cairo_arc(cr, cx, cy, 10 * big + grow, 0, 2 * Pi); break;
            }
            cairo_fill(cr);
        }
    }
}

void SchoolBackground(cairo_t* cr) {
    VerticalGradient(cr, 1280, 720, Hex(0xf4ead3), Hex(0xe8d9b8));
    Floor(cr, 560, Hex(0xc9955e), Hex(0x8a5a30), false);
    // The clip ends at the floor line, so repainting the wall and adding furniture cannot spill
    // onto the floor drawn just before.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 1280, 560);
    cairo_clip(cr);
    SetColour(cr, Hex(0xf4ead3));
    cairo_paint(cr);
    // Chalkboard.
    PaintShape(cr, [](cairo_t* c) { RoundedRect(c, 380, 80, 520, 260, 10); }, Fabric{Hex(0x8a5a30)}, 3);
    PaintShape(cr, [](cairo_t* c) { cairo_rectangle(c, 396, 96, 488, 228); }, Fabric{Hex(0x2f5d46)}, 2);
    StrokePath(cr, [](cairo_t* c) { Heart(c, 800, 200, 34); }, {1, 1, 1}, 3, 0.8);
    // Lockers on both sides.
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 4; ++i) {
            // Doors 80 wide at a step of 84 leave gaps of 4. They start at y = 150 and are 410
            // high, so they end on the floor line at 560.
            const double x = side == 0 ? 10 + i * 84 : 950 + i * 84;
            PaintShape(cr, [&](cairo_t* c) { cairo_rectangle(c, x, 150, 80, 410); }, Fabric{Hex(0x34508f)}, 3);
            for (int k = 0; k < 5; ++k) StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, x + 20, 175 + k * 8); cairo_line_to(c, x + 60, 175 + k * 8); }, Hex(0x1f2a5a), 3);
            PaintFlat(cr, [&](cairo_t* c) { RoundedRect(c, x + 62, 330, 8, 30, 3); }, Hex(0xd8d8d8), Hex(0x777777), 1.5);
        }
    cairo_restore(cr);
    // The skirting strip comes after the lockers because it runs across their lowest 8 pixels.
    SetColour(cr, Hex(0xffffff), 0.5);
    cairo_rectangle(cr, 0, 552, 1280, 8);
    cairo_fill(cr);
    SignBoard(cr, 0, Hex(0x2f5d46), Hex(0x8a5a30), {1, 1, 1}, Hex(0x1d3a2b));
}

void ClassyBackground(cairo_t* cr) {
    VerticalGradient(cr, 1280, 720, Hex(0xfbe4e1), Hex(0xf3cdc9));
    for (double x = 40; x < 1280; x += 200) {
        StrokePath(cr, [&](cairo_t* c) { RoundedRect(c, x, 360, 160, 170, 6); }, Hex(0xd4af37), 3, 0.7);
        StrokePath(cr, [&](cairo_t* c) { RoundedRect(c, x, 60, 160, 260, 6); }, Hex(0xffffff), 3, 0.6);
    }
    Floor(cr, 560, Hex(0xb88a5a), Hex(0x7a5634), false);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 1280, 560);
    cairo_clip(cr);
    // Floor has covered the earlier wall, so the gradient and the gold panels are painted again
    // here, within the clip.
    VerticalGradient(cr, 1280, 560, Hex(0xfbe4e1), Hex(0xf3cdc9));
    for (double x = 40; x < 1280; x += 200) {
        StrokePath(cr, [&](cairo_t* c) { RoundedRect(c, x, 360, 160, 170, 6); }, Hex(0xd4af37), 3, 0.7);
    }
    // Gold mirror and chandelier.
    PaintShape(cr, [](cairo_t* c) { Ellipse(c, 640, 200, 130, 170); }, Fabric{Hex(0xd4af37), Pattern::None, {1, 1, 1}, 1.0}, 3);
    // The glass is 18 smaller in both radii than the gold ellipse beneath it, and what remains
    // visible is the frame.
    PaintShape(cr, [](cairo_t* c) { Ellipse(c, 640, 200, 112, 152); }, Fabric{Hex(0xe9f1f5), Pattern::None, {1, 1, 1}, 1.0}, 2);
    // Two chandeliers, centred on x = 200 and 1080. Their seven arms start 10 apart at the ceiling
    // and spread to 24 apart at the lamps.
    for (int i = -3; i <= 3; ++i) {
        StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, 200 + i * 10, 0); cairo_line_to(c, 200 + i * 24, 80); }, Hex(0xd4af37), 2);
        PaintFlat(cr, [&](cairo_t* c) { Ellipse(c, 200 + i * 24, 88, 6, 10); }, Hex(0xfff8e7), Hex(0xd4af37), 1.5);
        StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, 1080 + i * 10, 0); cairo_line_to(c, 1080 + i * 24, 80); }, Hex(0xd4af37), 2);
        PaintFlat(cr, [&](cairo_t* c) { Ellipse(c, 1080 + i * 24, 88, 6, 10); }, Hex(0xfff8e7), Hex(0xd4af37), 1.5);
    }
    // Clothes rail with hangers.
    StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, 880, 300); cairo_line_to(c, 1240, 300); }, Hex(0xd4af37), 6);
    static const uint32_t dresses[] = {0xf0bcc0, 0x262326, 0xf3e7cf, 0x6d1f31, 0xd4af37};
    for (int i = 0; i < 5; ++i) {
        // Hems are 68 wide at a step of 70, so the dresses nearly touch. The outermost edges, 886
        // and 1234, stay within the rail from 880 to 1240.
        const double x = 920 + i * 70;
        StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, x, 300); cairo_line_to(c, x - 24, 320); cairo_line_to(c, x + 24, 320); cairo_close_path(c); }, Hex(0x8a6a3a), 2);
        PaintShape(cr, [&](cairo_t* c) { cairo_move_to(c, x - 20, 320); cairo_line_to(c, x + 20, 320); cairo_line_to(c, x + 34, 470); cairo_line_to(c, x - 34, 470); cairo_close_path(c); },
                   Fabric{Hex(dresses[i])}, 2);
    }
    cairo_restore(cr);
    SignBoard(cr, 1, Hex(0x262326), Hex(0xd4af37), Hex(0xf3d98a), Hex(0x000000));
}

void RockBackground(cairo_t* cr) {
    VerticalGradient(cr, 1280, 720, Hex(0x2a1f2e), Hex(0x0d0a10));
    // Brick wall.
    for (int row = 0; row < 14; ++row)
        for (int col = 0; col < 22; ++col) {
            // Odd rows shift left by half a brick, so row 1 starts at x = -32; the extra columns
            // still cover the right edge.
            const double x = col * 64 - (row % 2) * 32, y = row * 36;
            SetColour(cr, Hex(0x3a2a33), 0.6);
            RoundedRect(cr, x + 2, y + 2, 60, 32, 3);
            cairo_fill(cr);
        }
    // Spotlights.
    static const uint32_t beams[] = {0xff2d55, 0x9b4dff, 0xffd23d};
    for (int i = 0; i < 3; ++i) {
        // Each beam widens from 40 at the top to 400 at y = 620, where its colour has faded to
        // nothing. The stage, drawn later from y = 590, covers the lower ends.
        const double x = 240 + i * 400;
        cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x, 620);
        const Rgb c = Hex(beams[i]);
        cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.55);
        cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0.0);
        cairo_move_to(cr, x - 20, 0);
        cairo_line_to(cr, x + 20, 0);
        cairo_line_to(cr, x + 200, 620);
        cairo_line_to(cr, x - 200, 620);
        cairo_close_path(cr);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // Stage, amplifiers.
    PaintShape(cr, [](cairo_t* c) { cairo_rectangle(c, -10, 590, 1300, 140); }, Fabric{Hex(0x24202a)}, 3);
    for (double x : {40.0, 1080.0}) {
        // The cabinet ends at 360 + 230 = 590, exactly on the top of the stage.
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, x, 360, 160, 230, 8); }, Fabric{Hex(0x1a1a1e), Pattern::None, {1, 1, 1}, 0.3}, 3);
        SetColour(cr, Hex(0x3b3b44));
        cairo_rectangle(cr, x + 14, 400, 132, 176);
        cairo_fill(cr);
        for (double y : {445.0, 530.0}) {
            PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, x + 80, y, 38, 0, 2 * Pi); }, Hex(0x111114), Hex(0x555560), 3);
        }
        SetColour(cr, Hex(0xc9ccd2));
        Star(cr, x + 80, 381, 11, 4, 5);
        cairo_fill(cr);
    }
    SignBoard(cr, 2, Hex(0x111014), Hex(0xc9ccd2), Hex(0xff2d55), Hex(0x5a0a1a));
}

void RetroBackground(cairo_t* cr) {
    VerticalGradient(cr, 1280, 720, Hex(0x9fdcc9), Hex(0x7cc7b3));
    for (double x = 0; x < 1280; x += 80) {
        SetColour(cr, {1, 1, 1}, 0.25);
        cairo_rectangle(cr, x, 0, 40, 560);
        cairo_fill(cr);
    }
    PaintShape(cr, [](cairo_t* c) { cairo_rectangle(c, -10, 380, 1300, 30); }, Fabric{Hex(0xd2303f)}, 2);
    Floor(cr, 560, Hex(0xfaf4e8), Hex(0x222222), true);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 1280, 560);
    cairo_clip(cr);
    VerticalGradient(cr, 1280, 560, Hex(0x9fdcc9), Hex(0x7cc7b3));
    for (double x = 0; x < 1280; x += 80) {
        SetColour(cr, {1, 1, 1}, 0.25);
        cairo_rectangle(cr, x, 0, 40, 560);
        cairo_fill(cr);
    }
    // Starting at -10 with a width of 1300 puts the outlines of the short ends outside the
    // picture, so the band seems to run on.
    PaintShape(cr, [](cairo_t* c) { cairo_rectangle(c, -10, 380, 1300, 30); }, Fabric{Hex(0xd2303f)}, 2);
    // Records on the wall and a neon star.
    for (int i = 0; i < 4; ++i) {
        // Only i = 0 and i = 3 are drawn, at x = 140 and 1190; the middle of the wall is kept for
        // the star.
        const double x = 140 + i * 330 + (i > 1 ? 60 : 0), y = 200;
        if (i == 1 || i == 2) continue;
        PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, x, y, 70, 0, 2 * Pi); }, Hex(0x1a1a1a), Hex(0x000000), 2);
        // Grooves at radii 30, 38, 46, 54 and 62 lie between the label at 24 and the rim at 70.
        for (double r = 30; r < 68; r += 8) StrokePath(cr, [&](cairo_t* c) { cairo_arc(c, x, y, r, 0, 2 * Pi); }, Hex(0x333333), 1.5);
        PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, x, y, 24, 0, 2 * Pi); }, i == 0 ? Hex(0xe2a623) : Hex(0xf39ab8), Hex(0x000000), 1);
    }
    // A wide, faint stroke under a narrow, bright one gives the neon glow, so their order matters.
    StrokePath(cr, [](cairo_t* c) { Star(c, 640, 300, 70, 30, 5); }, Hex(0xfff36b), 14, 0.35);
    StrokePath(cr, [](cairo_t* c) { Star(c, 640, 300, 70, 30, 5); }, Hex(0xfffbd0), 5);
    cairo_restore(cr);
    SignBoard(cr, 3, Hex(0xfffaf0), Hex(0xd2303f), Hex(0xd2303f), {1, 1, 1});
}

void Sunburst(cairo_t* cr, Rgb a, Rgb b, double cx, double cy) {
    SetColour(cr, a);
    cairo_paint(cr);
    // Stepping by 2 paints 12 wedges of 15 degrees, with colour a showing through the equal gaps
    // between them. The radius of 1600 reaches past the corners, which are about 734 from the
    // centre (640, 360).
    for (int i = 0; i < 24; i += 2) {
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, 1600, Rad(i * 15), Rad(i * 15 + 15));
        cairo_close_path(cr);
        SetColour(cr, b);
        cairo_fill(cr);
    }
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 50, cx, cy, 800);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

void Scatter(cairo_t* cr, uint32_t seed, int count) {
    Lcg rng{seed};
    for (int i = 0; i < count; ++i) {
        const double x = rng.Next() * 1280, y = rng.Next() * 720, r = 5 + rng.Next() * 14;
        // Next stays below 1, so the kind is 0, 1 or 2. The order of the Next calls is part of the
        // picture: adding or moving one changes every later shape.
        const int kind = static_cast<int>(rng.Next() * 3);
        SetColour(cr, {1, 1, 1}, 0.35 + rng.Next() * 0.4);
        if (kind == 0) Heart(cr, x, y, r);
        else if (kind == 1) Star(cr, x, y, r, r * 0.3, 4);
        else { cairo_new_sub_path(cr); cairo_arc(cr, x, y, r * 0.6, 0, 2 * Pi); }
        cairo_fill(cr);
    }
}

void WheelBackground(cairo_t* cr) {
    Sunburst(cr, Hex(0xf7a8d0), Hex(0xf48cc2), 640, 360);
    Scatter(cr, 5u, 70);
}

void MenuBackground(cairo_t* cr) {
    VerticalGradient(cr, 1280, 720, Hex(0xffc1dd), Hex(0xc58be8));
    Lcg rng{11u};
    for (int i = 0; i < 30; ++i) {
        const double x = rng.Next() * 1280, y = rng.Next() * 720, r = 30 + rng.Next() * 90;
        // Each light spot fades to full transparency at its own radius, so the circle filled below
        // shows no hard edge.
        cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.3);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, x, y, r, 0, 2 * Pi);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    Scatter(cr, 21u, 60);
    // A hanger and a bow as the menu's emblem.
    StrokePath(cr, [](cairo_t* c) {
        cairo_move_to(c, 640, 120); cairo_curve_to(c, 660, 120, 660, 90, 640, 88); cairo_curve_to(c, 624, 88, 622, 104, 628, 108);
        cairo_move_to(c, 640, 120); cairo_line_to(c, 760, 200); cairo_line_to(c, 520, 200); cairo_close_path(c);
    }, {1, 1, 1}, 10, 0.7);
}

}  // namespace

// Appends the jobs without drawing anything; the painting happens when a job is run.
void AddCoverJobs(std::vector<Job>& jobs) {
    for (int s = 0; s < Wardrobe::StyleCount; ++s) {
        const std::string path = std::string("Sprites/Revista/revista-") + Wardrobe::Styles[s].name;
        // Path and s are captured by value because the job runs after this loop iteration has
        // ended. It returns 1 once the PNG is written. Any layout problem is logged and gives 0
        // without writing the file, and a failed write gives 0 as well.
        jobs.push_back({path, [path, s](const std::string& out) {
                            Canvas canvas(560, 720);
                            const std::vector<std::string> problems = Cover(canvas.Cr(), s).Problems();
                            for (const std::string& p : problems) std::fprintf(stderr, "artgen: %s: %s\n", path.c_str(), p.c_str());
                            if (!problems.empty()) return 0;
                            return WritePng(canvas.Surface(), out, path) ? 1 : 0;
                        }});
    }
    // Each style's room, by style index.
    static constexpr void (*rooms[])(cairo_t*) = {SchoolBackground, ClassyBackground, RockBackground, RetroBackground};
    static_assert(std::size(rooms) == Wardrobe::StyleCount, "a room per style");
    for (int s = 0; s < Wardrobe::StyleCount; ++s)
        jobs.push_back(Single(std::string("Sprites/Backgrounds/bg-") + Wardrobe::Styles[s].name, 1280, 720, rooms[s]));
    jobs.push_back(Single("Sprites/Backgrounds/bg-wheel", 1280, 720, WheelBackground));
    jobs.push_back(Single("Sprites/Backgrounds/bg-menu", 1280, 720, MenuBackground));
}

}  // namespace artgen
