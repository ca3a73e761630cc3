#include "app/views/guide/guide_sample.h"

#include "app/app.h"
#include "app/gallery/gallery_stage.h"
#include "app/views/catch_fish/catch_fish_ui_sample.h"
#include "app/views/view_mgr.h"

namespace ondavel {
namespace {

// The step that points at the own seat's plus button.
constexpr int PLUS_BUTTON_STEP = 201;
// Long enough for the guide's poll to find its widget and for the hand to start bobbing.
constexpr double SETTLE_SECONDS = 1.5;

}  // namespace

GuideViewParams guideSample(GalleryStage& stage) {
    // The layer's own sample fills the room; its further pictures are its own, not the guide's.
    GalleryStage layerStage;
    viewMgr().show(CATCH_FISH_UI, catchFishUISample(layerStage));
    stage.setFirstShotAfter(SETTLE_SECONDS);
    return {.stepId = PLUS_BUTTON_STEP};
}

}  // namespace ondavel
