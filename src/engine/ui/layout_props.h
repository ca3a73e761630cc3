#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/types.h"

namespace ondavel {

// What one layout's loading shares: where the texts come from, and what it skipped (told in one warning at the end).
struct LayoutContext {
    std::function<std::optional<std::string>(std::string_view key)> texts;
    std::set<std::string> skipped;
};

// The properties of one node of a compiled layout, read by type. A property that is absent reads as nullopt; one of
// the wrong type or out of range reads as nullopt too and is noted as skipped, as is every property that nothing read
// by the time `finish` is called. Used by the layout loader only.
class LayoutProps {
public:
    LayoutProps(const nlohmann::json& node, LayoutContext& context);

    const std::string& className() const { return _class; }
    bool has(std::string_view key) const;
    // The raw value, marked read; null when absent.
    const nlohmann::json* raw(std::string_view key);

    std::optional<float> number(std::string_view key);
    std::optional<int> integer(std::string_view key);
    std::optional<bool> flag(std::string_view key);
    std::optional<std::string> string(std::string_view key);
    std::optional<Vec2> pair(std::string_view key);
    std::optional<Color3> color(std::string_view key);
    std::optional<uint8_t> opacity(std::string_view key);
    // Top, right, bottom, left.
    std::optional<std::array<float, 4>> insets(std::string_view key);
    // A frame, file or font name, which must stay on the search paths; empty when absent or refused.
    std::string file(std::string_view key);
    // The literal text under `literal`, else the text of the key under `key` (the key itself when there is no text
    // table, or the table lacks it, which is noted).
    std::optional<std::string> text(std::string_view literal, std::string_view key);

    // Two numbers, each of which may be a share of the parent's length (written "50%").
    struct Place {
        float value[2];
        bool share[2];
    };
    std::optional<Place> place(std::string_view key);

    template <class E>
    std::optional<E> choice(std::string_view key, std::initializer_list<std::pair<std::string_view, E>> choices) {
        const auto word = string(key);
        if (!word) return std::nullopt;
        for (const auto& [name, value] : choices)
            if (name == *word) return value;
        skip(key);
        return std::nullopt;
    }

    // Notes a property as skipped.
    void skip(std::string_view key);
    // Notes every property that was not read as skipped.
    void finish();

private:
    const nlohmann::json& _json;
    LayoutContext& _context;
    std::string _class;
    std::set<std::string, std::less<>> _read;
};

// Nine-slice insets (top, right, bottom, left, in design units) as the centre rectangle of a picture of `picture`
// size, measured from its top-left corner.
Rect capInsets(const std::array<float, 4>& insets, Size picture);

}  // namespace ondavel
