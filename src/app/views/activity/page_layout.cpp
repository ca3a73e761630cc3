/*
 * Sizes a page to its layout and recentres the layout; a page without a layout stays unchanged.
 */
#include "app/views/activity/page_layout.h"

#include "app/views/view_base.h"

namespace ondavel {

void takeLayoutSize(ViewBase& page) {
    Node* layout = page.getUINode();
    if (!layout) return;
    const Size size = layout->size();
    page.setSize(size);
    layout->setPosition({size.width / 2, size.height / 2});
}

}  // namespace ondavel
