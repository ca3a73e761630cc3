#pragma once

#include <memory>

namespace ondavel {

class Node;
struct ActivityConfig;

// The pages that the activity centre hosts, by the `viewName` of their `activity_config` row. A page takes its row
// and is laid out from its lower left at its own size.
class ActivityPages {
public:
    // The page of `row`, or null, with one info line, when this client has no page of that name.
    static std::unique_ptr<Node> make(const ActivityConfig& row);
};

}  // namespace ondavel
