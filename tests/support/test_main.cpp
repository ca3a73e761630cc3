// The tests' main: runs every test and fails one that logs an error it did not expect.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "support/logged_errors.h"

namespace ondavel::test {
namespace {

// The collector now alive, or null. There is one slot and the destructor clears it, so a test
// holds one collector at a time.
ExpectLoggedErrors* gExpecting = nullptr;

// gtest calls OnTestStart before it constructs the fixture and OnTestEnd after it destroys it, so
// errors logged in a fixture's constructor or destructor count against the test too.
class FailOnLoggedError : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        Log::setSink([](LogLevel level, std::string_view line) {
            if (level != LogLevel::error) return;
            if (gExpecting) return;
            ADD_FAILURE() << "unexpected error logged: " << line;
        });
    }
    void OnTestEnd(const ::testing::TestInfo&) override { Log::setSink(nullptr); }
};

}  // namespace

// The sink captures this object's address, which is why the class cannot be copied and why the
// destructor must replace the sink before _lines goes away.
ExpectLoggedErrors::ExpectLoggedErrors() {
    gExpecting = this;
    Log::setSink([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::error) _lines.emplace_back(line);
    });
}

// Puts the failing sink back instead of none, so that an error logged later in the same test still
// fails it.
ExpectLoggedErrors::~ExpectLoggedErrors() {
    gExpecting = nullptr;
    Log::setSink([](LogLevel level, std::string_view line) {
        if (level == LogLevel::error) ADD_FAILURE() << "unexpected error logged: " << line;
    });
}

bool ExpectLoggedErrors::contains(const std::string& part) const {
    for (const auto& line : _lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace ondavel::test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ondavel::test::FailOnLoggedError);
    // The listener list owns the listener appended above and deletes it.
    return RUN_ALL_TESTS();
}
