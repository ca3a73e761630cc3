#include "app/ctrls/http_ctrl.h"

#include "app/app.h"
#include "lib/http/web_api_feedback.h"

namespace ondavel {
namespace {

// The web API's spinner and tips are the view manager's. A controller dropped at the end of a frame may outlive the
// application, and its calls' spinners went with it.
class ViewFeedback final : public WebApiFeedback {
public:
    void showRequest() override { viewMgr().showRequest(); }
    void hideRequest() override {
        if (App::exists()) viewMgr().hideRequest();
    }
    void showTip(const std::string& text) override { viewMgr().showTip({.text = text}); }
};

WebApiSettings currentSettings() {
    const Global& settings = global();
    return {.shopUrl = settings.SHOP_URL,
            .pid = settings.PID,
            .channelId = settings.CHANNEL_ID,
            .apiKey = settings.API_KEY};
}

}  // namespace

HttpCtrl::HttpCtrl()
    : _feedback(std::make_unique<ViewFeedback>()),
      _api(std::make_unique<WebApi>(app().http(), currentSettings(), *_feedback,
                                    [](std::string_view key) { return _T(key); })) {}

HttpCtrl::~HttpCtrl() = default;

void HttpCtrl::request(WebApiCall call, WebApi::Done done) {
    _api->request(lifetime(), std::move(call), std::move(done));
}

}  // namespace ondavel
