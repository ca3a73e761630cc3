#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/scene/node.h"

namespace ondavel {

// How a plain controller over a host's widgets finds them: by name, nullptr when there is none.
using WidgetLookup = std::function<Node*(std::string_view name)>;

// The widget of that name and class; a missing one is the host's packaging error.
template <class T>
T& needWidget(const WidgetLookup& lookup, std::string_view name, std::string_view who) {
    T* widget = dynamic_cast<T*>(lookup(name));
    require(widget != nullptr, fmt::format("{}: the host has no widget '{}' of the expected kind", who, name));
    return *widget;
}

}  // namespace ondavel
