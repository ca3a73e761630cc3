/*
 * Puts the boss picture into the shared layout, if it has the picture node, and wires its button
 * to the kill records.
 */
#include "app/views/activity/activity_boss.h"

#include "app/app.h"
#include "app/utils/res_path.h"
#include "app/views/activity/activity_boss_record_name.h"
#include "engine/ui/image_view.h"

namespace ondavel {

void ActivityBoss::createPage() {
    if (auto* image = getUIChild<ImageView>("imgBag")) image->setImage(resPath::getUIImage("activity/boss_img.png"));
    wireButton("btnGoto", "btnTxt", "ACTIVITY_RECORD", [] { viewMgr().show(ACTIVITY_BOSS_RECORD); });
}

}  // namespace ondavel
