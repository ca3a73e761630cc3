#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ondavel {

// The page of all the shots, index.html beside them: each picture under its name, with what was wrong with it.
class GalleryPage {
public:
    struct Shot {
        std::string name;
        std::string file;
        std::vector<std::string> faults;
    };

    void add(Shot shot) { _shots.push_back(std::move(shot)); }
    // A component's shot, listed in a section of its own after the windows.
    void addComponent(Shot shot) { _components.push_back(std::move(shot)); }
    // False, with one warning, when it cannot be written.
    bool write(const std::filesystem::path& file) const;

private:
    std::vector<Shot> _shots;
    std::vector<Shot> _components;
};

}  // namespace ondavel
