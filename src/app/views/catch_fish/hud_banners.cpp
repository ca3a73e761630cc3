/*
 * Plays the pictures of the heads-up layer as chains of actions. The arrow, the tide banner and
 * the halved notice are fresh sprites that remove themselves at the end of their chain, so no
 * pointer to them is kept. The award wheel reuses the seat's own nodes and has to be reset before
 * each run, while the boss banner is held in a reference and follows repeated polling.
 */
#include "app/views/catch_fish/hud_banners.h"

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/views/catch_fish/catch_fish_ui.h"
#include "app/views/catch_fish/hud_seat.h"
#include "engine/action/actions.h"
#include "engine/engine.h"
#include "engine/scene/sprite.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

constexpr double ARROW_JUMP_SECONDS = 2;
constexpr float ARROW_JUMP_HEIGHT = 50;
constexpr int ARROW_JUMPS = 3;
constexpr double ARROW_FADE_SECONDS = 0.5;
constexpr double HALVED_SECONDS = 1;
constexpr uint8_t HALVED_OPACITY = 50;
constexpr float WOBBLE_DEGREES = 10;
constexpr double WOBBLE_SECONDS = 0.15;
constexpr double BOSS_PULSE_SECONDS = 1;
constexpr uint8_t BOSS_DIM = 80;
constexpr double AWARD_GROW_SECONDS = 0.5;
constexpr float AWARD_SWING_DEGREES = 15;
constexpr double AWARD_SWING_SECONDS = 0.15;
constexpr int AWARD_SWINGS = 5;
constexpr double AWARD_TURN_SECONDS = 0.5;

// +d, -2d, +d: a swing that comes back to rest.
FiniteActionPtr wobble(float degrees, double quarter) {
    // With 10 degrees and 0.15 seconds it turns to +10, then -10, then 0 in 0.6 seconds; the
    // middle leg gets double time because it covers double the angle.
    return sequence(rotateBy(quarter, degrees), rotateBy(quarter * 2, -2 * degrees), rotateBy(quarter, degrees));
}

}  // namespace

void HudBanners::playSelfArrow(Vec2 point) {
    auto& arrow = _hud.add<Sprite>(CatchFishUI::SELF_ARROW);
    arrow.setName("selfArrow");
    arrow.setAnchor({0.5F, 0});
    arrow.setPosition(point);
    arrow.runAction(sequence(jumpBy(ARROW_JUMP_SECONDS, {0, 0}, ARROW_JUMP_HEIGHT, ARROW_JUMPS),
                             fadeOut(ARROW_FADE_SECONDS), removeSelf()));
}

void HudBanners::playTide() {
    auto& banner = _hud.add<Sprite>(TIDE);
    banner.setName("tideBanner");
    banner.setAnchor({0.5F, 0.5F});
    banner.setPosition(TIDE_POS);
    // Two swings of 0.6 seconds, so the banner goes after 1.2 seconds.
    banner.runAction(sequence(repeat(2, wobble(WOBBLE_DEGREES, WOBBLE_SECONDS)), removeSelf()));
}

void HudBanners::playHalved(Node& gunPanel) {
    const Size size = gunPanel.size();
    auto& notice = gunPanel.add<Sprite>(HALVED);
    notice.setName("halvedNotice");
    notice.setAnchor({0.5F, 0.5F});
    notice.setPosition(size.width / 2, size.height / 2);
    // The top seats' panels are mirrored: the notice reads the right way up all the same.
    if (gunPanel.scaleY() < 0) notice.setScaleY(-1);
    // The drift and the fade run side by side for one second, and the removal waits for both.
    notice.runAction(sequence(
        parallel(moveBy(HALVED_SECONDS, {size.width / 2, size.height / 2}), fadeTo(HALVED_SECONDS, HALVED_OPACITY)),
        removeSelf()));
}

void HudBanners::playAward(HudSeat& seat, int64_t gold) {
    // A new win can come while the wheel still runs. Stopping these nodes also drops the pending
    // callbacks, which would otherwise hide the panel in the middle of the new run.
    for (Node* node :
         {seat.pnlAward, seat.imgBg, seat.awardLight1, seat.awardLight2, static_cast<Node*>(seat.txtGoldAward)}) {
        node->stopAllActions();
    }
    // The swing turns by relative angles, so a tilt left by an interrupted one would stay for the
    // whole run.
    seat.txtGoldAward->setRotation(0);
    seat.txtGoldAward->setText(fmt::format("{}", gold));
    seat.pnlAward->setVisible(true);
    seat.pnlAward->setScale(0);
    seat.awardLight1->setVisible(true);
    seat.awardLight2->setVisible(true);
    // The turning and the blinking have no end of their own; the last callback below stops them.
    seat.imgBg->runAction(forever(rotateBy(AWARD_TURN_SECONDS, 360)));
    seat.awardLight1->runAction(forever(blink(AWARD_TURN_SECONDS, 1)));
    seat.awardLight2->runAction(forever(blink(AWARD_TURN_SECONDS, 1)));
    // The callbacks keep this bare pointer, so the seat must stay at its address until the wheel
    // has finished.
    HudSeat* shown = &seat;
    // Half a second of growing and five swings of 0.6 seconds hide the panel after about 3.5
    // seconds.
    seat.pnlAward->runAction(
        sequence(bounceOut(scaleTo(AWARD_GROW_SECONDS, 1)), call([shown] {
                     shown->txtGoldAward->runAction(
                         sequence(repeat(AWARD_SWINGS, wobble(AWARD_SWING_DEGREES, AWARD_SWING_SECONDS)), call([shown] {
                                      for (Node* node : {shown->imgBg, shown->awardLight1, shown->awardLight2}) {
                                          node->stopAllActions();
                                      }
                                      shown->pnlAward->setVisible(false);
                                  })));
                 })));
}

void HudBanners::pollBoss() {
    const bool bossHours = ctrls().get<ActivityCtrl>().getModel().checkBossActivity();
    // Testing for a standing banner keeps repeated polls from stacking a second one on it.
    if (bossHours && !_boss) {
        auto& text = _hud.add<Text>(_T("ACTIVITY_BOSS_DOING"), BOSS_FONT_SIZE);
        text.setName("bossBanner");
        text.setTextColor({255, 255, 0, 255});
        text.setOutline(TextOutline{.color = {0, 0, 0, 255}, .width = 2});
        text.setTouchEnabled(false);
        text.setAnchor({0.5F, 0.5F});
        text.setPosition(0, engine().designSize().height / 2 - BOSS_DROP);
        text.runAction(forever(sequence(fadeTo(BOSS_PULSE_SECONDS, BOSS_DIM), fadeTo(BOSS_PULSE_SECONDS, 255))));
        _boss = &text;
    } else if (!bossHours) {
        if (Text* text = _boss.get()) text->removeFromParent();
        _boss.reset();
    }
}

}  // namespace ondavel
