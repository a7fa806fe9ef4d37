// The game's life in a browser page: the frame loop the browser drives, saves kept in its database.
#pragma once

#include <cstdint>
#include <functional>

namespace rt {
class Engine;
}

namespace rt::web {

// Makes every atomic write of a file wait, on its worker thread, until the data folder has reached the
// browser's persistent storage. Call before the services start.
void InstallDurableSaves();

// Hands the frame loop to the browser: one engine frame per callback at the engine's frame rate, until
// the game quits or maxFrames (if >= 0) have run. Then finish runs (it returns the exit code) and the
// page hears of it. unpaced (a script's headless run) steps a frame as soon as the page is free instead.
// Never returns, and the stack it was called on is gone: what the loop needs lives on the heap.
[[noreturn]] void RunInBrowser(Engine& engine, std::int64_t maxFrames, bool unpaced, std::function<int()> finish);

}  // namespace rt::web
