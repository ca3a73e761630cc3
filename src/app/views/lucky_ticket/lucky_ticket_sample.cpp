/*
 * Stages the gallery's pictures of the stand, the bet popup and the details popup without a
 * server. Each sample calls makeCtrls first, so the session, the sample controller and the
 * player's treasure are in place. Further pictures come from tab callbacks that act on the view or
 * the model, while the details popup gets all its data in the returned params.
 */
#include "app/views/lucky_ticket/lucky_ticket_sample.h"

#include <memory>

#include "app/app.h"
#include "app/ctrls/lucky_ticket_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/gallery/gallery_stage.h"
#include "app/messages/message_catalogue.h"
#include "app/views/lucky_ticket/lucky_guess_view.h"
#include "app/views/lucky_ticket/lucky_ticket_view.h"

namespace ondavel {
namespace {

// Answers the stand as the server would, without one.
class SampleLuckyTicketCtrl : public LuckyTicketCtrl {
public:
    // Round 128 has an empty code, which the list shows as not drawn yet. The time left is
    // 5:23:47, or 19427 seconds.
    void getInfo() override {
        getModel().setInfo(
            {.curRound = 128,
             .goldNum = 12'865'000,
             .isOpen = false,
             .luckyNum = "",
             .leftSec = 5 * 3600 + 23 * 60 + 47,
             .list = {{128, ""}, {126, "30815"}, {121, "07734"}},
             .sysList = {
                 {127, "58213"}, {126, "30815"}, {125, "00492"}, {124, "91137"}, {123, "46620"}, {122, "13579"}}});
    }
};

// Each sample can be opened on its own or after another: a session that exists is kept.
void makeCtrls() {
    if (!app().hasSession()) {
        auto session = std::make_unique<Session>();
        session->registerAllProtos("pb/", catalogue());
        app().setSession(std::move(session));
    }
    ctrls().setFactory<LuckyTicketCtrl>([] { return std::make_unique<SampleLuckyTicketCtrl>(); });
    ctrls().get<RoleCtrl>().getModel().setTreasure(260);
}

}  // namespace

LuckyTicketParams luckyTicketSample(GalleryStage& stage) {
    makeCtrls();
    stage.tab<LuckyTicketView>("records", [](LuckyTicketView& view) { view.selectTab(LuckyTicketModel::RECORD); });
    stage.tab<LuckyTicketView>("drawn", [](LuckyTicketView& view) {
        // Chosen here so that the own rounds show, whichever tab was open before.
        view.selectTab(LuckyTicketModel::SELF);
        ctrls().get<LuckyTicketCtrl>().getModel().codeOpen({.luckyNum = "07215", .leftSec = 1800});
    });
    return {};
}

LuckyGuessParams luckyGuessSample(GalleryStage& stage) {
    makeCtrls();
    stage.tab<LuckyGuessView>("picked", [](LuckyGuessView& view) { view.setCode("07215"); });
    return {};
}

// The third bet has no gold and no tier, so its row shows a dash and no badge.
GuessResultParams luckyGuessResultSample(GalleryStage&) {
    makeCtrls();
    return {.title = _T("LUCKY_TICKET_CHK_GUESS"),
            .list = {{.content1 = "07215", .content2 = 2, .content3 = 3'216'250, .pos = 1},
                     {.content1 = "51215", .content2 = 1, .content3 = 128'650, .pos = 3},
                     {.content1 = "88888", .content2 = 5, .content3 = 0}},
            .luckyNum = "07215",
            .round = 127,
            .type = LuckyTicketModel::SELF};
}

}  // namespace ondavel
