/*
 * Builds the popup's layers and starts their animations together; delays inside each sequence
 * stagger them. Derived popups add their nodes to the content panel in their own constructors,
 * after this one has run. A click on the touch panel and the timer both go through
 * `viewMgr().close`, and the callback is left to `onClose`.
 */
#include "app/views/component/award_popup.h"

#include "app/app.h"
#include "app/views/component/widget_factory.h"
#include "engine/action/actions.h"
#include "engine/engine.h"
#include "engine/ui/image_view.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"

namespace ondavel {

AwardPopup::AwardPopup(float titleY, float lightScale, std::function<void()> callback)
    : _callback(std::move(callback)) {
    enableMask(true);
    const Size screen = engine().designSize();

    auto touchPanel = make<Panel>();
    touchPanel->setName("pnlTouch");
    touchPanel->setSize(screen);
    touchPanel->setAnchor({0.5F, 0.5F});
    touchPanel->onClick([this] { viewMgr().close(*this); });
    // The parent owns the panel from here; the pointer is kept for the title's last action and for
    // `closesOnTouch`.
    _touchPanel = &add(std::move(touchPanel));

    auto& light = add(WidgetFactory::image({.image = LIGHT_IMAGE, .widget = {.touch = false}}));
    light.setName("imgLight");
    light.setAnchor({0.5F, 0.5F});
    light.setScale(0);
    light.runAction(forever(rotateBy(LIGHT_TURN_TIME, 360)));
    // A second action beside the turning, not a step after it: an endless action would never let a
    // sequence go on.
    light.runAction(backOut(scaleTo(GROW_TIME, lightScale)));

    auto& title = add(WidgetFactory::image({.image = TITLE_IMAGE, .widget = {.touch = false}}));
    title.setName("imgTitle");
    title.setAnchor({0.5F, 0.5F});
    // Positions are measured from the screen's middle, so half the height is the top edge: a
    // design height of 720 starts the banner at 460.
    title.setPosition(0, screen.height / 2 + TITLE_START_ABOVE);
    auto& words = title.add(WidgetFactory::label(
        {.text = _T(TITLE_TEXT_KEY), .fontSize = TITLE_FONT_SIZE, .widget = {.touch = false, .name = "txtTitle"}}));
    words.setTextColor(TITLE_COLOR);
    words.setOutline(TextOutline{TITLE_OUTLINE, TITLE_OUTLINE_WIDTH});
    words.setAnchor({0.5F, 0.5F});
    words.setPosition(title.size().width / 2, title.size().height / 2 + TITLE_TEXT_RISE);
    // Touch is switched on as the last step, 0.2 + 0.4 = 0.6 s after the start, so an early tap
    // does not close the popup.
    title.runAction(sequence(delay(TITLE_DELAY), bounceOut(moveTo(TITLE_DROP_TIME, {0, titleY})),
                             call([this] { _touchPanel->setTouchEnabled(true); })));

    auto& content = add<Node>();
    content.setName("pnlContent");
    // Scaling the panel scales whatever is put into it, so derived views need no entry animation
    // of their own.
    content.setScale(0);
    content.runAction(sequence(delay(CONTENT_DELAY), backOut(scaleTo(GROW_TIME, 1))));
    _content = &content;

    after(CLOSE_AFTER, [this] { viewMgr().close(*this); });
}

AwardPopup::~AwardPopup() = default;

bool AwardPopup::closesOnTouch() const {
    return _touchPanel->touchEnabled();
}

void AwardPopup::onClose() {
    // Taken first: the callback may open the next popup, even another of this kind.
    auto callback = std::move(_callback);
    // A moved-from function has no guaranteed state; the reset makes sure a second close runs
    // nothing.
    _callback = nullptr;
    if (callback) callback();
}

}  // namespace ondavel
