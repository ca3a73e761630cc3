#pragma once

#include "engine/core/lifetime.h"

namespace ondavel {

// The spinner a session shows while a request waits. Not counted: the first matching reply hides it. The session
// holds it weakly, so it may go at any time.
class RequestView {
public:
    virtual ~RequestView() = default;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual const Lifetime& lifetime() const = 0;
};

}  // namespace ondavel
