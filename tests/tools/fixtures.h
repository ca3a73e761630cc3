#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "assetc/bitmap.h"

namespace ondavel::assetc::test {

// Writes `text` to `dir/name`, creating folders, and returns the path.
std::filesystem::path writeFixture(const std::filesystem::path& dir, const std::string& name, std::string_view text);

// Decodes a PNG into straight RGBA; an empty bitmap when it is not one.
Bitmap readPng(const std::filesystem::path& file);

// The whole file's bytes.
std::string bytesOf(const std::filesystem::path& file);

// Runs `fn` and returns the message of the SourceError it throws ("" when it throws none).
template <class F>
std::string sourceError(F&& fn);

}  // namespace ondavel::assetc::test

#include "assetc/source_error.h"

template <class F>
std::string ondavel::assetc::test::sourceError(F&& fn) {
    try {
        fn();
    } catch (const SourceError& e) {
        return e.what();
    }
    return "";
}
