// The paper doll: one front-facing body on a 400 x 800 canvas that every garment layer shares.
#pragma once

#include "Canvas.h"

namespace artgen::doll {

constexpr int Width = 400;
constexpr int Height = 800;
constexpr double Cx = 200;

// Landmarks every garment is drawn against.
constexpr double HeadCy = 150, HeadRx = 58, HeadRy = 66;
constexpr double HeadTop = HeadCy - HeadRy;
constexpr double ChinY = HeadCy + HeadRy;
constexpr double EyeY = 160, EyeDx = 25, EyeRx = 13, EyeRy = 15;
constexpr double NeckY = 238;
constexpr double ShoulderY = 258, ShoulderHalf = 60;
constexpr double ArmpitY = 292, ArmpitHalf = 54;
constexpr double WaistY = 390, WaistHalf = 34;
constexpr double HipY = 450, HipHalf = 48;
constexpr double CrotchY = 472;
constexpr double KneeY = 592;
constexpr double AnkleY = 735;
constexpr double FootBottom = 778;
constexpr double HandY = 488, HandDx = 90, HandR = 13;
constexpr double ElbowY = 372;

// What makes each girl herself on the shared body: skin, eyes, brows, lips and a small mark.
struct Look {
    Rgb skin, iris, brow, lips;
    bool freckles = false;
    bool beautyMark = false;
    bool liner = false;  // winged eyeliner
};
// Girls 0..3 are the styles' girls, 4 the extra girl of the clouds and plates.
const Look& GirlLook(int girl);

// x of the left edge of a leg and its inner edge at height y (left leg; mirror for the right).
double LegOuterX(double y);
double LegInnerX(double y);
// Centre x of the left arm at height y between shoulder and wrist.
double ArmCentreX(double y);
double ArmHalfWidth(double y);

void DrawBody(cairo_t* cr, int girl = 0, bool eyes = true);
void DrawEyesOpen(cairo_t* cr, int girl = 0);
enum class EyeFrame { Half, Closed, Wink };
// The frame repaints the face around both eyes exactly as the body has it (so no edge shows), then the lids.
void DrawEyeFrame(cairo_t* cr, EyeFrame frame, int girl = 0);
// The fallback hair and shoes shown for an empty slot.
void DrawDefaultHair(cairo_t* cr);
void DrawDefaultShoes(cairo_t* cr);
// Adds the outline of one arm (left when side is -1, right when +1) from y0 down to y1, widened by grow.
void ArmPath(cairo_t* cr, int side, double y0, double y1, double grow);
// Skin-coloured hand drawn again over things it holds.
void DrawHand(cairo_t* cr, int side, int girl = 0);

}  // namespace artgen::doll
