#pragma once

#include <cstddef>
#include <memory>

#include "app/views/chat/chat_view_name.h"
#include "app/views/component/popup_view.h"

namespace ondavel {

class ListView;
class ScrollView;
class TabStrip;
struct ChatConfig;
struct ChatMsgInfo;

// The quick-chat window: three tabs over the faces (a grid of four columns), the phrases, and the phrases received
// since login with their senders. Touching a face or a phrase says it and closes the window; it shows where it
// comes back from the server. A touch outside the frame closes the window.
class ChatView : public PopupView {
public:
    static constexpr const char* UI_FILE = "ui/chat_view.csb";
    static constexpr Size SIZE{400, 450};
    static constexpr float FACE_CELL = 85;
    static constexpr size_t FACE_COLUMNS = 4;
    static constexpr float FACE_HALF = 40;
    // The face pictures are drawn for the bubble; the grid shows them larger.
    static constexpr float FACE_SCALE = 1.25F;
    static constexpr const char* LINE_BG = "common/box_4_bg.png";
    static constexpr Rect LINE_CAP_INSETS{20, 20, 1, 1};
    static constexpr float LINE_WIDTH = 340;
    static constexpr float MSG_FONT_SIZE = 22;
    static constexpr float MSG_WIDTH = 310;
    static constexpr float NAME_FONT_SIZE = 24;
    static constexpr float NAME_WIDTH = 320;
    static constexpr Color3 NAME_COLOR{255, 255, 0};
    static constexpr Color3 TEXT_COLOR{122, 52, 16};
    enum Tab : size_t { FACE = 0, MSG = 1, CHAT = 2 };

    explicit ChatView(ChatViewParams params = {});
    ~ChatView() override;
    void onCreate() override;

    Tab currentTab() const { return _current; }
    // Chooses `tab` as a touch on it does.
    void selectTab(Tab tab);

private:
    void showTab(size_t index);
    void buildFaces();
    void buildPhrases();
    void addReceived(const ChatMsgInfo& info);
    void speak(int id);

    std::unique_ptr<TabStrip> _tabs;
    Tab _current = FACE;
    ScrollView* _faces = nullptr;
    ListView* _msgs = nullptr;
    ListView* _chats = nullptr;
};

}  // namespace ondavel
