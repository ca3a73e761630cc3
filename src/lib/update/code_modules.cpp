#include "lib/update/code_modules.h"

#include <utility>

namespace ondavel {

void CodeModules::add(std::string name, Routine routine) {
    _routines[std::move(name)] = std::move(routine);
}

void CodeModules::remove(const std::string& name) {
    _routines.erase(name);
}

bool CodeModules::contains(const std::string& name) const {
    return _routines.contains(name);
}

bool CodeModules::run(const std::string& name) const {
    auto found = _routines.find(name);
    if (found == _routines.end()) return false;
    // A copy: the routine may replace itself.
    Routine routine = found->second;
    routine();
    return true;
}

}  // namespace ondavel
