/*
 * Runs a banner that fades in, scrolls one message to the left through a clipped window and fades
 * out when no more are due. While nothing plays, a repeating tick asks the model for the next
 * message; when a text ends, onTextEnd asks at once, so waiting messages follow each other without
 * a fade between them. The _playing flag keeps the tick from taking a message while another is
 * being shown.
 */
#include "app/views/marquee/marquee_view.h"

#include "app/app.h"
#include "app/ctrls/marquee_ctrl.h"
#include "app/utils/res_path.h"
#include "engine/action/actions.h"
#include "engine/engine.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/draw_node.h"
#include "engine/scene/nine_slice.h"
#include "engine/scene/sprite.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {

MarqueeView::MarqueeView() {
    setName("marquee");
    auto& banner = add<Node>();
    banner.setName("banner");
    banner.setPosition(0, engine().designSize().height / 4);
    // With opacity passed down to the children, one fade of the banner covers the frames and the
    // text; the clip node below needs the same setting to hand it on to the label.
    banner.setCascadeOpacity(true);
    banner.setOpacity(0);
    _banner = &banner;

    _normalFrame = &banner.add<NineSlice>(resPath::getUIImage(NORMAL_FRAME), NORMAL_INSETS);
    _normalFrame->setName("imgNormal");
    _normalFrame->setSize(NORMAL_SIZE);
    _normalFrame->setAnchor({0.5F, 0.5F});
    _specialFrame = &banner.add<Sprite>(resPath::getUIImage(SPECIAL_FRAME));
    _specialFrame->setName("imgSpecial");
    _specialFrame->setAnchor({0.5F, 0.5F});
    _normalFrame->setVisible(false);
    _specialFrame->setVisible(false);

    auto shape = std::make_unique<DrawNode>();
    // The pointer is taken before the shape moves into the clip node; showText redraws the window
    // through it.
    _clipShape = shape.get();
    _clip = &banner.add<ClippingNode>(std::move(shape));
    _clip->setName("clipText");
    _clip->setCascadeOpacity(true);
}

MarqueeView::~MarqueeView() = default;

void MarqueeView::onCreate() {
    engine().scheduler().every(_cycle, TICK_SECONDS, [this] { onTick(); });
    ctrls().get<MarqueeCtrl>().getMessage();
}

void MarqueeView::onExit() {
    ViewBase::onExit();
    _cycle.renew();
}

MarqueeModel& MarqueeView::model() const {
    return ctrls().get<MarqueeCtrl>().getModel();
}

void MarqueeView::onTick() {
    if (_playing) return;
    std::optional<MarqueeItem> due = model().checkNewMarquee();
    if (!due) return goIdle();
    // Set before the fade and not after it, or a tick during the fade would take a second message.
    _playing = true;
    _banner->stopAllActions();
    _banner->runAction(sequence(fadeTo(FADE_SECONDS, 255), call([this, item = std::move(*due)] { showText(item); })));
}

// The frames are hidden only once the fade is over, so they do not vanish from a banner still in
// view.
void MarqueeView::goIdle() {
    _playing = false;
    _banner->stopAllActions();
    _banner->runAction(sequence(delay(IDLE_DELAY_SECONDS), fadeTo(FADE_SECONDS, 0), call([this] {
                                    _normalFrame->setVisible(false);
                                    _specialFrame->setVisible(false);
                                })));
}

// Replaces any running text and does not touch the banner's opacity: onTick fades it in
// beforehand, and after a previous text it is still visible.
void MarqueeView::showText(const MarqueeItem& item) {
    _playing = true;
    if (HTMLLabel* old = _text.get()) old->removeFromParent();
    const bool special = item.isSpecial();
    _normalFrame->setVisible(!special);
    _specialFrame->setVisible(special);
    const Size clip = special ? SPECIAL_CLIP : NORMAL_CLIP;
    // The clip's origin is its lower left corner, so half the height is taken off to centre it on
    // the banner. The special window is centred across as well, while the normal one has a fixed
    // left edge.
    _clip->setPosition(special ? -clip.width / 2 : NORMAL_CLIP_LEFT, -clip.height / 2);
    _clipShape->clear();
    _clipShape->drawSolidRect(Rect{0, 0, clip.width, clip.height}, Color4{255, 255, 255, 255});

    auto& label = _clip->add(make<HTMLLabel>(HTMLLabelParams{.fontSize = FONT_SIZE, .text = item.content}));
    label.setName("txtMarquee");
    label.setAnchor({0, 0.5F});
    label.setPosition(TEXT_START, clip.height / 2);
    _text = &label;
    // Dividing by the speed keeps the pace equal for texts of any length: a 300 wide label in a
    // 500 wide window at 100 per second would travel 800 in 8 seconds.
    const float distance = label.size().width + clip.width;
    const float speed = special ? SPECIAL_SPEED : NORMAL_SPEED;
    label.runAction(sequence(moveBy(distance / speed, {-distance, 0}), call([this] { onTextEnd(); })));
}

void MarqueeView::onTextEnd() {
    if (HTMLLabel* label = _text.get()) label->removeFromParent();
    _text.reset();
    // The countdowns stood still while the text ran: one tick now.
    if (std::optional<MarqueeItem> due = model().checkNewMarquee()) return showText(*due);
    goIdle();
}

}  // namespace ondavel
