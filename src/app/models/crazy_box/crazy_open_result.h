#pragma once

namespace ondavel {

// A box the server opened: the crazy_config id it placed there, at board position `pos` (1 to 12).
struct CrazyOpenResult {
    int id = 0;
    int pos = 0;
};

}  // namespace ondavel
