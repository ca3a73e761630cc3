#pragma once

#include <string>

#include "app/views/component/alert_params.h"
#include "app/views/view_base.h"

namespace ondavel {

class Button;
class HTMLLabel;
class ImageView;

// The modal message box: a rich-text title on one line, a rich-text message (or the caller's node) and one or two
// buttons over the dimmed, touch-swallowing mask. Only the view manager's `alert` makes one; it lies on the alert
// layer under its name until a button or a close by name closes it.
class AlertView : public ViewBase {
public:
    static constexpr Size DEFAULT_SIZE_ALERT{420, 250};
    // The popups' frame: the title lies in its band, the message on its dark well.
    static constexpr const char* ALERT_VIEW_BG = "common/box_6_bg.png";
    static constexpr Rect BG_CAP_INSETS{125, 70, 22, 183};
    static constexpr float BORDER_WIDTH = 20;
    static constexpr uint8_t BG_MASK_OPACITY = 150;
    static constexpr const char* OK_BUTTON_NORMAL = "common/btn_2_normal.png";
    static constexpr const char* CANCEL_BUTTON_NORMAL = "common/btn_1_normal.png";
    static constexpr Rect BUTTON_CAP_INSETS{28, 24, 72, 4};
    static constexpr float LEFT_SPACE = 10;
    static constexpr float BUTTON_TEXT_FONT_SIZE = 24;
    static constexpr Color4 BUTTON_COLOR{251, 255, 255, 255};
    static constexpr Color4 SHADOW_COLOR{50, 60, 70, 127};
    static constexpr Vec2 SHADOW_OFFSET{2, -3};
    static constexpr float SHADOW_BLUR_RADIUS = 2;
    static constexpr float BUTTON_TITLE_PADDING = 30;
    static constexpr float BUTTON_HEIGHT = 50;
    static constexpr float BUTTON_PADDING_BOTTOM = -30;
    static constexpr float BUTTON_PADDING_MIDDLE = 15;

    explicit AlertView(AlertParams params);
    ~AlertView() override;

    // Closes the box through the view manager.
    void close();
    // A new message (for the rich-text message, or a caller's node that shows text), laid out again.
    void setContent(std::string content);
    const std::string& getName() const { return name(); }
    AlertViewType type() const { return _type; }

private:
    Button& makeButton(const AlertButton& entry, const std::string& defaultTitle, const char* image, const char* name);
    void layout();

    AlertViewType _type;
    Size _size;
    std::vector<AlertButton> _buttons;
    ImageView* _background = nullptr;
    HTMLLabel* _content = nullptr;
    Node* _contentNode = nullptr;
    HTMLLabel* _title = nullptr;
    Button* _btnOk = nullptr;
    Button* _btnCancel = nullptr;
    // The size of the confirm button's image, before layout.
    Size _buttonImage;
};

}  // namespace ondavel
