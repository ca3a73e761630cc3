#pragma once

#include <string_view>

#include "app/ctrls/ctrl_base.h"
#include "app/models/box/box_model.h"

namespace ondavel {

// The treasure boxes on the server, which charges each opening and pays its cards by the balance pushes.
class BoxCtrl : public Ctrl<BoxModel> {
public:
    static constexpr std::string_view KEY = "box";

    // The box state; a refusal shows its tip.
    virtual void getInfo();
    // Opens box `id`; a refusal (gold short, no openings left) shows its tip and changes no count.
    virtual void open(int id);
};

}  // namespace ondavel
