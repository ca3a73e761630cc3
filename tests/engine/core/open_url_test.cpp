/*
 * Runs openUrl() against a PATH that holds either a fake xdg-open script or nothing. FakeOpener
 * swaps PATH for its scratch folder, the script writes its arguments to a file there, and
 * arguments() waits for that file, since the opener may still be running when openUrl() returns.
 * PATH belongs to the whole process, so each test puts the old value back before the next one
 * runs.
 */
#include "engine/core/open_url.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include <gtest/gtest.h>

#include "support/captured_log.h"
#include "support/paths.h"
#include "support/real_wait.h"

namespace ondavel {
namespace {

namespace fs = std::filesystem;

// Puts a stand-in opener first on PATH, which writes down the arguments it was given.
class FakeOpener {
public:
    FakeOpener() : _dir(test::scratchDir()), _path(std::getenv("PATH") ? std::getenv("PATH") : "") {
        // Only shell builtins, as nothing else is on PATH; the closing "end" tells a finished file.
        std::ofstream(_dir / "xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" end > '" << log().string()
                                         << "'\n";
        // Without the execute permission the script could not be started.
        fs::permissions(_dir / "xdg-open", fs::perms::owner_all);
        ::setenv("PATH", _dir.c_str(), 1);
    }
    ~FakeOpener() { ::setenv("PATH", _path.c_str(), 1); }

    fs::path log() const { return _dir / "arguments"; }

    // What the opener wrote, once it has finished writing.
    std::string arguments() const {
        auto deadline = std::chrono::steady_clock::now() + test::HANG_GUARD;
        while (std::chrono::steady_clock::now() < deadline) {
            std::ifstream in(log());
            std::string text{std::istreambuf_iterator<char>(in), {}};
            // A file read too early lacks the end line and is read again.
            if (text.ends_with("end\n")) return text;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return "(the opener never ran)";
    }

private:
    fs::path _dir;
    std::string _path;
};

TEST(OpenUrl, PassesTheUrlAsOneArgumentWithoutAShell) {
    FakeOpener opener;
    const std::string url = "https://example.com/pay?a=1&b='x y'; touch /tmp/pwned $(id) `id`";
    ASSERT_TRUE(openUrl(url));
    // The argument count of 1 shows that the spaces and quotes did not split the URL.
    EXPECT_EQ(opener.arguments(), "1\n" + url + "\nend\n");
}

TEST(OpenUrl, RefusesWhatIsNotAUrl) {
    FakeOpener opener;
    for (const char* text : {"", "--help", "relative/file.html", ":nothing", "1http://x", "ht tp://x"}) {
        test::CapturedLog log;
        EXPECT_FALSE(openUrl(text)) << text;
        EXPECT_EQ(log.warnings().size(), 1U);
    }
    // None of the refused texts left an arguments file behind.
    EXPECT_FALSE(fs::exists(opener.log()));
}

TEST(OpenUrl, FailsWithoutAnOpener) {
    auto path = std::getenv("PATH") ? std::string(std::getenv("PATH")) : std::string();
    ::setenv("PATH", test::scratchDir().c_str(), 1);
    test::CapturedLog log;
    EXPECT_FALSE(openUrl("https://example.com/"));
    EXPECT_EQ(log.warnings().size(), 1U);
    ::setenv("PATH", path.c_str(), 1);
}

}  // namespace
}  // namespace ondavel
