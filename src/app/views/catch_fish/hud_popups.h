#pragma once

#include <functional>
#include <string_view>

#include "engine/core/types.h"

namespace ondavel {

class Button;
class CatchFishUI;
class ImageView;
class Node;
class Text;
struct PlayerInfo;

// The two popups at the seats of the heads-up layer: the own seat's options (change cannon, quick chat) and another
// player's card with his avatar and name. A tap on the same cannon hides its popup again; a tap in the sea hides both.
class HudPopups {
public:
    static constexpr std::string_view CHANGE_GUN = "catch_fish_ui/opt_1.png";
    static constexpr std::string_view CHAT = "catch_fish_ui/opt_2.png";
    static constexpr std::string_view AVATAR_BOX = "common/box_11_bg.png";
    static constexpr std::string_view AVATAR_FRAME = "common/box_8_bg.png";
    static constexpr Size AVATAR_BOX_SIZE{200, 80};
    static constexpr float AVATAR_SCALE = 0.7F;
    static constexpr float NAME_FONT_SIZE = 22;
    static constexpr float NAME_WIDTH = 90;

    explicit HudPopups(CatchFishUI& hud) : _hud(hud) {}

    // Makes both popups, hidden, on the layer; the change-cannon button runs `changeGun`.
    void build(std::function<void()> changeGun);
    void toggleOption(Vec2 point);
    // The card of another player, at his seat's point.
    void toggleAvatar(Vec2 point, const PlayerInfo& player);
    void hideAll();

    Node& option() const { return *_option; }
    Node& avatar() const { return *_avatar; }
    Button& changeGunButton() const { return *_changeGun; }
    Button& chatButton() const { return *_chat; }
    Text& avatarName() const { return *_name; }

private:
    CatchFishUI& _hud;
    Node* _option = nullptr;
    Button* _changeGun = nullptr;
    Button* _chat = nullptr;
    Node* _avatar = nullptr;
    Node* _avatarBox = nullptr;
    ImageView* _avatarPicture = nullptr;
    Text* _name = nullptr;
};

}  // namespace ondavel
