/*
 * Runs the picture book from one stored page number: Next scrolls to the page after it, and the
 * page view's turn event writes it back through `onTurn`. Exit and Start share `leave`, and the
 * mode decides which of the two is visible.
 */
#include "app/views/help/help_view.h"

#include <utility>

#include "app/app.h"
#include "app/views/view_mgr.h"
#include "engine/action/actions.h"
#include "engine/core/error.h"
#include "engine/ui/page_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace ondavel {
namespace {

constexpr double WOBBLE_STEP = 0.3;
constexpr double WOBBLE_PAUSE = 1;

ActionPtr pulse() {
    return forever(sequence(scaleTo(0.3, 1.1F), scaleTo(0.6, 0.9F), scaleTo(0.3, 1.0F)));
}

ActionPtr wobble() {
    // The last stretch ends at 1.0 by 1.0, so the pause shows the button undistorted and the loop
    // restarts without a jump; a round takes 6 × 0.3 + 1 = 2.8 seconds.
    return forever(sequence(scaleTo(WOBBLE_STEP, 0.7F, 1.3F), scaleTo(WOBBLE_STEP, 1.0F, 0.9F),
                            scaleTo(WOBBLE_STEP, 0.8F, 1.2F), scaleTo(WOBBLE_STEP, 1.0F, 0.9F),
                            scaleTo(WOBBLE_STEP, 0.9F, 1.1F), scaleTo(WOBBLE_STEP, 1.0F, 1.0F), delay(WOBBLE_PAUSE)));
}

}  // namespace

HelpView::HelpView(HelpViewParams params) : ViewBase(UI_FILE), _params(std::move(params)) {}

HelpView::~HelpView() = default;

void HelpView::onCreate() {
    _pages = &needUIChild<PageView>("pageHelp");
    _next = &needUIChild<Widget>("btnNext");
    auto* exit = &needUIChild<Widget>("btnExit");
    auto* start = &needUIChild<Widget>("btnStart");
    updateLayoutSize();

    exit->setVisible(!_params.isGuide);
    start->setVisible(_params.isGuide);
    if (auto* caption = findChild<Text>(start, "txtBtn")) caption->setText(_T("LOGIN_START_GAME"));
    exit->onClick([this] { leave(); });
    start->onClick([this] { leave(); });
    _next->onClick([this] { _pages->scrollToPage(_page + 1); });
    _pages->onPageTurn([this](size_t page) { onTurn(page); });
    _next->runAction(pulse());
    if (_params.isGuide) start->runAction(wobble());
}

void HelpView::onTurn(size_t page) {
    _page = page;
    // With four pages, page 2 still shows Next (3 < 4) and page 3 hides it.
    _next->setVisible(page + 1 < _pages->pageCount());
}

void HelpView::leave() {
    // Taken into a local before the close, so it doesn't depend on this view's members afterwards,
    // and a second call finds none to run.
    auto callback = std::exchange(_params.callback, nullptr);
    viewMgr().close(HELP_VIEW);
    if (callback) callback();
}

}  // namespace ondavel
