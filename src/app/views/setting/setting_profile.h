#pragma once

#include <memory>

#include "engine/core/lifetime.h"

namespace ondavel {

class ImageView;
class NicknameField;
class ViewBase;

// The settings window's profile tab: the avatar between its arrows, the nickname box with its dice, the game id and
// the account name. Nothing is sent before the save button, which sends the accepted nickname and the avatar even
// when neither changed.
class SettingProfile {
public:
    static constexpr float NICKNAME_WIDTH = 180;
    static constexpr float NICKNAME_HEIGHT = 40;
    static constexpr size_t NICKNAME_LENGTH = 7;

    // Fills the tab from the role and login models, with the widgets of `view`'s layout.
    explicit SettingProfile(ViewBase& view);
    ~SettingProfile();

    int avatar() const { return _avatar; }
    const NicknameField& nickname() const { return *_nickname; }

private:
    void stepAvatar(int step);
    void save();

    Ref<ImageView> _image;
    int _avatar = 1;
    std::unique_ptr<NicknameField> _nickname;
};

}  // namespace ondavel
