/*
 * Keeps a widget's size in step with its picture: both setImage overloads refit it, until a call
 * to the overridden setSize makes the size the caller's own.
 */
#include "engine/ui/image_view.h"

namespace ondavel {

ImageView::ImageView(std::string_view frameOrFile) {
    setImage(frameOrFile);
}

bool ImageView::setImage(std::string_view frameOrFile) {
    const bool found = _picture.load(frameOrFile);
    fitPicture();
    return found;
}

void ImageView::setImage(std::shared_ptr<SpriteFrame> frame) {
    _picture.setFrame(std::move(frame));
    fitPicture();
}

void ImageView::setSize(Size size) {
    _ownSize = true;
    Widget::setSize(size);
}

void ImageView::fitPicture() {
    // Calls the base directly, since the override would set _ownSize and end the fitting after the
    // first picture.
    if (!_ownSize) Widget::setSize(_picture.naturalSize());
}

void ImageView::draw(Renderer& renderer, const Mat3& world) {
    _picture.draw(renderer, world, {0, 0, size().width, size().height}, displayedOpacity(), displayedColor());
}

}  // namespace ondavel
