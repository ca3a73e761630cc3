#include "app/views/activity/activity_arena.h"

#include "app/app.h"
#include "app/utils/res_path.h"
#include "app/views/catch_fish/icon_windows.h"
#include "engine/ui/image_view.h"

namespace ondavel {

void ActivityArena::createPage() {
    if (auto* image = getUIChild<ImageView>("imgBag")) image->setImage(resPath::getUIImage("activity/arena_img.png"));
    wireButton("btnGoto", "btnTxt", "ACTIVITY_ARENA_RANK_LABEL", [] { openIconWindow("ARENA_RANK_VIEW"); });
}

}  // namespace ondavel
