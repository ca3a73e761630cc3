#include "app/views/marquee/marquee_sample.h"

#include <memory>

#include "app/app.h"
#include "app/ctrls/marquee_ctrl.h"
#include "app/gallery/gallery_stage.h"
#include "app/messages/message_catalogue.h"
#include "app/views/marquee/marquee_view.h"
#include "proto/marquee.pb.h"

namespace ondavel {
namespace {

constexpr const char* SHORT_TEXT = "欢迎来到<font color=#ffd24a>Ondavel</font>渔场，祝您满载而归！";
constexpr const char* LONG_TEXT =
    "恭喜<font color=#ffd24a>珊瑚船长</font>在竞技场中取得胜利并获得<font color=#ff8a1c>500</font>张夺宝卡，"
    "快去竞技场一展身手吧！";
// The time the banner takes to bring its first text in, and a little of its scroll.
constexpr double FIRST_TEXT_SECONDS = 1.2;

// Answers the request for the waiting messages as the server would, without one.
class SampleMarqueeCtrl : public MarqueeCtrl {
public:
    void getMessage() override {
        marquee::MarqueeList list;
        auto& welcome = *list.add_marquees();
        welcome.set_id(MarqueeItem::FIRST_FREE_ID + 1);
        welcome.set_content(SHORT_TEXT);
        welcome.set_type(MarqueeItem::NORMAL);
        welcome.set_priority(1);
        welcome.set_times(1);
        getModel().setMarquees(list);
    }
};

}  // namespace

void marqueeSample(GalleryStage& stage) {
    if (!app().hasSession()) {
        auto session = std::make_unique<Session>();
        session->registerAllProtos("pb/", catalogue());
        app().setSession(std::move(session));
    }
    ctrls().setFactory<MarqueeCtrl>([] { return std::make_unique<SampleMarqueeCtrl>(); });
    stage.setFirstShotAfter(FIRST_TEXT_SECONDS);
    stage.tab<MarqueeView>("long", [](MarqueeView& view) {
        view.showText(
            {.id = MarqueeItem::FIRST_FREE_ID + 2, .content = LONG_TEXT, .type = MarqueeItem::SPECIAL, .priority = 1});
    });
}

}  // namespace ondavel
