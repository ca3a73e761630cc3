#pragma once

#include <string>
#include <string_view>

// Where each kind of resource lives, as a name on the search paths.
namespace ondavel::resPath {

// A sprite-frame name in a loaded atlas, as it is.
std::string getUIFrame(std::string_view path);
std::string getUIImage(std::string_view path);
std::string getIcon(std::string_view path);
std::string getAnim(std::string_view path);
std::string getEffect(std::string_view path);
std::string getParticle(std::string_view path);
std::string getShader(std::string_view path);
std::string getFont(std::string_view path);
std::string getMisc(std::string_view path);
std::string getFile(std::string_view path);
// A sound effect or a piece of music by name, in the form of the engine's platform: ogg on Android, m4a on iOS, mp3
// on the desktops.
std::string getSound(std::string_view name);
std::string getMusic(std::string_view name);

}  // namespace ondavel::resPath
