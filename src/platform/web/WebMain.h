// The game's life in a browser page: the frame loop the browser drives, saves kept in its database.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rt {
class Engine;
}

namespace rt::web {

// Makes every atomic write of a file wait, on its worker thread, until the data folder has reached the
// browser's persistent storage. Call before the services start.
void InstallDurableSaves();

// Called before the frame in which the page's sound came on (the browser allows it only after a gesture).
void OnSoundCameOn(std::function<void()> handler);

// Called with the path of a file the page brought in (its file picker, a drop onto the page); false when the
// game could not take it.
void OnFileBroughtIn(std::function<bool(const std::string&)> handler);

// Hands the frame loop to the browser: one engine frame per callback at the engine's frame rate, until
// the game quits or maxFrames (if >= 0) have run. Then the steps of the quit run one per callback, each once
// the writes the ones before asked for are in the database (the last step's result is the exit code), then
// finish (it joins the workers) and the page hears of the exit code. unpaced (a script's headless run) steps a
// frame as soon as the page is free instead. Never returns, and the stack it was called on is gone: what the
// loop needs lives on the heap.
[[noreturn]] void RunInBrowser(Engine& engine, std::int64_t maxFrames, bool unpaced,
                               std::vector<std::function<int()>> quitSteps, std::function<void()> finish);

}  // namespace rt::web
