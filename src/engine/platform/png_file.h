#pragma once

#include <filesystem>

namespace ondavel {

struct Image;

// Writes `image` (a screenshot from Renderer::readPixels, say) as a PNG file, replacing `file` whole. False, with a
// warning, when it cannot; an image whose pixels do not match its size is a ProgramError.
bool savePng(const Image& image, const std::filesystem::path& file);

}  // namespace ondavel
