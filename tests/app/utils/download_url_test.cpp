/*
 * Runs isDownloadUrl over a table of addresses: http, https, market and itms-apps links open,
 * whatever the case of the scheme, and the other schemes listed do not.
 */
#include "app/utils/download_url.h"

#include <gtest/gtest.h>

namespace ondavel {

TEST(DownloadUrl, OpensWebPagesAndStoresAlone) {
    struct Case {
        const char* url;
        bool opens;
    };
    // A bare scheme is refused, as is a space or dash before it.
    for (const Case& c : {Case{"https://example.org/ondavel.apk", true}, Case{"HTTP://example.org/", true},
                          Case{"market://details?id=org.example", true}, Case{"itms-apps://apps.example/id1", true},
                          Case{"https://", false}, Case{"file:///etc/passwd", false},
                          Case{"javascript:alert(1)", false}, Case{"intent://scan#Intent;end", false},
                          Case{" https://example.org", false}, Case{"-https://example.org", false}, Case{"", false}})
        EXPECT_EQ(isDownloadUrl(c.url), c.opens) << c.url;
}

}  // namespace ondavel
