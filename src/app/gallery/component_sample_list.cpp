/*
 * Builds the gallery's table of component samples, pairing a unique name with a build function
 * and, for some, a delay before the first picture. The table is made on the first request and
 * shared by later callers, who can only read it.
 */
#include "app/gallery/component_samples.h"
#include "app/views/catch_fish/gun_treasure_bar_sample.h"
#include "app/views/component/component_kit_samples.h"
#include "app/views/component/role_play_samples.h"

namespace ondavel {
namespace {

ComponentSamples makeList() {
    ComponentSamples samples;
    // Widgets, controls, overlays and utilities of the components' kit.
    samples.add("custom_cd", customCDSample);
    samples.add("joystick", joystickSample);
    // The third argument is shotAfter: the picture is taken no sooner than 0.5 after the build.
    // Entries without it keep the default of 0.
    samples.add("custom_list_view", customListViewSample, 0.5);
    samples.add("custom_page_view", customPageViewSample, 0.6);
    samples.add("radio_group", radioGroupSample);
    samples.add("tab_view", tabViewSample);
    samples.add("custom_tab_view", customTabViewSample);
    samples.add("batch_label", batchLabelSample);
    samples.add("bmpfont_text", bmpfontTextSample);
    samples.add("custom_filter", customFilterSample);
    samples.add("gun_treasure_bar", gunTreasureBarSample);
    samples.add("bezier3", bezier3Sample);
    samples.add("path_finder", pathFinderSample);
    // Fog, skeletal sprites, role-play buttons, frames, trackers and maps.
    samples.add("war_fog", warFogSample);
    samples.add("animation_sp", animationSpSample, 0.8);
    samples.add("effect", effectSample, 0.8);
    samples.add("character_sprite", characterSpriteSample, 0.6);
    samples.add("skill_node", skillNodeSample, 0.5);
    samples.add("head_frame", headFrameSample);
    samples.add("interact_layout", interactLayoutSample);
    samples.add("custom_task_view", customTaskViewSample, 0.5);
    samples.add("weather_map", weatherMapSample, 0.5);
    return samples;
}

}  // namespace

// The static local is initialised once, on the first call, so the reference and pointers to its
// samples stay valid until the program's statics are destroyed.
const ComponentSamples& componentSampleList() {
    static const ComponentSamples list = makeList();
    return list;
}

}  // namespace ondavel
