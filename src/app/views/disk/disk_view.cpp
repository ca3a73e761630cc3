/*
 * Builds a prize wheel from the disk table and runs it once to a segment that was settled
 * beforehand. A touch leads from spin through the pointer's run to spinEnded and, after the fold,
 * to finish, which closes the window and shows the prize; a roll outside the wheel goes straight
 * to finish. The hold on the role's events starts with the view and is given back by whichever of
 * spinEnded, finish and onExit comes first.
 */
#include "app/views/disk/disk_view.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/role_ctrl.h"
#include "app/utils/res_path.h"
#include "app/views/component/pointer_wheel_spin.h"
#include "config/disk_config.h"
#include "config/material.h"
#include "engine/action/actions.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/text.h"

namespace ondavel {

DiskView::DiskView(DiskViewParams params) : ViewBase(UI_FILE), _params(params) {}

void DiskView::onCreate() {
    updateLayoutSize();
    enableMask(true);
    _disk = &needUIChild("pnlDisk");
    _pointer = &needUIChild<Button>("btnRoll");
    Node* light = &needUIChild("imgLight");
    Node* awards = &needUIChild("pnlAward");
    Node* itemTemplate = &needUIChild("pnlItem");

    // Shown for 0.25 s and hidden for 0.25 s, so a full blink takes LIGHT_BLINK.
    light->runAction(forever(sequence(delay(LIGHT_BLINK / 2), hide(), delay(LIGHT_BLINK / 2), show())));

    itemTemplate->setVisible(false);
    const auto segments = _C<DiskConfig>();
    const auto materials = _C<Material>();
    // An empty table counts as one segment, which avoids a division by zero; the loop below then
    // adds nothing.
    const double sector = 360.0 / static_cast<double>(std::max<size_t>(segments.rows().size(), 1));
    const Vec2 centre{awards->size().width / 2, awards->size().height / 2};
    for (size_t k = 0; k < segments.rows().size(); ++k) {
        const DiskConfig& row = segments.rows()[k];
        auto copy = cloneTemplate(*itemTemplate);
        // The reference stays good after the move below, which hands over ownership and leaves the
        // node where it is.
        Node& item = *copy;
        awards->addChild(std::move(copy));
        item.setVisible(true);
        // The middle of segment k, clockwise from the top, which is why sine gives x and cosine y.
        // With 8 segments a sector is 45 degrees and the first prize sits at 22.5.
        const double theta = (sector * static_cast<double>(k) + sector / 2) * std::numbers::pi / 180;
        item.setPosition(centre.x + AWARD_RADIUS * static_cast<float>(std::sin(theta)),
                         centre.y + AWARD_RADIUS * static_cast<float>(std::cos(theta)));
        const Material* goods = row.award.goodsId ? materials.find(*row.award.goodsId) : nullptr;
        if (!goods) {
            logWarning("the login wheel's segment {} gives goods the goods table lacks", row.id);
            // The segment keeps its place on the wheel, with the template's own picture and
            // caption.
            continue;
        }
        if (auto* icon = findChild<ImageView>(&item, "imgAward"))
            icon->setImage(resPath::getIcon(goods->icon + ".png"));
        if (auto* caption = findChild<Text>(&item, "txtAward"))
            caption->setText(fmt::format("{}x{}", goods->name, row.award.amount));
    }

    _pointer->onClick([this] { spin(); });
}

void DiskView::spin() {
    // One roll, one spin: a touch while the wheel folds away does nothing.
    if (std::exchange(_spun, true)) return;
    const auto count = static_cast<int>(_C<DiskConfig>().rows().size());
    if (_params.rollIndex < 1 || _params.rollIndex > count) {
        logWarning("the login wheel's roll {} is not one of its {} segments", _params.rollIndex, count);
        // There is nothing to point at, but the window must still close and the first-entry steps
        // go on.
        return finish();
    }
    _spinning = true;
    _pointer->setTouchEnabled(false);
    PointerWheelSpin::run(
        *_pointer, {.segments = count, .won = _params.rollIndex, .turns = TURNS, .timeUnit = TIME_UNIT, .done = [this] {
                        spinEnded();
                    }});
}

void DiskView::spinEnded() {
    _spinning = false;
    // The events are let go as soon as the pointer stops, before the fold and the prize popup.
    releasePushes();
    _pointer->setTouchEnabled(true);
    // The wheel waits 1 s, shrinks to nothing in 0.5 s and only then calls finish.
    _disk->runAction(sequence(delay(FOLD_DELAY), backInOut(scaleTo(FOLD_TIME, 0)), call([this] { finish(); })));
}

void DiskView::finish() {
    releasePushes();
    const auto segments = _C<DiskConfig>();
    // Looked up before the close, after which the view's own data is no longer used. A roll
    // without a row shows no prize, yet firstEnter still runs.
    const DiskConfig* won = segments.find(_params.rollIndex);
    viewMgr().close(DISK_VIEW);
    if (won) viewMgr().showAwards({.awards = {{.goodsId = won->award.goodsId, .amount = won->award.amount}}});
    ctrls().get<RoleCtrl>().getModel().firstEnter();
}

void DiskView::releasePushes() {
    // The exchange lets only the first call through, so the single hold is not released twice.
    if (!std::exchange(_held, false)) return;
    // After a reset of the controllers the hold went with its session.
    if (app().hasSession() && ctrls().has<RoleCtrl>()) ctrls().get<RoleCtrl>().unfreezeEvents();
}

// Covers a window that goes away before its spin has ended.
void DiskView::onExit() {
    ViewBase::onExit();
    releasePushes();
}

}  // namespace ondavel
