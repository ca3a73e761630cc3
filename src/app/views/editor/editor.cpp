/*
 * Lets the user draw fish paths as chains of points joined by quadratic curves, with the same
 * chain kept as text in a box. _points is the working copy: touches change it according to the
 * keys held, and renew then repaints markers and curves and rewrites the text. onDraw and undo go
 * the other way, from text to points through readText. An edit calls recordUndo before it changes
 * anything, as the undo list holds earlier states. Points are kept in view coordinates and turned
 * into data coordinates for the text, while the preview builds its path straight from the text.
 */
#include "app/views/editor/editor.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "app/app.h"
#include "app/views/catch_fish/fish_object.h"
#include "app/views/component/animation_mgr.h"
#include "app/views/component/widget_factory.h"
#include "app/views/view_mgr.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/draw_node.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/key_dispatcher.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_dispatcher.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {
namespace {

// What the editor loads when it is built: the controls' atlas and the fish the preview draws.
constexpr std::string_view kAtlases[] = {"ui/common/common.plist", "anim/fish1.plist", "anim/fish2.plist",
                                         "anim/fish3.plist"};
constexpr const char* kBoxFrame = "common/box_2_bg.png";
constexpr const char* kButtonFrame = "common/btn_1_normal.png";
constexpr const char* kButtonPressedFrame = "common/btn_2_normal.png";

// Back to front; everything lies behind the view manager's layers, so that message boxes come on top.
constexpr int kBackgroundZ = -100;
constexpr int kBenchTintZ = -95;
constexpr int kBoardZ = -90;
constexpr int kControlsZ = -50;
constexpr int kOutlineZ = -45;
constexpr int kCurveZ = -30;
constexpr int kMarkerZ = -20;
constexpr int kFishZ = -10;
constexpr int kWorkbenchZ = -5;

// The screen's places (design units, y up).
constexpr Vec2 kHelpAt{512, 560};
constexpr float kHelpFontSize = 20;
constexpr Vec2 kDataBoxAt{450, 30};
constexpr Size kDataBoxSize{700, 40};
constexpr Vec2 kDrawAt{860, 30};
constexpr Vec2 kTimeBoxAt{980, 400};
constexpr Size kTimeBoxSize{50, 40};
constexpr Vec2 kSetTimeAt{980, 350};
constexpr Vec2 kPreviewAt{980, 310};
constexpr float kButtonFontSize = 30;
constexpr float kButtonScale = 0.7F;
constexpr float kBoxFontSize = 20;

constexpr int kMarkerSegments = 50;
constexpr int kCurveSegments = 200;
constexpr float kCurveWidth = 2.5F;
constexpr float kArmWidth = 2;
constexpr float kOutlineWidth = 2;
// Grid lines across the board every this many board units.
constexpr double kGridStep = 64;

constexpr Color4 kWorkbenchColor{127, 127, 127, 127};
constexpr Color4 kBackgroundBottom{0, 4, 14};
constexpr Color4 kBackgroundTop{6, 18, 44};
constexpr Color4 kBoardBottom{8, 58, 112};
constexpr Color4 kBoardTop{38, 136, 196};
constexpr Color4 kGridColor{170, 235, 255, 46};
constexpr Color4 kGlowColor{120, 220, 255, 70};
constexpr Color4 kOutlineColor{255, 40, 40};
constexpr Color4 kArmColor{120, 200, 255};
constexpr Color4 kCurveColor{255, 255, 255};
constexpr Color4 kPointColor{40, 220, 90};
constexpr Color4 kControlColor{255, 176, 40};
constexpr Color4 kMarkerRim{255, 255, 255, 220};
constexpr Color4 kBlack{0, 0, 0};

constexpr const char* kHelpText =
    "<font color=#ffffff>操作说明:</font>"
    "<font color=#ff3030>  添加点:</font><font color=#30ff60>Shift</font>"
    "<font color=#ff3030>  删除点:</font><font color=#30ff60>Alt</font>"
    "<font color=#ff3030>  移动点:</font><font color=#30ff60>Ctrl</font>"
    "<font color=#ff3030>  整体移动:</font><font color=#30ff60>Ctrl+Alt</font>"
    "<font color=#ff3030>  编辑时间:</font><font color=#30ff60>Ctrl+Shift</font>";

// Used for points placed or dragged by touch, so that they sit on whole view units; points read
// from text are not rounded.
double roundPixel(double v) {
    return std::round(v);
}

// The whole of `text`, blanks around it allowed, as a finite number.
std::optional<double> numberIn(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // from_chars takes a minus sign but no plus, so a leading plus is dropped by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    // The fixed format knows no exponent: for "1e3" it stops at the e, and the check below refuses
    // the text because something is left over.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // The parse must use up the whole text, so "2s" is refused, and "inf" or "nan", which
    // from_chars accepts, fails the last test.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

Editor::Editor() {
    setName("EDITOR");
    // The atlases come before buildScreen, whose boxes and buttons use their frames. One that
    // fails to load leaves a warning and the editor goes on.
    for (std::string_view atlas : kAtlases)
        if (!engine().frames().addAtlas(atlas)) logWarning("the editor could not load the atlas {}", atlas);
    buildScreen();
}

Editor::~Editor() = default;

// --- The screen

void Editor::buildScreen() {
    const Size display = displaySize();
    auto& background = add<ColorLayer>(Color4{255, 255, 255}, display);
    background.setGradient(kBackgroundBottom, kBackgroundTop);
    background.setZOrder(kBackgroundZ);
    // The workbench's translucent grey, over which the board is lit.
    add<ColorLayer>(kWorkbenchColor, display).setZOrder(kBenchTintZ);

    // The board as the room shows it: the lit sea inside the viewport box, with a grid of board units.
    const Vec2 origin = boxOrigin();
    // Data y runs down and view y runs up, so data (1024, 0) is the top right corner of the box,
    // and boxOrigin is its bottom left.
    const Vec2 corner = toView(1024, 0);
    const Rect box{origin.x, origin.y, corner.x - origin.x, corner.y - origin.y};
    auto& board = add<ColorLayer>(Color4{255, 255, 255}, Size{box.width, box.height});
    board.setGradient(kBoardBottom, kBoardTop);
    board.setPosition(box.x, box.y);
    board.setZOrder(kBoardZ);
    auto& grid = add<DrawNode>();
    grid.setZOrder(kBoardZ + 1);
    // The board's edges get no grid line: x runs from 64 to 960, which makes 15 lines, and y from
    // 64 to 512, which makes 8.
    for (double x = kGridStep; x < 1024; x += kGridStep) grid.drawLine(toView(x, 0), toView(x, 576), 1, kGridColor);
    for (double y = kGridStep; y < 576; y += kGridStep) grid.drawLine(toView(0, y), toView(1024, y), 1, kGridColor);
    for (float grow : {6.0F, 3.0F})
        grid.drawRect({box.x - grow, box.y - grow, box.width + 2 * grow, box.height + 2 * grow}, 3, kGlowColor);
    const std::pair<Vec2, std::string> corners[] = {{toView(0, 0), "0,0"}, {toView(1024, 576), "1024,576"}};
    for (const auto& [at, caption] : corners) {
        auto label = WidgetFactory::label({.text = caption, .fontSize = 14, .widget = {.touch = false}});
        label->setAnchor({0, 0});
        label->setPosition(at.x + 4, at.y == origin.y ? at.y + 4 : at.y - 20);
        label->setOpacity(200);
        add(std::move(label), kBoardZ + 2);
    }

    auto help = make<HTMLLabel>(HTMLLabelParams{.fontSize = kHelpFontSize, .text = std::string(kHelpText)});
    help->setAnchor({0.5F, 0.5F});
    help->setPosition(kHelpAt);
    add(std::move(help), kControlsZ);

    auto data = WidgetFactory::newEditBox(
        {.size = kDataBoxSize, .background = kBoxFrame, .fontSize = kBoxFontSize, .maxLength = DATA_MAX_LENGTH});
    data->setName("dataBox");
    data->setAnchor({0.5F, 0.5F});
    data->setPosition(kDataBoxAt);
    // The tree owns the control and the editor keeps a plain pointer to it, so the box must stay
    // in the tree as long as the editor uses it.
    _dataBox = &add(std::move(data), kControlsZ);
    auto time = WidgetFactory::newEditBox(
        {.size = kTimeBoxSize, .background = kBoxFrame, .fontSize = kBoxFontSize, .maxLength = TIME_MAX_LENGTH});
    time->setName("timeBox");
    time->setAnchor({0.5F, 0.5F});
    time->setPosition(kTimeBoxAt);
    _timeBox = &add(std::move(time), kControlsZ);
    _drawButton = &addButton(DRAW_TITLE, kDrawAt, &Editor::onDraw);
    _drawButton->setName("btnDraw");
    _setTimeButton = &addButton(SET_TIME_TITLE, kSetTimeAt, &Editor::onSetTime);
    _setTimeButton->setName("btnSetTime");
    _previewButton = &addButton(PREVIEW_TITLE, kPreviewAt, &Editor::onPreview);
    _previewButton->setName("btnPreview");

    // The viewport box's outline, over the controls.
    auto& outline = add<DrawNode>();
    outline.setZOrder(kOutlineZ);
    outline.drawRect(box, kOutlineWidth, kOutlineColor);
    // The workbench hears every touch before everything else on the screen and passes it on, so that the controls
    // under it stay usable.
    auto& workbench = add<Node>();
    workbench.setName("workbench");
    // It covers the whole display and not just the board. No later step limits a touch to the
    // board, so a point may lie outside it, with data coordinates below 0 or past 1024 and 576.
    workbench.setSize(display);
    workbench.setZOrder(kWorkbenchZ);
    _workbench = &workbench;
}

Button& Editor::addButton(std::string_view title, Vec2 at, void (Editor::*action)()) {
    auto button = make<Button>(kButtonFrame, kButtonPressedFrame);
    button->setTitleText(std::string(title));
    button->setTitleFontSize(kButtonFontSize);
    button->setTitleColor(kBlack);
    button->setScale(kButtonScale);
    button->setAnchor({0.5F, 0.5F});
    button->setPosition(at);
    // The handler keeps a copy of the member pointer and calls it on this editor, so one helper
    // serves the three buttons.
    button->onClick([this, action] { (this->*action)(); });
    return add(std::move(button), kControlsZ);
}

void Editor::onEnter() {
    ViewBase::onEnter();
    // The handle is kept so that onExit can take the listener away again.
    _keyListener =
        engine().keys().listen(lifetime(), [this](const KeyEvent& event) { return onKey(event); }, KEY_PRIORITY);
    TouchHandlers handlers;
    handlers.began = [this](const TouchEvent& touch) { return touchBegan(touch); };
    handlers.moved = [this](const TouchEvent& touch) { touchMoved(touch); };
    handlers.ended = [this](const TouchEvent& touch) { touchEnded(touch); };
    engine().touches().listen(*_workbench, std::move(handlers), Claim::share);
    // Only the preview needs the frame updates: they move the fish and end its run.
    scheduleUpdate();
}

void Editor::onExit() {
    engine().keys().remove(_keyListener);
    ViewBase::onExit();
}

void Editor::update(double dt) {
    animationMgr().update(dt);
    // Null while no preview runs, and then only the animations go on.
    if (FishObject* fish = _fish.get()) {
        fish->update(dt);
        // Its first motion starts the swim animation, which sizes the fish by its row: the view's scale goes on top.
        if (!_fishScaled && fish->isBorned()) {
            // Done once per fish. Repeated in each frame, the factor would pile up: 0.8, then
            // 0.64, and so on.
            fish->setScale(fish->scaleX() * static_cast<float>(DATA_TO_VIEW));
            _fishScaled = true;
        }
        // This comes last because stopPreview takes the fish off the screen, and `fish` must not
        // be used afterwards.
        if (fish->isMovedOut()) stopPreview();
    }
}

// --- Coordinates

Vec2 Editor::boxOrigin() const {
    const Size display = displaySize();
    return {static_cast<float>(display.width * BOX_FROM), static_cast<float>(display.height * BOX_FROM)};
}

// Scales a data point, adds the box's margin and turns y over. Data (0, 0) lands on the top left
// corner of the box.
Vec2 Editor::toView(double x, double y) const {
    const Size display = displaySize();
    const double sx = display.width * BOX_FROM;
    const double sy = display.height * BOX_FROM;
    return {static_cast<float>(x * DATA_TO_VIEW + sx), static_cast<float>(display.height - (y * DATA_TO_VIEW + sy))};
}

// Undoes toView. For y this holds only while VIEW_TO_DATA is 1 / DATA_TO_VIEW and DATA_TO_VIEW is
// 1 - 2 * BOX_FROM: a scale of 0.8, for example, needs margins of 0.1. Change one of the constants
// and the others must follow, or a chain will shift each time it goes through the text. The time
// stays empty for points() to fill.
PathTextPoint Editor::toData(double viewX, double viewY) const {
    const Size display = displaySize();
    const double sx = display.width * BOX_FROM;
    const double sy = display.height * BOX_FROM;
    return {.x = (viewX - sx) * VIEW_TO_DATA, .y = display.height - (viewY - sy) * VIEW_TO_DATA, .time = {}};
}

// The chain's order is kept, since a point's place in it decides whether it is a control or an
// end.
std::vector<PathTextPoint> Editor::points() const {
    std::vector<PathTextPoint> out;
    out.reserve(_points.size());
    for (const Point& p : _points) {
        PathTextPoint data = toData(p.x, p.y);
        data.time = p.time;
        out.push_back(data);
    }
    return out;
}

// --- Keys

Editor::Mode Editor::mode() const {
    // The held keys must match the set exactly. Ctrl with Z, or Ctrl with Shift and Alt, is no
    // mode, and a touch then changes no point.
    const auto held = [&](std::initializer_list<Key> keys) { return _held == std::set<Key>(keys); };
    if (held({Key::shift})) return Mode::add;
    if (held({Key::alt})) return Mode::remove;
    if (held({Key::ctrl})) return Mode::move;
    if (held({Key::ctrl, Key::alt})) return Mode::moveAll;
    if (held({Key::ctrl, Key::shift})) return Mode::editTime;
    return Mode::none;
}

bool Editor::onKey(const KeyEvent& event) {
    if (event.pressed) {
        // A set, so a repeated press of a key that is already down changes nothing and one release
        // clears it.
        _held.insert(event.key);
        // The workbench passes its touches on, so without this a touch meant for a point could
        // also work a box or button beneath it. Any key does it, not only those that make a mode.
        setControlsEnabled(false);
        return false;
    }
    // A release whose press was not heard here is ignored.
    if (_held.erase(event.key) == 0) return false;
    // Undo comes with the release of Z while Ctrl is still down. If Ctrl goes up first, the
    // release of Z empties the set and only turns the controls on.
    if (_held.empty()) {
        setControlsEnabled(true);
    } else if (event.key == Key::z && _held.contains(Key::ctrl)) {
        undo();
    }
    return false;
}

void Editor::setControlsEnabled(bool on) {
    _dataBox->setEnabled(on);
    _drawButton->setEnabled(on);
    _timeBox->setEnabled(on);
    _setTimeButton->setEnabled(on);
}

// --- Touches on the workbench

std::optional<size_t> Editor::pointAt(Vec2 at) const {
    // Searched from the end, so that of overlapping points the latest in the chain is taken. The
    // counter stays one above the index, because an unsigned index could not go below zero to end
    // the loop.
    for (size_t i = _points.size(); i > 0; --i) {
        const double dx = _points[i - 1].x - at.x;
        const double dy = _points[i - 1].y - at.y;
        if (std::hypot(dx, dy) < POINT_RADIUS) return i - 1;
    }
    return std::nullopt;
}

// An id outlives changes of place in the chain, which an index does not. Once its point is removed
// or the chain is read anew, the id finds nothing.
std::optional<size_t> Editor::indexOf(int id) const {
    for (size_t i = 0; i < _points.size(); ++i)
        if (_points[i].id == id) return i;
    return std::nullopt;
}

bool Editor::touchBegan(const TouchEvent& event) {
    const auto index = pointAt(event.position);
    // Kept as an id, because the chain may change before the touch ends.
    _selected = index ? std::optional(_points[*index].id) : std::nullopt;
    _lastTouch = event.position;
    // Each touch may record one undo step of its own.
    _dragRecorded = false;
    return true;
}

void Editor::touchMoved(const TouchEvent& event) {
    const double dx = event.position.x - _lastTouch.x;
    const double dy = event.position.y - _lastTouch.y;
    // Updated even when nothing moves, so that pressing Ctrl in the middle of a touch does not
    // make the point jump by the whole way travelled so far.
    _lastTouch = event.position;
    const Mode now = mode();
    // These pointers hold only because nothing below adds or removes a point before they are used.
    std::vector<Point*> moving;
    if (now == Mode::move && _selected) {
        if (auto index = indexOf(*_selected)) moving.push_back(&_points[*index]);
    } else if (now == Mode::moveAll) {
        for (Point& p : _points) moving.push_back(&p);
    }
    if (moving.empty()) return;
    // Taken once per drag and before the first change, so a single undo brings back the whole
    // drag, and a touch that moves no point leaves no step.
    if (!_dragRecorded) {
        recordUndo();
        _dragRecorded = true;
    }
    for (Point* p : moving) {
        // The point moves by the touch's step and not to the touch itself, so it keeps its offset
        // from the finger: 100 with a step of 2.6 gives 103.
        p->x = roundPixel(p->x + dx);
        p->y = roundPixel(p->y + dy);
        if (DrawNode* marker = p->marker.get()) marker->setPosition(static_cast<float>(p->x), static_cast<float>(p->y));
    }
    renew();
}

void Editor::touchEnded(const TouchEvent& event) {
    // The keys held at the release decide, not those held when the touch began.
    switch (mode()) {
        case Mode::add:
            recordUndo();
            // The new point joins the end of the chain without a time; where a control needs one,
            // DEFAULT_TIME stands in.
            addPoint(roundPixel(event.position.x), roundPixel(event.position.y), std::nullopt);
            renew();
            break;
        case Mode::remove:
            // Goes by where the touch ended, and the point stays until the question is answered.
            if (auto index = pointAt(event.position)) confirmRemove(_points[*index].id);
            break;
        case Mode::editTime: {
            // Goes by the point under the start of the touch. Only a control carries a time; for
            // anything else the box is emptied and the target dropped, so that a later onSetTime
            // does not change the point chosen before.
            const auto index = _selected ? indexOf(*_selected) : std::nullopt;
            if (index && isControl(*index)) {
                _timeBox->setText(fmt::format("{}", _points[*index].time.value_or(PathText::DEFAULT_TIME)));
                _timeEditPoint = _points[*index].id;
            } else {
                _timeBox->setText("");
                _timeEditPoint.reset();
            }
            break;
        }
        default: break;
    }
}

// --- Points and drawings

void Editor::addPoint(double x, double y, std::optional<double> time) {
    // The marker is still blank here. paintMarker draws it, so a call of addPoint has to be
    // followed by renew.
    auto& marker = add<DrawNode>();
    marker.setZOrder(kMarkerZ);
    marker.setPosition(static_cast<float>(x), static_cast<float>(y));
    _points.push_back({.id = ++_lastPointId, .x = x, .y = y, .time = time, .marker = Ref<DrawNode>(marker)});
}

void Editor::confirmRemove(int id) {
    AlertParams params;
    params.type = AlertViewType::CONFIRM;
    params.content = std::string(DELETE_QUESTION);
    params.name = "EDITOR_DELETE";
    params.buttons = {
        {.title = _T("OK"), .handler = [this, id] { removePoint(id); }},
        {.title = _T("CANCEL"), .handler = {}},
    };
    viewMgr().alert(std::move(params));
}

void Editor::removePoint(int id) {
    const auto index = indexOf(id);
    // A point that has gone meanwhile leaves no undo step.
    if (!index) return;
    recordUndo();
    // The marker leaves the tree before the erase, which drops the reference to it.
    if (DrawNode* marker = _points[*index].marker.get()) marker->removeFromParent();
    // The points behind move up one place, so their controls become ends and their ends controls.
    // renew has to repaint the markers for that reason.
    _points.erase(_points.begin() + static_cast<std::ptrdiff_t>(*index));
    renew();
}

void Editor::clearPoints() {
    // Dropping the points alone would leave their markers on the screen.
    for (Point& p : _points)
        if (DrawNode* marker = p.marker.get()) marker->removeFromParent();
    _points.clear();
}

void Editor::renew(bool keepText) {
    for (size_t i = 0; i < _points.size(); ++i) paintMarker(_points[i], i);
    redrawCurves();
    // readText keeps the text as it is, so that what the user typed is not rewritten by drawing
    // it.
    if (!keepText) _dataBox->setText(PathText::write(points()));
}

void Editor::paintMarker(const Point& point, size_t index) {
    DrawNode* marker = point.marker.get();
    if (!marker) return;
    marker->clear();
    // Drawn around the node's own origin, so a drag needs only to move the node; the colour
    // depends on the place in the chain.
    marker->drawSolidCircle({0, 0}, POINT_RADIUS, isControl(index) ? kControlColor : kPointColor, kMarkerSegments);
    marker->drawCircle({0, 0}, POINT_RADIUS, 1.5F, kMarkerRim, kMarkerSegments);
}

void Editor::redrawCurves() {
    for (auto& curve : _curves)
        if (DrawNode* node = curve.get()) node->removeFromParent();
    _curves.clear();
    // A curve needs a start, a control and an end.
    if (_points.size() < 3) return;
    // Controls stand at odd places and neighbouring curves share an end: five points give the
    // curves 0-1-2 and 2-3-4. A sixth point gets no curve until a seventh follows.
    for (size_t control = 1; control + 1 < _points.size(); control += 2) {
        const auto at = [&](size_t i) {
            return Vec2{static_cast<float>(_points[i].x), static_cast<float>(_points[i].y)};
        };
        const Vec2 start = at(control - 1);
        const Vec2 middle = at(control);
        const Vec2 end = at(control + 1);
        auto& node = add<DrawNode>();
        node.setZOrder(kCurveZ);
        node.drawLine(start, middle, kArmWidth, kArmColor);
        node.drawLine(end, middle, kArmWidth, kArmColor);
        node.drawQuadBezier(start, middle, end, kCurveWidth, kCurveColor, kCurveSegments);
        _curves.emplace_back(node);
    }
}

// --- Texts and undo

void Editor::recordUndo() {
    // Stores the whole chain as text, so it must run before the change it is meant to undo. Past
    // UNDO_LIMIT the oldest states are dropped.
    _undo.push_back(PathText::writeAll(points()));
    while (_undo.size() > UNDO_LIMIT) _undo.pop_front();
}

void Editor::undo() {
    if (_undo.empty()) return;
    // The state is taken off the list here and the present one is not stored, so an undo cannot
    // itself be undone.
    const std::string text = std::move(_undo.back());
    _undo.pop_back();
    // readText leaves the data box alone, so its text is brought into line here.
    if (readText(text)) _dataBox->setText(PathText::write(points()));
}

bool Editor::readText(std::string_view text) {
    const auto groups = PathText::parse(text);
    // Parsed before anything is cleared, so a text that cannot be read leaves the drawing as it
    // was.
    if (!groups) return false;
    clearPoints();
    for (const PathTextPoint& p : PathText::points(*groups)) {
        // Exactly where the data maps, not at the node's float position.
        const Size display = displaySize();
        const double viewX = p.x * DATA_TO_VIEW + display.width * BOX_FROM;
        const double viewY = display.height - (p.y * DATA_TO_VIEW + display.height * BOX_FROM);
        addPoint(viewX, viewY, p.time);
    }
    // The points read in have new ids, so the remembered ones no longer mean anything.
    _timeEditPoint.reset();
    _selected.reset();
    renew(true);
    return true;
}

// --- Buttons

void Editor::onDraw() {
    const std::string text = _dataBox->text();
    // Checked ahead of recordUndo, so that an unreadable text adds no undo step; readText then
    // parses it again.
    if (!PathText::parse(text)) return;
    recordUndo();
    readText(text);
}

void Editor::onSetTime() {
    const std::string typed = _timeBox->text();
    const auto time = numberIn(typed);
    if (!time) {
        viewMgr().alert({.content = std::string(BAD_TIME) + typed});
        return;
    }
    // The point was chosen by an earlier touch. It may have been removed since, or have become an
    // end when another point was removed, so both are checked again.
    const auto index = _timeEditPoint ? indexOf(*_timeEditPoint) : std::nullopt;
    if (!index || !isControl(*index)) {
        viewMgr().alert({.content = std::string(NO_CONTROL_POINT)});
        return;
    }
    // Reached only with a valid number and a control, so a refused entry leaves no undo step.
    recordUndo();
    _points[*index].time = time;
    renew();
}

void Editor::onPreview() {
    // The same button starts and stops the preview.
    if (_fish) {
        stopPreview();
        return;
    }
    // Read from the box and not from _points, so a typed text can be tried before it is drawn.
    const auto groups = PathText::parse(_dataBox->text());
    if (!groups) return;
    const std::vector<PathTextPoint> chain = PathText::points(*groups);
    if (chain.size() < 3) return;
    // Positions and times alike are scaled to the view, so the fish follows the drawn curves and takes 0.8 of the
    // chain's time.
    const auto scaled = [](const PathTextPoint& p) { return PathPoint{p.x * DATA_TO_VIEW, p.y * DATA_TO_VIEW}; };
    PathCurve curve;
    curve.start = scaled(chain[0]);
    // Takes the same triples as redrawCurves: five points make two segments. A control's time of 2
    // becomes 1.6, and a missing one counts as DEFAULT_TIME.
    for (size_t control = 1; control + 1 < chain.size(); control += 2)
        curve.segments.push_back({.control = scaled(chain[control]),
                                  .end = scaled(chain[control + 1]),
                                  .time = chain[control].time.value_or(PathText::DEFAULT_TIME) * DATA_TO_VIEW});
    const Size display = displaySize();
    // The path above is scaled but holds no margin; the box's margin goes in as the fish's place
    // of birth.
    auto fish = FishObject::create({.type = PREVIEW_FISH_TYPE,
                                    .pathId = 0,
                                    .bornX = display.width * BOX_FROM,
                                    .bornY = display.height * BOX_FROM,
                                    .rotation = 0,
                                    .aliveTime = 0,
                                    .children = {1, 1, 1},
                                    .pathConf = std::move(curve)});
    // The button has not changed its title yet, so a failed creation leaves the preview simply not
    // started.
    if (!fish) return;
    _fish = Ref<FishObject>(add(std::move(fish), kFishZ));
    // Reset for each new fish, so that update scales it once.
    _fishScaled = false;
    _previewButton->setTitleText(std::string(STOP_TITLE));
}

// Called by the button and by update when the fish has left. The reference is cleared so that the
// next touch of the button starts a new preview.
void Editor::stopPreview() {
    if (FishObject* fish = _fish.get()) fish->removeFromParent();
    _fish.reset();
    _previewButton->setTitleText(std::string(PREVIEW_TITLE));
}

// Null when no preview is running.
FishObject* Editor::previewFish() const {
    return _fish.get();
}

}  // namespace ondavel
