#include "app/views/guide/guide_view.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/guide_ctrl.h"
#include "app/views/catch_fish/catch_fish_ui.h"
#include "engine/action/actions.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/nine_slice.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/touch_listener.h"
#include "engine/ui/widget.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {
namespace {

constexpr float RING_LOW = 0.9F;
constexpr float RING_HIGH = 1.1F;
constexpr double RING_IN_SECONDS = 0.3;
constexpr double RING_SWELL_SECONDS = 0.6;
constexpr Color3 TEXT_COLOR{122, 52, 16};
constexpr int TIP_Z = 3;
constexpr int ARROW_Z = 2;
constexpr int SIGN_Z = 1;

// On the stage, and neither it nor any parent hidden.
bool isShown(const Node& node) {
    if (!node.isRunning()) return false;
    for (const Node* n = &node; n; n = n->parent())
        if (!n->visible()) return false;
    return true;
}

Vec2 anchorPoint(const Node& node) {
    return {node.size().width * node.anchor().x, node.size().height * node.anchor().y};
}

}  // namespace

GuideView::GuideView(int stepId) : _firstId(stepId) {
    setName(std::string(NAME));
    const Size display = displaySize();

    auto& clip = add<ClippingNode>();
    clip.setInverted(true);
    clip.setAlphaThreshold(ALPHA_THRESHOLD);
    _clip = &clip;
    auto& dim = clip.add<Panel>();
    dim.setName("pnlGuideMask");
    dim.setSize(display);
    dim.setAnchor({0.5F, 0.5F});
    dim.setBackgroundColor(Color4{0, 0, 0, 255});
    dim.setOpacity(DIM_OPACITY);
    dim.setTouchEnabled(true);
    dim.onTouch([this](const TouchEvent& event, Widget&) { onTouch(event); });
    _dim = &dim;

    auto& box = add<Node>();
    box.setName("pnlTip");
    box.setZOrder(TIP_Z);
    box.setVisible(false);
    _tipBox = &box;
    auto& frame = box.add<NineSlice>(BOX_FRAME);
    frame.setName("imgTipBox");
    frame.setAnchor({0.5F, 0.5F});
    frame.setSize(BOX_SIZE);
    _tipFrame = &frame;
    auto& guider = box.add<Sprite>(GUIDER_FRAME);
    guider.setName("imgGuider");
    guider.setAnchor({0.5F, 0.5F});
    _guider = &guider;
    auto& text = box.add(
        make<HTMLLabel>(HTMLLabelParams{.textWidth = TEXT_WIDTH, .fontSize = TEXT_FONT_SIZE, .color = TEXT_COLOR}));
    text.setName("txtTip");
    text.setAnchor({0, 1});
    _text = &text;
    setTip("");

    _arrow = &add<Sprite>(ARROW_FRAME);
    _arrow->setName("imgArrow");
    _arrow->setAnchor({0.5F, 0.5F});
    _arrow->setZOrder(ARROW_Z);
    _arrow->setVisible(false);
    _sign = &add<Sprite>(SIGN_FRAME);
    _sign->setName("imgSign");
    _sign->setAnchor({0.5F, 0.5F});
    _sign->setZOrder(SIGN_Z);
    _sign->setVisible(false);
}

GuideView::~GuideView() = default;

void GuideView::onEnter() {
    const Size display = displaySize();
    setPosition(display.width / 2, display.height / 2);
    addModelEvent(ctrls().get<GuideCtrl>().getModel(), GuideModel::EVENT_DO_NEXT, [this](const std::string& name) {
        if (_row && name == _row->widgetName) next();
    });
    if (_started) return;
    _started = true;
    // Not from here: the view manager takes the overlay in only once this returns.
    engine().scheduler().nextFrame(_polling, [this] { trigger(_firstId); });
}

void GuideView::onExit() {
    ViewBase::onExit();
    _polling.renew();
}

void GuideView::trigger(int id) {
    const GuideConfig* row = _C<GuideConfig>().find(id);
    _row = row ? std::optional<GuideConfig>(*row) : std::nullopt;
    startStep();
}

void GuideView::reset() {
    _tipBox->setVisible(false);
    _sign->stopAllActions();
    _sign->setVisible(false);
    _arrow->stopAllActions();
    _arrow->setVisible(false);
    _clip->clearStencil();
}

void GuideView::setTip(const std::string& content) {
    _text->setString(content);
    // The text's block sits in the middle of the plaque, which keeps at least the margin round it.
    const Size text{_text->getContentWidth(), _text->size().height};
    const Size frame{std::max(BOX_SIZE.width, text.width + 2 * TEXT_MARGIN),
                     std::max(BOX_SIZE.height, text.height + 2 * TEXT_MARGIN)};
    _tipFrame->setSize(frame);
    _text->setPosition({-text.width / 2, text.height / 2});
    _guider->setPosition({frame.width / 2 + GUIDER_POS.x, GUIDER_POS.y});
}

void GuideView::next() {
    reset();
    trigger(_row ? _row->nextId : 0);
}

void GuideView::startStep() {
    _target = nullptr;
    _touchId.reset();
    _polling.renew();
    if (!_row) return finish({});
    _phase = Phase::looking;
    _waited = 0;
    engine().scheduler().every(_polling, POLL_SECONDS, [this] { poll(); });
}

void GuideView::finish(std::string_view why) {
    if (!why.empty()) logInfo("the guide ends: {}", why);
    _polling.renew();
    reset();
    _target = nullptr;
    _row.reset();
    ctrls().get<GuideCtrl>().setDoing(false);
    viewMgr().removeGuide();
}

void GuideView::poll() {
    switch (_phase) {
        case Phase::looking: {
            float mirror = 1;
            Node* target = findTarget(mirror);
            if (!target) {
                _waited += POLL_SECONDS;
                if (_waited >= GIVE_UP_SECONDS - 1e-9)
                    finish(fmt::format("{}/{} did not show", _row->viewName, _row->widgetName));
                return;
            }
            if (_row->params.canSkip) {
                auto* hud = dynamic_cast<CatchFishUI*>(viewMgr().getViewByName(_row->viewName));
                if (hud && hud->isShowMenu()) return next();
            }
            Node* highlight = _row->highlightName.empty()
                                  ? target
                                  : seekChild(viewMgr().getViewByName(_row->viewName), _row->highlightName);
            showStep(*target, highlight ? *highlight : *target, mirror);
            return;
        }
        case Phase::shown:
        case Phase::waiting: {
            Node* target = _target.get();
            if (!target || !isShown(*target)) finish(fmt::format("{} left the screen", _row->widgetName));
            return;
        }
    }
}

Node* GuideView::findTarget(float& mirror) const {
    mirror = 1;
    ViewBase* view = viewMgr().getViewByName(_row->viewName);
    if (!view || view->closed() || !isShown(*view)) return nullptr;
    Node* target = nullptr;
    const std::string& name = _row->widgetName;
    if (name == CARD_PANEL || name == PLUS_BUTTON || name == MINUS_BUTTON) {
        auto* hud = dynamic_cast<CatchFishUI*>(view);
        HudSeat* seat = hud ? hud->getSelfPlayer() : nullptr;
        if (!seat) return nullptr;
        if (name == CARD_PANEL) target = seat->pnlCard;
        if (name == PLUS_BUTTON) target = seat->add;
        if (name == MINUS_BUTTON) target = seat->reduce;
        if (hud->getSelfPos() == 3) mirror = -1;
    } else {
        target = seekChild(view, name);
    }
    return target && isShown(*target) ? target : nullptr;
}

void GuideView::showStep(Node& target, Node& highlight, float mirror) {
    _polling.renew();
    _target = &target;
    _phase = Phase::shown;
    engine().scheduler().every(_polling, POLL_SECONDS, [this] { poll(); });
    const GuideConfig& row = *_row;

    _sign->setVisible(true);
    _sign->stopAllActions();
    _sign->setScale(row.sign.scale);
    _sign->runAction(forever(sequence(scaleTo(RING_IN_SECONDS, RING_LOW * row.sign.scale),
                                      scaleTo(RING_SWELL_SECONDS, RING_HIGH * row.sign.scale),
                                      scaleTo(RING_IN_SECONDS, row.sign.scale))));

    _arrow->setVisible(true);
    _arrow->stopAllActions();
    _arrow->setScale(row.arrow.scale);
    Vec2 bob{0, ARROW_BOB};
    switch (row.arrow.dir) {
        case GuideConfig::Direction::up: _arrow->setRotation(180); break;
        case GuideConfig::Direction::down: _arrow->setRotation(0); break;
        case GuideConfig::Direction::left:
            _arrow->setRotation(90);
            bob = {ARROW_BOB, 0};
            break;
        case GuideConfig::Direction::right:
            _arrow->setRotation(-90);
            bob = {ARROW_BOB, 0};
            break;
    }
    _arrow->runAction(forever(sequence(moveBy(ARROW_BOB_SECONDS, bob), moveBy(ARROW_BOB_SECONDS, {-bob.x, -bob.y}))));

    _tipBox->setVisible(true);
    _tipBox->setPosition(row.offset);
    setTip(row.content);

    // The cut-out: a copy of the highlighted widget where it stands, at its size on the screen.
    const Vec2 point = toLocal(highlight.toWorld(anchorPoint(highlight)));
    const Vec2 origin = toLocal(highlight.toWorld({0, 0}));
    const Vec2 alongX = toLocal(highlight.toWorld({1, 0}));
    const Vec2 alongY = toLocal(highlight.toWorld({0, 1}));
    auto copy = highlight.clone();
    copy->setVisible(true);
    copy->setRotation(0);
    copy->setScale(alongX.x - origin.x, alongY.y - origin.y);
    copy->setPosition(point);
    _clip->setStencil(std::move(copy));

    _sign->setPosition(point.x + row.sign.offset.x * mirror, point.y + row.sign.offset.y);
    _arrow->setPosition(point.x + row.arrow.offset.x * mirror, point.y + row.arrow.offset.y);
}

Widget* GuideView::relayTarget() const {
    auto* widget = dynamic_cast<Widget*>(_target.get());
    if (!widget || !widget->touchEnabled() || !widget->enabled() || !widget->touchListener().enabled()) return nullptr;
    return widget;
}

bool GuideView::touchesTarget(Vec2 world) const {
    Node* target = _target.get();
    if (!target || !target->hitTest(world)) return false;
    for (const Node* n = target->parent(); n; n = n->parent())
        if (n->clipsChildren() && !n->hitTest(world)) return false;
    return true;
}

void GuideView::onTouch(const TouchEvent& event) {
    // Between steps, and while a step looks for its widget, every touch is swallowed.
    if (!_target) return;
    if (event.phase == TouchPhase::began) {
        // One finger at a time acts on the widget; another is swallowed meanwhile.
        if (_touchId) return;
        Widget* widget = relayTarget();
        if (!widget || !touchesTarget(event.position)) return;
        _touchId = event.id;
        if (!widget->touchListener().handlers().began(event)) _touchId.reset();
        return;
    }
    if (!_touchId || *_touchId != event.id) return;
    Widget* widget = relayTarget();
    TouchHandlers* handlers = widget ? &widget->touchListener().handlers() : nullptr;
    switch (event.phase) {
        case TouchPhase::began: return;
        case TouchPhase::moved:
            if (handlers && handlers->moved) handlers->moved(event);
            return;
        case TouchPhase::cancelled:
            _touchId.reset();
            if (handlers && handlers->cancelled) handlers->cancelled(event);
            return;
        case TouchPhase::ended: break;
    }
    _touchId.reset();
    // Wherever the finger is, the widget acts as if tapped.
    TouchEvent tapped = event;
    if (widget && !widget->hitTest(event.position))
        tapped.position = widget->toWorld({widget->size().width / 2, widget->size().height / 2});
    if (handlers && handlers->ended) handlers->ended(tapped);
    // The widget's action may have ended the guide, or more.
    if (!isRunning() || !_row) return;
    reset();
    if (!_row->params.doNextLimit) return next();
    _phase = Phase::waiting;
}

}  // namespace ondavel
