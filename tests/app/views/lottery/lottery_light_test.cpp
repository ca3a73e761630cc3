// The board's light on the manual clock: where it comes to rest, however the frames fall, and what a cut-short run
// leaves behind.
#include "app/views/lottery/lottery_light.h"

#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "support/app/app_fixture.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

// The cells are numbered from one to this count, while the node vectors are indexed from zero.
constexpr int N = 14;

// Plain nodes serve as the highlights, so no board is opened. The light and the fixture hold the
// same node pointers: the light is handed them at construction, and lit() reads their visibility
// back after each run.
class LotteryLightTest : public ::testing::Test {
protected:
    LotteryLightTest() {
        std::vector<Node*> highlights;
        for (int k = 0; k < N; ++k) {
            Node& cell = fixture.engine().stage().add<Node>();
            // Every other node begins visible, so an empty lit() right after start() proves that
            // start() hides what was showing.
            cell.setVisible(k % 2 == 0);
            highlights.push_back(&cell);
        }
        light = std::make_unique<LotteryLight>(highlights, LotteryLight::Params{.baseTime = 6, .laps = 4});
        cells = highlights;
    }

    // The callback counts its calls and keeps the list it was given, so a test can tell a missing
    // finish from a repeated one.
    void start(const std::vector<int>& won) {
        light->start(won, [this](const std::vector<int>& given) {
            ++finishes;
            finished = given;
        });
    }
    // Gives the visible cells in ascending order, each at most once: index 4 is reported as cell
    // 5.
    std::vector<int> lit() const {
        std::vector<int> out;
        for (int k = 0; k < N; ++k)
            if (cells[static_cast<size_t>(k)]->visible()) out.push_back(k + 1);
        return out;
    }

    AppFixture fixture;
    std::unique_ptr<LotteryLight> light;
    std::vector<Node*> cells;
    int finishes = 0;
    std::optional<std::vector<int>> finished;
};

TEST_F(LotteryLightTest, OneCellRunEndsLitOnTheWonCellWhateverTheFrameTime) {
    struct Case {
        int stay;
        double dt;
    };
    // The third frame time divides the run to cell 14 (7 s) exactly.
    for (const Case c : {Case{1, 1.0 / 60}, Case{14, 1.0 / 60}, Case{14, 7.0 / 420}, Case{7, 0.37}, Case{1, 2.5}}) {
        SCOPED_TRACE(testing::Message() << "cell " << c.stay << ", frames of " << c.dt << " s");
        finishes = 0;
        start({c.stay});
        EXPECT_TRUE(lit().empty());
        const double total = light->runTime(c.stay);
        EXPECT_DOUBLE_EQ(total, 6 + c.stay / 14.0);
        double elapsed = 0;
        // Stops before the frame that would reach the end. The small tolerance absorbs rounding in
        // the summed time when the frames divide the run exactly. With cell 1 and 2.5 s frames the
        // run lasts about 6.07 s, so two frames pass here.
        while (elapsed + c.dt < total - 1e-9) {
            run(c.dt, c.dt);
            elapsed += c.dt;
            ASSERT_EQ(finishes, 0);
            ASSERT_EQ(lit().size(), 1U);
        }
        // The first of these frames reaches the end; the second would expose a callback that fires
        // again.
        run(c.dt * 2, c.dt);
        EXPECT_EQ(finishes, 1);
        EXPECT_EQ(finished, std::vector<int>{c.stay});
        EXPECT_EQ(lit(), std::vector<int>{c.stay});
        EXPECT_FALSE(light->running());
    }
}

TEST_F(LotteryLightTest, TheLightStartsOnCellOneAndALongLastFrameStillEndsOnTheWonCell) {
    start({5});
    run(1.0 / 60);
    EXPECT_EQ(lit(), std::vector<int>{1});
    run(3, 0.1);
    // Ensures the won cell is not lit already, so the single 5 s frame has to put the light there.
    // It carries the time past 6 + 5/14, about 6.36 s.
    ASSERT_NE(lit(), std::vector<int>{5});
    run(5, 5);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(lit(), std::vector<int>{5});
}

TEST_F(LotteryLightTest, SeveralCellsBlinkTogetherThreeTimesAndEachWonCellStaysLitOnce) {
    const std::vector<int> won{3, 3, 9, 3};
    // The checks fall at 0.1, 0.4, 1.7 and 1.9 s, so the finish must come between the last two.
    // The callback gets the list with its repeats, while cell 3 is reported lit once.
    start(won);
    run(0.1);
    EXPECT_EQ(lit().size(), static_cast<size_t>(N));
    run(0.3);
    EXPECT_TRUE(lit().empty());
    run(1.3);
    EXPECT_EQ(finishes, 0);
    run(0.2);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(finished, won);
    EXPECT_EQ(lit(), (std::vector<int>{3, 9}));
}

TEST_F(LotteryLightTest, AStoppedOrDestroyedRunNeverFinishes) {
    start({4});
    // Two seconds is well inside the run, and the eight that follow pass its due end at about 6.29
    // s.
    run(2);
    light->stop();
    run(8);
    // A stopped light can start again. This run is of the blinking kind and is destroyed at 0.5 s,
    // before it could finish.
    start({2, 6});
    run(0.5);
    light.reset();
    run(3);
    EXPECT_EQ(finishes, 0);
}

}  // namespace
}  // namespace ondavel::test
