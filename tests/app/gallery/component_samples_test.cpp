// Every component sample builds into a stage of its own, draws and runs a few seconds without an error line; a name
// is registered once.
#include "app/gallery/component_samples.h"

#include <gtest/gtest.h>

#include "app/gallery/component_stage_view.h"
#include "engine/core/error.h"
#include "engine/render/renderer.h"
#include "support/app/app_fixture.h"
#include "support/touches.h"

namespace ondavel {
namespace {

TEST(ComponentSamples, EverySampleBuildsDrawsAndRuns) {
    ASSERT_FALSE(componentSampleList().all().empty());
    for (const auto& sample : componentSampleList().all()) {
        SCOPED_TRACE(sample.name);
        test::AppFixture app;
        auto& stage = app.viewMgr().showBuilt("COMPONENT_STAGE", [] { return std::make_unique<ComponentStageView>(); });
        sample.build(static_cast<ComponentStageView&>(stage).stage());
        EXPECT_GT(static_cast<ComponentStageView&>(stage).stage().childCount(), 0U);
        Renderer renderer(app.engine().designSize());
        renderer.beginFrame(64, 36);
        app.engine().render(renderer);
        renderer.endFrame();
        test::run(3);
    }
}

TEST(ComponentSamples, RefusesATwiceRegisteredName) {
    ComponentSamples samples;
    samples.add("dial", [](Node&) {});
    EXPECT_THROW(samples.add("dial", [](Node&) {}), ProgramError);
    EXPECT_NE(samples.find("dial"), nullptr);
    EXPECT_EQ(samples.find("knob"), nullptr);
}

}  // namespace
}  // namespace ondavel
