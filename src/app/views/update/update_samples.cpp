/*
 * Puts the update screen into fixed states for the gallery by driving the controller's model and
 * failure box by hand.
 */
#include "app/views/update/update_samples.h"

#include <memory>

#include "app/app.h"
#include "app/ctrls/update_ctrl.h"
#include "app/gallery/gallery_stage.h"
#include "app/views/update/update_view.h"
#include "lib/update/assets_mgr.h"

namespace ondavel {
namespace {

constexpr int64_t kSampleTotal = 12 * 1024 * 1024;
// 5420 KB of 12288 KB, so the bar stands at about 44% and the caption reads 5420KB/12288KB.
constexpr int64_t kSampleDone = 5 * 1024 * 1024 + 300 * 1024;

// Shows what it is told and checks nothing.
class SampleUpdateCtrl : public UpdateCtrl {
public:
    // UpdateView calls this as it is created; left empty, it keeps the screen in its checking
    // state.
    void update() override {}
};

}  // namespace

void updateSample(GalleryStage& stage) {
    ctrls().setFactory<UpdateCtrl>([] { return std::make_unique<SampleUpdateCtrl>(); });
    stage.tab<UpdateView>("download", [](UpdateView&) {
        UpdateModel& model = ctrls().get<UpdateCtrl>().getModel();
        model.setUpdateType(UpdateKind::assets);
        model.setTotalSize(kSampleTotal);
        model.setCurrentSize(kSampleDone);
    });
    stage.tab<UpdateView>("failure",
                          [](UpdateView&) { ctrls().get<UpdateCtrl>().showFailure(AssetsMgr::TYPE_ASSETS); });
}

}  // namespace ondavel
