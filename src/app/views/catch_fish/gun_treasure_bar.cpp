/*
 * Shows the gold cannon's energy from the role's record and writes the gold spent back into it.
 * onCreate() hooks the model's events and looks up the widgets, so it has to run before
 * updatePercent() can draw. A tap only sends the request; the awards and the zero count wait for
 * the pay-out event.
 */
#include "app/views/catch_fish/gun_treasure_bar.h"

#include <fmt/format.h>

#include "app/app.h"
#include "app/models/role/role_model.h"
#include "app/views/catch_fish/gold_energy_role.h"
#include "app/views/view_mgr.h"
#include "engine/action/actions.h"
#include "engine/ui/image_view.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

constexpr const char* TREASURE_ICON = "card_1";

}  // namespace

GunTreasureBar::GunTreasureBar(GoldEnergyRole& role) : ViewBase(UI_FILE), _role(role) {}

void GunTreasureBar::onCreate() {
    setModel(&_role.model());
    addModelEvent(RoleModel::EVENT_USE_GOLD_ENERGY, [this](int64_t cards) {
        viewMgr().showAwards({.awards = {AwardItem{.goodsId = TREASURE_GOODS_ID,
                                                   .amount = cards,
                                                   .icon = TREASURE_ICON,
                                                   .name = fmt::format("x{}", cards)}}});
        _txtTreasureNum->setText("0");
    });
    addModelEvent(RoleModel::EVENT_GET_GOLD_GUN, [this] {
        const bool on = _role.model().getRoleInfo().isEnergy;
        setVisible(on);
        // A bar made while the energy was off shows what the record holds once it is shown.
        if (on) {
            showCount();
            setBar();
        }
    });
    _imgTreasureBg = &needUIChild<ImageView>("imgTreasureBg");
    _pnlTreasureNum = &needUIChild<Panel>("pnlTreasureNum");
    _txtTreasureNum = &needUIChild<Text>("txtTreasureNum");
    _barGoldNum = &needUIChild<ProgressBar>("barGoldNum");
    needUIChild("pnlBar");
    needUIChild("imgTreasureIcon");
    _imgTreasureBg->setTouchEnabled(true);
    _imgTreasureBg->onClick([this] { _role.useGoldEnergy(); });

    // The events are hooked by now, so a bar hidden here can still appear when EVENT_GET_GOLD_GUN
    // comes.
    if (!_role.model().getRoleInfo().isEnergy) {
        setVisible(false);
        return;
    }
    showCount();
    setBar();
}

void GunTreasureBar::showCount() {
    _txtTreasureNum->setText(std::to_string(_role.model().getRoleInfo().goldGunTreauser));
    const float width = _txtTreasureNum->size().width;
    // A text 60 wide in a panel of 50 widens the panel to 70 and moves the label to its new
    // middle. The panel is not narrowed again for a shorter count.
    if (width > _pnlTreasureNum->size().width) {
        _pnlTreasureNum->setSize(width + COUNT_PADDING, _pnlTreasureNum->size().height);
        _txtTreasureNum->setPosition(_pnlTreasureNum->size().width / 2, _pnlTreasureNum->size().height / 2);
    }
}

void GunTreasureBar::setBar() {
    const RoleInfo& info = _role.model().getRoleInfo();
    // The step comes from the server; a bar without one shows nothing rather than dividing by it.
    _barValue = info.goldEnergyStep > 0
                    ? static_cast<float>(info.goldGunGoldCost) / static_cast<float>(info.goldEnergyStep) * 100
                    : 0;
    // 640 spent of a step of 1000 sets 64.
    _barGoldNum->setPercent(_barValue);
}

void GunTreasureBar::updatePercent(int64_t costValue) {
    RoleInfo& info = _role.model().getRoleInfo();
    if (!info.isEnergy) return;
    info.goldGunGoldCost += costValue;
    // The surplus carries over: 960 plus a shot of 90 leaves 50 and earns a card.
    if (info.goldEnergyStep > 0 && info.goldGunGoldCost >= info.goldEnergyStep) {
        info.goldGunGoldCost -= info.goldEnergyStep;
        ++info.goldGunTreauser;
        showCount();
        // One pulse lasts 0.8 seconds. If the next card comes sooner, the old pulse must stop
        // first, or both would drive the panel's scale.
        _pnlTreasureNum->stopActionsByTag(PULSE_TAG);
        auto pulse = sequence(scaleTo(PULSE_STEP_SECONDS, 1.5F), scaleTo(PULSE_STEP_SECONDS, 1),
                              scaleTo(PULSE_STEP_SECONDS, 1.2F), scaleTo(PULSE_STEP_SECONDS, 1));
        _pnlTreasureNum->runAction(std::move(pulse)).setTag(PULSE_TAG);
    }
    setBar();
}

}  // namespace ondavel
