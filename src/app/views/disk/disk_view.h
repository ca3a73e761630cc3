#pragma once

#include "app/views/disk/disk_view_name.h"
#include "app/views/view_base.h"

namespace ondavel {

class Button;

// The login wheel, opened with the roll the server drew and with the role's balance pushes held. The player spins it
// by its pointer, which stops on the won segment; then the pushes are let go, the wheel folds away, the prize shows
// and the first-entry chain goes on. It has no other way out; however it goes, it lets the held pushes go.
class DiskView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/disk_view.csb";
    static constexpr int TURNS = 10;
    static constexpr double TIME_UNIT = 0.4;
    static constexpr float AWARD_RADIUS = 110;
    static constexpr double LIGHT_BLINK = 0.5;
    static constexpr double FOLD_DELAY = 1;
    static constexpr double FOLD_TIME = 0.5;

    explicit DiskView(DiskViewParams params);
    void onCreate() override;

    int rollIndex() const { return _params.rollIndex; }
    bool spinning() const { return _spinning; }

protected:
    void onExit() override;

private:
    void spin();
    void spinEnded();
    void finish();
    void releasePushes();

    DiskViewParams _params;
    Node* _disk = nullptr;
    Button* _pointer = nullptr;
    bool _spinning = false;
    bool _spun = false;
    bool _held = true;
};

}  // namespace ondavel
