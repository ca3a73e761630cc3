#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ondavel::assetc {

// The engine's frame index (`frames.json` at the top of res/), made from the art build's catalogues. One JSON object
// a line, sorted: for each atlas the frames it holds, so that a frame asked for by name loads its atlas on first
// use; for each folder of single images the pixels per design unit they are drawn at.
//   {"atlas":"ui/common/common.plist","frames":["common/box_6_bg.png","common/btn_green.png"]}
//   {"folder":"icon","scale":2.0}
// A folder whose images come at two scales fails, naming the catalogue line.
std::string buildFrameIndex(const std::vector<std::filesystem::path>& catalogues);

}  // namespace ondavel::assetc
