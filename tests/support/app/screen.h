#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/views/view_base.h"

namespace ondavel::test {

// What a player does to the screen and sees on it, for the windows' tests.

// The node named `name` anywhere under `view`; an exception, which fails the test, when there is none.
Node& part(const ViewBase& view, std::string_view name);
template <class T>
T& part(const ViewBase& view, std::string_view name) {
    return dynamic_cast<T&>(part(view, name));
}
// A finger's tap on the middle of `node` as it stands on the screen, then one frame.
void tapOn(const Node& node);
// Taps the box named `name` in `view`, deletes what it holds, types `text` and ends the editing, as a touch
// elsewhere does: one editing, as a player's.
void typeInto(const ViewBase& view, std::string_view name, const std::string& text);
// The texts of the tips on screen, and of those that come up in the next `within` seconds (queued tips start one
// every half second), oldest first; the engine steps that long.
std::vector<std::string> tips(double within = 0);
// Every text drawn under `node`, in tree order, run together.
std::string textsUnder(Node& node);
// The texts under each item of the list named `list` in `view`, top first.
std::vector<std::string> rowTexts(const ViewBase& view, std::string_view list);

}  // namespace ondavel::test
