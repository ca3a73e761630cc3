#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/ui/picture.h"
#include "engine/ui/widget.h"

namespace ondavel {

// A picture as a widget: a frame or image file, optionally nine-sliced. It takes the picture's size until given
// one of its own, then stretches the picture (or its nine-slice centre) over it.
class ImageView : public Widget {
public:
    ImageView() = default;
    explicit ImageView(std::string_view frameOrFile);
    ONDAVEL_CLONEABLE(ImageView)

    // False, with one error line, when there is no such frame or file; the view then shows nothing.
    bool setImage(std::string_view frameOrFile);
    void setImage(std::shared_ptr<SpriteFrame> frame);
    // Nine-slices the picture with these cap insets (see NineSlice); none shows it whole.
    void setNineSlice(std::optional<Rect> capInsets) { _picture.setNineSlice(capInsets); }
    const Picture& picture() const { return _picture; }

    void setSize(Size size) override;
    using Node::setSize;

protected:
    ImageView(const ImageView&) = default;
    void draw(Renderer& renderer, const Mat3& world) override;

private:
    void fitPicture();

    Picture _picture;
    bool _ownSize = false;
};

}  // namespace ondavel
