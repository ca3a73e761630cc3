#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/engine.h"
#include "lib/http/http_client.h"
#include "support/real_wait.h"

namespace ondavel::test {

// The answers one request got, to check that it got exactly one and what it was.
class Answers {
public:
    HttpClient::Done collect() {
        return [this](const HttpResponse& response) { _got.push_back(response); };
    }
    std::size_t count() const { return _got.size(); }
    bool arrived() const { return !_got.empty(); }
    const HttpResponse& last() const { return _got.back(); }

private:
    std::vector<HttpResponse> _got;
};

// An engine on a manual clock with an HTTP client on its scheduler.
class HttpTest : public ::testing::Test {
protected:
    // Steps frames of no time until `done` holds, as the manual clock stands still while loopback bytes move. False
    // when that takes far longer than loopback ever does, so that a broken client fails instead of hanging.
    bool pumpUntil(const std::function<bool()>& done) {
        return test::waitUntil(done, [this] { engine.step(0); });
    }
    // One frame of `seconds`.
    void step(double seconds) {
        clock->advance(seconds);
        engine.step(seconds);
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    Engine engine{{.clock = clock}};
    HttpClient http;
    Lifetime owner;
};

}  // namespace ondavel::test
