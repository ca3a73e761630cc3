/*
 * Shows a finished match's places in a table and leads the player back to a normal room when he
 * closes it. The rows are filled in the order given, without sorting, and a touch panel over the
 * whole screen then waits for the closing touch. The way back is a free function that uses nothing
 * of the view, so the retry box can call it again after the table is gone.
 */
#include "app/views/arena_match/arena_result_view.h"

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/utils/display_text.h"
#include "app/utils/res_path.h"
#include "app/views/component/alert_params.h"
#include "app/views/view_mgr.h"
#include "config/material.h"
#include "engine/engine.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

// The widest a name may stand in its column before it is scaled down.
constexpr float NAME_WIDTH = 170;
// Ranks 1 to 4 each have a medal picture, so the number in its file name must stay within this
// range.
constexpr int MEDALS = 4;

}  // namespace

ArenaResultView::ArenaResultView(const ArenaResultParams& params) : ViewBase(UI_FILE), _params(params) {}

void ArenaResultView::onCreate() {
    updateLayoutSize();
    enableMask(true);
    needUIChild<Text>("txtTitle").setText(_T("ARENA_RESULT_TITLE"));
    needUIChild<Text>("txtRankTitle").setText(_T("ARENA_RESULT_RANK"));
    needUIChild<Text>("txtNameTitle").setText(_T("ARENA_RESULT_NAME"));
    needUIChild<Text>("txtScoreTitle").setText(_T("ARENA_RESULT_SCORE"));
    needUIChild<Text>("txtAwardTitle").setText(_T("ARENA_RESULT_AWARD"));
    needUIChild<Text>("txtPointTitle").setText(_T("ARENA_RESULT_POINT"));
    needUIChild<Text>("txtCloseTip").setText(_T("ARENA_RESULT_CLOSE_TIP"));
    _list = &needUIChild<ListView>("listRank");
    // Places beyond MAX_ROWS are left out, and an empty result gives an empty table that can still
    // be closed.
    for (size_t i = 0; i < _params.items.size() && i < MAX_ROWS; ++i) {
        Node& row = _list->pushBackDefaultItem();
        row.setVisible(true);
        fillRow(row, _params.items[i]);
    }
    // A touch ending anywhere, the table included, closes it.
    auto& layer = add<Panel>();
    layer.setName("pnlTouch");
    const Size screen = engine().designSize();
    // Centred like the view's layout, so that a panel of the design size covers the whole screen.
    layer.setAnchor({0.5F, 0.5F});
    layer.setSize(screen.width, screen.height);
    layer.setTouchEnabled(true);
    layer.onClick([this] { closeByTouch(); });
}

// The medal, the number and the winner's background go by the rank the item carries, not by its
// place in the list.
void ArenaResultView::fillRow(Node& row, const ArenaOverItem& item) {
    auto& medal = needChild<ImageView>(row, "imgMedal");
    auto& rank = needChild<Text>(row, "txtRank");
    // A rank outside the medals, 0 included, shows as a number instead.
    const bool medalled = item.rank >= 1 && item.rank <= MEDALS;
    medal.setVisible(medalled);
    if (medalled) medal.setImage(fmt::format("arena_match/rank_{}.png", item.rank));
    rank.setVisible(!medalled);
    rank.setText(fmt::format("{}", item.rank));
    if (item.rank == 1) needChild<ImageView>(row, "imgBg").setImage(std::string(WIN_ROW));
    Text& name = needChild<Text>(row, "txtName");
    // Another player's name is his own text: never markup.
    name.setText(item.nickname);
    // Measured after the text is set, since the width depends on it. A name 340 wide is scaled by
    // 170 / 340 = 0.5, and one of 170 or less keeps its full size.
    const float width = name.size().width;
    name.setScale(width > NAME_WIDTH ? NAME_WIDTH / width : 1);
    Text& score = needChild<Text>(row, "txtScore");
    score.setText(fmt::format("{}", item.score));
    score.setTextColor(NUMBER_COLOR);
    Text& point = needChild<Text>(row, "txtPoint");
    point.setText(fmt::format("{}", item.point));
    point.setTextColor(NUMBER_COLOR);
    auto& icon = needChild<ImageView>(row, "imgIcon");
    Text& award = needChild<Text>(row, "txtAward");
    award.setTextColor(NUMBER_COLOR);
    // The goods are looked up only for a positive award. An id without a material hides the icon,
    // but the amount still shows.
    const Material* goods = item.award > 0 ? _C<Material>().find(item.goodsId) : nullptr;
    icon.setVisible(goods != nullptr);
    if (goods) icon.setImage(resPath::getIcon(goods->icon + ".png"));
    if (item.award > 0) {
        award.setText(indentNum(item.award));
    } else {
        // With no icon the dash stands in the column's middle.
        award.setText("-");
        award.setAnchor({0.5F, 0.5F});
        // Moves the dash to twice the text's distance from the icon: with the icon at 100 and the
        // text at 130 it is centred on 160. Both positions are read before the new one is set.
        award.setPosition(icon.position().x + (award.position().x - icon.position().x) * 2, award.position().y);
    }
}

// The flag is set before the view closes, so that a second touch meanwhile does not ask for a room
// twice.
void ArenaResultView::closeByTouch() {
    if (_leaving) return;
    _leaving = true;
    viewMgr().close(*this);
    returnFromArena();
}

// The callback opens the same retry box whatever the error code is.
void returnFromArena() {
    ctrls().get<CatchFishCtrl>().enterRoom({}, [](ErrorCode) {
        viewMgr().alert({.type = AlertViewType::INFO,
                         .title = _T("ARENA_RESULT_RETRY_TITLE"),
                         .content = _T("ARENA_RESULT_RETRY"),
                         .buttons = {{.title = _T("ARENA_RESULT_RETRY_BUTTON"),
                                      .handler =
                                          [] {
                                              // Each press makes a new request with its own
                                              // callback, so the player can try again without
                                              // limit. The handler captures nothing and therefore
                                              // does not depend on the closed table.
                                              returnFromArena();
                                              return false;
                                          }}},
                         .name = std::string(ArenaResultView::RETRY_BOX)});
    });
}

}  // namespace ondavel
