#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/editor/path_text.h"
#include "app/views/view_base.h"
#include "engine/core/signal.h"
#include "engine/platform/input.h"

namespace ondavel {

class Button;
class DrawNode;
class EditBox;
class FishObject;
class Node;

// The fish-path editor, the root view of `ondavel-editor`: on a workbench over the whole screen the developer adds,
// drags and deletes the points of a chain of quadratic segments with the mouse and the modifier keys, sets each
// segment's time, previews a fish swimming the chain, and copies the chain off the data box as a `fish_path` path.
// It writes no file and sends nothing.
//
// The mode is chosen by exactly the set of keys held: Shift adds a point where a touch ends, Alt deletes the point
// under it (after a confirmation), Ctrl drags a point, Ctrl+Alt drags them all, Ctrl+Shift picks a control point
// for the time box. Any key held disables the boxes and the Draw and Set-time buttons; releasing Z while Ctrl is
// still held undoes the last edit. Every edit first records the chain's text; the newest 100 are kept.
class Editor : public ViewBase {
public:
    static constexpr float POINT_RADIUS = 8;
    static constexpr double DATA_TO_VIEW = 0.8;
    static constexpr double VIEW_TO_DATA = 1.25;
    // The viewport box, as shares of the display.
    static constexpr double BOX_FROM = 0.1;
    static constexpr double BOX_TO = 0.9;
    static constexpr size_t UNDO_LIMIT = 100;
    static constexpr int PREVIEW_FISH_TYPE = 1;
    static constexpr int KEY_PRIORITY = -1;
    static constexpr size_t DATA_MAX_LENGTH = 500;
    static constexpr size_t TIME_MAX_LENGTH = 5;

    // The texts of the screen and its message boxes.
    static constexpr std::string_view DRAW_TITLE = "绘制";
    static constexpr std::string_view SET_TIME_TITLE = "修改时间";
    static constexpr std::string_view PREVIEW_TITLE = "模拟移动";
    static constexpr std::string_view STOP_TITLE = "停止移动";
    static constexpr std::string_view DELETE_QUESTION = "确定删除删除点";
    static constexpr std::string_view BAD_TIME = "时间格式错误,";
    static constexpr std::string_view NO_CONTROL_POINT = "请选择控制点";

    enum class Mode { none, add, remove, move, moveAll, editTime };

    Editor();
    ~Editor() override;

    // The mode the held keys choose now.
    Mode mode() const;
    // The points in board units (y down), in chain order.
    std::vector<PathTextPoint> points() const;
    // The viewport box's lower-left corner on the screen.
    Vec2 boxOrigin() const;
    // Board to screen and back.
    Vec2 toView(double x, double y) const;
    PathTextPoint toData(double viewX, double viewY) const;
    // The curve drawings, one a complete segment.
    size_t curveCount() const { return _curves.size(); }
    size_t undoDepth() const { return _undo.size(); }
    // The preview's fish while one runs.
    FishObject* previewFish() const;

    EditBox& dataBox() const { return *_dataBox; }
    EditBox& timeBox() const { return *_timeBox; }
    Button& drawButton() const { return *_drawButton; }
    Button& setTimeButton() const { return *_setTimeButton; }
    Button& previewButton() const { return *_previewButton; }

protected:
    void onEnter() override;
    void onExit() override;
    void update(double dt) override;

private:
    struct Point {
        // Stays with the point while others come and go, so that a box answered later finds it.
        int id = 0;
        // On the screen, y up.
        double x = 0;
        double y = 0;
        std::optional<double> time;
        Ref<DrawNode> marker;
    };

    void buildScreen();
    Button& addButton(std::string_view title, Vec2 at, void (Editor::*action)());
    bool onKey(const KeyEvent& event);
    void setControlsEnabled(bool on);

    bool touchBegan(const TouchEvent& event);
    void touchMoved(const TouchEvent& event);
    void touchEnded(const TouchEvent& event);
    // The newest point whose centre lies less than the radius from `at`.
    std::optional<size_t> pointAt(Vec2 at) const;
    std::optional<size_t> indexOf(int id) const;
    static bool isControl(size_t index) { return index % 2 == 1; }

    void addPoint(double x, double y, std::optional<double> time);
    void confirmRemove(int id);
    void removePoint(int id);
    void clearPoints();
    // The markers' colours follow the roles, the curves are drawn again and, unless `keepText`, the text rewritten.
    void renew(bool keepText = false);
    void redrawCurves();
    void paintMarker(const Point& point, size_t index);

    void recordUndo();
    void undo();
    // Replaces the points with those of `text`; false, changing nothing, when it does not read.
    bool readText(std::string_view text);

    void onDraw();
    void onSetTime();
    void onPreview();
    void stopPreview();

    std::vector<Point> _points;
    int _lastPointId = 0;
    std::vector<Ref<DrawNode>> _curves;
    std::deque<std::string> _undo;
    std::set<Key> _held;
    std::optional<int> _selected;
    std::optional<int> _timeEditPoint;
    Vec2 _lastTouch{0, 0};
    // Whether the drag under way has recorded its undo text yet.
    bool _dragRecorded = false;
    Ref<FishObject> _fish;
    // Whether the preview's fish has been brought to the view's scale yet.
    bool _fishScaled = false;
    Node* _workbench = nullptr;
    EditBox* _dataBox = nullptr;
    EditBox* _timeBox = nullptr;
    Button* _drawButton = nullptr;
    Button* _setTimeButton = nullptr;
    Button* _previewButton = nullptr;
    ListenerId _keyListener = 0;
};

}  // namespace ondavel
