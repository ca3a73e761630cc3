/*
 * Turns the short name of a resource into its path on the search paths by putting a fixed folder
 * in front. Sounds and music go through one helper that also picks folder and extension by
 * platform. Nothing here checks that the file exists.
 */
#include "app/utils/res_path.h"

#include <fmt/format.h>

#include "engine/engine.h"

namespace ondavel::resPath {
namespace {

// Adds no separator, so `folder` must end in its own slash: "ui/" and "bag.png" give "ui/bag.png".
std::string under(std::string_view folder, std::string_view path) {
    return fmt::format("{}{}", folder, path);
}

// `name` comes without an extension: "click" becomes "sound/ios/click.m4a" on iOS.
std::string audio(std::string_view name) {
    switch (engine().platform()) {
        case Platform::android: return fmt::format("sound/android/{}.ogg", name);
        case Platform::ios: return fmt::format("sound/ios/{}.m4a", name);
        // Both desktops leave the switch for the shared return below, so a Mac reads from the
        // win32 folder too.
        case Platform::windows:
        case Platform::mac: break;
    }
    return fmt::format("sound/win32/{}.mp3", name);
}

}  // namespace

std::string getUIFrame(std::string_view path) {
    return std::string(path);
}
std::string getUIImage(std::string_view path) {
    return under("ui/", path);
}
std::string getIcon(std::string_view path) {
    return under("icon/", path);
}
std::string getAnim(std::string_view path) {
    return under("anim/", path);
}
std::string getEffect(std::string_view path) {
    return under("anim/effect/", path);
}
std::string getParticle(std::string_view path) {
    return under("particle/", path);
}
std::string getShader(std::string_view path) {
    return under("shader/", path);
}
std::string getFont(std::string_view path) {
    return under("ui/fonts/", path);
}
std::string getMisc(std::string_view path) {
    return under("misc/", path);
}
std::string getFile(std::string_view path) {
    return std::string(path);
}
std::string getSound(std::string_view name) {
    return audio(name);
}
std::string getMusic(std::string_view name) {
    return audio(name);
}

}  // namespace ondavel::resPath
