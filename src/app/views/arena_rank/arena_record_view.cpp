/*
 * Lists the player's past arena matches over a mask that closes the window when touched.
 * onCreate() prepares the list and the titles, subscribes to the arena model and then asks for the
 * results. addRows() receives them through the model's event and looks up the room's name and the
 * prize's icon in the config tables.
 */
#include "app/views/arena_rank/arena_record_view.h"

#include <ctime>

#include "app/app.h"
#include "app/ctrls/arena_ctrl.h"
#include "app/utils/display_text.h"
#include "app/utils/res_path.h"
#include "config/arena_config.h"
#include "config/material.h"
#include "engine/engine.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"

namespace ondavel {

ArenaRecordView::ArenaRecordView(NoParams /*params*/) : ViewBase(UI_FILE) {}

void ArenaRecordView::onCreate() {
    updateLayoutSize();
    enableMask(true);
    mask().onClick([this] { viewMgr().close(*this); });
    _list = &needUIChild<ListView>("listRank");
    require(_list->itemTemplate() != nullptr, "ArenaRecordView: the layout's list has no row template");
    needUIChild("pnlContent");
    needUIChild("pnlTitle");
    needUIChild<Text>("txtTimeTitle").setText(_T("ARENA_RESULT_TIME"));
    needUIChild<Text>("txtMatchTitle").setText(_T("ARENA_RESULT_MATCH"));
    needUIChild<Text>("txtRankTitle").setText(_T("ARENA_RESULT_RANK"));
    needUIChild<Text>("txtAwardTitle").setText(_T("ARENA_RESULT_AWARD"));

    ArenaCtrl& arena = ctrls().get<ArenaCtrl>();
    setModel(&arena.getModel());
    // Subscribing comes before the request, so an answer given inside getArenaResults() still
    // reaches addRows().
    addModelEvent(ArenaModel::EVENT_ARENA_RECORD_DATA,
                  [this](const std::vector<ArenaRecordItem>& items) { addRows(items); });
    arena.getArenaResults();
}

std::string ArenaRecordView::formatDate(int64_t epochSeconds) {
    // The C locale names the months in English on every device.
    const auto local = static_cast<std::time_t>(epochSeconds + engine().clock().utcOffsetSeconds());
    std::tm parts{};
    gmtime_r(&local, &parts);
    char text[32];
    // strftime returns 0 when the text does not fit the buffer, and the result is then an empty
    // string.
    const size_t length = std::strftime(text, sizeof text, DATE_FORMAT, &parts);
    return std::string(text, length);
}

void ArenaRecordView::addRows(const std::vector<ArenaRecordItem>& items) {
    const auto arenas = _C<ArenaConfig>();
    for (const ArenaRecordItem& item : items) {
        Node& row = _list->pushBackDefaultItem();
        row.setVisible(true);
        needChild<Text>(row, "txtRank").setText(std::to_string(item.rank));
        needChild<Text>(row, "txtTime").setText(formatDate(item.time));
        const ArenaConfig* arena = findArenaConfig(arenas, item.type, item.level);
        // A type and level without a config row show the same dash as a missing prize.
        needChild<Text>(row, "txtMatch").setText(arena ? arena->name : NO_AWARD);
        auto& icon = needChild<ImageView>(row, "imgIcon");
        auto& award = needChild<Text>(row, "txtAward");
        // The goods are looked up only for a positive award, so a match without a prize never
        // needs a valid goodsId.
        const Material* goods = item.award > 0 ? _C<Material>().find(item.goodsId) : nullptr;
        if (item.award > 0) {
            // Goods unknown to the config lose only their icon; the amount is still shown.
            icon.setVisible(goods != nullptr);
            if (goods) icon.setImage(resPath::getIcon(goods->icon + ".png"));
            award.setText(indentNum(item.award));
        } else {
            icon.setVisible(false);
            award.setText(NO_AWARD);
        }
    }
}

}  // namespace ondavel
