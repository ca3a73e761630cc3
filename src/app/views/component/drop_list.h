#pragma once

#include <memory>
#include <string>

#include "engine/core/types.h"

namespace ondavel {

class ListView;
class Panel;

// The rows of the game's drop-down lists, on the dark sheets the lists lie on: each choice a lit bar that takes the
// tap over its whole width, the chosen one a gold-rimmed amber bar.
namespace dropList {

// The frames of a row, and the name of its text.
inline constexpr const char* ROW_FRAME = "common/drop_row.png";
inline constexpr const char* CHOSEN_FRAME = "common/drop_row_chosen.png";
inline constexpr const char* ROW_TEXT = "txtItem";

// A row named `name` of `size` with `text` in its middle; the list takes it.
std::unique_ptr<Panel> row(const std::string& name, const std::string& text, Size size, float fontSize);
// Lights the rows of `list` whose text is `text` and unlights the others; an empty text lights none.
void mark(ListView& list, const std::string& text);
// Whether `row` is lit.
bool marked(const Panel& row);

}  // namespace dropList
}  // namespace ondavel
