/*
 * Builds the share popup in code from a small table instead of a layout. createContent() walks the
 * table, placing a picture and a labelled button for each target, then adds the tip; a touch on a
 * button hands its target's number to the activity controller.
 */
#include "app/views/share/share_view.h"

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/utils/res_path.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {
namespace {

// `name` names the button and, with "Icon" added, the picture, so the two can be looked up
// separately. `text` is a message key, and `type` is the number goToShare() receives.
struct Target {
    const char* name;
    const char* picture;
    const char* text;
    int type;
    // The centre of both picture and button: 135 and 365 lie 115 either side of the middle, 250,
    // so the 180-wide buttons leave a gap of 50.
    float x;
};

// The two targets over the 500 x 300 content: their pictures stand on their buttons; the tip runs below.
constexpr Target TARGETS[] = {
    {"btnShare1", "share/icon_wechat.png", "SHARE_TO_WECHAT", 1, 135},
    {"btnShare2", "share/icon_friend.png", "SHARE_TO_FRIEND", 2, 365},
};
constexpr float BUTTON_Y = 110;
constexpr float PICTURE_Y = 200;
constexpr float TIP_Y = 50;
// The nine-slice centre of the button frames, from the top-left corner.
constexpr Rect BUTTON_INSETS{28, 24, 128 - 28 - 28, 56 - 24 - 28};
constexpr Color3 TIP_COLOR{255, 236, 190};

}  // namespace

ShareView::ShareView() : PopupView({.size = SIZE, .title = _T("SHARE_TITLE"), .isBlankClose = true}) {}

void ShareView::createContent() {
    Panel& content = getContentPanel();
    for (const Target& target : TARGETS) {
        auto& picture = content.add<ImageView>(resPath::getUIImage(target.picture));
        picture.setName(std::string(target.name) + "Icon");
        picture.setAnchor({0.5F, 0.5F});
        picture.setPosition({target.x, PICTURE_Y});

        auto& button = content.add<Button>(BUTTON_NORMAL, BUTTON_PRESSED);
        button.setName(target.name);
        // The stretching centre is 72 x 4; the corners keep their size when the frame is drawn at
        // 180 x 50.
        button.setNineSlice(BUTTON_INSETS);
        button.setSize(BUTTON_SIZE);
        button.setAnchor({0.5F, 0.5F});
        button.setPosition({target.x, BUTTON_Y});
        auto& label = button.add<HTMLLabel>(HTMLLabelParams{.textWidth = LABEL_WIDTH, .fontSize = FONT_SIZE});
        label.setName("txtLabel");
        label.setString(_T(target.text));
        label.setAnchor({0.5F, 0.5F});
        label.setPosition({BUTTON_SIZE.width / 2, BUTTON_SIZE.height / 2});
        // Only the number is captured, so the handler depends on neither the loop variable nor the
        // view.
        button.onClick([type = target.type] { ctrls().get<ActivityCtrl>().goToShare(type); });
    }
    auto& tip =
        content.add<HTMLLabel>(HTMLLabelParams{.textWidth = TIP_WIDTH, .fontSize = FONT_SIZE, .color = TIP_COLOR});
    tip.setName("txtTip");
    tip.setString(_T("SHARE_TIP"));
    tip.setAnchor({0.5F, 0.5F});
    tip.setPosition({SIZE.width / 2, TIP_Y});
}

}  // namespace ondavel
