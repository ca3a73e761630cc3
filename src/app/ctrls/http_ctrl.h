#pragma once

#include <memory>

#include "app/ctrls/ctrl_base.h"
#include "lib/http/web_api.h"

namespace ondavel {

class WebApiFeedback;

// The base of the controllers that call the signed web API. Its calls go through the client's one HTTP client with
// the settings as they stand when the controller is made; their spinner and tips are the view manager's.
class HttpCtrl : public CtrlBase {
public:
    ~HttpCtrl() override;

protected:
    HttpCtrl();

    using CtrlBase::request;
    // One web API call: `done` gets the reply's data on success, unless this controller was reset first. A failure
    // reaches the player as a tip and never `done`.
    void request(WebApiCall call, WebApi::Done done = {});
    WebApi& webApi() { return *_api; }

private:
    std::unique_ptr<WebApiFeedback> _feedback;
    std::unique_ptr<WebApi> _api;
};

}  // namespace ondavel
