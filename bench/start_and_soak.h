#pragma once

#include <map>
#include <string>

namespace ondavel::bench {

// Times the built game's start to its login screen and plays the hour's soak, prints their figures against their
// bounds and adds them to `results`; false, with a line on the standard error, when either could not be measured.
bool measureStartAndSoak(std::map<std::string, double>& results);

}  // namespace ondavel::bench
