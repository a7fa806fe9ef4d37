// Text for the SDL renderer: a system font found through fontconfig, sizes opened on demand, and
// rendered strings cached as textures.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Canvas.h"
#include "platform/core/Math.h"
#include "platform/sdl/SdlDrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace rt {

class SdlText {
public:
    // family is a fontconfig pattern ("DejaVu Sans"); its bold face is the family's own bold file, or the
    // regular face emboldened where there is none. Without any font, text draws nothing (logged once).
    // Drawn strings go into the frame's list out, in canvas pixels.
    SdlText(SDL_Renderer* renderer, const std::string& family, SdlDrawList& out);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    // Draws text wrapped at rect's width, aligned horizontally, centred vertically in rect.
    void Draw(const std::string& text, const Rect& rect, int pointSize, Color color, TextAlign align);
    // Draws lines broken at '\n' only, rendered once at pointSize and scaled when drawn.
    void DrawLines(const std::string& lines, const Rect& rect, int pointSize, float scaleX, float scaleY, Color color,
                   TextAlign align, bool bold = false);
    Vec2 Measure(const std::string& text, int pointSize, bool bold = false);
    // The characters of UTF-8 text that the font has no glyph for (each once, in order; line breaks and
    // tabs are not drawn and count as present). Without a font, every character.
    std::string MissingGlyphs(const std::string& text);
    // Frees strings not drawn in the last frames; call once a frame.
    void EndFrame();
    bool HasFont() const { return !fontFile.empty(); }

    // What each cached string was rendered from, by the id its draws carry: for the benchmark's bare
    // programs, which render the same strings with the same font files.
    struct RenderedText {
        std::uint64_t id = 0;
        std::string text;
        int pointSize = 0, wrap = 0;
        TextAlign align = TextAlign::Left;
        bool bold = false;
        bool emboldened = false;  // the regular face drawn bold (the family has no bold file)
        std::string file;
    };
    std::vector<RenderedText> RenderedTexts() const;

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint64_t id = 0;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };
    TTF_Font* Font(int pointSize, bool bold = false);
    // The cached texture of text at a point size, wrapped at wrap pixels (0: at '\n' only).
    Entry* Rendered(const std::string& text, int pointSize, int wrap, TextAlign align, bool bold = false);
    void Blit(Entry& e, const Rect& rect, float w, float h, Color color, TextAlign align);
    SDL_Renderer* renderer;
    SdlDrawList& out;
    std::string fontFile;
    std::string boldFile;
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    std::map<std::tuple<std::string, int, int, int, bool>, Entry> cache;
    std::uint64_t frame = 0;
    bool reportedMissing = false;
};

}  // namespace rt
