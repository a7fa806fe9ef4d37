// The spin mechanics both wheels share, in degrees per frame: a spin is a start speed that runs down.
#pragma once

namespace WheelMotion {

// A spin loses this share (in percent) of its start speed every second, so it comes to rest five seconds
// after it starts whatever the start speed; written as a percentage so the speed is computed as it always was.
inline constexpr float SlowDownPercent = 20;
// The spin ends once the speed has fallen to this, below zero: in its last frames the disc turns back
// slightly, which reads as the disc settling.
inline constexpr float StopSpeed = -0.5f;
// The child of the disc's parent that is hidden when a spin stops (the hint drawn over the wheel).
inline constexpr int HiddenWhenStopped = 3;
// The hint comes back after this many seconds at rest, for a player who has forgotten what the wheel does.
inline constexpr float HintBackSeconds = 20;

}  // namespace WheelMotion
