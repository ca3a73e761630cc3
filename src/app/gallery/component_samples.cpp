/*
 * Keeps samples in the order they were added and looks them up by name with a linear search.
 */
#include "app/gallery/component_samples.h"

#include <algorithm>

#include "engine/core/error.h"

namespace ondavel {

ComponentSamples& ComponentSamples::add(std::string name, Build build, double shotAfter) {
    // Must come before the push, which moves the name away.
    require(find(name) == nullptr, "ComponentSamples: two samples named " + name);
    _samples.push_back({std::move(name), std::move(build), shotAfter});
    return *this;
}

const ComponentSamples::Sample* ComponentSamples::find(std::string_view name) const {
    auto found = std::find_if(_samples.begin(), _samples.end(), [&](const Sample& s) { return s.name == name; });
    // Points into the vector, so a later add may invalidate it.
    return found == _samples.end() ? nullptr : &*found;
}

}  // namespace ondavel
