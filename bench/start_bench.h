#pragma once

#include <filesystem>
#include <vector>

namespace ondavel::bench {

// The time from the game's process start to its first presented frame of the login screen, in milliseconds, the
// splash's scripted wait taken off; one figure a run.
struct StartFigures {
    std::vector<double> runsMs;
    double medianMs = 0;
    double worstMs = 0;
};

// Starts the built game (`binFolder`/ondavel) `runs` times, offscreen, each in a fresh data folder whose settings
// point at one local server (`binFolder`/ondavel-devserver on loopback), and times each start to the program's own
// "login drawn" line; a std::runtime_error when a program does not start or never gets there.
StartFigures measureStart(const std::filesystem::path& binFolder, int runs);

}  // namespace ondavel::bench
