/*
 * Converts keys to names and back through one table, searched in order, so both directions agree.
 * A key or name without an entry becomes unknown instead of an error.
 */
#include <array>
#include <utility>

#include "engine/platform/input.h"

namespace ondavel {
namespace {

constexpr std::array<std::pair<Key, std::string_view>, 33> kKeyNames{{
    {Key::back, "back"},
    {Key::escape, "escape"},
    {Key::enter, "enter"},
    {Key::tab, "tab"},
    {Key::backspace, "backspace"},
    {Key::del, "delete"},
    {Key::left, "left"},
    {Key::right, "right"},
    {Key::up, "up"},
    {Key::down, "down"},
    {Key::home, "home"},
    {Key::end, "end"},
    {Key::f1, "f1"},
    {Key::f2, "f2"},
    {Key::f3, "f3"},
    {Key::f4, "f4"},
    {Key::f5, "f5"},
    {Key::f6, "f6"},
    {Key::f7, "f7"},
    {Key::f8, "f8"},
    {Key::f9, "f9"},
    {Key::f10, "f10"},
    {Key::f11, "f11"},
    {Key::f12, "f12"},
    {Key::space, "space"},
    {Key::a, "a"},
    {Key::c, "c"},
    {Key::v, "v"},
    {Key::x, "x"},
    {Key::z, "z"},
    {Key::shift, "shift"},
    {Key::ctrl, "ctrl"},
    {Key::alt, "alt"},
}};

// Changes only ASCII letters, whatever the locale.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

Key parseKeyName(std::string_view name) {
    for (auto [key, known] : kKeyNames) {
        // Comparing lengths first keeps the index below within both strings, and stops "f1" from
        // matching "f10".
        if (known.size() != name.size()) continue;
        bool same = true;
        // Only the given name is lowered, so names in the table must be lower case: "F5" finds f5.
        for (size_t i = 0; i < name.size() && same; ++i) same = lower(name[i]) == known[i];
        if (same) return key;
    }
    return Key::unknown;
}

std::string_view keyName(Key key) {
    for (auto [known, name] : kKeyNames)
        if (known == key) return name;
    return "unknown";
}

}  // namespace ondavel
