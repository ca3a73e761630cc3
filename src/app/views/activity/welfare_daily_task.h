#pragma once

#include <optional>
#include <vector>

#include "app/models/activity/daily_task_info.h"
#include "app/views/activity/activity_page.h"

namespace ondavel {

class Button;
class ImageView;
class ListView;
class ProgressBar;
class Text;

// The daily tasks: the day's first five tasks, each claimed once the server counts it finished, and the chest that
// five claimed tasks open. The page fills itself from the tasks already known (none: an empty list and an unreached
// chest) and follows the server's pushes row by row.
class WelfareDailyTask : public ActivityPage {
public:
    static constexpr const char* UI_FILE = "ui/welfare_daily_task.csb";
    // Rows shown, and the claimed tasks that open the chest.
    static constexpr size_t SHOWN = 5;
    static constexpr int CHEST_TASKS = 5;
    static constexpr float DESC_FONT_SIZE = 16;
    static constexpr float DESC_WIDTH = 120;
    static constexpr float PROGRESS_FONT_SIZE = 18;
    // One turn of the chest's light, anticlockwise.
    static constexpr double LIGHT_TURN = 4;

    explicit WelfareDailyTask(ActivityConfig row);
    void onCreate() override;

    // The tasks of the shown rows, top first.
    const std::vector<DailyTaskInfo>& shown() const { return _shown; }

private:
    void refill();
    void drawRow(size_t index);
    void drawChest();
    void touchChest();
    void goTo(int taskId);

    ListView* _list = nullptr;
    ImageView* _box = nullptr;
    Node* _light = nullptr;
    Node* _tip = nullptr;
    ProgressBar* _bar = nullptr;
    Text* _progress = nullptr;
    std::vector<DailyTaskInfo> _shown;
};

}  // namespace ondavel
