/*
 * Builds the quick-chat popup in onCreate: it binds the layout's tabs and lists, fills the face
 * grid and phrase list from the chat table, adds the phrases the chat model already holds and then
 * listens for later ones. A tap on a face or phrase goes through speak to the chat controller and
 * closes the popup. The tap itself adds nothing to the received list; entries reach it through
 * addReceived, from the model's list or its event. Switching tabs rebuilds nothing, as showTab
 * just changes which list is visible.
 */
#include "app/views/chat/chat_view.h"

#include <algorithm>
#include <vector>

#include "app/app.h"
#include "app/ctrls/chat_ctrl.h"
#include "app/views/chat/chat_sender.h"
#include "app/views/component/tab_strip.h"
#include "config/chat_config.h"
#include "engine/core/log.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {
namespace {

constexpr float LINE_PADDING = 20;
// Shared out as 10 below the phrase, 10 between phrase and name, and 10 above the name.
constexpr float RECEIVED_PADDING = 30;
constexpr float NAME_INSET = 10;
constexpr Vec2 PHRASE_CORNER{20, 10};
// Names stand out on the pale line with a dark rim.
constexpr const char* NAME_OUTLINE = "#0a2a63,2";

// The rows of one kind, by id.
std::vector<ChatConfig> rowsOf(bool faces) {
    std::vector<ChatConfig> rows;
    for (const auto& row : _C<ChatConfig>().rows())
        if (row.isFace() == faces) rows.push_back(row);
    // Sorting by id keeps the grid and the list in a fixed order whatever order the table yields
    // its rows in.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    return rows;
}

// A line of the phrase lists: the pale frame at `height`, taking touches.
Panel& makeLine(ListView& list, float height) {
    auto line = std::make_unique<Panel>();
    line->setSize({ChatView::LINE_WIDTH, height});
    line->setBackgroundImage(ChatView::LINE_BG, ChatView::LINE_CAP_INSETS);
    line->setTouchEnabled(true);
    return list.pushBackItem(std::move(line));
}

std::unique_ptr<HTMLLabel> phraseLabel(const std::string& content) {
    auto label = std::make_unique<HTMLLabel>(HTMLLabelParams{
        .textWidth = ChatView::MSG_WIDTH, .fontSize = ChatView::MSG_FONT_SIZE, .color = ChatView::TEXT_COLOR});
    label->setString(content);
    return label;
}

}  // namespace

ChatView::ChatView(ChatViewParams /*params*/)
    : PopupView({.size = SIZE, .title = _T("CHAT_TITLE"), .showClose = false, .isBlankClose = true}, UI_FILE) {}

// Defined here because the header only declares TabStrip, and unique_ptr needs the complete type
// to delete it.
ChatView::~ChatView() = default;

void ChatView::onCreate() {
    PopupView::onCreate();
    _faces = getUIChild<ScrollView>("listFace");
    _msgs = getUIChild<ListView>("listMsg");
    _chats = getUIChild<ListView>("listChat");
    auto* tabFace = getUIChild<Widget>("tabFace");
    auto* tabMsg = getUIChild<Widget>("tabMsg");
    auto* tabChat = getUIChild<Widget>("tabChat");
    require(_faces && _msgs && _chats && tabFace && tabMsg && tabChat,
            "ChatView: the layout lacks a tab or a list of quick chat");
    // The tabs are added in the order of the Tab enum, since showTab casts the strip's index
    // straight to Tab. The list pointers must be set before this, as the callback uses them.
    _tabs = std::make_unique<TabStrip>([this](size_t index) { showTab(index); });
    _tabs->add(*tabFace);
    _tabs->add(*tabMsg);
    _tabs->add(*tabChat);
    _tabs->setCurrent(FACE);
    // Called directly so that the first page is right whether or not setCurrent runs the callback.
    showTab(FACE);

    buildFaces();
    buildPhrases();
    ChatModel& model = ctrls().get<ChatCtrl>().getModel();
    // Phrases already held go in before the event is hooked up, so later ones land below them.
    for (const ChatMsgInfo& info : model.getMsgList()) addReceived(info);
    setModel(&model);
    addModelEvent(ChatModel::EVENT_RECEIVE_MSG, [this](const ChatMsgInfo& info) { addReceived(info); });
}

void ChatView::selectTab(Tab tab) {
    _tabs->select(tab);
}

void ChatView::showTab(size_t index) {
    _current = static_cast<Tab>(index);
    _faces->setVisible(index == FACE);
    _msgs->setVisible(index == MSG);
    _chats->setVisible(index == CHAT);
}

void ChatView::buildFaces() {
    const auto faces = rowsOf(true);
    // Rounds up so that a part-filled last line still gets its height: 10 faces give (10 + 3) / 4
    // = 3 lines, 255 high. The inner area is never lower than the view, so a few faces still start
    // at the top edge.
    const size_t rows = (faces.size() + FACE_COLUMNS - 1) / FACE_COLUMNS;
    const float height = std::max(FACE_CELL * static_cast<float>(rows), _faces->size().height);
    _faces->setInnerSize({_faces->size().width, height});
    for (size_t k = 0; k < faces.size(); ++k) {
        auto& face = _faces->inner().add<ImageView>(faces[k].content + ".png");
        face.setAnchor({0.5F, 0.5F});
        face.setScale(FACE_SCALE);
        const size_t line = k / FACE_COLUMNS;  // whole lines above this face
        face.setPosition(static_cast<float>(k % FACE_COLUMNS) * FACE_CELL + FACE_HALF,
                         height - static_cast<float>(line) * FACE_CELL - FACE_HALF);
        face.setTouchEnabled(true);
        // The id is copied because the local rows are gone by the time of a tap.
        const int id = faces[k].id;
        face.onClick([this, id] { speak(id); });
    }
    _faces->jumpToTop();
}

void ChatView::buildPhrases() {
    for (const ChatConfig& row : rowsOf(false)) {
        auto label = phraseLabel(row.content);
        // Read before the label is moved into the line. A label 26 high gives a line of 46 with
        // the text centred at 23.
        const float height = label->size().height + LINE_PADDING;
        Panel& line = makeLine(*_msgs, height);
        line.setName("pnlMsgItem");
        label->setAnchor({0, 0.5F});
        label->setPosition(NAME_INSET, height / 2);
        line.addChild(std::move(label));
        const int id = row.id;
        line.onClick([this, id] { speak(id); });
    }
}

void ChatView::addReceived(const ChatMsgInfo& info) {
    const ChatConfig* row = _C<ChatConfig>().find(info.msgId);
    if (!row) {
        logWarning("chat: preset {} is not in the chat table", info.msgId);
        return;
    }
    // A received face is valid but adds no line to this list.
    if (row->isFace()) return;
    // A sender who has left the room has no name to show.
    const auto sender = findChatSender(info.sender);
    auto name = std::make_unique<HTMLLabel>(
        HTMLLabelParams{.textWidth = NAME_WIDTH, .fontSize = NAME_FONT_SIZE, .color = NAME_COLOR});
    // The nickname is escaped so that markup characters in it show as text instead of being parsed
    // as tags.
    name->setString(sender ? "<font outline=" + std::string(NAME_OUTLINE) + ">" + HTMLLabel::escape(sender->nickname) +
                                 "</font>"
                           : std::string());
    // A long name is drawn smaller rather than past the line's edge.
    if (name->getContentWidth() > NAME_WIDTH) name->setScale(NAME_WIDTH / name->getContentWidth());
    auto phrase = phraseLabel(row->content);
    // Uses the name's scaled height, so the scale must be set first. A phrase 26 high and a name
    // 28 high give 84: the phrase fills 10 to 36 and the name 46 to 74.
    const float height = phrase->size().height + name->size().height * name->scaleY() + RECEIVED_PADDING;
    Panel& line = makeLine(*_chats, height);
    line.setName("pnlChatItem");
    name->setAnchor({0, 1});
    name->setPosition(NAME_INSET, height - NAME_INSET);
    phrase->setAnchor({0, 0});
    phrase->setPosition(PHRASE_CORNER);
    line.addChild(std::move(name));
    line.addChild(std::move(phrase));
    // Brings the newest phrase into view.
    _chats->jumpToBottom();
}

// Closing comes last, as nothing of the view may be needed after it.
void ChatView::speak(int id) {
    ctrls().get<ChatCtrl>().speak(id);
    closeSelf();
}

}  // namespace ondavel
