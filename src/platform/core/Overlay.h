// Something the platform draws above the scene (native dialogs, test ads) that sees input first.
#pragma once

#include "platform/core/Canvas.h"

namespace rt {

// Main thread only. Coordinates are GUI coordinates (origin top left, y down).
class Overlay {
public:
    virtual ~Overlay() = default;
    // Whether it is showing now; hidden overlays are neither drawn nor given input.
    virtual bool Visible() const = 0;
    virtual void Draw(Canvas& canvas) = 0;
    // Return true to consume the event (the scene does not see it).
    virtual bool OnPointerDown(float x, float y) = 0;
    virtual bool OnPointerUp(float x, float y) = 0;
    // The mouse wheel turned over a point; an overlay that covers the scene there takes it.
    virtual bool OnWheel(float, float) { return false; }
    virtual bool OnBack() = 0;
    // Once a frame, after the frame steps and routines, with the frame's duration (the fixed step in deterministic
    // runs), visible or not: what an overlay times, it times in frame time.
    virtual void Advance(double /*seconds*/) {}
    // Whether it covers the whole game now (a full-screen ad): the game's sound holds meanwhile.
    virtual bool CoversGame() const { return false; }
    // Whether it holds the player's attention now (a dialog, a full-screen ad): nothing under it takes keys.
    virtual bool Modal() const { return CoversGame(); }
};

}  // namespace rt
