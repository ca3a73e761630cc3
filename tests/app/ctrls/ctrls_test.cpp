/*
 * Checks the registry that makes controllers on demand and keeps one for each key. Asking for a
 * type makes it the first time and returns the same object until it is cleared or reset. Global
 * counters record how often the test controller was made and reset, so a test that reads them sets
 * them to zero first. The last two tests cover the frame in which a reset controller still exists,
 * and the replacement of a controller by a factory.
 */
#include "app/ctrls/ctrls.h"

#include <gtest/gtest.h>

#include "app/ctrls/ctrl_base.h"
#include "engine/engine.h"

namespace ondavel {
namespace {

int gMade = 0;
int gResets = 0;

struct PurseModel : ModelBase {
    static constexpr ModelEvent<> EVENT_CHANGED{"EVENT_CHANGED"};
};

class PurseCtrl : public Ctrl<PurseModel> {
public:
    static constexpr std::string_view KEY = "purse";
    PurseCtrl() { ++gMade; }
    // The base reset still runs; the override only adds the count.
    void reset() override {
        Ctrl::reset();
        ++gResets;
    }
};

class OtherCtrl : public CtrlBase {
public:
    static constexpr std::string_view KEY = "other";
};

}  // namespace

TEST(Ctrls, OneLiveControllerPerKeyUntilResetOrCleared) {
    Engine engine;
    Ctrls ctrls;
    gMade = gResets = 0;
    ctrls.reset();  // nothing live: nothing made
    EXPECT_EQ(gMade, 0);
    auto& purse = ctrls.get<PurseCtrl>();
    EXPECT_EQ(&ctrls.get<PurseCtrl>(), &purse);
    ctrls.get<OtherCtrl>();
    // The keys are listed in the order in which their controllers were made.
    EXPECT_EQ(ctrls.liveKeys(), (std::vector<std::string>{"purse", "other"}));

    ctrls.clear<PurseCtrl>();
    // Clearing drops the controller without calling its reset, unlike ctrls.reset() below.
    EXPECT_EQ(gResets, 0);
    EXPECT_FALSE(ctrls.has<PurseCtrl>());
    ctrls.get<PurseCtrl>();
    EXPECT_EQ(gMade, 2);

    ctrls.reset();
    EXPECT_EQ(gResets, 1);
    EXPECT_TRUE(ctrls.liveKeys().empty());
    ctrls.get<PurseCtrl>();
    EXPECT_EQ(gMade, 3);
}

TEST(Ctrls, AResetControllerHearsNothingMoreButLivesToTheEndOfTheFrame) {
    Engine engine;
    Ctrls ctrls;
    auto& purse = ctrls.get<PurseCtrl>();
    Lifetime view;
    int heard = 0, fired = 0;
    purse.getModel().addEventListener(PurseModel::EVENT_CHANGED, view, [&] { ++heard; });
    // Tied to the controller's lifetime, while the listener above has a lifetime of its own that
    // outlasts the reset. Both must fall silent all the same.
    engine.scheduler().every(purse.lifetime(), 0.1, [&] { ++fired; });
    // Taken before the reset, because asking for the controller afterwards would make a new one
    // with another model.
    PurseModel& model = purse.getModel();
    ctrls.reset();
    model.dispatchEvent(PurseModel::EVENT_CHANGED);  // the model is still there this frame
    // Twice the timer's period, so a timer that had survived the reset would fire here.
    engine.step(0.2);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(fired, 0);
}

TEST(Ctrls, AFactoryReplacesTheDefault) {
    Engine engine;
    Ctrls ctrls;
    struct Fake : PurseCtrl {};
    // Fake inherits the key of PurseCtrl, so it takes the same place in the registry and callers
    // go on asking for PurseCtrl.
    ctrls.setFactory<PurseCtrl>([] { return std::make_unique<Fake>(); });
    EXPECT_NE(dynamic_cast<Fake*>(&ctrls.get<PurseCtrl>()), nullptr);
}

}  // namespace ondavel
