#pragma once

#include <vector>

#include "app/views/activity/activity_page.h"

namespace ondavel {

class Button;
class ImageView;
class RunningLightBoard;
class Text;

// The sign-in draw: one free draw a day on a ring of eight cells, whose light comes to rest on the cell the server
// drew, and four boxes that the count of signed days opens. The draw button stays offered while today's draw is
// unused, whatever the activity's window says: the server decides. A race goes on while the page is hidden behind
// another tab, and stops without its popup when the centre closes.
class ActivitySignDisk : public ActivityPage {
public:
    static constexpr const char* UI_FILE = "ui/activity_sign_disk.csb";
    static constexpr int CELLS = 8;
    static constexpr int BOXES = 4;
    // A race to cell s lasts BASE_TIME + s / CELLS seconds over CELLS × LAPS + s steps.
    static constexpr double BASE_TIME = 5;
    static constexpr int LAPS = 6;
    // One turn of a box's light, clockwise.
    static constexpr double LIGHT_TURN = 3;

    explicit ActivitySignDisk(ActivityConfig row);
    void onCreate() override;

    const RunningLightBoard& board() const { return *_board; }

private:
    struct Box {
        ImageView* picture = nullptr;
        Node* light = nullptr;
        Node* tip = nullptr;
    };

    void refresh();
    void showStart(bool drawn);
    void touchBox(int index);

    RunningLightBoard* _board = nullptr;
    Button* _start = nullptr;
    Text* _startLabel = nullptr;
    Text* _total = nullptr;
    std::vector<Box> _boxes;
};

}  // namespace ondavel
