#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ondavel {

class Node;

// The front-most node on the stage that `path` names, visible with all its ancestors, or none. A path is a name
// or names joined by '/', each found below the one before (the first below the stage): "SHOP_VIEW/btnBuy". Where
// several nodes share a name, the one drawn last is taken, as a finger would meet it first; "name:N" takes the N-th
// shown one of them in tree order instead, counting from 1 ("MAIL_VIEW/listMail/pnlMailItem:2", a list's second line).
Node* findShownNode(std::string_view path);

// What a node shows as text: a label's or a text widget's text, a rich-text label's runs without their markup, a
// button's title or an edit box's content; none for a node that shows no text.
std::optional<std::string> shownText(const Node& node);

// The class of a node as a script shows it ("Sprite", "ShopView").
std::string className(const Node& node);

}  // namespace ondavel
