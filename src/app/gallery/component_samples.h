#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ondavel {

class Node;

// The components that no window of the game holds, each with a sample that builds it, live and touchable, into a
// parent the size of the design screen (with whatever stand-in back end it needs). The gallery shoots every sample
// as components/<name>.png. Samples are listed in one table (see componentSampleList):
//     samples.add("virtual_joystick", [](Node& parent) { parent.addChild(makeJoystickSample()); });
class ComponentSamples {
public:
    using Build = std::function<void(Node& parent)>;
    struct Sample {
        std::string name;
        Build build;
        // The first picture is taken no sooner than this after the sample is built (an animation that must run first).
        double shotAfter = 0;
    };

    // A second sample of the same name is a programming error.
    ComponentSamples& add(std::string name, Build build, double shotAfter = 0);
    const std::vector<Sample>& all() const { return _samples; }
    // The sample of that name, or none.
    const Sample* find(std::string_view name) const;

private:
    std::vector<Sample> _samples;
};

// Every component sample of the code base.
const ComponentSamples& componentSampleList();

}  // namespace ondavel
