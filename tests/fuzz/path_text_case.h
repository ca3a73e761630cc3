#pragma once

#include <string_view>

namespace ondavel::test {

// Reads `text` as the path editor reads its data box and as the `fish_path` table reads its `path` column, and
// checks what each promises: the table's text that the editor writes of what it read is a fish path the table
// takes, what the undo keeps reads back to the same points, a path the table took writes a text that reads back
// as that path, and a row fails as a packaging error exactly when its path is no path. Aborts on a broken promise;
// a crash or a sanitizer report is the other kind of finding.
void runPathTextCase(std::string_view text);

}  // namespace ondavel::test
