/*
 * Reads the values of one JSON node by type and refuses what does not fit. The typed readers fetch
 * through `raw`, which records the key as read; a value of the wrong shape goes to `skip`, which
 * notes it in the shared context. `finish` then compares the node's keys with the recorded ones
 * and notes the rest, so the order is construct, read, finish.
 */
#include "engine/ui/layout_props.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/io/file_system.h"

namespace ondavel {
namespace {

using Json = nlohmann::json;

std::optional<float> finite(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    // Checked as a double, before narrowing: 1e39 is finite here but too large for a float, and
    // casting it would be undefined.
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(number);
}

std::optional<uint8_t> channel(const Json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    const auto number = value.get<int64_t>();
    if (number < 0 || number > 255) return std::nullopt;
    return static_cast<uint8_t>(number);
}

// "50%" as 0.5.
std::optional<float> share(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    if (text.size() < 2 || text.back() != '%') return std::nullopt;
    float percent = 0;
    const char* end = text.data() + text.size() - 1;
    auto [stop, error] = std::from_chars(text.data(), end, percent);
    // The number must reach right up to the percent sign: "5 0%" stops at the space and is
    // refused, as is "inf%", which parses but is not finite. "-25%" passes as -0.25.
    if (error != std::errc() || stop != end || !std::isfinite(percent)) return std::nullopt;
    return percent / 100;
}

}  // namespace

// Keeps references to the node and the context, so both must outlive this object.
LayoutProps::LayoutProps(const Json& node, LayoutContext& context) : _json(node), _context(context) {
    const auto found = _json.find("class");
    _class = found != _json.end() && found->is_string() ? found->get<std::string>() : "Node";
    _read.insert("class");
}

// Does not mark the key as read: one that is only asked about here is still noted by `finish`.
bool LayoutProps::has(std::string_view key) const {
    return _json.contains(key);
}

// The pointer leads into the node itself. A JSON null is a present value, so it gives a pointer
// too, and the typed readers then refuse it.
const Json* LayoutProps::raw(std::string_view key) {
    const auto found = _json.find(key);
    if (found == _json.end()) return nullptr;
    _read.emplace(key);
    return &*found;
}

// Marking the key keeps `finish` from noting it again. The note reads like "Node.children", and
// being in a set it stands once however many nodes of the class cause it.
void LayoutProps::skip(std::string_view key) {
    _read.emplace(key);
    _context.skipped.insert(fmt::format("{}.{}", _class, key));
}

void LayoutProps::finish() {
    for (const auto& [key, value] : _json.items())
        if (!_read.contains(key)) skip(key);
}

std::optional<float> LayoutProps::number(std::string_view key) {
    const Json* value = raw(key);
    if (!value) return std::nullopt;
    auto number = finite(*value);
    if (!number) skip(key);
    return number;
}

std::optional<int> LayoutProps::integer(std::string_view key) {
    const Json* value = raw(key);
    if (!value) return std::nullopt;
    if (value->is_number_integer()) {
        const auto number = value->get<int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return static_cast<int>(number);
    }
    skip(key);
    return std::nullopt;
}

std::optional<bool> LayoutProps::flag(std::string_view key) {
    const Json* value = raw(key);
    if (!value) return std::nullopt;
    if (value->is_boolean()) return value->get<bool>();
    skip(key);
    return std::nullopt;
}

std::optional<std::string> LayoutProps::string(std::string_view key) {
    const Json* value = raw(key);
    if (!value) return std::nullopt;
    if (value->is_string()) return value->get<std::string>();
    skip(key);
    return std::nullopt;
}

std::optional<Vec2> LayoutProps::pair(std::string_view key) {
    const Json* value = raw(key);
    if (!value) return std::nullopt;
    if (value->is_array() && value->size() == 2) {
        const auto x = finite((*value)[0]), y = finite((*value)[1]);
        if (x && y) return Vec2{*x, *y};
    }
    skip(key);
    return std::nullopt;
}

std::optional<Color3> LayoutProps::color(std::string_view key) {
    const Json* value = raw(key);
    if (!value) return std::nullopt;
    if (value->is_array() && value->size() == 3) {
        const auto r = channel((*value)[0]), g = channel((*value)[1]), b = channel((*value)[2]);
        if (r && g && b) return Color3{*r, *g, *b};
    }
    skip(key);
    return std::nullopt;
}

std::optional<uint8_t> LayoutProps::opacity(std::string_view key) {
    const Json* value = raw(key);
    if (!value) return std::nullopt;
    auto opacity = channel(*value);
    if (!opacity) skip(key);
    return opacity;
}

std::optional<std::array<float, 4>> LayoutProps::insets(std::string_view key) {
    const Json* value = raw(key);
    if (!value) return std::nullopt;
    if (value->is_array() && value->size() == 4) {
        std::array<float, 4> out{};
        bool good = true;
        for (size_t i = 0; i < 4; ++i) {
            const auto number = finite((*value)[i]);
            good = good && number && *number >= 0;
            if (number) out[i] = *number;
        }
        if (good) return out;
    }
    skip(key);
    return std::nullopt;
}

std::string LayoutProps::file(std::string_view key) {
    auto name = string(key);
    // An empty name counts as absent and is not noted.
    if (!name || name->empty()) return {};
    if (FileSystem::isRelativeName(*name)) return *name;
    skip(key);
    return {};
}

std::optional<std::string> LayoutProps::text(std::string_view literal, std::string_view key) {
    // The literal wins, and the key is then left unread, so `finish` notes it when both are given.
    if (auto text = string(literal)) return text;
    auto name = string(key);
    if (!name) return std::nullopt;
    if (!_context.texts) return name;
    if (auto text = _context.texts(*name)) return text;
    // The note names the text's key as well, so each missing text is told by itself.
    _context.skipped.insert(fmt::format("{}.{} \"{}\" (no such text)", _class, key, *name));
    return name;
}

std::optional<LayoutProps::Place> LayoutProps::place(std::string_view key) {
    const Json* value = raw(key);
    if (!value) return std::nullopt;
    if (value->is_array() && value->size() == 2) {
        Place out{};
        bool good = true;
        for (size_t i = 0; i < 2; ++i) {
            // ["50%", 20] gives the values 0.5 and 20 with the share flags true and false. A part
            // that fails leaves a 0 that is not handed out, since the whole place is refused then.
            const Json& part = (*value)[i];
            auto number = part.is_string() ? share(part) : finite(part);
            good = good && number;
            out.value[i] = number.value_or(0);
            out.share[i] = part.is_string();
        }
        if (good) return out;
    }
    skip(key);
    return std::nullopt;
}

// Insets of 10, 20, 30 and 40 on a picture of 200 by 100 give x 40, y 10, width 200 - 40 - 20 =
// 140 and height 100 - 10 - 30 = 60.
Rect capInsets(const std::array<float, 4>& insets, Size picture) {
    const auto [top, right, bottom, left] = insets;
    return {left, top, picture.width - left - right, picture.height - top - bottom};
}

}  // namespace ondavel
