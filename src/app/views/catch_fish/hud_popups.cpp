/*
 * Builds the option popup and the avatar card once, then only moves, fills, shows and hides them.
 * build() must run before the other calls, which use its node pointers unchecked. Toggling one
 * popup hides the other, so the two are not left open together.
 */
#include "app/views/catch_fish/hud_popups.h"

#include <fmt/format.h>

#include "app/app.h"
#include "app/models/catch_fish/player_info.h"
#include "app/views/catch_fish/catch_fish_ui.h"
#include "app/views/chat/chat_view_name.h"
#include "engine/scene/nine_slice.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

constexpr Vec2 CHANGE_GUN_POS{-60, 5};
constexpr Vec2 CHAT_POS{60, 5};
constexpr Rect AVATAR_INSETS{10, 10, 10, 10};
constexpr Vec2 AVATAR_POS{40, 40};
constexpr Vec2 NAME_POS{80, 70};

}  // namespace

void HudPopups::build(std::function<void()> changeGun) {
    _option = &_hud.add<Node>();
    _option->setName("optionPopup");
    _option->setVisible(false);
    _changeGun = &_option->add<Button>(CHANGE_GUN);
    _changeGun->setName("btnChangeGun");
    _changeGun->setAnchor({0.5F, 0.5F});
    _changeGun->setPosition(CHANGE_GUN_POS);
    // Built hidden, and it stays hidden.
    _changeGun->setVisible(false);
    _changeGun->onClick(std::move(changeGun));
    _chat = &_option->add<Button>(CHAT);
    _chat->setName("btnChat");
    _chat->setAnchor({0.5F, 0.5F});
    _chat->setPosition(CHAT_POS);
    // The handler holds this object's address, so the object must outlive the button's clicks.
    _chat->onClick([this] {
        viewMgr().show(CHAT_VIEW);
        _option->setVisible(false);
    });

    _avatar = &_hud.add<Node>();
    _avatar->setName("avatarPopup");
    _avatar->setVisible(false);
    auto& box = _avatar->add<NineSlice>(AVATAR_BOX, AVATAR_INSETS);
    box.setSize(AVATAR_BOX_SIZE);
    // Kept apart from its parent because the parent marks the seat's point while the box shifts
    // around it.
    _avatarBox = &box;
    auto& frame = box.add<Sprite>(AVATAR_FRAME);
    frame.setAnchor({0.5F, 0.5F});
    frame.setPosition(AVATAR_POS);
    frame.setScale(AVATAR_SCALE);
    auto& picture = box.add<ImageView>("avatars/avatar_1.png");
    picture.setAnchor({0.5F, 0.5F});
    picture.setPosition(AVATAR_POS);
    picture.setScale(AVATAR_SCALE);
    picture.setTouchEnabled(false);
    _avatarPicture = &picture;
    // A plain label: the name is the player's own text, never markup.
    _name = &box.add<Text>("", NAME_FONT_SIZE);
    _name->setName("txtNickname");
    _name->setAnchor({0, 1});
    _name->setPosition(NAME_POS);
    _name->setTextAreaSize({NAME_WIDTH, 0});
    _name->setOutline(TextOutline{.color = {10, 42, 99, 255}, .width = 2});
}

void HudPopups::toggleOption(Vec2 point) {
    _avatar->setVisible(false);
    _option->setPosition(point);
    // Only the visibility flips: a call with a different point while the popup is open closes it
    // and does not reopen it there.
    _option->setVisible(!_option->visible());
}

void HudPopups::toggleAvatar(Vec2 point, const PlayerInfo& player) {
    _option->setVisible(false);
    // An open card closes whichever player is passed in; showing another player's card then takes
    // a second call.
    if (_avatar->visible()) {
        _avatar->setVisible(false);
        return;
    }
    // For a point at y 150 the box, 80 high, spans 70 to 150; at -150 it spans -150 to -70. A y of
    // exactly 0 counts as below.
    _avatar->setPosition(point);
    // Above the centre it hangs down from the point; below, it rises from it.
    _avatarBox->setPosition(-AVATAR_BOX_SIZE.width / 2, point.y > 0 ? -AVATAR_BOX_SIZE.height : 0);
    // An avatar number of 0 or less falls back to picture 1.
    _avatarPicture->setImage(fmt::format("avatars/avatar_{}.png", player.avatar > 0 ? player.avatar : 1));
    _name->setText(player.nickname);
    _avatar->setVisible(true);
}

void HudPopups::hideAll() {
    _option->setVisible(false);
    _avatar->setVisible(false);
}

}  // namespace ondavel
