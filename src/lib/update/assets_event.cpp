/*
 * Gives each update step a fixed word for log lines, as a view of a literal.
 */
#include "lib/update/assets_event.h"

namespace ondavel {

std::string_view describe(AssetsUpdateType type) {
    switch (type) {
        case AssetsUpdateType::version: return "version";
        case AssetsUpdateType::assets: return "assets";
        case AssetsUpdateType::verify: return "verify";
        case AssetsUpdateType::decompress: return "decompress";
        case AssetsUpdateType::download: return "download";
        case AssetsUpdateType::unzip: return "unzip";
        case AssetsUpdateType::install: return "install";
        case AssetsUpdateType::code: return "code";
        case AssetsUpdateType::all: return "all";
    }
    // The switch has no default, so a compiler can warn when a new step lacks its word.
    return "unknown";
}

}  // namespace ondavel
