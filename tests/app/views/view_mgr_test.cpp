#include "app/views/view_mgr.h"

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "support/gl_fixture.h"
#include "support/paths.h"
#include "support/touches.h"

namespace ondavel {
namespace {

struct Counter {
    int shown = 0;
};

struct PopupParams {
    int value = 0;
};

// A window that remembers what it was built with and whether it hides the others.
class Window : public ViewBase {
public:
    // Keeps the value of the first show, which lets a test tell a reused window from one built
    // anew with other parameters.
    explicit Window(const PopupParams& params) : value(params.value) {}
    bool isHideOther() const override { return hideOther; }
    void onClose() override { ++closed; }
    int value;
    bool hideOther = false;
    int closed = 0;
};

class FullWindow : public Window {
public:
    // Sets the flag in the constructor, so the manager already finds it set when it first asks
    // isHideOther.
    FullWindow() : Window({}) { hideOther = true; }
};

struct Wallet : ModelBase {
    static constexpr ModelEvent<int> EVENT_GOLD{"EVENT_GOLD"};
};

constexpr ViewName<PopupParams> POPUP_A{"POPUP_A"};
constexpr ViewName<PopupParams> POPUP_B{"POPUP_B"};
constexpr ViewName<> FULL_A{"FULL_A"};
constexpr ViewName<> FULL_B{"FULL_B"};
// Deliberately left out of the table, so showing it has to throw.
constexpr ViewName<> UNKNOWN{"UNKNOWN"};

struct Stage {
    // The overlays on the layers load pictures, which needs a GL context.
    test::GlWindow window{1024, 576};
    // Members are built in this order and destroyed in reverse: the engine lives within the
    // window's GL context, the manager needs the table, and root is a node of the engine's stage.
    Engine engine;
    ViewTable table;
    ViewMgr mgr{table};
    ViewBase& root = engine.stage().add<ViewBase>();

    // The search path comes before init, because init makes the overlays that load pictures.
    Stage() {
        engine.files().addSearchPath(test::resDir());
        table.add<Window>(POPUP_A);
        table.add<Window>(POPUP_B);
        table.add<FullWindow>(FULL_A);
        table.add<FullWindow>(FULL_B);
        mgr.init(&root);
    }
};

}  // namespace

TEST(ViewMgr, OneInstancePerNameReCentredAndShown) {
    Stage s;
    auto& first = static_cast<Window&>(s.mgr.show(POPUP_A, {.value = 1}));
    first.setPosition(3, 4);
    first.setVisible(false);
    // The name is already open, so the manager returns the same window and drops the new
    // parameters: value stays 1. It does undo the move to (3, 4) and the hiding, placing the
    // window at (512, 288), half of 1024 by 576.
    auto& again = static_cast<Window&>(s.mgr.show(POPUP_A, {.value = 2}));
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(again.value, 1);
    EXPECT_EQ(again.position(), Vec2(512, 288));
    EXPECT_TRUE(s.mgr.isOpen(POPUP_A));
    EXPECT_EQ(again.name(), "POPUP_A");
    EXPECT_THROW(s.mgr.show(UNKNOWN), ProgramError);
}

TEST(ViewMgr, FullWindowsHideAndReShowEachOther) {
    Stage s;
    auto& popup = s.mgr.show(POPUP_A);
    auto& a = s.mgr.show(FULL_A);
    EXPECT_FALSE(popup.visible());
    auto& b = s.mgr.show(FULL_B);
    EXPECT_FALSE(a.visible());
    // Closing B walks down the windows below it and shows them again up to the first that hides
    // others. That is A, so the popup beneath stays hidden until A closes too.
    s.mgr.close(FULL_B);
    EXPECT_TRUE(a.visible());
    EXPECT_FALSE(popup.visible());  // the walk stops at A, which hides others itself
    s.mgr.close(FULL_A);
    EXPECT_TRUE(popup.visible());
    (void)b;
}

TEST(ViewMgr, CloseCallsOnCloseAndDestroysAtTheEndOfTheFrame) {
    Stage s;
    auto& popup = static_cast<Window&>(s.mgr.show(POPUP_A));
    // A Ref does not keep its view alive; it turns empty when the view is destroyed, which is how
    // the test sees the moment of destruction.
    Ref<ViewBase> ref = &popup;
    s.mgr.close(POPUP_A);
    EXPECT_EQ(popup.closed, 1);
    EXPECT_FALSE(s.mgr.isOpen(POPUP_A));
    EXPECT_EQ(s.mgr.getViewByName(POPUP_A), nullptr);
    s.mgr.close(POPUP_A);  // not open: nothing
    EXPECT_TRUE(ref);
    auto& fresh = s.mgr.show(POPUP_A);
    // The addresses are sure to differ, since the old window has not been destroyed yet and still
    // holds its memory.
    EXPECT_NE(&fresh, &popup);
    s.mgr.close(popup);  // the old instance again: no second onClose, and the new one keeps the name
    EXPECT_EQ(popup.closed, 1);
    EXPECT_EQ(s.mgr.getViewByName(POPUP_A), &fresh);
    // Ends the frame and with it the closed window; popup must not be touched after this.
    s.engine.step(0.016);
    EXPECT_FALSE(ref);
}

TEST(ViewMgr, CloseAllSparesTheExcludedAndInitForgetsEverything) {
    Stage s;
    auto& a = static_cast<Window&>(s.mgr.show(POPUP_A));
    s.mgr.show(POPUP_B);
    // Exclusions are given as plain name strings, not as ViewName constants.
    s.mgr.closeAll({"POPUP_A"});
    EXPECT_TRUE(s.mgr.isOpen(POPUP_A));
    EXPECT_FALSE(s.mgr.isOpen(POPUP_B));
    s.mgr.init();
    EXPECT_FALSE(s.mgr.isOpen(POPUP_A));
    EXPECT_EQ(a.closed, 0);  // dropped by init: no onClose
    EXPECT_NE(&s.mgr.layer(ViewMgr::Layer::info), nullptr);
}

TEST(ViewMgr, NameOfTheNearestView) {
    Stage s;
    auto& popup = s.mgr.show(POPUP_A);
    auto& deep = popup.add<Node>().add<Node>();
    EXPECT_EQ(s.mgr.getViewNameByChild(&deep), "POPUP_A");
    // The search climbs from the node through its parents. The stage lies above every view, so
    // nothing is found and the name is empty.
    EXPECT_EQ(s.mgr.getViewNameByChild(&s.engine.stage()), "");
}

TEST(ViewMgr, RequestCountNeverBelowZero) {
    Stage s;
    s.mgr.showRequest();
    s.mgr.showRequest();
    s.mgr.hideRequest();
    EXPECT_EQ(s.mgr.requestCount(), 1);
    s.mgr.hideRequest();
    // One hide more than shows: the count runs 1, 2, 1, 0 and then stays at 0. A count of -1 would
    // swallow the next showRequest.
    s.mgr.hideRequest();
    EXPECT_EQ(s.mgr.requestCount(), 0);
}

// A controller that goes after the stage (a login still connecting when the game ends) hides what is left.
TEST(ViewMgr, HidingTheRequestOverlayAfterTheStageWentIsNoError) {
    Stage s;
    s.mgr.showRequest();
    s.root.removeFromParent();
    // A step of no time still ends the frame, so the root and the layers under it are really gone
    // before hideRequest runs.
    s.engine.step(0);
    s.mgr.hideRequest();
    EXPECT_EQ(s.mgr.requestCount(), 0);
}

TEST(ViewBase, SeekChildIsDepthFirstParentFirst) {
    Engine engine;
    Node root;
    root.setName("x");
    auto& a = root.add<Node>();
    a.setName("a");
    auto& deepX = a.add<Node>();
    deepX.setName("x2");
    auto& b = root.add<Node>();
    b.setName("x2");
    EXPECT_EQ(ViewBase::seekChild(&root, "x"), &root);
    // Both a's child and b are named x2. The deeper one wins because a's whole branch is searched
    // before its sibling b.
    EXPECT_EQ(ViewBase::seekChild(&root, "x2"), &deepX);
    EXPECT_EQ(ViewBase::seekChild(nullptr, "x"), nullptr);
    EXPECT_EQ(ViewBase::seekChild(&root, "none"), nullptr);
}

TEST(ViewBase, NeedChildNamesTheLayoutOfAMissingOrMistypedPart) {
    Engine engine;
    Node root;
    root.setName("ui/card.csb");
    auto& body = root.add<Panel>();
    body.setName("pnlBody");
    auto& unnamed = body.add<Node>();
    EXPECT_EQ(&ViewBase::needChild<Panel>(root, "pnlBody"), &body);
    EXPECT_EQ(ViewBase::findChild<Panel>(&root, "none"), nullptr);
    for (const char* name : {"txtName", "pnlBody"}) {
        try {
            // The search starts at a node without a name, so the error must climb to pnlBody to
            // say where it looked. For txtName the message holds both txtName and pnlBody.
            ViewBase::needChild<Button>(unnamed, name);
            ADD_FAILURE() << name << " was found";
        } catch (const ProgramError& e) {
            // The nearest named ancestor tells which layout it was.
            EXPECT_NE(std::string(e.what()).find("pnlBody"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    }
}

TEST(ViewBase, ModelListenersEndWhenTheViewLeavesTheStage) {
    Engine engine;
    Wallet wallet;
    Lifetime other;
    int view = 0, others = 0;
    auto& v = engine.stage().add<ViewBase>();
    // Without a model there is nothing to listen to, so the call throws; setModel has to come
    // first.
    EXPECT_THROW(v.addModelEvent(Wallet::EVENT_GOLD, [] {}), ProgramError);
    v.setModel(&wallet);
    v.addModelEvent(Wallet::EVENT_GOLD, [&](int gold) { view += gold; });
    wallet.addEventListener(Wallet::EVENT_GOLD, other, [&](int gold) { others += gold; });
    wallet.dispatchEvent(Wallet::EVENT_GOLD, 5);
    v.removeFromParent();
    // Only the listener bound to the separate Lifetime is left. The view's sum stays at 5, while
    // the other reaches 5 + 7 = 12.
    wallet.dispatchEvent(Wallet::EVENT_GOLD, 7);
    EXPECT_EQ(view, 5);
    EXPECT_EQ(others, 12);
}

TEST(ViewBase, TheMaskSwallowsTouchesAroundTheView) {
    Engine engine;
    int behind = 0;
    auto& back = engine.stage().add<Panel>();
    // Fills the whole design area, so a tap anywhere counts unless something above takes it.
    back.setSize(engine.designSize());
    back.setTouchEnabled(true);
    back.onClick([&] { ++behind; });
    auto& view = engine.stage().add<ViewBase>();
    view.setPosition(512, 288);
    test::tap({10, 10});
    EXPECT_EQ(behind, 1);
    view.enableMask(true, 90);
    // Without an opacity the default applies, replacing the 90 set just before. Both later taps
    // land near opposite corners, far from the view at the centre, and behind stays at 1.
    view.enableMask(true);
    EXPECT_EQ(view.mask().opacity(), ViewBase::MASK_OPACITY);
    test::tap({10, 10});
    test::tap({1000, 560});
    EXPECT_EQ(behind, 1);
}

}  // namespace ondavel
