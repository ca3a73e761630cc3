#include "app/gallery/component_samples.h"
#include "app/views/component/component_kit_samples.h"

namespace ondavel {
namespace {

ComponentSamples makeList() {
    ComponentSamples samples;
    // Widgets, controls, overlays and utilities of the components' kit.
    samples.add("custom_cd", customCDSample);
    // Fog, skeletal sprites, role-play buttons, frames, trackers and maps.
    return samples;
}

}  // namespace

const ComponentSamples& componentSampleList() {
    static const ComponentSamples list = makeList();
    return list;
}

}  // namespace ondavel
