#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/views/view_base.h"

namespace ondavel {

class CatchFishIcon;
class MainIcon;
class Panel;

// The pop-up menu of the icon bar: three rows of icons (groups 1 to 3) over a full-screen panel that closes it.
// Opening slides the rows in one after another; while they move, the menu neither opens nor closes again.
class MenuView : public ViewBase {
public:
    static constexpr int ROWS = 3;
    static constexpr std::string_view LAYOUT = "ui/menu_view.csb";
    // Where a row stands open and hidden, in the layout's coordinates.
    static constexpr float ROW_OPEN_X = 170;
    static constexpr float ROW_HIDDEN_X = 1000;
    static constexpr float ICON_START_X = 150;
    static constexpr float ICON_SPACING = 105;
    static constexpr double ROW_DELAY = 0.1;
    static constexpr double ROW_SLIDE = 0.1;
    static constexpr double ROW_FADE = 0.3;

    using Rows = std::array<std::vector<std::unique_ptr<MainIcon>>, ROWS>;
    // Takes the icons of each row; the menu starts hidden. `bar` gives the icons their bubbles.
    MenuView(Rows rows, CatchFishIcon& bar);
    ~MenuView() override;

    // Listens for the room's menu closing until the menu leaves the stage.
    void onCreate() override;

    // Places each row's visible icons, by id, from the left.
    void updateIcons();
    // Some visible icon of the rows shows its red point.
    bool checkRedPoint() const;
    // Ignored while the rows move; the menu counts as shown at once.
    void showMenu();
    // Ignored while the rows move.
    void hideMenu();
    bool isShow() const { return _shown; }
    bool isMoving() const { return _moving; }
    const std::vector<MainIcon*>& icons(int row) const { return _icons.at(row); }

private:
    void onRowFaded(int row, bool last);

    CatchFishIcon& _bar;
    std::array<Panel*, ROWS> _rows{};
    std::array<std::vector<MainIcon*>, ROWS> _icons;
    std::array<bool, ROWS> _rowShown{};
    bool _moving = false;
    bool _shown = false;
};

}  // namespace ondavel
