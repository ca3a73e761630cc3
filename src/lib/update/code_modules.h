#pragma once

#include <functional>
#include <map>
#include <string>

namespace ondavel {

// The built-in routines that a manifest's `codeModules` may name. Nothing downloaded is ever run: a name selects one
// of these, registered by the code that owns it.
class CodeModules {
public:
    using Routine = std::function<void()>;

    // Replaces a routine of the same name.
    void add(std::string name, Routine routine);
    void remove(const std::string& name);
    bool contains(const std::string& name) const;
    // Runs the routine of `name`; false when there is none. What the routine throws passes on.
    bool run(const std::string& name) const;

private:
    std::map<std::string, Routine> _routines;
};

}  // namespace ondavel
