#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/widget.h"

namespace ondavel {

// A push button: a normal, a pressed and a disabled image (the normal one stands in for a missing one; a disabled
// button without its image is greyed), optionally nine-sliced, and a title centred on it. While pressed it grows to
// 1.1 times its size, and shrinks back when let go. It takes the normal image's size until given one of its own.
class Button : public Widget {
public:
    static constexpr float kPressedZoom = 1.1F;
    static constexpr double kZoomSeconds = 0.05;
    // What a disabled button without a disabled image is multiplied by.
    static constexpr Color3 kDisabledTint{128, 128, 128};

    explicit Button(std::string_view normal = {}, std::string_view pressed = {}, std::string_view disabled = {});
    ONDAVEL_CLONEABLE(Button)

    // Each image is a frame or image file; an empty name leaves that image out. False when one was not found.
    bool setImages(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});
    // Nine-slices every image with these cap insets (see NineSlice); none shows them whole.
    void setNineSlice(std::optional<Rect> capInsets);

    void setTitleText(std::string text);
    const std::string& titleText() const;
    void setTitleFontSize(float size);
    void setTitleFont(std::string font);
    void setTitleColor(Color4 color);
    void setTitleOutline(std::optional<TextOutline> outline);
    void setTitleShadow(std::optional<TextShadow> shadow);
    const Label& titleLabel() const { return *_title; }

    // On by default.
    void setPressZoom(bool on);
    // The zoom of the face and title now: 1, or on its way to or from kPressedZoom.
    float zoom() const { return _zoom; }

    void setSize(Size size) override;
    using Node::setSize;

protected:
    Button(const Button& other);
    void draw(Renderer& renderer, const Mat3& world) override;
    void onStateChanged() override;

private:
    void fitImage();
    void centreTitle();
    Picture& face();

    Picture _normal;
    Picture _pressed;
    Picture _disabled;
    std::unique_ptr<Label> _title;
    bool _ownSize = false;
    bool _pressZoom = true;
    float _zoom = 1;
    TimerId _zoomTimer = 0;
};

}  // namespace ondavel
