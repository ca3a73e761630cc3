#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace ondavel::assetc {

// A fault in a source file. The build stops on it and prints `what()`: "file:line: message" (no line when 0).
class SourceError : public std::runtime_error {
public:
    SourceError(std::filesystem::path file, int line, const std::string& message);

    const std::filesystem::path& file() const { return _file; }
    int line() const { return _line; }

private:
    std::filesystem::path _file;
    int _line;
};

}  // namespace ondavel::assetc
