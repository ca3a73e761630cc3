#pragma once

#include <string_view>

namespace ondavel {

// Whether a download address from the server may be opened: a web page (http, https) or an app store (market,
// itms-apps), whatever the case of its scheme. Anything else (a file, a script, an unknown handler) is not opened.
bool isDownloadUrl(std::string_view url);

}  // namespace ondavel
