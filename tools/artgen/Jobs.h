// A unit of generation work: one or a few output files, run on any worker thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"

namespace artgen {

struct Job {
    std::string name;
    // Writes its files under the output folder; returns the number of files written.
    std::function<int(const std::string& outDir)> run;
};

// A job that draws one picture of w x h pixels and writes it at its resource path.
template <typename F>
Job Single(std::string path, int w, int h, F draw) {
    return {path, [path, w, h, draw](const std::string& out) {
                Canvas canvas(w, h);
                draw(canvas.Cr());
                return WritePng(canvas.Surface(), out, path) ? 1 : 0;
            }};
}

void AddDressupJobs(std::vector<Job>& jobs);
void AddUiJobs(std::vector<Job>& jobs);
void AddWheelJobs(std::vector<Job>& jobs);
void AddCoverJobs(std::vector<Job>& jobs);
void AddAudioJobs(std::vector<Job>& jobs);
void AddAlbumJobs(std::vector<Job>& jobs);
void AddShellJobs(std::vector<Job>& jobs);
// The game's icon, Icons/N/dressup for each of IconSizes() (pixels square).
const std::vector<int>& IconSizes();
void AddIconJobs(std::vector<Job>& jobs);

}  // namespace artgen
