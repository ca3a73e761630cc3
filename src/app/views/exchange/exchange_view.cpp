/*
 * Shows the prizes as a grid of cards and leads a purchase from the card's button through a
 * confirmation to FundCtrl. onCreate finds the layout's nodes, registers the listeners and last
 * asks for the prizes; the answer comes back as a model event and showItems rebuilds the grid from
 * it. _cards maps an item's id to its card, which is how a picture that arrives later finds its
 * place. The balance is read afresh from the role's model at each redraw, so no copy of it is kept
 * here.
 */
#include "app/views/exchange/exchange_view.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include "app/app.h"
#include "app/ctrls/fund_ctrl.h"
#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/views/view_mgr.h"
#include "engine/action/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {

ExchangeView::ExchangeView()
    : PopupView({.size = SIZE, .title = _T("EXCHANGE_TITLE"), .isBlankClose = true}, UI_FILE) {}

void ExchangeView::onCreate() {
    PopupView::onCreate();
    auto& address = needUIChild<Button>("btnAddress");
    address.setTitleText(_T("EXCHANGE_SHOP_BTN_ADDRESS"));
    address.onClick([] { viewMgr().show(EXCHANGE_CONTACT_VIEW); });
    auto& record = needUIChild<Button>("btnRecord");
    record.setTitleText(_T("EXCHANGE_SHOP_BTN_RECORD"));
    record.onClick([] { viewMgr().show(EXCHANGE_RECORDS_VIEW); });
    needUIChild<Text>("txtTip").setText(_T("EXCHANGE_SHOP_TIP"));

    Node& info = needUIChild("pnlInfo");
    _balance = &addLabel(info, address, "htmlTreasure");
    showBalance();
    const auto& customer = ctrls().get<LoginCtrl>().getModel().getCustomerData();
    // The label reads markup, so the QQ is escaped to show its characters as they are. Without
    // customer data the text is formatted with an empty number.
    addLabel(info, record, "htmlCustomerQQ")
        .setString(fmt::sprintf(_T("EXCHANGE_CUSTOMER_QQ"), HTMLLabel::escape(customer ? customer->qq : "")));

    _list = &needUIChild<ScrollView>("listExchange");
    _template = &needUIChild("pnlExchangeItem");
    // The template stays in the layout, hidden: each card is cloned from it, and its size is the
    // grid's cell size.
    _template->setVisible(false);

    FundCtrl& fund = ctrls().get<FundCtrl>();
    // The events below that name no model are listened for on this one; the balance push names the
    // role's model itself.
    setModel(&fund.getModel());
    addModelEvent(FundModel::EVENT_EXCHANGE_DATA, [this](const std::vector<ExchangeItem>& items) { showItems(items); });
    addModelEvent(FundModel::EVENT_DOWNLOAD_IMAGE, [this](const PrizeImageRef& ref) { imageArrived(ref); });
    addModelEvent(FundModel::EVENT_EXCHANGE_SUC, [this] { showBalance(); });
    // The balance push may come after the exchange's answer: the label follows it too, never showing the balance
    // from before the exchange.
    addModelEvent(ctrls().get<RoleCtrl>().getModel(), RoleModel::EVENT_UPDATE_TREASURE, [this] { showBalance(); });
    // Asked for last, because a controller may fill the model within the call, and the listeners,
    // the list and the template must be ready by then.
    fund.getExchangeItemInfos();
}

// Puts a label just right of a button, level with its middle. The sum takes the button's position
// as its centre: a button at x 100 and 80 wide gives 100 + 40 + 10 = 150 for the label's left
// edge.
HTMLLabel& ExchangeView::addLabel(Node& panel, Node& beside, const char* name) {
    auto& label = panel.add<HTMLLabel>(HTMLLabelParams{.fontSize = LABEL_FONT_SIZE});
    label.setName(name);
    label.setAnchor({0, 0.5F});
    label.setPosition({beside.position().x + beside.size().width / 2 + LABEL_GAP, beside.position().y});
    return label;
}

void ExchangeView::showBalance() {
    _balance->setString(fmt::sprintf(_T("EXCHANGE_ROLE_TREASURE"), ctrls().get<RoleCtrl>().getModel().getTreasure()));
}

Node* ExchangeView::card(int64_t itemId) const {
    auto it = _cards.find(itemId);
    return it == _cards.end() ? nullptr : it->second.node;
}

void ExchangeView::showItems(const std::vector<ExchangeItem>& items) {
    // The map holds bare pointers to nodes that the list owns, so the nodes are taken out while
    // the map can still name them, and the map is emptied straight after.
    for (auto& [id, card] : _cards) card.node->removeFromParent();
    _cards.clear();
    const Size cell = _template->size();
    // Rounds up: 6 items in 4 columns give (6 + 3) / 4 = 2 rows, 8 items also give 2, and an empty
    // list gives 0.
    const size_t rowCount = (items.size() + COLUMNS - 1) / COLUMNS;  // the last row maybe short
    const auto rows = static_cast<float>(rowCount);
    const Size inner = _list->innerSize();
    // The area is enlarged when the rows need it and not reduced here. Cards are placed from its
    // top edge, so spare height is left below them.
    if (inner.height < rows * cell.height) _list->setInnerSize({inner.width, rows * cell.height});
    const float innerHeight = _list->innerSize().height;
    for (size_t i = 0; i < items.size(); ++i) {
        // A second card of one item would take the first one's place: the server lists each item once.
        if (_cards.contains(items[i].itemId)) continue;
        Node& node = addCard(items[i], i, innerHeight);
        // The card is entered only once addCard has returned, which is why addCard hands its node
        // to showImage instead of looking it up by id.
        _cards.emplace(items[i].itemId, Card{items[i], &node});
    }
    _list->scrollToTop(0);
}

Node& ExchangeView::addCard(const ExchangeItem& item, size_t index, float innerHeight) {
    Node& card = _list->inner().add(cloneTemplate(*_template));
    const Size cell = _template->size();
    card.setName(fmt::format("pnlExchangeItem{}", index + 1));
    card.setAnchor({0, 0});
    const size_t row = index / COLUMNS + 1;  // whole rows down to this card's bottom
    // The origin is at the bottom left and so is the card's anchor. Index 5 falls in column 1 of
    // the second row: with cells of 200 by 190 and an inner height of 400 it stands at x 200, y
    // 400 - 380 = 20.
    card.setPosition(
        {static_cast<float>(index % COLUMNS) * cell.width, innerHeight - static_cast<float>(row) * cell.height});
    card.setVisible(true);
    // The card starts with its picture hidden and its spinner turning without end; showImage is
    // what reverses both.
    needChild(card, "imgItem").setVisible(false);
    needChild(card, "imgLoading").runAction(forever(rotateBy(SPIN_SECONDS, 360)));
    needChild<Text>(card, "txtName").setText(item.title);
    needChild<Text>(card, "txtPrice").setText(fmt::format("{}", item.price));
    // The button keeps the id by value, since the item passed in belongs to the caller's list.
    needChild<Button>(card, "btnBuy").onClick([this, id = item.itemId] { confirmBuy(id); });

    FundCtrl& fund = ctrls().get<FundCtrl>();
    // A picture already in the cache is shown at once. Otherwise the fetch is started, and its end
    // reaches the card through imageArrived.
    if (fund.checkMD5(item.md5))
        showImage(card, item.md5);
    else
        fund.downloadImage({.itemId = item.itemId, .image = item.image, .md5 = item.md5});
    return card;
}

void ExchangeView::showImage(Node& card, const std::string& md5) {
    // A digest that yields no file name leaves the card as it is, with the spinner turning.
    auto name = FundCtrl::imageName(md5);
    if (!name) return;
    Node& loading = needChild(card, "imgLoading");
    loading.stopAllActions();
    loading.setVisible(false);
    // The picture stretches over the frame the layout gives it, whatever its own size.
    auto& image = needChild<ImageView>(card, "imgItem");
    image.setImage(*name);
    image.setVisible(true);
}

void ExchangeView::imageArrived(const PrizeImageRef& ref) {
    if (!ref.itemId) return;
    // The list may have been rebuilt while the picture was on its way, so an id that no longer has
    // a card is passed over.
    auto it = _cards.find(*ref.itemId);
    if (it == _cards.end()) return;
    showImage(*it->second.node, ref.md5);
}

void ExchangeView::confirmBuy(int64_t itemId) {
    // The box may outlive the shop: its answer needs the item alone.
    viewMgr().alert({.type = AlertViewType::CONFIRM,
                     .title = _T("EXCHANGE_TITLE"),
                     .content = _T("EXCHANGE_BUY_CONFIRM"),
                     .buttons = {{.handler =
                                      [itemId] {
                                          // The controllers may have been dropped while the box
                                          // was open; the answer is then ignored.
                                          if (ctrls().has<FundCtrl>())
                                              ctrls().get<FundCtrl>().exchange(static_cast<int32_t>(itemId));
                                      }}},
                     .name = BUY_ALERT});
}

}  // namespace ondavel
