#pragma once

#include <string_view>
#include <vector>

#include "lib/rich_text/label_run.h"

namespace ondavel {

// The rich-text markup: text with tags such as `<font size=20 color=#fffc00>5000</font>` and `<br/>`. It knows no
// tag names; HTMLLabel gives them their meaning.
//
// A tag runs from "<" to the ">" that balances it ("<" and ">" nest). It closes when it begins with "</", closes
// itself when it ends with "/>", and opens otherwise. Its name is its first run of ASCII letters and digits, in lower
// case. Its attributes are the stretches `name=value` with a value of neither blanks nor ">": a value with text
// between two quote characters is that text, else a boolean ("true", "false" in any case), a number, or the raw
// text. Text outside every tag is dropped, so a string that does not begin and end with tags is read as if wrapped
// in `<font>...</font>`.
class LabelParser {
public:
    // The runs of `markup`, in the order of the text: every non-empty stretch of a tag's own text (cut at each child
    // tag) and one run per self-closing tag. Never fails: a closing tag that does not match the innermost open one
    // drops that tag and its text, a stray one is ignored, tags still open at the end are dropped; faults are logged
    // one line each.
    static std::vector<LabelRun> parse(std::string_view markup);
};

}  // namespace ondavel
