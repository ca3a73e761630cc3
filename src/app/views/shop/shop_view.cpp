/*
 * Turns the shop model's current tab into a row of goods cards and keeps them in step with the
 * model's events. Opening the window hooks the events and then sends two requests; the shop info
 * event builds the row, while the state and month card events only change the cards that stand.
 * Choosing another tab builds the row again from the model without a new request. The cards hold
 * raw pointers into the list's items, so the list and _cards are emptied and filled together. A
 * buy touch finds its card by row id and hands the tab and that id to the controller.
 */
#include "app/views/shop/shop_view.h"

#include <algorithm>

#include <fmt/printf.h>

#include "app/app.h"
#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/shop_ctrl.h"
#include "app/utils/res_path.h"
#include "app/views/component/tab_strip.h"
#include "engine/action/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {
namespace {

// The first-purchase line on a card's cream paper, and the month card's text on its violet face.
constexpr Color3 CARD_TEXT_COLOR{154, 74, 20};
// Where the month card's own face puts its day line, its text and its button, from the card's bottom.
constexpr float MONTH_DAY_Y = 128;
constexpr float MONTH_DESC_Y = 88;
constexpr float MONTH_BUY_Y = 34;
// Fewer cards than this start from a fixed place at the right.
constexpr size_t SLIDE_FROM_COUNT = 5;

ShopModel& model() {
    return ctrls().get<ShopCtrl>().getModel();
}

}  // namespace

ShopView::ShopView(ShopViewParams params)
    : PopupView({.size = SIZE, .title = _T("SHOP_TITLE"), .isBlankClose = true}, UI_FILE) {
    const int position = params.index ? static_cast<int>(*params.index) : 0;
    // Should the model have no tab at 1 either, _current still becomes 1 and buildCards leaves the
    // list empty.
    _current = model().tabAt(position) ? position : 1;
}

// Defined here, where TabStrip is complete: the header only declares it, and the unique_ptr member
// must be able to delete it.
ShopView::~ShopView() = default;

void ShopView::onCreate() {
    PopupView::onCreate();
    _rechargeOff = ctrls().get<LoginCtrl>().getModel().getFuncStatus().isOn(FuncStatus::RECHARGE);
    _list = &needUIChild<ListView>("listItems");
    Node* tab = &needUIChild("tabItem");
    // The strip counts from 0 and the window from 1, hence the +1 here and the -1 towards the
    // strip: the second tab is index 1 and position 2.
    _tabs = std::make_unique<TabStrip>([this](size_t index) { selectTab(static_cast<int>(index) + 1); });
    std::vector<std::string> names;
    for (const ShopTab& entry : model().tabs()) names.push_back(entry.name);
    _tabs->fill(*tab, "txtTabName", TAB_GAP, names);
    if (_current >= 1) _tabs->setCurrent(static_cast<size_t>(_current - 1));

    // The model and its events are hooked before the requests below, so an answer given within the
    // call itself is not missed.
    setModel(&model());
    addModelEvent(ShopModel::EVENT_GET_SHOP_INFO, [this] { buildCards(); });
    addModelEvent(ShopModel::EVENT_UPDATE_SHOP_ITEM_STATE, [this] { updateStates(); });
    addModelEvent(ShopModel::EVENT_GET_MONTH_CARD_DAY, [this] { updateMonthCardDays(); });
    ShopCtrl& shop = ctrls().get<ShopCtrl>();
    shop.getShopInfo();
    shop.getMonthCardDays();
}

void ShopView::selectTab(int position) {
    if (position >= 1) _tabs->select(static_cast<size_t>(position - 1));
    // A position that is already current, or has no tab, leaves the cards alone, so choosing the
    // same tab twice neither rebuilds the row nor replays the slide.
    if (position == _current || !model().tabAt(position)) return;
    _current = position;
    buildCards();
}

void ShopView::buildCards() {
    // The cards point at the list's items, so both are emptied before anything else, and a tab
    // that is not found leaves an empty row.
    _list->removeAllItems();
    _cards.clear();
    _list->jumpToLeft();
    const ShopTab* tab = model().tabAt(_current);
    if (!tab) return;
    std::vector<const ShopGold*> rows;
    rows.reserve(tab->config.size());
    for (const auto& [id, row] : tab->config) rows.push_back(&row);
    // Lower rank first, and the lower id among equal ranks: ids 7, 8 and 9 with ranks 2, 1 and 1
    // come out as 8, 9, 7.
    std::stable_sort(rows.begin(), rows.end(), [](const ShopGold* a, const ShopGold* b) {
        return a->rank != b->rank ? a->rank < b->rank : a->id < b->id;
    });
    for (const ShopGold* row : rows) _cards.push_back(makeCard(*row));
    _list->refreshView();

    // Each card slides in from the right to the place the list gave it, one after another.
    const float width = _list->itemTemplate()->size().width;
    // Counted in card widths. With 3 cards it is 5.5, so they start 5, 4 and 3 widths right of
    // their places; with 6 cards it is 6.5, and the shifts run from 6 down to 1. The list must
    // have laid the items out before this, since their positions are read as the targets.
    const float from = _cards.size() < SLIDE_FROM_COUNT ? SLIDE_FROM_COUNT + 0.5F : _cards.size() + 0.5F;
    for (size_t i = 0; i < _cards.size(); ++i) {
        Node& node = *_cards[i].node;
        const Vec2 place = node.position();
        node.setPosition(place.x + (from - static_cast<float>(i) - 0.5F) * width, place.y);
        // Card i waits i * 0.1 s and moves for 0.25 s, so the third one starts at 0.2 s and lands
        // at 0.45 s.
        node.runAction(sequence(delay(static_cast<double>(i) * SLIDE_STAGGER), easeOut(moveTo(SLIDE_SECONDS, place))));
    }
    // Fresh cards show only the configured texts, so what the model already knows of purchases and
    // days is put on them at once.
    updateStates();
    updateMonthCardDays();
}

// Fills one list item from the layout's template and returns the card by value; the row is copied
// into it, while its widgets stay owned by the item's node tree.
ShopView::Card ShopView::makeCard(const ShopGold& row) {
    Node& item = _list->pushBackDefaultItem();
    Card card{.row = row, .node = &item};
    auto* body = &needChild<Panel>(item, "pnlCard");
    auto* name = &needChild<Text>(*body, "txtName");
    auto* icon = &needChild<ImageView>(*body, "imgItem");
    card.buy = &needChild<Button>(*body, "btnBuy");
    card.buyLabel = &needChild<Text>(*body, "txtBuy");
    card.bonus = &needChild(*body, "imgBonus");
    if (Node* more = seekChild(body, "btnGetNew")) more->setVisible(false);

    name->setText(row.name);
    if (!row.icon.empty()) icon->setImage(resPath::getIcon(row.icon + ".png"));
    const Size size = body->size();
    const Vec2 bonusAt = card.bonus->position();
    const Color3 textColor = row.isMonthCard() ? colors::white : CARD_TEXT_COLOR;
    card.desc1 =
        &body->add(make<HTMLLabel>(HTMLLabelParams{.fontSize = DESC_FONT_SIZE, .color = textColor, .text = row.desc1}));
    card.desc1->setAnchor({0.5F, 0.5F});
    card.desc1->setPosition(size.width / 2, name->position().y - DESC_FONT_SIZE - 4);
    card.desc2 = &body->add(make<HTMLLabel>(
        HTMLLabelParams{.textWidth = DESC2_WIDTH, .fontSize = DESC_FONT_SIZE, .color = textColor, .text = row.desc2}));
    // Its rows start together, the widest centred on the card.
    card.desc2->setAnchor({0, 0.5F});
    // With the anchor at the left edge, half of the spare width goes before the text: a text 100
    // wide on a body 180 wide starts at 40.
    const float desc2Left = (size.width - card.desc2->getContentWidth()) / 2;
    card.desc2->setPosition(desc2Left, bonusAt.y);
    if (row.isMonthCard()) {
        // Its own face carries its name and picture.
        name->setVisible(false);
        icon->setVisible(false);
        if (Node* window = seekChild(body, "imgWindow")) window->setVisible(false);
        card.bonus->setVisible(false);
        body->setBackgroundImage(MONTH_CARD_FACE);
        card.desc1->setPosition(size.width / 2, MONTH_DAY_Y);
        card.desc2->setPosition(desc2Left, MONTH_DESC_Y);
        card.buy->setPosition(card.buy->position().x, MONTH_BUY_Y);
    }
    // The handler keeps the row's id and looks the card up on each touch, because the local card
    // is moved into _cards and the vector may move it again as it grows.
    card.buy->onClick([this, id = row.id] {
        auto found = std::find_if(_cards.begin(), _cards.end(), [id](const Card& c) { return c.row.id == id; });
        if (found != _cards.end()) onBuy(*found);
    });
    return card;
}

void ShopView::updateStates() {
    for (Card& card : _cards) {
        card.state = ShopConst::State::BUY;
        // The month card is passed over because makeCard hid its bonus picture, which an unbought
        // entry in the status would bring back.
        if (!card.row.isMonthCard()) {
            // The first-purchase line goes once the row is bought; a row the status does not list keeps it.
            const auto& gold = model().getGoldShopInfo();
            auto entry = std::find_if(gold.begin(), gold.end(),
                                      [&](const ShopStatusInfo::Entry& e) { return e.shopIndex == card.row.id; });
            if (entry != gold.end()) {
                card.desc2->setVisible(!entry->status);
                card.bonus->setVisible(!entry->status);
            }
        }
        card.buy->setEnabled(true);
        card.buy->setTouchEnabled(true);
        card.buyLabel->setText(std::to_string(card.row.price) + _T("SHOP_BUY_UNIT"));
    }
}

void ShopView::updateMonthCardDays() {
    const std::optional<int> days = model().getMonthCardDays();
    // Until the days are known the card keeps the first line from its configuration; a known count
    // of 0 or less empties that line.
    if (!days) return;
    for (Card& card : _cards)
        if (card.row.isMonthCard())
            card.desc1->setString(*days > 0 ? fmt::sprintf(_T("SHOP_MONTH_CARD_DAY_TIME"), *days) : std::string());
}

void ShopView::onBuy(const Card& card) {
    // The flag is true when the RECHARGE status is on, and in that case the touch ends in a tip
    // and nothing reaches the controller.
    if (_rechargeOff) return viewMgr().showTip({.text = _T("FUNC_NOT_OPEN")});
    if (card.state == ShopConst::State::BUY)
        ctrls().get<ShopCtrl>().buy(static_cast<ShopConst::Tab>(_current), card.row.id);
}

}  // namespace ondavel
