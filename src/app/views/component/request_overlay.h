#pragma once

#include "engine/ui/panel.h"
#include "lib/session/request_view.h"

namespace ondavel {

class ImageView;

// The request spinner: a full-screen panel that blocks every touch beneath it while shown, with a spinning image
// at the screen's centre. One instance serves both the view manager's counted showRequest/hideRequest and the
// session's uncounted show and hide; whichever hides it, it is hidden.
class RequestOverlay : public Panel, public RequestView {
public:
    static constexpr const char* REQUEST_BG = "common/request_bg.png";
    static constexpr const char* REQUEST_ANI = "common/request_ani.png";
    // Degrees a second.
    static constexpr float SPIN_SPEED = 360;

    RequestOverlay();

    // Starts the spin and shows the overlay; already shown, nothing.
    void show() override;
    // Stops the spin and hides the overlay; already hidden, nothing.
    void hide() override;
    const Lifetime& lifetime() const override { return Node::lifetime(); }
    // Made at the first show.
    const ImageView& spinner() const { return *_spinner; }

private:
    ImageView* _spinner = nullptr;
};

}  // namespace ondavel
