/*
 * Adds a title, a changing tip and music to the shared loading screen, and passes progress on to
 * it. Both labels are placed relative to the bar's height, so they move with it. A repeating timer
 * started in the constructor swaps the tips until the view leaves the scene.
 */
#include "app/views/component/loading_view.h"

#include <fmt/format.h>

#include "app/app.h"
#include "app/utils/res_path.h"
#include "config/loading_tip.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {
namespace {

std::string outlined(const std::string& text) {
    return fmt::format("<font outline=#000000,1 >{}</font>", text);
}

}  // namespace

// The screen adds its nodes to this view during member initialization, which works because the
// ViewBase part is already constructed.
LoadingView::LoadingView() : _screen(*this, LOOK) {
    const float barY = _screen.barY();

    auto& title = add(make<HTMLLabel>(HTMLLabelParams{.textWidth = LOOK.barBgSize.width, .fontSize = TITLE_FONT_SIZE}));
    title.setName("txtTitle");
    title.setPosition(0, barY + TITLE_ABOVE_BAR);
    _title = &title;

    auto& tip = add(make<HTMLLabel>(HTMLLabelParams{.fontSize = TIP_FONT_SIZE}));
    tip.setName("txtTip");
    tip.setPosition(0, barY - TIP_BELOW_BAR);
    _tip = &tip;

    // Shown once here so that a tip is there before the timer first fires.
    showTip();
    _tipTimer = every(TIP_INTERVAL, [this] { showTip(); });
    engine().audio().playMusic(resPath::getMusic(MUSIC));
}

LoadingView::~LoadingView() = default;

void LoadingView::setPercent(float percent) {
    _screen.setPercent(percent);
}

void LoadingView::setTitle(const std::string& text) {
    _title->setString(outlined(text));
}

void LoadingView::showTip() {
    const auto tips = _C<LoadingTip>();
    if (tips.empty()) return;
    // Both ends can be drawn, hence the - 1: seven rows give picks 0 to 6. The empty check above
    // keeps the range from becoming 0 to -1.
    const auto pick = engine().random().between(0, static_cast<int>(tips.size()) - 1);
    _tip->setString(outlined(tips.rows()[static_cast<size_t>(pick)].content));
}

void LoadingView::onExit() {
    // The timer's callback uses this view, so it must not go on after the exit; 0 marks that no
    // timer is held.
    cancel(_tipTimer);
    _tipTimer = 0;
    ViewBase::onExit();
}

}  // namespace ondavel
