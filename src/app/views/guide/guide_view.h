#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/views/guide/guide_view_name.h"
#include "app/views/view_base.h"
#include "config/guide_config.h"
#include "engine/core/lifetime.h"
#include "engine/platform/input.h"

namespace ondavel {

class ClippingNode;
class HTMLLabel;
class Panel;
class Sprite;
class Widget;

// The newbie guide's overlay on the guide layer: it runs a chain of `guide_config` steps. Each step waits for its
// window and widget to show, then dims the whole screen except that widget, points at it with a bobbing hand and a
// pulsing ring, shows the step's tip, and lets only that widget be touched: the touch does the widget's own action
// and moves on to the next step. A chain ends after its last step, and also when a step's widget has not shown for
// GIVE_UP_SECONDS or leaves the screen, so the guide never keeps the player from the game. Its origin is the screen's
// centre.
class GuideView : public ViewBase {
public:
    // Its node's name, by which scripts and tools know it.
    static constexpr std::string_view NAME = GUIDE_VIEW.name;
    static constexpr double POLL_SECONDS = 0.1;
    static constexpr double GIVE_UP_SECONDS = 10;
    static constexpr uint8_t DIM_OPACITY = 100;
    static constexpr float ALPHA_THRESHOLD = 0.3F;
    static constexpr std::string_view BOX_FRAME = "guide/tip_box.png";
    static constexpr std::string_view GUIDER_FRAME = "guide/guider.png";
    static constexpr std::string_view ARROW_FRAME = "guide/arrow.png";
    static constexpr std::string_view SIGN_FRAME = "guide/guide_sign.png";
    // The tip's smallest plaque; a longer text widens and heightens it, centred where it stands.
    static constexpr Size BOX_SIZE{350, 150};
    // The guide's figure stands this far out from the plaque's right rim: his fin over the rim, clear of the text.
    static constexpr Vec2 GUIDER_POS{36, 20};
    static constexpr float TEXT_FONT_SIZE = 20;
    static constexpr float TEXT_WIDTH = 300;
    // The least room between the text and the plaque's outer edge on every side, its rim (7) included.
    static constexpr float TEXT_MARGIN = 26;
    static constexpr float ARROW_BOB = 70;
    static constexpr double ARROW_BOB_SECONDS = 0.5;
    // The own seat's widgets, found through the heads-up layer's own seat rather than by name.
    static constexpr std::string_view CARD_PANEL = "pnlCard";
    static constexpr std::string_view PLUS_BUTTON = "btnAdd";
    static constexpr std::string_view MINUS_BUTTON = "btnReduce";

    explicit GuideView(int stepId);
    explicit GuideView(const GuideViewParams& params) : GuideView(params.stepId) {}
    ~GuideView() override;

    // Runs the chain from step `id`.
    void trigger(int id);
    // Hides the tip, the ring and the hand and empties the cut-out.
    void reset();
    // Puts `content` in the tip, its plaque fitted round it.
    void setTip(const std::string& content);

    // What shows, for tests and tools.
    const GuideConfig* step() const { return _row ? &*_row : nullptr; }
    // The widget the step points at, once it has shown.
    Node* target() const { return _target.get(); }
    Node& tipBox() const { return *_tipBox; }
    Node& tipFrame() const { return *_tipFrame; }
    HTMLLabel& tipText() const { return *_text; }
    Sprite& arrow() const { return *_arrow; }
    Sprite& sign() const { return *_sign; }
    ClippingNode& clip() const { return *_clip; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    enum class Phase { looking, shown, waiting };

    void startStep();
    void next();
    // Clears the running flag and removes the overlay.
    void finish(std::string_view why);
    void poll();
    // The step's widget in its open window, with the mirror factor of its offsets; none while it does not show.
    Node* findTarget(float& mirror) const;
    void showStep(Node& target, Node& highlight, float mirror);
    void onTouch(const TouchEvent& event);
    bool touchesTarget(Vec2 world) const;
    // The target's own ear, while it hears touches.
    Widget* relayTarget() const;

    int _firstId;
    bool _started = false;
    std::optional<GuideConfig> _row;
    Ref<Node> _target;
    Phase _phase = Phase::looking;
    double _waited = 0;
    std::optional<int> _touchId;
    ClippingNode* _clip = nullptr;
    Panel* _dim = nullptr;
    Node* _tipBox = nullptr;
    Node* _tipFrame = nullptr;
    Sprite* _guider = nullptr;
    HTMLLabel* _text = nullptr;
    Sprite* _arrow = nullptr;
    Sprite* _sign = nullptr;
    // Owns the poll and the model listener.
    Lifetime _polling;
    Lifetime _listening;
};

}  // namespace ondavel
