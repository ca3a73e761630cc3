/*
 * Puts the arena picture into a layout shared with other pages, if it has the picture node, and
 * wires its button to the ranking.
 */
#include "app/views/activity/activity_arena.h"

#include "app/app.h"
#include "app/utils/res_path.h"
#include "app/views/arena_rank/arena_rank_view_name.h"
#include "engine/ui/image_view.h"

namespace ondavel {

void ActivityArena::createPage() {
    if (auto* image = getUIChild<ImageView>("imgBag")) image->setImage(resPath::getUIImage("activity/arena_img.png"));
    wireButton("btnGoto", "btnTxt", "ACTIVITY_ARENA_RANK_LABEL", [] { viewMgr().show(ARENA_RANK_VIEW); });
}

}  // namespace ondavel
