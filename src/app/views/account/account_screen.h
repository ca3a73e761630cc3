#pragma once

#include <cstddef>
#include <string_view>

namespace ondavel {

class EditBox;
class Node;
class ViewBase;
class Widget;

// What the account screens share: their edit boxes, the entrance of their content panel and the QQ and WeChat
// panel's visibility.
namespace accountScreen {

// A line of the boxes' 22-point text needs 32 units inside the box's padding: 35 would cut it.
inline constexpr float BOX_HEIGHT = 40;
inline constexpr float ENTER_SECONDS = 0.5F;

// An edit box of the login, register and reset screens, in `holder` at its left end: font size 22, grey text, the
// URL keyboard, trimmed when editing ends.
EditBox& addBox(Node& holder, std::string_view name, float width, std::size_t maxLength,
                std::string_view placeholderKey, bool masked = false);
// Scales `panel` from 0 to 1 with a back-out ease.
void enter(Node& panel);
// On channel builds `pnlOtherLogin` shows only when the login type offers QQ and WeChat (hidden while none was
// received); other builds leave it as the layout has it. Kept current as the login type arrives.
void bindOtherLogin(ViewBase& view, Widget& panel);
// The QQ or WeChat button of the login and register screens: the channel login of `type` on hosts of version 7
// and up, else this screen closes and the channel login starts without a type.
void channelLogin(ViewBase& view, std::string_view type);

}  // namespace accountScreen

}  // namespace ondavel
