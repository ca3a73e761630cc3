#pragma once

#include "engine/io/preferences.h"

namespace ondavel {

// Preferences that others can neither read nor alter: the whole file is sealed with AES-256-GCM under this
// device's random key, made on first use and kept beside the file as "<file>.key", readable by its owner alone.
// A file that does not open under the key (tampered, or sealed under another key) gives the defaults, with one
// warning. When the key cannot be kept, nothing is written.
class SecurePreferences : public Preferences {
public:
    explicit SecurePreferences(std::filesystem::path file);
};

}  // namespace ondavel
