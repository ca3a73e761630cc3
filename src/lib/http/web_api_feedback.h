#pragma once

#include <string>

namespace ondavel {

// What the player sees of web API calls: the request spinner, which counts its shows and hides, and the tips that
// tell of failed calls.
class WebApiFeedback {
public:
    virtual ~WebApiFeedback() = default;
    // Every showRequest is followed by one hideRequest, whatever becomes of the call.
    virtual void showRequest() = 0;
    virtual void hideRequest() = 0;
    virtual void showTip(const std::string& text) = 0;
};

}  // namespace ondavel
