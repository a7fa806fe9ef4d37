// A unit of generation work: one or a few output files, run on any worker thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace artgen {

struct Job {
    std::string name;
    // Writes its files under the output folder; returns the number of files written.
    std::function<int(const std::string& outDir)> run;
};

void AddDressupJobs(std::vector<Job>& jobs);
void AddUiJobs(std::vector<Job>& jobs);
void AddWheelJobs(std::vector<Job>& jobs);
void AddCoverJobs(std::vector<Job>& jobs);
void AddAudioJobs(std::vector<Job>& jobs);

}  // namespace artgen
