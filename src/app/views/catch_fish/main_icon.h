#pragma once

#include <string>
#include <string_view>

#include "config/icon_config.h"
#include "engine/core/lifetime.h"
#include "engine/ui/widget.h"

namespace ondavel {

class Button;
class Node;
class Sprite;
class Text;

// One feature icon of the fishing screen, built from its `icon_config` row: a button over its caption, the row's
// decorations, an optional countdown plate and an optional red point. Releasing the button closes the pop-up menu
// and does what the row's name stands for: opens the feature's window by its view name (when this build has it),
// toggles a flag of the room, leaves a private room or switches account. Its visibility, place, countdown and red
// point are set from outside, by the icon bar and the menu.
class MainIcon : public Widget {
public:
    static constexpr Size SIZE{70, 70};
    static constexpr std::string_view FRAME_FORMAT = "catch_fish_ui/icons/{}.png";
    static constexpr std::string_view RED_POINT_FRAME = "common/red_point.png";
    // The id and name of the icon that a private room adds.
    static constexpr int LEAVE_ID = 100;
    static constexpr std::string_view LEAVE = "Leave";

    explicit MainIcon(IconConfig conf);
    ~MainIcon() override;

    const IconConfig& conf() const { return _conf; }
    const std::string& iconName() const { return _conf.name; }
    Button& button() const { return *_button; }
    Sprite& caption() const { return *_text; }
    // The last node decoration built (star, glow, light, aim or flash); for Aim and Auto, the ring that shows the
    // flag is on.
    Node* effect() const { return _effect; }
    // Present with the "redPoint" decoration only.
    Sprite* redPoint() const { return _redPoint; }
    // Present with `leftTime` only.
    Node* leftTimePlate() const { return _pnlLeftTime; }
    Text* leftTimeText() const { return _txtLeftTime; }

    // Without a red point, nothing.
    void showRedPoint(bool status);
    bool isRedPointShown() const;

    // The icon's place in its menu row, which the menu writes.
    Vec2 menuPos;
    // The new-player bubble the bar gave it, and whether it ever had one: it never gets a second.
    Ref<Node> tip;
    bool hasTips = false;
    // What releasing the icon does, without closing the menu: the HUD switches aim and auto fire off through these
    // after a fire time-out.
    void onRelease();
    void toggleAim();
    void toggleAuto();

private:
    void addEffect(std::string_view name);
    void showRing(bool on);
    void onTouchEnded();
    void openView(std::string_view viewName);
    // Share, Activity and Chongzhi first announce a new app package, when one must be.
    bool announcesPackage();
    void leaveVipRoom();

    IconConfig _conf;
    Button* _button = nullptr;
    Sprite* _text = nullptr;
    Node* _effect = nullptr;
    Sprite* _redPoint = nullptr;
    Node* _pnlLeftTime = nullptr;
    Text* _txtLeftTime = nullptr;
};

}  // namespace ondavel
