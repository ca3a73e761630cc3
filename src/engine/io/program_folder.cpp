#include "engine/io/program_folder.h"

#include <SDL.h>

namespace ondavel {

std::filesystem::path programFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::filesystem::path folder(base);
    SDL_free(base);
    // SDL ends the folder with a separator: without it, parent_path() is the folder above.
    while (folder.has_relative_path() && !folder.has_filename()) folder = folder.parent_path();
    return folder;
}

}  // namespace ondavel
