#pragma once

#include <string_view>

#include "app/ctrls/ctrl_base.h"
#include "app/models/marquee/marquee_model.h"

namespace ondavel {

// The banner's messages from the server: the waiting ones once, then the additions, replacements and deletions it
// pushes, all into the model's queue. Made when the banner first comes up after login, it keeps its queue until the
// registry is reset, over room changes and arena matches.
class MarqueeCtrl : public Ctrl<MarqueeModel> {
public:
    static constexpr std::string_view KEY = "marquee";

    // Listens to the server's four banner pushes on the current session.
    MarqueeCtrl();

    // Asks for the waiting messages; a refusal shows its error tip and leaves the queue to the pushes.
    virtual void getMessage();
};

}  // namespace ondavel
