// Drawing helpers shared by every generator: colours, shaded fills, fabric patterns, PNG output.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>

namespace artgen {

struct Rgb {
    double r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

Rgb Hex(uint32_t rgb);
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Lighter(Rgb c, double t);
Rgb Darker(Rgb c, double t);
void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);

// Owns one ARGB image surface and its context.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* Cr() const { return cr; }
    cairo_surface_t* Surface() const { return surface; }
    int Width() const { return width; }
    int Height() const { return height; }

private:
    int width;
    int height;
    cairo_surface_t* surface;
    cairo_t* cr;
};

// Writes <outDir>/<resourcePath>.png, creating folders; returns false and logs on failure.
bool WritePng(cairo_surface_t* surface, const std::string& outDir, const std::string& resourcePath);

// Alpha bounding box of a surface (pixels with alpha above threshold); empty when w == 0.
struct Box {
    int x = 0, y = 0, w = 0, h = 0;
};
Box AlphaBounds(cairo_surface_t* surface, int threshold = 8);

using PathFn = std::function<void(cairo_t*)>;

enum class Pattern { None, Tartan, Dots, Pleats, Stripes, Studs, Denim, Leather, Lace, Check, Flowers, Pinstripe };

struct Fabric {
    Rgb base;
    Pattern pattern = Pattern::None;
    Rgb accent = {1, 1, 1};
    double gloss = 0.0;
};

// Fills the path with a soft gradient, the fabric's pattern and shading, then outlines it.
void PaintShape(cairo_t* cr, const PathFn& path, const Fabric& fabric, double outline = 3.0);
void PaintFlat(cairo_t* cr, const PathFn& path, Rgb fill, Rgb line, double outline = 2.5);
void StrokePath(cairo_t* cr, const PathFn& path, Rgb colour, double width, double alpha = 1.0);

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points);
void Heart(cairo_t* cr, double cx, double cy, double size);

// Centred text with a dark outline, cairo's toy font API (fontconfig picks the face).
void Text(cairo_t* cr, const std::string& text, double cx, double baseline, double size, Rgb fill,
          const char* face = "DejaVu Sans", bool bold = true, double outline = 0.0, Rgb outlineColour = {0, 0, 0});

// Draws src scaled to fit (keeping aspect) and centred in the box.
void DrawFitted(cairo_t* cr, cairo_surface_t* src, Box from, double x, double y, double w, double h);

constexpr double Pi = 3.14159265358979323846;
inline double Rad(double deg) { return deg * Pi / 180.0; }

}  // namespace artgen
