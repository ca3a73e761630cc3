#pragma once

#include <string>
#include <string_view>

#include "app/views/view_base.h"
#include "engine/ui/panel.h"

namespace ondavel {

class Button;
class ImageView;
class Text;

// The design screen less the frame's border (20, 75, 20, 15) and 40 units of free space on every side.
inline constexpr Size DEFAULT_POPUP_SIZE{1024 - 20 - 20 - 2 * 40, 576 - 75 - 15 - 2 * 40};

struct PopupParams {
    // The content panel's size; the frame adds its border around it.
    Size size = DEFAULT_POPUP_SIZE;
    // Without one the window has no title band.
    std::string title;
    bool showClose = true;
    // A touch that ends on the dimmed area outside the frame closes the window.
    bool isBlankClose = false;
    bool hideOther = false;
};

// The framed, modal window that feature windows derive from: the view's dimming mask, a nine-slice frame with a title
// band, an optional title, an optional close button at the top right, and a content panel that holds the window's
// layout (moved into it) or the nodes `createContent` adds. Touches on the frame never reach the mask. The window
// closes itself through the view manager, which calls `onClose` once per close.
class PopupView : public ViewBase {
public:
    static constexpr float PADDING = 40;
    static constexpr Margin BORDER_WIDTH{.left = 20, .top = 75, .right = 20, .bottom = 15};
    static constexpr Size DEFAULT_SIZE = DEFAULT_POPUP_SIZE;
    static constexpr const char* POPUP_VIEW_BG = "common/box_6_bg.png";
    static constexpr Rect POPUP_BOX_CAP_INSETS{125, 70, 22, 183};
    static constexpr const char* BTN_CLOSE_NORMAL = "common/btn_close_normal.png";
    static constexpr const char* TITLE_BG = "common/title_bg.png";
    static constexpr float TITLE_FONT_SIZE = 26;
    static constexpr Color4 TITLE_COLOR{255, 220, 100, 255};
    static constexpr Color4 TITLE_SHADOW_COLOR{110, 110, 110, 255};
    static constexpr Vec2 TITLE_SHADOW_OFFSET{2, -2};
    static constexpr float TITLE_SHADOW_BLUR_RADIUS = 1;
    static constexpr Color4 TITLE_OUTLINE_COLOR{110, 20, 16, 255};
    static constexpr float TITLE_OUTLINE_WIDTH = 2.5F;

    explicit PopupView(const PopupParams& params = {}, std::string_view uiFile = {});
    ~PopupView() override;

    // Builds the content of a window without a layout; an override calls this first.
    void onCreate() override;
    bool isHideOther() const override { return _hideOther; }

    Panel& getContentPanel() const { return *_pnlPopupBox; }
    Panel& getFrame() const { return *_pnlBorder; }
    Node* windowFrame() const override { return _pnlBorder; }
    Button* getCloseButton() const { return _btnClose; }
    Text* getTxtTitle() const { return _txtTitle; }
    // Replaces the title of a window built with one; a window without a title band gets none.
    void setTitle(std::string title);

protected:
    // Adds the nodes of a window that names no layout to the content panel.
    virtual void createContent() {}
    // Places the layout, the close button and the title; runs on every entry into the scene.
    virtual void doLayout();
    void onEnter() override;
    // Asks the view manager to close this window.
    void closeSelf();

private:
    Panel* _pnlBorder = nullptr;
    Panel* _pnlPopupBox = nullptr;
    Button* _btnClose = nullptr;
    ImageView* _imgTitleBg = nullptr;
    Text* _txtTitle = nullptr;
    bool _hideOther = false;
};

}  // namespace ondavel
