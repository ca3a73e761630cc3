/*
 * Shows the arena's day and week rankings in one popup. A tab sends its request through ArenaCtrl,
 * the answer arrives as an event of the arena model, and showRank() rebuilds the rows from it. The
 * first rows are clones of the template placed by hand, and the others go into the scroll list.
 * The bottom row is a lasting node that is blanked and filled again with each answer, while
 * _topRows holds plain pointers to nodes owned by the slot panel.
 */
#include "app/views/arena_rank/arena_rank_view.h"

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/arena_ctrl.h"
#include "app/views/arena_rank/arena_rank_award_view_name.h"
#include "config/rule_config.h"
#include "engine/text/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {
namespace {

constexpr const char* STAR = "*";

void setText(Node& row, std::string_view name, std::string text) {
    ViewBase::needChild<Text>(row, name).setText(std::move(text));
}

// The medal of the first three places, at the picture's own size.
void showMedal(ImageView& image, int pos) {
    image.setImage(fmt::format("arena/rank_{}.png", pos));
}

}  // namespace

ArenaRankView::ArenaRankView(NoParams /*params*/)
    : PopupView({.size = SIZE, .title = _T("ARENA_RANK_LABEL")}, UI_FILE) {}

ArenaRankView::~ArenaRankView() = default;

void ArenaRankView::onCreate() {
    PopupView::onCreate();
    _template = &needUIChild("pnlRankItem");
    Node& rankPanel = needUIChild("pnlRank");
    _topSlots = &needChild<Node>(rankPanel, "pnlTop");
    // The list gets a clone, which leaves _template free to be cloned again for the fixed slots.
    _list = &needChild<ListView>(rankPanel, "listRank");
    // One template serves the fixed slots and the list.
    _list->setItemTemplate(cloneTemplate(*_template));
    Node& myRank = needUIChild("pnlMyRank");
    _noPos = &needChild<Text>(myRank, "txtLastRank");
    _mine = &needUIChild("pnlMyRankItem");
    needChild<Text>(myRank, "txtLastRankTitle").setText(_T("ARENA_RANK_LAST_DAY_TITLE"));
    needChild<Text>(myRank, "txtLastRank").setText(_T("ARENA_RANK_NO_POS"));
    Node& titles = needUIChild("pnlRankTitle");
    setText(titles, "txtRankTitle", _T("ARENA_RANK_LIST_RANK_TITLE"));
    setText(titles, "txtNameTitle", _T("ARENA_RANK_LIST_NAME_TITLE"));
    setText(titles, "txtScoreTitle", _T("ARENA_RANK_LIST_SCORE_TITLE"));
    setText(titles, "txtAwardTitle", _T("ARENA_RANK_LIST_AWARD_TITLE"));
    // Nothing is known of the own place until the first answer.
    _noPos->setVisible(false);
    _mine->setVisible(false);

    Node& tabs = needUIChild("pnlTab");
    // The controller is looked up at each tab change and nothing is captured. The answer returns
    // through the model events below, not through this callback.
    _tabs = std::make_unique<TabStrip>([](size_t index) {
        ArenaCtrl& arena = ctrls().get<ArenaCtrl>();
        if (index == DAY)
            arena.getArenaDayInfo();
        else
            arena.getArenaWeekInfo();
    });
    const char* labels[] = {"ARENA_TAB_DAY_LABEL", "ARENA_TAB_WEEK_LABEL"};
    for (int i = 0; i < 2; ++i) {
        auto& tab = needChild<Widget>(tabs, fmt::format("tabItem{}", i + 1));
        needChild<Text>(tab, "txtTab").setText(_T(labels[i]));
        _tabs->add(tab);
    }
    // Marks the starting tab. The request for its data comes at the end of onCreate(), after both
    // listeners are registered, so that an immediate answer is not lost.
    _tabs->setCurrent(DAY);

    auto& award = needUIChild<Button>("btnAward");
    needChild<Text>(award, "txtBtn").setText(_T("ARENA_RANK_AWARD_LABEL"));
    award.onClick([] { viewMgr().show(ARENA_RANK_AWARD); });
    // The rule text becomes a sibling of the award button, so RULE_POS is measured in that
    // parent's coordinates.
    if (award.parent()) addRule(*award.parent());

    ArenaCtrl& arena = ctrls().get<ArenaCtrl>();
    setModel(&arena.getModel());
    // Both answers are drawn alike, whichever tab is chosen when one comes.
    addModelEvent(ArenaModel::EVENT_ARENA_RANK_DAY_DATA, [this](const ArenaRankList& rank) { showRank(rank); });
    addModelEvent(ArenaModel::EVENT_ARENA_RANK_WEEK_DATA, [this](const ArenaRankList& rank) { showRank(rank); });
    arena.getArenaDayInfo();
}

void ArenaRankView::addRule(Node& parent) {
    // The rule text is optional: without its config row the window still works, and only a warning
    // is logged.
    const RuleConfig* row = _C<RuleConfig>().find(RULE_KEY);
    if (!row) {
        logWarning("rule_config has no row {}", RULE_KEY);
        return;
    }
    auto& label = parent.add<HTMLLabel>(HTMLLabelParams{.textWidth = RULE_WIDTH, .fontSize = RULE_FONT_SIZE});
    label.setAnchor({0, 0});
    label.setPosition(RULE_POS);
    label.setString(row->content);
}

void ArenaRankView::selectTab(Tab tab) {
    _tabs->select(tab);
}

ArenaRankView::Tab ArenaRankView::currentTab() const {
    // Any index other than WEEK is reported as DAY.
    return _tabs->current() == WEEK ? WEEK : DAY;
}

// The pointers hold only until the next answer, since showRank() removes these nodes and builds
// new ones.
std::vector<Node*> ArenaRankView::rows() const {
    std::vector<Node*> out = _topRows;
    for (Node* row : _list->items()) out.push_back(row);
    return out;
}

std::string ArenaRankView::maskName(std::string_view nickname) {
    // The name is cut by code points because a cut by bytes could split a character. "Pelaut
    // Ombak" has 12, so it becomes "Pelau" and seven stars; a name of five or fewer is returned
    // whole.
    const std::u32string codes = decodeUtf8(nickname);
    if (codes.size() <= NAME_SHOWN) return std::string(nickname);
    std::string out = encodeUtf8(std::u32string_view(codes).substr(0, NAME_SHOWN));
    for (size_t i = NAME_SHOWN; i < codes.size(); ++i) out += STAR;
    return out;
}

void ArenaRankView::showRank(const ArenaRankList& rank) {
    // Exactly one of the two is visible: the notice for no place when lastPos is 0 or less,
    // otherwise the own row.
    _noPos->setVisible(rank.lastPos <= 0);
    _mine->setVisible(rank.lastPos > 0);
    // The own row keeps nothing of the last answer; a place that the list lacks leaves it empty.
    fillRow(*_mine, {}, false);
    // fillRow() prints the rank and score even of an empty item, so both are blanked afterwards.
    setText(*_mine, "txtRank", "");
    setText(*_mine, "txtScore", "");
    needChild<ImageView>(*_mine, "imgRank").setVisible(false);
    _list->removeAllItems();
    // The nodes must leave the panel before the vector is cleared, since it holds the only
    // pointers kept here for finding them.
    for (Node* row : _topRows) row->removeFromParent();
    _topRows.clear();

    for (size_t i = 0; i < rank.list.size(); ++i) {
        const ArenaRankRow& item = rank.list[i];
        // The slot follows the index in the answer, while the medal below follows item.pos. A
        // first entry with place 5 would stand in the top slot without a medal.
        if (i < TOP_ROWS) {
            Node& row = _topSlots->add(cloneTemplate(*_template));
            const auto slot = static_cast<float>(i);
            // Slots go down from the panel's top, each a row height plus a gap lower: y is 242,
            // 191 and 140 for slots 0, 1 and 2.
            row.setPosition(TOP_X, TOP_Y - ROW_HEIGHT * (slot + 1) - ROW_GAP * slot);
            fillRow(row, item, true);
            const bool medal = item.pos >= 1 && item.pos <= static_cast<int>(TOP_ROWS);
            auto& bg = needChild<ImageView>(row, "imgBg");
            auto& image = needChild<ImageView>(row, "imgRank");
            bg.setVisible(medal);
            image.setVisible(medal);
            if (medal) {
                bg.setImage(fmt::format("arena/rank_bg_{}.png", item.pos));
                showMedal(image, item.pos);
            }
            _topRows.push_back(&row);
        } else {
            Node& row = _list->pushBackDefaultItem();
            row.setVisible(true);
            fillRow(row, item, true);
            // The template carries the medal and its background, so list rows hide both, whatever
            // their place.
            needChild<ImageView>(row, "imgBg").setVisible(false);
            needChild<ImageView>(row, "imgRank").setVisible(false);
        }
        // Searching by place finds the own row in either part of the list. If two entries share
        // that place, the later one stays.
        if (rank.lastPos > 0 && item.pos == rank.lastPos) fillMine(item);
    }
}

// Fills only the four texts. The medal and background are left to the caller, because the top,
// list and own rows treat them differently.
void ArenaRankView::fillRow(Node& row, const ArenaRankRow& item, bool masked) const {
    setText(row, "txtRank", std::to_string(item.pos));
    setText(row, "txtName", masked ? maskName(item.nickname) : item.nickname);
    setText(row, "txtScore", std::to_string(item.score));
    setText(row, "txtAward", item.awardName);
}

void ArenaRankView::fillMine(const ArenaRankRow& item) {
    fillRow(*_mine, item, false);
    auto& image = needChild<ImageView>(*_mine, "imgRank");
    const bool medal = item.pos >= 1 && item.pos <= static_cast<int>(TOP_ROWS);
    // Visibility is set both ways, so a medal from an earlier answer cannot stay beside a later
    // place.
    image.setVisible(medal);
    if (medal) showMedal(image, item.pos);
}

}  // namespace ondavel
