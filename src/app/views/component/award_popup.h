#pragma once

#include <functional>

#include "app/views/view_base.h"

namespace ondavel {

class ImageView;
class Panel;

// The shared celebration of the award popups: the dimmed mask, a rotating light that grows in, the content panel
// that pops in, a title banner that drops from above the screen, and a full-screen panel that closes the popup at a
// touch once the banner has landed. Left alone, the popup closes after 3 s. The callback runs once, when the popup
// closes, however it is closed.
class AwardPopup : public ViewBase {
public:
    static constexpr const char* TITLE_IMAGE = "common/res_title.png";
    static constexpr const char* LIGHT_IMAGE = "common/res_light.png";
    // The banner's words, in the titles' gold on a dark red outline.
    static constexpr const char* TITLE_TEXT_KEY = "AWARD_TITLE";
    static constexpr float TITLE_FONT_SIZE = 36;
    static constexpr Color4 TITLE_COLOR{255, 243, 176, 255};
    static constexpr Color4 TITLE_OUTLINE{110, 20, 16, 255};
    static constexpr float TITLE_OUTLINE_WIDTH = 3;
    // Where the words sit on the banner, above its middle where the ribbon arches.
    static constexpr float TITLE_TEXT_RISE = 6;
    static constexpr Size DEFAULT_SIZE{400, 400};
    static constexpr double CLOSE_AFTER = 3;
    static constexpr double LIGHT_TURN_TIME = 3;
    static constexpr double GROW_TIME = 0.4;
    static constexpr double CONTENT_DELAY = 0.1;
    static constexpr double TITLE_DELAY = 0.2;
    static constexpr double TITLE_DROP_TIME = 0.4;
    // Where the banner starts, above the screen's top edge.
    static constexpr float TITLE_START_ABOVE = 100;

    // `titleY` is where the banner lands; `lightScale` how far the light grows.
    AwardPopup(float titleY, float lightScale, std::function<void()> callback);
    ~AwardPopup() override;

    void onClose() override;
    // True once the banner has landed and a touch closes the popup.
    bool closesOnTouch() const;
    Node& getContent() const { return *_content; }

private:
    std::function<void()> _callback;
    Panel* _touchPanel = nullptr;
    Node* _content = nullptr;
};

}  // namespace ondavel
