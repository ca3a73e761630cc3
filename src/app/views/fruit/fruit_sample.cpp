/*
 * Shows the fruit machine and the treasure boxes with fixed figures in place of a server's
 * answers. Each sample makes sure of a session first, then registers its controller, whose getInfo
 * fills the model within the call.
 */
#include "app/views/fruit/fruit_sample.h"

#include <memory>

#include "app/app.h"
#include "app/ctrls/box_ctrl.h"
#include "app/ctrls/fruit_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/gallery/gallery_stage.h"
#include "app/messages/message_catalogue.h"
#include "app/views/box/box_view.h"
#include "app/views/fruit/fruit_view.h"

namespace ondavel {
namespace {

// Answer as the server would, without one.
class SampleFruitCtrl : public FruitCtrl {
public:
    void getInfo() override { getModel().setInfo(2); }
};

class SampleBoxCtrl : public BoxCtrl {
public:
    void getInfo() override { getModel().setInfo({.curChargeNum = 120, .maxChargeNum = 500, .data = {2, 0, 1}}); }
};

// Keeps a session that is already there, so both samples can run in one process without replacing
// it.
void makeSession() {
    if (app().hasSession()) return;
    auto session = std::make_unique<Session>();
    session->registerAllProtos("pb/", catalogue());
    app().setSession(std::move(session));
}

}  // namespace

FruitViewParams fruitSample(GalleryStage& stage) {
    makeSession();
    ctrls().setFactory<FruitCtrl>([] { return std::make_unique<SampleFruitCtrl>(); });
    // The payout list starts open, so a single toggle folds it.
    stage.tab<FruitView>("folded", [](FruitView& view) { view.toggleRule(); });
    return {};
}

BoxViewParams boxSample(GalleryStage& stage) {
    makeSession();
    ctrls().setFactory<BoxCtrl>([] { return std::make_unique<SampleBoxCtrl>(); });
    stage.tab<BoxView>("unlimited", [](BoxView&) {
        // Sets the model directly, with the charge of 800 now above the threshold of 500.
        ctrls().get<BoxCtrl>().getModel().setInfo({.curChargeNum = 800, .maxChargeNum = 500, .data = {0, -1, 3}});
    });
    return {};
}

}  // namespace ondavel
