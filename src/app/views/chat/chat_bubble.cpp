#include "app/views/chat/chat_bubble.h"

#include "app/app.h"
#include "app/utils/res_path.h"
#include "config/chat_config.h"
#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/nine_slice.h"
#include "engine/ui/image_view.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {
namespace {

constexpr Color3 PHRASE_COLOR{122, 52, 16};
// The frame's tail sits this far in from its left edge.
constexpr float TAIL_X = 30;
// The frame's body is above its tail by this much, in design units of the bubble's frame.
constexpr float TAIL_HEIGHT = 20;

}  // namespace

Node& ChatBubble::show(Node& seat, const ChatConfig& row, bool hangDown) {
    std::unique_ptr<Node> content;
    // Where the content's centre stands across the bubble, from its middle: a phrase is as wide as its longest row.
    float shift = 0;
    if (row.isFace()) {
        content = std::make_unique<ImageView>(row.content + ".png");
    } else {
        auto label = std::make_unique<HTMLLabel>(
            HTMLLabelParams{.textWidth = TEXT_WIDTH, .fontSize = FONT_SIZE, .color = PHRASE_COLOR});
        label->setName("txtChat");
        label->setString(row.content);
        shift = (label->getContentWidth() - label->size().width) / 2;
        content = std::move(label);
    }
    const Size size{WIDTH, content->size().height + PADDING};
    auto& bubble = seat.add<NineSlice>(FRAME);
    bubble.setName(std::string(NAME));
    bubble.setSize(size);
    // The tail points at the seat: the bubble grows up from it, or down when turned over.
    bubble.setAnchor({TAIL_X / WIDTH, 0});
    if (hangDown) bubble.setScale(1, -1);
    content->setAnchor({0.5F, 0.5F});
    content->setPosition(size.width / 2 - shift, (size.height + TAIL_HEIGHT) / 2);
    // Turned over, the bubble would show its content upside down.
    if (hangDown) content->setScale(1, -1);
    bubble.addChild(std::move(content));

    engine().audio().playEffect(resPath::getSound(row.sound));
    bubble.runAction(sequence(delay(STAND_SECONDS), backIn(scaleTo(SHRINK_SECONDS, 0)), removeSelf()));
    return bubble;
}

Node* ChatBubble::show(Node& seat, const ChatMsgInfo& msg, bool hangDown) {
    const ChatConfig* row = _C<ChatConfig>().find(msg.msgId);
    if (!row) {
        logWarning("chat: preset {} is not in the chat table", msg.msgId);
        return nullptr;
    }
    return &show(seat, *row, hangDown);
}

}  // namespace ondavel
