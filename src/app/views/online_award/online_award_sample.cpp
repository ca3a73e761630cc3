#include "app/views/online_award/online_award_sample.h"

#include <memory>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/gallery/gallery_stage.h"
#include "app/messages/message_catalogue.h"

namespace ondavel {
namespace {

// Answers as the server would, without one.
class SampleActivityCtrl : public ActivityCtrl {
public:
    void getOnlineInfo() override { getModel().setOnlineInfo({.onlineTimeLen = 130, .gotTypes = {1}}); }
};

}  // namespace

NoParams onlineAwardSample(GalleryStage& stage) {
    if (!app().hasSession()) {
        auto session = std::make_unique<Session>();
        session->registerAllProtos("pb/", catalogue());
        app().setSession(std::move(session));
    }
    ctrls().setFactory<ActivityCtrl>([] { return std::make_unique<SampleActivityCtrl>(); });
    // The window draws on the model's first tick.
    stage.setFirstShotAfter(1.2);
    return {};
}

}  // namespace ondavel
