/*
 * Compares the lowered start of an address with a fixed list of schemes; a scheme with nothing
 * after it is refused too.
 */
#include "app/utils/download_url.h"

#include <array>

#include "app/utils/typed_text.h"

namespace ondavel {
namespace {

constexpr std::array<std::string_view, 4> kSchemes{"http://", "https://", "market://", "itms-apps://"};

}  // namespace

bool isDownloadUrl(std::string_view url) {
    const std::string lowered = typedText::lower(url);
    for (std::string_view scheme : kSchemes)
        if (lowered.size() > scheme.size() && lowered.starts_with(scheme)) return true;
    return false;
}

}  // namespace ondavel
