// What a browser test asks the running game, so it can touch the page where a player would: where an
// object, a drop-down option or a button is on the canvas, what an image shows, what a dialog says.
#pragma once

namespace rt {
class Engine;
namespace desktop {
class DialogOverlay;
class TestAdsSdk;
}
}  // namespace rt

namespace rt::web {

// Main thread; both must outlive the page's questions (the game's session does).
void SetProbe(Engine* engine, desktop::DialogOverlay* dialogs, desktop::TestAdsSdk* ads);

}  // namespace rt::web
