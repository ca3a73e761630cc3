#pragma once

#include "engine/core/lifetime.h"

namespace ondavel {

class EditBox;
class ViewBase;

// The settings window's gift-code tab: the code box and its confirm button, which sends the code without its blanks
// at both ends, even when nothing is left (the server's error answers then). A redeemed code empties the box; the
// award popups come from the role controller.
class SettingGiftCode {
public:
    static constexpr float BOX_WIDTH = 230;
    static constexpr float BOX_HEIGHT = 40;

    explicit SettingGiftCode(ViewBase& view);

private:
    Ref<EditBox> _box;
};

}  // namespace ondavel
