#pragma once

#include <string>

namespace ondavel {

class EditBox;
class Node;

// The masked password box of the create and password panels, at the origin of `holder` (the layout's pnlPwd): at
// most ten characters, and its text trimmed of surrounding blanks when editing ends.
EditBox& addVipPasswordBox(Node& holder);

// `text` without its leading and trailing blanks.
std::string trimBlanks(const std::string& text);

}  // namespace ondavel
