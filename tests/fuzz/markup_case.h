#pragma once

#include <string_view>

namespace ondavel::test {

// Registers the frames the markup cases may name ("a.png", "b_001.png" to "b_003.png"). Needs an engine.
void prepareMarkupFrames();

// Parses `markup` and lays it out in a one-line and a row label, then checks that the same text escaped shows as it
// stands. Aborts on a broken promise; a crash or a sanitizer report is the other kind of finding.
void runMarkupCase(std::string_view markup);

}  // namespace ondavel::test
