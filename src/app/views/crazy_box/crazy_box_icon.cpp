/*
 * Scales a picture by its longer side, with one factor for both axes.
 */
#include "app/views/crazy_box/crazy_box_icon.h"

#include "engine/ui/image_view.h"

namespace ondavel {

void fitCrazyIcon(ImageView& icon, float wide, float tall) {
    const Size natural = icon.size();
    // A picture without a size keeps the scale it has; this also keeps zero out of the division.
    if (natural.width <= 0 || natural.height <= 0) return;
    icon.setScale(natural.width > natural.height ? wide / natural.width : tall / natural.height);
}

}  // namespace ondavel
