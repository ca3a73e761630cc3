/*
 * Plays the opening of a packet in fixed steps: the packet grows, the award unfolds, and a tap on
 * the switch folds the award away and unfolds the list of winners. Both panels are filled in
 * onCreate from the result given to the constructor, so the later steps only animate. Each step
 * starts from the end of the one before.
 */
#include "app/views/red_packet/red_packet_view.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include "app/app.h"
#include "app/views/view_mgr.h"
#include "engine/action/actions.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {

RedPacketView::RedPacketView(RedPacketResult result) : ViewBase(UI_FILE), _result(std::move(result)) {}

RedPacketView::~RedPacketView() = default;

void RedPacketView::onCreate() {
    updateLayoutSize();
    enableMask(true);
    Node* light = getUIChild("imgLight");
    Node* packet = getUIChild("imgRedPacket");
    auto* tip = getUIChild<Text>("txtTip");
    auto* close = getUIChild<Button>("btnClose");
    _award = getUIChild("pnlAward");
    _list = getUIChild("pnlList");
    _switch = getUIChild<Text>("txtShowList");
    _coin = getUIChild("imgGold");
    require(light && packet && tip && close && _award && _list && _switch && _coin,
            "RedPacketView: the layout lacks a part");

    light->runAction(forever(rotateBy(LIGHT_TURN, 360)));
    tip->setText(_T("RED_PACKET_NEXT_TIP"));
    _switch->setText(_T("RED_PACKET_SHOW_TIP"));
    close->onClick([] { viewMgr().close(RED_PACKET_VIEW); });
    fillAward();
    fillList();

    // The packet starts at no size and both panels start hidden and flat, so that scaling to 1
    // makes them grow and unfold.
    packet->setScale(0);
    _award->setVisible(false);
    _award->setScaleY(0);
    _list->setVisible(false);
    _list->setScaleY(0);
    // The switch takes touches only once the award has fully unfolded, so a tap cannot cut into
    // the opening.
    _switch->setTouchEnabled(false);
    _switch->onClick([this] { showList(); });
    packet->runAction(sequence(backOut(scaleTo(GROW_TIME, 1)), call([this] {
                                   _award->setVisible(true);
                                   _award->runAction(sequence(easeIn(scaleTo(UNFOLD_TIME, 1, 1)),
                                                              call([this] { _switch->setTouchEnabled(true); })));
                               })));
}

// Writes the amount with a coin behind it, or the text for an empty packet without the coin. The
// label is made here because its measured width decides where both stand.
void RedPacketView::fillAward() {
    auto label = std::make_unique<HTMLLabel>(HTMLLabelParams{.fontSize = AWARD_FONT_SIZE, .color = colors::white});
    _label = label.get();
    const bool won = _result.amount > 0;
    label->setString(won ? fmt::sprintf(_T("RED_PACKET_HAS_GOLD"), _result.amount) : _T("RED_PACKET_NO_GOLD"));
    const Vec2 centre{_award->size().width / 2, _award->size().height / 2};
    // Without a win the coin and its gap count for nothing, and the text is centred alone.
    const float coinWidth = won ? _coin->size().width + COIN_GAP : 0;
    const float textWidth = label->getContentWidth();
    // The text and the coin after it stand centred together.
    const float left = centre.x - (textWidth + coinWidth) / 2;
    // Both are anchored at the middle of their left edges, so positions are left edges. With a
    // centre of 300, a text of 200, a coin of 40 and a gap of 10, the text starts at 175 and the
    // coin at 385, ending at 425: 125 to either side.
    label->setAnchor({0, 0.5F});
    label->setPosition(left, centre.y);
    _award->addChild(std::move(label));
    _coin->setVisible(won);
    _coin->setAnchor({0, 0.5F});
    _coin->setPosition(left + textWidth + COIN_GAP, centre.y);
}

// Adds the winners in the order of the result, without sorting; an empty result leaves the list
// empty.
void RedPacketView::fillList() {
    auto* list = getUIChild<ListView>("listAwards");
    require(list != nullptr, "RedPacketView: the layout lacks listAwards");
    for (const RedPacketRank& line : _result.rankInfo) {
        Node& item = list->pushBackDefaultItem();
        item.setVisible(true);
        if (auto* name = dynamic_cast<Text*>(seekChild(&item, "txtName"))) name->setText(line.nickname);
        if (auto* time = dynamic_cast<Text*>(seekChild(&item, "txtTime"))) {
            time->setText(line.getTime);
            time->setTextColor(TIME_COLOR);
        }
        if (auto* amount = dynamic_cast<Text*>(seekChild(&item, "txtAmount"))) {
            amount->setText(fmt::format("{}", line.goldNum));
            amount->setTextColor(AMOUNT_COLOR);
        }
    }
}

void RedPacketView::showList() {
    // One showing is enough: the switch stays off from here on.
    _switch->setTouchEnabled(false);
    // Ends an unfolding still under way, whose last step would turn the switch on again.
    _award->stopAllActions();
    // The award folds flat and hides before the list appears, so the two panels are not seen
    // together.
    _award->runAction(sequence(easeOut(scaleTo(UNFOLD_TIME, 1, 0)), hide(), call([this] {
                                   _list->setVisible(true);
                                   _list->runAction(easeIn(scaleTo(UNFOLD_TIME, 1, 1)));
                               })));
}

}  // namespace ondavel
