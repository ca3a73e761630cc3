#pragma once

#include <string>

namespace ondavel {

// What `WidgetFactory::newEditBox` gives a box whose caller names no background, for the rest of the run (a patch
// of the update changes it).
struct EditBoxDefaults {
    // A frame or image file; empty: none.
    std::string background;
};

}  // namespace ondavel
