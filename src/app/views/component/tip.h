#pragma once

#include <string>

#include "app/views/component/tip_params.h"
#include "engine/ui/panel.h"

namespace ondavel {

class HTMLLabel;
class ImageView;

// A floating one-line note on a translucent box, sized to its text; the tip queue moves and fades it.
class Tip : public Panel {
public:
    static constexpr float FONT_SIZE = 22;
    // The navy pill in a gold rim, for notes over the room.
    static constexpr const char* TIP_BG = "common/tip_bg.png";
    static constexpr Rect TIP_CAP_INSETS{24, 20, 64, 12};
    static constexpr uint8_t BG_OPACITY = 180;
    static constexpr float MIN_WIDTH = 300;
    static constexpr float MIN_HEIGHT = 50;
    // Room around the text inside the box.
    static constexpr Size TEXT_PADDING{100, 10};

    explicit Tip(const TipParams& params = {});

    const HTMLLabel& label() const { return *_label; }
    const ImageView& background() const { return *_background; }

private:
    HTMLLabel* _label = nullptr;
    ImageView* _background = nullptr;
};

}  // namespace ondavel
