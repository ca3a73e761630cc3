#pragma once

#include <optional>
#include <string_view>

#include "app/models/marquee/marquee_item.h"
#include "app/views/view_base.h"
#include "engine/core/types.h"

namespace ondavel {

class ClippingNode;
class DrawNode;
class HTMLLabel;
class MarqueeModel;
class NineSlice;
class Sprite;

// The announcement banner, a quarter of the screen above its centre. Once a second, while no text scrolls, it asks
// the queue for the message due and scrolls its text once from right to left through a clipped strip; at the end of
// each text it asks again at once. With nothing due it fades away. It takes no touches and dims nothing.
class MarqueeView : public ViewBase {
public:
    static constexpr double TICK_SECONDS = 1;
    static constexpr double FADE_SECONDS = 0.1;
    static constexpr double IDLE_DELAY_SECONDS = 0.1;
    static constexpr float FONT_SIZE = 22;
    // In the UI image folder.
    static constexpr std::string_view NORMAL_FRAME = "marquee/notice.png";
    static constexpr std::string_view SPECIAL_FRAME = "marquee/s_notice_2.png";
    static constexpr Rect NORMAL_INSETS{45, 5, 5, 30};
    static constexpr Size NORMAL_SIZE{600, 40};
    // The strips the text runs through, from the banner's centre; a text starts this far in from their left edge.
    static constexpr Size NORMAL_CLIP{540, 40};
    static constexpr float NORMAL_CLIP_LEFT = -250;
    static constexpr Size SPECIAL_CLIP{560, 40};
    static constexpr float TEXT_START = 540;
    // Design units a second.
    static constexpr float NORMAL_SPEED = 150;
    static constexpr float SPECIAL_SPEED = 100;

    MarqueeView();
    ~MarqueeView() override;

    // Starts the one-second cycle and asks the server for the waiting messages.
    void onCreate() override;

    // Whether a text is scrolling.
    bool isPlaying() const { return _playing; }
    // Scrolls `item` at once in place of whatever scrolls; the cycle goes on from the end of its text.
    void showText(const MarqueeItem& item);
    // The text scrolling now; none while idle.
    HTMLLabel* text() const { return _text.get(); }

protected:
    // Stops the cycle: a closed banner counts nothing down.
    void onExit() override;

private:
    MarqueeModel& model() const;
    void onTick();
    void onTextEnd();
    void goIdle();

    Node* _banner = nullptr;
    NineSlice* _normalFrame = nullptr;
    Sprite* _specialFrame = nullptr;
    ClippingNode* _clip = nullptr;
    DrawNode* _clipShape = nullptr;
    Ref<HTMLLabel> _text;
    bool _playing = false;
    // Owns the one-second timer.
    Lifetime _cycle;
};

}  // namespace ondavel
