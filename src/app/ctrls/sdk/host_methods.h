#pragma once

#include <set>
#include <string>
#include <string_view>

namespace ondavel {

class FileSystem;

// The optional host methods that the host declares it has: a JSON array of method names in FILE on the search
// paths. No file, or a text that is no such array, declares none.
class HostMethods {
public:
    static constexpr std::string_view FILE = "interface.json";

    HostMethods() = default;
    static HostMethods read(const FileSystem& files);

    bool has(std::string_view method) const { return _names.find(method) != _names.end(); }

private:
    std::set<std::string, std::less<>> _names;
};

}  // namespace ondavel
