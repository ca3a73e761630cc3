// The update screen draws what its model says: the bar and its spark follow the percent, redrawn only by a whole
// percent or a change of step, and the caption names the step with its sizes.
#include "app/views/update/update_view.h"

#include <memory>

#include <gtest/gtest.h>

#include "app/ctrls/update_ctrl.h"
#include "app/views/update/update_view_name.h"
#include "engine/io/file_system.h"
#include "engine/scene/particle_system.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"
#include "support/app/app_fixture.h"
#include "support/app/shots.h"
#include "support/paths.h"

namespace ondavel::test {
namespace {

// Shows what its model is told and asks no server.
class QuietUpdateCtrl : public UpdateCtrl {
public:
    void update() override { ++updates; }
    int updates = 0;
};

class UpdateViewTest : public ::testing::Test {
protected:
    UpdateViewTest() {
        fixture.engine().files().setWritablePath(scratchDir());
        ctrls().setFactory<UpdateCtrl>([] { return std::make_unique<QuietUpdateCtrl>(); });
        view = dynamic_cast<UpdateView*>(&fixture.viewMgr().show(UPDATE_VIEW));
    }

    UpdateModel& model() { return ctrls().get<UpdateCtrl>().getModel(); }
    float percent() const { return view->bar().percent(); }
    const std::string& caption() const { return view->title().text(); }
    // Where the spark sits along the bar, in percent of its width.
    float sparkAt() const { return view->spark().position().x / UpdateView::LOOK.barSize.width * 100; }

    AppFixture fixture;
    UpdateView* view = nullptr;
};

TEST_F(UpdateViewTest, OpensCheckingAtAnEmptyBarAndStartsTheOneCheck) {
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(dynamic_cast<QuietUpdateCtrl&>(ctrls().get<UpdateCtrl>()).updates, 1);
    EXPECT_EQ(percent(), 0);
    EXPECT_EQ(caption(), _T("UPDATE_CHECK_TITLE"));
    fixture.engine().step(0.5);
    Shots().shoot("update_view_check");
}

TEST_F(UpdateViewTest, ADownloadShowsItsKilobytesAndRedrawsByWholePercents) {
    model().setUpdateType(UpdateKind::assets);
    model().setTotalSize(10240);
    model().setCurrentSize(2048);
    EXPECT_FLOAT_EQ(percent(), 20);
    EXPECT_NEAR(sparkAt(), 20, 0.01);
    EXPECT_EQ(caption(), _T("UPDATE_DOWNLOAD_TITLE") + "2KB/10KB");

    model().setCurrentSize(2140);  // 20.9 percent: under a whole percent more
    EXPECT_FLOAT_EQ(percent(), 20);
    EXPECT_EQ(caption(), _T("UPDATE_DOWNLOAD_TITLE") + "2KB/10KB");
    model().setCurrentSize(2151);  // just over 21 percent
    EXPECT_NEAR(percent(), 21, 0.01);
    Shots().shoot("update_view_download");
}

TEST_F(UpdateViewTest, AStepOfItsOwnRedrawsAtOnceAndThenByWholePercents) {
    model().setUpdateType(UpdateKind::assets);
    model().setTotalSize(1000);
    model().setCurrentSize(1000);
    EXPECT_FLOAT_EQ(percent(), 100);

    // The first cut of a bundle redraws with the previous step's total, then with its own.
    model().setUpdateType(UpdateKind::decompress);
    model().setCurrentSize(100);
    EXPECT_FLOAT_EQ(percent(), 10);
    EXPECT_EQ(caption(), _T("UPDATE_DECOMPRESS_TITLE") + "10%");
    model().setTotalSize(400);
    EXPECT_FLOAT_EQ(percent(), 25);
    EXPECT_EQ(caption(), _T("UPDATE_DECOMPRESS_TITLE") + "25%");
    model().setCurrentSize(103);  // 25.75 percent
    EXPECT_EQ(caption(), _T("UPDATE_DECOMPRESS_TITLE") + "25%");

    // The kind alone draws nothing; the next size does.
    model().setUpdateType(UpdateKind::verify);
    EXPECT_EQ(caption(), _T("UPDATE_DECOMPRESS_TITLE") + "25%");
    model().setCurrentSize(103);
    EXPECT_EQ(caption(), _T("UPDATE_VERIFY_TITLE"));

    // The version query's progress keeps the caption.
    model().setUpdateType(UpdateKind::version);
    model().setCurrentSize(300);
    EXPECT_FLOAT_EQ(percent(), 75);
    EXPECT_EQ(caption(), _T("UPDATE_VERIFY_TITLE"));
}

TEST_F(UpdateViewTest, NothingLeftToFetchShowsAFullBarWithoutACaption) {
    model().setTotalSize(0);
    EXPECT_FLOAT_EQ(percent(), 100);
    EXPECT_NEAR(sparkAt(), 100, 0.01);
    EXPECT_EQ(caption(), "");
    // The last drawn values stay: the first step with a size redraws from 0.
    model().setUpdateType(UpdateKind::assets);
    model().setTotalSize(100);
    EXPECT_FLOAT_EQ(percent(), 0);
    EXPECT_EQ(caption(), _T("UPDATE_DOWNLOAD_TITLE") + "0KB/0KB");
}

}  // namespace
}  // namespace ondavel::test
