#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ondavel {

class Node;

// What the treasure hunt's cards, rows and panels share.
namespace fundWidgets {

// Whole per cent of `count` entries in a round of `maxJoinNum`, rounded down and kept to 0..100; a round of no
// entries is at 0.
int percent(int64_t count, int64_t maxJoinNum);
// A loading image turning a full circle every second, shown.
void spin(Node& loading);
// The loading image stopped and hidden.
void stopSpin(Node& loading);
// Whether `node` and every node above it are visible: a hidden tab's content is not.
bool shown(const Node& node);
// Sets the text of the Text child `name` of `parent`, which must have one.
void setText(Node& parent, std::string_view name, std::string text);
// A text key's text with its one number.
std::string withNumber(const char* key, int64_t value);
// A text key's text with its one text.
std::string withText(const char* key, const std::string& value);

}  // namespace fundWidgets
}  // namespace ondavel
