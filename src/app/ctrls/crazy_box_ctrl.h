#pragma once

#include <string_view>

#include "app/ctrls/ctrl_base.h"
#include "app/models/crazy_box/crazy_box_model.h"

namespace ondavel {

// The crazy box on the server.
class CrazyBoxCtrl : public Ctrl<CrazyBoxModel> {
public:
    static constexpr std::string_view KEY = "crazy_box";

    // The current cycle: at login and after every recharge, which may earn chances. A refusal stays silent.
    void getInfo();
    // Opens the box at board position `pos` (1 to 12), behind the request overlay; the server decides what lies in
    // it, or refuses with a tip.
    void openBox(int pos);
};

}  // namespace ondavel
