/*
 * Puts test inputs on disk and reads built files back, as decoded pixels or as raw bytes.
 */
#include "tools/fixtures.h"

#include <fstream>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include "assetc/files.h"

namespace ondavel::assetc::test {

std::filesystem::path writeFixture(const std::filesystem::path& dir, const std::string& name, std::string_view text) {
    auto path = dir / name;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes here, so the text is written before the caller gets the path.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

Bitmap readPng(const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    // Four channels are forced, so even a grey picture fills the RGBA bitmap.
    stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!pixels) return {};
    Bitmap bitmap(width, height);
    std::copy(pixels, pixels + bitmap.rgba.size(), bitmap.rgba.begin());
    stbi_image_free(pixels);
    return bitmap;
}

std::string bytesOf(const std::filesystem::path& file) {
    return readText(file);
}

}  // namespace ondavel::assetc::test
