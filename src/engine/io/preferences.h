#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/bytes.h"
#include "engine/core/replace_file.h"

namespace ondavel {

// The player's settings: strings, ints, bools and doubles by key, kept in one JSON file (usually in the writable
// folder). A missing or damaged file gives the defaults, with one warning; a value of another type than asked for
// gives the fallback. Changes reach the file, whole and by write-then-rename, on flush().
class Preferences {
public:
    explicit Preferences(std::filesystem::path file);
    virtual ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    int getInt(std::string_view key, int fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    // An int is read as a double too.
    double getDouble(std::string_view key, double fallback = 0) const;

    void setString(std::string_view key, std::string_view value);
    void setInt(std::string_view key, int value);
    void setBool(std::string_view key, bool value);
    // A NaN or an infinity has no place in the file: it is skipped, with one warning.
    void setDouble(std::string_view key, double value);

    bool contains(std::string_view key) const;
    void remove(std::string_view key);

    // Writes the file if anything changed since it was read or last written. False, with one warning, when it
    // cannot; the changes are kept for the next try.
    bool flush();

    const std::filesystem::path& file() const { return _file; }

protected:
    // How the file's bytes wrap the JSON text: the plain variant stores the text itself.
    struct Codec {
        std::function<std::optional<Bytes>(std::string_view json)> encode;
        // Nullopt for bytes that are not this codec's.
        std::function<std::optional<std::string>(ByteView bytes)> decode;
        FileAccess access = FileAccess::shared;
    };

    Preferences(std::filesystem::path file, Codec codec);

private:
    using Value = std::variant<bool, int, double, std::string>;

    void load();
    template <class T>
    const T* find(std::string_view key) const;
    void set(std::string_view key, Value value);

    std::filesystem::path _file;
    Codec _codec;
    std::map<std::string, Value, std::less<>> _values;
    bool _changed = false;
};

}  // namespace ondavel
