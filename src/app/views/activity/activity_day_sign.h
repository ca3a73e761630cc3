#pragma once

#include <vector>

#include "app/views/activity/activity_page.h"

namespace ondavel {

class Button;
class ImageView;
class ProgressBar;

// The weekly sign-in: the week's seven days, Monday first, each signed today or made up after a confirmation, and
// three boxes that the week's signed days open, each standing over its day on the week's bar. Every slot and box is
// drawn from its state alone, so a new week's answer leaves nothing of the last.
class ActivityDaySign : public ActivityPage {
public:
    static constexpr const char* UI_FILE = "ui/day_sign_view.csb";
    static constexpr int DAYS = 7;
    // The bar's length, along which the boxes stand.
    static constexpr float BAR_WIDTH = 470;
    static constexpr float BOX_Y = 15;
    // One turn of a box's light, anticlockwise.
    static constexpr double LIGHT_TURN = 4;
    static constexpr Size MEND_ALERT_SIZE{300, 200};
    // The make-up confirmation's box.
    static constexpr const char* MEND_ALERT = "ACTIVITY_DAY_SIGN_MEND";
    // Where the glow behind the last box stands, from the box's lower left.
    static constexpr Vec2 BUBBLE_AT{40, 80};

    explicit ActivityDaySign(ActivityConfig row);
    void onCreate() override;

private:
    struct Slot {
        Node* select = nullptr;
        Node* mask = nullptr;
        Node* signedMark = nullptr;
        Button* sign = nullptr;
        Button* mend = nullptr;
    };
    struct Box {
        ImageView* picture = nullptr;
        Node* light = nullptr;
        Node* tip = nullptr;
        int state = 0;
    };

    void buildDays();
    void buildBoxes();
    void refresh();
    void touchBox(size_t index);

    std::vector<Slot> _slots;
    std::vector<Box> _boxes;
    ProgressBar* _bar = nullptr;
};

}  // namespace ondavel
