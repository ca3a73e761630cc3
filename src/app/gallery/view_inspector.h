#pragma once

#include <string>
#include <vector>

#include "engine/core/types.h"

namespace ondavel {

class Node;
class TextTable;
class ViewBase;

// Looks over an open view as a player would see it and tells what is plainly wrong with it:
// - a picture without its frame;
// - a text that shows a text key (a key of the table, or an UPPER_SNAKE name) or a format placeholder ("%s",
//   "%d", "{}");
// - a text that leaves its window's frame or the screen, or is larger than the area it was given;
// - a control (a touch-enabled widget) that is not wholly on the screen.
// What a clipping node holds is cut to it, so it is checked against nothing but its own area.
class ViewInspector {
public:
    ViewInspector(const TextTable& texts, Rect screen);

    // One line per fault: the node's path from the view, and what is wrong.
    std::vector<std::string> inspect(ViewBase& view) const;

private:
    struct Place;
    void visit(Node& node, const Place& place, std::vector<std::string>& faults) const;
    void checkText(Node& node, const std::string& text, const Place& place, std::vector<std::string>& faults) const;

    const TextTable& _texts;
    Rect _screen;
};

}  // namespace ondavel
