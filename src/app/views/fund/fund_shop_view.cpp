/*
 * Lays out the prize grid and switches between it and three panels laid over it. A shop list from
 * the model goes to showItems(), which rebuilds the cards; each card's record is held by shared
 * pointer and handed to the detail, so a join counted once is seen by both. The back callbacks
 * given to the panels and the model events handled here decide which panel is visible. onCreate()
 * builds the panels and subscribes to the model, so it comes before the calls that use them.
 */
#include "app/views/fund/fund_shop_view.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/fund_ctrl.h"
#include "app/views/fund/fund_detail_records.h"
#include "app/views/fund/fund_formula.h"
#include "app/views/fund/fund_prize_picture.h"
#include "app/views/fund/fund_shop_detail.h"
#include "app/views/fund/fund_widgets.h"
#include "app/views/view_mgr.h"
#include "engine/ui/image_view.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace ondavel {

// The node belongs to the list, so removing a card means detaching it there as well as erasing
// this entry. The record can outlive the card, since the detail may still hold it.
struct FundShopView::Card {
    Node* node = nullptr;
    std::shared_ptr<FundItem> item;
    FundPrizePicture picture;
};

FundShopView::FundShopView() : ViewBase(UI_FILE) {
    setName(NODE_NAME);
}

FundShopView::~FundShopView() = default;

void FundShopView::onCreate() {
    _list = &needUIChild<ScrollView>("listShopItems");
    _template = &needUIChild("pnlShopItem");
    _template->setVisible(false);

    // Added in this order, so that a later panel lies above an earlier one.
    auto detail = std::make_unique<FundShopDetail>([this] {
        _detail->setVisible(false);
        _list->setVisible(true);
    });
    detail->onCreate();
    _detail = &add(std::move(detail));
    auto records = std::make_unique<FundDetailRecords>([this] {
        _records->setVisible(false);
        _detail->setVisible(true);
    });
    records->onCreate();
    _records = &add(std::move(records));
    auto formula = std::make_unique<FundFormula>([this](const std::optional<FundCalDetail>& data) {
        _formula->setVisible(false);
        _detail->setVisible(true);
        // With data it was opened from the past rounds, which come back over the detail.
        if (data) _records->setVisible(true);
    });
    formula->onCreate();
    _formula = &add(std::move(formula));
    // Uses all three panel pointers, hence its place after the last one is set.
    reset();

    FundModel& model = ctrls().get<FundCtrl>().getModel();
    setModel(&model);
    addModelEvent(FundModel::EVENT_SHOP_DATA, [this](const std::vector<FundItem>& items) { showItems(items); });
    addModelEvent(FundModel::EVENT_DOWNLOAD_IMAGE, [this](const PrizeImageRef& image) {
        if (!image.itemId) return;
        if (Card* card = find(*image.itemId)) card->picture.arrived(image.md5);
    });
    addModelEvent(FundModel::EVENT_JOIN_SUC, [this](const FundJoin& join) { onJoinSuc(join.itemId, join.joinNum); });
    // The other tabs ask for past rounds and formulas too: a hidden grid opens no panel for them.
    addModelEvent(FundModel::EVENT_DETAIL_RECORDS_DATA, [this](const FundItemHistory& history) {
        if (!fundWidgets::shown(*this)) return;
        // Past rounds of a prize that is not in the current grid are dropped, since the title and
        // picture key come from its card.
        Card* card = find(history.itemId);
        if (!card) return;
        _records->updateDetailRecords({card->item->itemId, card->item->title, card->item->md5}, history.rounds);
        _records->setVisible(true);
        _detail->setVisible(false);
    });
    addModelEvent(FundModel::EVENT_FORMULA_DATA, [this](const std::optional<FundCalDetail>& data) {
        if (!fundWidgets::shown(*this)) return;
        _formula->setCalDetailList(data);
        _formula->setVisible(true);
        _records->setVisible(false);
        _detail->setVisible(false);
    });
}

void FundShopView::getShopData() {
    ctrls().get<FundCtrl>().getShopItems();
}

void FundShopView::openItem(int64_t itemId) {
    if (Card* card = find(itemId)) openDetail(card->item);
}

void FundShopView::reset() {
    _detail->setVisible(false);
    _records->setVisible(false);
    _formula->setVisible(false);
}

std::vector<Node*> FundShopView::cards() const {
    std::vector<Node*> out;
    out.reserve(_cards.size());
    for (const auto& card : _cards) out.push_back(card->node);
    return out;
}

bool FundShopView::waiting(int64_t itemId) const {
    const Card* card = find(itemId);
    return card && card->picture.waiting();
}

FundShopView::Card* FundShopView::find(int64_t itemId) const {
    for (const auto& card : _cards)
        if (card->item->itemId == itemId) return card.get();
    return nullptr;
}

void FundShopView::showItems(const std::vector<FundItem>& items) {
    _list->setVisible(true);
    // The nodes are detached before the cards are erased, as the cards hold the pointers to them.
    // An open detail keeps its old record alive.
    for (const auto& card : _cards) card->node->removeFromParent();
    _cards.clear();
    _list->jumpToTop();

    const Size cardSize = _template->size();
    // Rounded up: 7 items give (7 + 2) / 3 = 3 rows, and an empty list gives 0.
    const size_t rowCount = (items.size() + COLUMNS - 1) / COLUMNS;  // the last row maybe short
    const auto rows = static_cast<float>(rowCount);
    Size inner = _list->innerSize();
    // The height grows but is not reduced for a shorter list; cards are placed from inner.height,
    // so they still start at the top.
    if (inner.height < rows * cardSize.height) {
        inner.height = rows * cardSize.height;
        _list->setInnerSize(inner);
    }
    for (size_t k = 0; k < items.size(); ++k) {
        const size_t rowIndex = k / COLUMNS + 1;  // whole rows down to this card's bottom
        const auto row = static_cast<float>(rowIndex);
        const auto column = static_cast<float>(k % COLUMNS);
        Node& node = _list->inner().add(cloneTemplate(*_template));
        node.setName(fmt::format("pnlShopItem{}", k + 1));
        node.setVisible(true);
        node.setAnchor({0, 0});
        // With the anchor at the lower left, y is the card's bottom: the fifth card, k = 4, stands
        // in column 1 with its bottom two card heights below the top.
        node.setPosition(LEFT + column * (cardSize.width + GAP), inner.height - row * cardSize.height);
        auto item = std::make_shared<FundItem>(items[k]);
        auto card = std::make_unique<Card>(
            Card{.node = &node,
                 .item = item,
                 .picture = FundPrizePicture(needChild<ImageView>(node, "imgItem"), needChild(node, "imgLoading"))});
        fundWidgets::setText(node, "txtName", item->title);
        drawProgress(*card);
        card->picture.load(item->md5, item->image, item->itemId);
        // The handler shares the record and not the card, so it holds no pointer into _cards. The
        // cast throws if the cloned node is no Widget.
        dynamic_cast<Widget&>(node).onClick([this, item] { openDetail(item); });
        _cards.push_back(std::move(card));
    }
    _list->jumpToTop();

    if (!_reopen) return;
    // Taken out and cleared first, so that one filled round reopens the detail once and a later
    // list does not open it again. If the prize is gone from the list, the detail closes and the
    // grid stays.
    const int64_t reopen = *_reopen;
    _reopen.reset();
    if (Card* card = find(reopen))
        openDetail(card->item);
    else
        _detail->setVisible(false);
}

void FundShopView::drawProgress(Card& card) {
    const FundItem& item = *card.item;
    fundWidgets::setText(*card.node, "txtPercent", fmt::format("{}/{}", item.count, item.maxJoinNum));
    needChild<ProgressBar>(*card.node, "barItem")
        .setPercent(static_cast<float>(fundWidgets::percent(item.count, item.maxJoinNum)));
}

void FundShopView::openDetail(const std::shared_ptr<FundItem>& item) {
    _detail->updateDetail(item);
    _detail->setVisible(true);
    _list->setVisible(false);
}

void FundShopView::onJoinSuc(int64_t itemId, int64_t joinNum) {
    Card* card = find(itemId);
    if (!card) return;
    viewMgr().showTip({.text = _T("FUND_JOIN_SUC")});
    // The detail shares this record, so it needs no count of its own. From 95 of 100, a join of 5
    // fills the round and asks for a new list; a join of 4 redraws the card and the detail at 99.
    card->item->count += joinNum;
    if (card->item->count >= card->item->maxJoinNum) {
        // Set before the request, so that showItems() finds it when the reply comes.
        _reopen = itemId;
        getShopData();
        return;
    }
    drawProgress(*card);
    _detail->joinSuc();
}

}  // namespace ondavel
