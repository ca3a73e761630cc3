#pragma once

#include <memory>

#include "app/views/component/popup_view.h"

namespace ondavel {

class EditBox;
class ImageView;
class NicknameField;

// The popup that names a new player's role and picks its avatar: the avatar between two arrows, a nickname box that
// starts with a random name and takes seven characters, the dice for another random name, and the create button. It
// has no close button; the login controller closes it once the role exists.
class CreateRoleView : public PopupView {
public:
    static constexpr const char* UI_FILE = "ui/create_role_view.csb";
    static constexpr Size SIZE{460, 300};
    static constexpr Size NAME_BOX{170, 40};
    static constexpr size_t NAME_LENGTH = 7;
    // The box's left middle in its panel.
    static constexpr Vec2 NAME_BOX_AT{5, 20};
    static constexpr const char* NAME_BOX_NAME = "editNickname";

    CreateRoleView();
    ~CreateRoleView() override;
    void onCreate() override;

    int avatar() const { return _avatar; }
    const NicknameField& nickname() const { return *_nickname; }

private:
    void stepAvatar(int step);
    void create();

    ImageView* _image = nullptr;
    EditBox* _box = nullptr;
    int _avatar = 1;
    std::unique_ptr<NicknameField> _nickname;
};

}  // namespace ondavel
