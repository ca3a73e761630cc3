/*
 * Only wires the layout's button, which opens the shop directly on its bag tab.
 */
#include "app/views/activity/activity_bag_page.h"

#include "app/app.h"
#include "app/views/shop/shop_view_name.h"

namespace ondavel {

void ActivityBag::createPage() {
    wireButton("btnGoto", "btnTxt", "ACTIVITY_ENTER",
               [] { viewMgr().show(SHOP_VIEW, {.index = ShopConst::Tab::BAG}); });
}

}  // namespace ondavel
