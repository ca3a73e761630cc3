// The running light over a ring of prize cells: where it rests, how the blink of several prizes ends, what it locks
// and gives back, and that a board that leaves the stage never finishes.
#include "app/views/component/running_light_board.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/views/component/award_view_name.h"
#include "app/views/component/awards_view_name.h"
#include "app/views/view_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "support/app/app_fixture.h"
#include "support/touches.h"

namespace ondavel {
namespace {

// Cells are numbered from 1 to this, as in their node names.
constexpr int kCells = 14;
constexpr double kBase = 6;
constexpr int kLaps = 4;

class RunningLightBoardTest : public ::testing::Test {
protected:
    // Builds the ring under a fresh `view`, with the child names the board looks for in each cell.
    // It resets every node pointer of the fixture, so a test that has removed the view can call it
    // again.
    void SetUp() override {
        view = &app.root().add<Node>();
        for (int k = 1; k <= kCells; ++k) {
            auto& item = view->add<Node>();
            item.setName(fmt::format("pnlItem_{}", k));
            item.add<ImageView>().setName("imgSelect");
            item.add<ImageView>().setName("imgIcon");
            item.add<Text>().setName("txtName");
        }
        lock = &view->add<Button>();
        alreadyOff = &view->add<Button>();
        // Off before any run starts. It shows that the board gives back only what it switched off
        // itself.
        alreadyOff->setEnabled(false);
    }

    // Adds a board to the current view, over cells that already stand there. Each finish appends
    // its list of prizes, so the size of `finishes` tells how often the callback ran.
    RunningLightBoard& board(bool showAwards = false) {
        return view->add<RunningLightBoard>(
            RunningLightBoard::Params{.cells = view,
                                      .cellCount = kCells,
                                      .baseTime = kBase,
                                      .laps = kLaps,
                                      .locked = {lock, alreadyOff},
                                      .finished = [this](const std::vector<int>& won) { finishes.push_back(won); },
                                      .showAwards = showAwards});
    }
    // Asks every cell rather than litCell(), so that a second light left on by mistake shows up.
    std::vector<int> litCells(const RunningLightBoard& b) const {
        std::vector<int> lit;
        for (int k = 1; k <= kCells; ++k)
            if (b.isLit(k)) lit.push_back(k);
        return lit;
    }

    test::AppFixture app;
    Node* view = nullptr;
    Button* lock = nullptr;
    Button* alreadyOff = nullptr;
    std::vector<std::vector<int>> finishes;
};

struct Frames {
    const char* name;
    int won;
    // Short frames up to `shortFor` seconds, then one frame of `lastFrame`.
    double step;
    // A run lasts 6 seconds plus won / 14. Cell 1 needs about 6.07, so 6.2 covers it; cell 14
    // needs exactly 7, so 7.2 does; cell 7 needs exactly 6.5, which 13 frames of 0.5 reach on the
    // dot.
    double shortFor;
    double lastFrame;
};

TEST_F(RunningLightBoardTest, AOnePrizeRunRestsOnTheWonCellHoweverItsFramesFall) {
    for (const Frames& f : {
             Frames{"first cell, after whole laps", 1, 1.0 / 60, 6.2, 0},
             Frames{"last cell", kCells, 1.0 / 60, 7.2, 0},
             Frames{"a frame time that divides the run", 7, 0.5, 6.5, 0},
             Frames{"many short frames", 9, 0.001, 7, 0},
             Frames{"a long last frame", 5, 1.0 / 60, 2, 30},
             Frames{"one frame for the whole run", 11, 1.0 / 60, 0, 30},
         }) {
        SCOPED_TRACE(f.name);
        finishes.clear();
        RunningLightBoard& b = board();
        b.rollOne(f.won);
        EXPECT_TRUE(b.running());
        EXPECT_FALSE(lock->enabled());
        int lastLit = 0;
        // The small margin keeps rounding in the summed t from adding a frame. With `shortFor` 0
        // the loop is skipped and the whole run falls into the last frame.
        for (double t = 0; t < f.shortFor - 1e-9; t += f.step) {
            test::run(f.step, f.step);
            // Read only while running, so it holds the cell lit just before the finish and not the
            // one set by it.
            if (b.running()) lastLit = b.litCell();
        }
        // Thirty seconds is far past the end of any of these runs; the surplus must neither finish
        // twice nor carry the light on.
        if (f.lastFrame > 0) test::run(f.lastFrame, f.lastFrame);
        ASSERT_FALSE(b.running());
        ASSERT_EQ(finishes, std::vector<std::vector<int>>{{f.won}});
        EXPECT_EQ(litCells(b), std::vector<int>{f.won});
        // Without a long last frame the light reaches the won cell by itself, in its last step.
        if (f.lastFrame == 0) {
            EXPECT_EQ(lastLit, f.won);
        }
        EXPECT_TRUE(lock->enabled());
        EXPECT_FALSE(alreadyOff->enabled());
        // The next case puts a new board over the same cells, so this one has to go first.
        b.removeFromParent();
        test::run(0.1);
    }
}

TEST_F(RunningLightBoardTest, TheLightSpeedsUpThenSlowsDown) {
    RunningLightBoard& b = board();
    b.rollOne(3);
    // For cell 3 that is 6 + 3 / 14, about 6.21 seconds, or 1.24 for each fifth.
    const double total = kBase + 3.0 / kCells;
    // Counts the frames after which the light stands elsewhere. Several moves within one frame
    // count as one.
    auto movesIn = [&](double seconds) {
        int moves = 0;
        int last = b.litCell();
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            test::run(1.0 / 60);
            if (b.litCell() != last) ++moves;
            last = b.litCell();
        }
        return moves;
    };
    const int start = movesIn(total / 5);
    // The second and fourth fifths are only played through; the first, third and last are
    // compared.
    movesIn(total / 5);
    const int middle = movesIn(total / 5);
    movesIn(total / 5);
    EXPECT_LT(start, middle);
    // Stops 0.05 seconds early so that the run has not ended while its moves are being counted.
    EXPECT_GT(middle, movesIn(total / 5 - 0.05));
}

TEST_F(RunningLightBoardTest, TenPrizesOnOneCellBlinkThenLightItOnceAndShowTenAwards) {
    RunningLightBoard& b = board(true);
    for (int k = 1; k <= kCells; ++k) b.setCell(k, "gold", fmt::format("奖品{}", k));
    const std::vector<int> won(10, 4);
    b.start(won);
    test::run(0.1);
    // Several prizes start a blink instead of a moving light: every cell is lit at 0.1 seconds,
    // none at 0.5, and by 1.9 it is over.
    EXPECT_EQ(litCells(b).size(), size_t{kCells});
    test::run(0.4);
    EXPECT_TRUE(litCells(b).empty());
    EXPECT_TRUE(finishes.empty());
    test::run(1.4);
    ASSERT_EQ(finishes, std::vector<std::vector<int>>{won});
    // Ten wins of the same cell leave one light, while the callback still gets all ten entries.
    EXPECT_EQ(litCells(b), std::vector<int>{4});
    EXPECT_TRUE(app.viewMgr().isOpen(AWARDS_VIEW));
}

TEST_F(RunningLightBoardTest, ATenDrawAnsweredWithOneCellRunsTheLightToTheSingleAward) {
    RunningLightBoard& b = board(true);
    b.setCell(6, "gold", "金币x500");
    // The length of the list picks the course: one entry gives the moving light, seen below as a
    // single lit cell after a second.
    b.start({6});
    test::run(1);
    EXPECT_EQ(litCells(b).size(), size_t{1});
    // Eight seconds in all, past the 6 + 6 / 14, about 6.43, that this run takes.
    test::run(7);
    ASSERT_EQ(finishes, std::vector<std::vector<int>>{{6}});
    EXPECT_TRUE(app.viewMgr().isOpen(AWARD_VIEW));
    EXPECT_FALSE(app.viewMgr().isOpen(AWARDS_VIEW));
}

TEST_F(RunningLightBoardTest, ABoardThatLeavesTheStageMidRunNeverFinishes) {
    for (bool several : {false, true}) {
        SCOPED_TRACE(several ? "several prizes" : "one prize");
        board(true).start(several ? std::vector<int>{1, 2} : std::vector<int>{2});
        test::run(1);
        // The board is a child of the view and leaves the stage with it, after one second of its
        // run.
        view->removeFromParent();
        // Long enough for either kind of run to have ended, had it gone on.
        test::run(10);
        EXPECT_TRUE(finishes.empty());
        EXPECT_FALSE(app.viewMgr().isOpen(AWARD_VIEW));
        EXPECT_FALSE(app.viewMgr().isOpen(AWARDS_VIEW));
        // The old view is gone, so the next pass needs a new ring and new buttons.
        SetUp();
    }
}

}  // namespace
}  // namespace ondavel
