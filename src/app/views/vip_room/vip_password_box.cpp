/*
 * Builds the password box shared by the create and password panels, and the trimming it applies
 * once editing ends. The box belongs to the holder it is added to; callers get only a reference.
 */
#include "app/views/vip_room/vip_password_box.h"

#include <algorithm>

#include "app/app.h"
#include "app/models/catch_fish/create_vip_room_info.h"
#include "app/views/component/widget_factory.h"
#include "engine/scene/node.h"
#include "engine/ui/edit_box.h"

namespace ondavel {
namespace {

constexpr Size BOX_SIZE{300, 40};
constexpr const char* BOX_NAME = "editPwd";

}  // namespace

std::string trimBlanks(const std::string& text) {
    const auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    auto begin = std::find_if_not(text.begin(), text.end(), blank);
    // The backward search stops at begin, so a text of blanks alone gives an empty string. For "
    // ab " begin is 1 and base() turns the hit on b into 3, one past it, which leaves "ab".
    auto end = std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(begin), blank).base();
    return {begin, end};
}

EditBox& addVipPasswordBox(Node& holder) {
    auto made = WidgetFactory::newEditBox({.size = BOX_SIZE,
                                           .maxLength = CreateVipRoomInfo::MAX_PASSWORD_LENGTH,
                                           .inputMode = InputMode::url,
                                           .password = true,
                                           .placeHolder = _T("VIP_ROOM_PWD_DEFAULT_TEXT")});
    made->setName(BOX_NAME);
    made->setAnchor({0, 0});
    made->setPosition({0, 0});
    EditBox& box = holder.add(std::move(made));
    box.onEvent(box.lifetime(), [&box](EditBoxEvent event) {
        if (event == EditBoxEvent::ended) box.setText(trimBlanks(box.text()));
    });
    return box;
}

}  // namespace ondavel
