/*
 * Lets the player choose an arena's type and level, shows what that choice costs and pays, and
 * sends it with the password to the arena controller. The choice lives in `_type` and `_level`;
 * selectType and selectLevel are where the code here sets them, and each redraws its own marks and
 * then the price. The create button reads both when clicked.
 */
#include "app/views/arena/arena_create_view.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include "app/app.h"
#include "app/ctrls/arena_ctrl.h"
#include "app/utils/display_text.h"
#include "app/views/arena/arena_password_box.h"
#include "config/arena_config.h"
#include "config/material.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/image_view.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

// Text and icon appear or vanish together: null goods hide both, so a choice without a price shows
// no leftover amount.
void showGoods(Text& text, ImageView& icon, const GoodsAward* goods) {
    text.setVisible(goods != nullptr);
    icon.setVisible(goods != nullptr);
    if (!goods || !goods->goodsId) return;
    text.setText(indentNum(goods->amount));
    if (const Material* row = _C<Material>().find(*goods->goodsId)) icon.setImage("icon/" + row->icon + ".png");
}

}  // namespace

ArenaCreateView::ArenaCreateView(ArenaCreateViewParams /*params*/) : ViewBase(UI_FILE) {}

void ArenaCreateView::onCreate() {
    updateLayoutSize();
    enableMask(true);
    mask().onClick([this] { viewMgr().close(*this); });
    needUIChild<Text>("txtCreateTitle").setText(_T("ARENA_CREATE_ROOM_LABEL"));
    needUIChild<Text>("txtLevelTitle").setText(_T("ARENA_ROOM_LEVEL"));
    needUIChild<Text>("txtAwardTitle").setText(_T("ARENA_AWARD_TITLE"));
    needUIChild<Text>("txtCreateLimit").setText(fmt::sprintf(_T("ARENA_CREATE_LIMIT"), CREATE_LIMIT));
    Node& pwd = needUIChild("pnlPwd");
    // Kept because the password is read when the create button is clicked.
    _password = &addArenaPasswordBox(needChild(pwd, "pnlPwdInput"), PASSWORD_SIZE);

    Node& types = needUIChild("pnlType");
    _gold = &needChild<CheckBox>(types, "chkTypeGold");
    _treasure = &needChild<CheckBox>(types, "chkTypeTreasure");
    // The panel around each check box takes the click; the boxes are set from selectType, so the
    // two can't be ticked together by it.
    needChild<Widget>(types, "pnlGold").onClick([this] { selectType(ArenaModel::TYPE_GOLD); });
    needChild<Widget>(types, "pnlTreasure").onClick([this] { selectType(ArenaModel::TYPE_TREASURE); });

    Node& levels = needUIChild("pnlLevel");
    // The layout must hold btnLevel1 up to btnLevel{LEVELS}, and the texts a matching key for
    // each, as with ARENA_CREATE_LEVEL_1. Each handler keeps its own copy of the number.
    for (int level = 1; level <= LEVELS; ++level) {
        auto& button = needChild<Button>(levels, fmt::format("btnLevel{}", level));
        needChild<Text>(button, "txtBtn").setText(_T(fmt::format("ARENA_CREATE_LEVEL_{}", level)));
        button.onClick([this, level] { selectLevel(level); });
    }

    auto& create = needUIChild<Button>("btnCreate");
    needChild<Text>(create, "txtBtn").setText(_T("ARENA_CREATE_LABEL"));
    create.onClick([this] {
        // The password goes out as typed, an empty one included; no check is made here. The window
        // isn't closed by this handler.
        ctrls().get<ArenaCtrl>().createArena({.type = _type, .level = _level, .password = _password->text()});
    });

    // Comes last because both calls use the controls found above. The price is drawn twice, and
    // the second time it has both values of the opening choice.
    selectType(ArenaModel::TYPE_TREASURE);
    selectLevel(1);
}

void ArenaCreateView::selectType(int type) {
    _type = type;
    _gold->setSelected(type == ArenaModel::TYPE_GOLD);
    _treasure->setSelected(type == ArenaModel::TYPE_TREASURE);
    showPrice();
}

void ArenaCreateView::selectLevel(int level) {
    _level = level;
    // Every button's mark is set, not just the new one's, so the former choice needn't be
    // remembered: for level 2 the marks of 1 and 3 go off.
    Node& levels = needUIChild("pnlLevel");
    for (int k = 1; k <= LEVELS; ++k)
        needChild(needChild(levels, fmt::format("btnLevel{}", k)), "imgSelected").setVisible(k == level);
    showPrice();
}

// A pair of type and level without a row hides both cost and award. A row with an empty award list
// hides the award alone; of several awards the first is shown.
void ArenaCreateView::showPrice() {
    const ArenaConfig* row = findArenaConfig(_C<ArenaConfig>(), _type, _level);
    showGoods(needUIChild<Text>("txtCreateCost"), needUIChild<ImageView>("imgCreateCost"), row ? &row->bet : nullptr);
    showGoods(needUIChild<Text>("txtAward"), needUIChild<ImageView>("imgAward"),
              row && !row->award.empty() ? &row->award.front() : nullptr);
}

}  // namespace ondavel
