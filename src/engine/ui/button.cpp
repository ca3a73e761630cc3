/*
 * Draws a face image and a title through one zoom matrix, so they grow together. The images and
 * the title are members, not child nodes: draw() shows them itself, and the title has to be
 * centred again whenever the size may have changed. State changes only set the zoom going; a timer
 * then moves it frame by frame.
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/engine.h"

namespace ondavel {
namespace {

uint8_t multiply(uint8_t a, uint8_t b) {
    // Adding 127 rounds to the nearest: 200 by 128 gives 25727 / 255 = 100, and 255 leaves the
    // other factor as it was.
    return static_cast<uint8_t>((a * b + 127) / 255);
}

Color3 multiply(Color3 a, Color3 b) {
    return {multiply(a.r, b.r), multiply(a.g, b.g), multiply(a.b, b.b)};
}

// Scales by `zoom` about the centre of a box of `size`.
Mat3 zoomAbout(Size size, float zoom) {
    Mat3 m(1.0F);
    m[0][0] = zoom;
    m[1][1] = zoom;
    // The shift keeps the centre still: at width 100 and zoom 1.1 it is -5, so the box runs from
    // -5 to 105.
    m[2][0] = size.width / 2 * (1 - zoom);
    m[2][1] = size.height / 2 * (1 - zoom);
    return m;
}

}  // namespace

Button::Button(std::string_view normal, std::string_view pressed, std::string_view disabled) : _title(make<Label>()) {
    setTouchEnabled(true);
    _title->setAnchor({0.5F, 0.5F});
    setImages(normal, pressed, disabled);
}

// The zoom and its timer are left out, so a copy of a pressed button starts at rest.
Button::Button(const Button& o)
    : Widget(o),
      _normal(o._normal),
      _pressed(o._pressed),
      _disabled(o._disabled),
      _title(o._title->cloneAs<Label>()),
      _ownSize(o._ownSize),
      _pressZoom(o._pressZoom) {}

bool Button::setImages(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    bool found = _normal.load(normal);
    // The load comes before `&& found`, so a missing image does not stop the next from loading.
    found = _pressed.load(pressed) && found;
    found = _disabled.load(disabled) && found;
    fitImage();
    return found;
}

void Button::setNineSlice(std::optional<Rect> capInsets) {
    _normal.setNineSlice(capInsets);
    _pressed.setNineSlice(capInsets);
    _disabled.setNineSlice(capInsets);
}

void Button::setTitleText(std::string text) {
    _title->setText(std::move(text));
}

const std::string& Button::titleText() const {
    return _title->text();
}

void Button::setTitleFontSize(float size) {
    _title->setFontSize(size);
}

void Button::setTitleFont(std::string font) {
    _title->setFont(std::move(font));
}

void Button::setTitleColor(Color4 color) {
    _title->setTextColor(color);
}

void Button::setTitleOutline(std::optional<TextOutline> outline) {
    _title->setOutline(outline);
}

void Button::setTitleShadow(std::optional<TextShadow> shadow) {
    _title->setShadow(shadow);
}

void Button::setPressZoom(bool on) {
    _pressZoom = on;
    onStateChanged();
}

void Button::setSize(Size size) {
    _ownSize = true;
    Widget::setSize(size);
    centreTitle();
}

void Button::fitImage() {
    // Calls the base directly, since the button's own setSize() would mark the size as chosen by
    // the caller.
    if (!_ownSize) Widget::setSize(_normal.naturalSize());
    centreTitle();
}

void Button::centreTitle() {
    _title->setPosition(size().width / 2, size().height / 2);
}

Picture& Button::face() {
    if (!enabled() && !_disabled.empty()) return _disabled;
    if (highlighted() && !_pressed.empty()) return _pressed;
    return _normal;
}

void Button::onStateChanged() {
    const float target = _pressZoom && highlighted() && enabled() ? kPressedZoom : 1.0F;
    // One zoom runs at a time; a new one starts from wherever the last had got to.
    if (_zoomTimer) cancel(_zoomTimer);
    _zoomTimer = 0;
    if (_zoom == target) return;
    if (!Engine::exists()) {
        _zoom = target;
        return;
    }
    // 0.1 in 0.05 seconds is 2 per second, so a frame of 0.01 seconds moves the zoom by 0.02.
    const float rate = (kPressedZoom - 1.0F) / static_cast<float>(kZoomSeconds);
    _zoomTimer = schedule(
        [this, target, rate](double dt) {
            const float step = rate * static_cast<float>(dt);
            // The clamp lands on the target exactly, which the equality test below needs to stop
            // the timer.
            _zoom = _zoom < target ? std::min(target, _zoom + step) : std::max(target, _zoom - step);
            if (_zoom == target) {
                cancel(_zoomTimer);
                _zoomTimer = 0;
            }
        },
        0);
}

void Button::draw(Renderer& renderer, const Mat3& world) {
    const Mat3 shown = _zoom == 1.0F ? world : world * zoomAbout(size(), _zoom);
    Color3 color = displayedColor();
    if (!enabled() && _disabled.empty()) color = multiply(color, kDisabledTint);
    face().draw(renderer, shown, {0, 0, size().width, size().height}, displayedOpacity(), color);
    _title->visit(renderer, shown, displayedOpacity(), color);
}

}  // namespace ondavel
