#include "app/views/view_table.h"

#include <fmt/format.h>

#include "app/views/view_base.h"

namespace ondavel {

std::unique_ptr<ViewBase> ViewTable::create(std::string_view name, std::type_index params, const void* data) const {
    auto it = _entries.find(name);
    require(it != _entries.end(), fmt::format("view name[{}] is invalid", name));
    require(it->second.params == params, fmt::format("view name[{}] is opened with the wrong parameters", name));
    auto view = it->second.make(data);
    view->setName(std::string(name));
    view->onCreate();
    return view;
}

std::vector<std::string> ViewTable::names() const {
    std::vector<std::string> out;
    out.reserve(_entries.size());
    for (const auto& [name, entry] : _entries) out.push_back(name);
    return out;
}

}  // namespace ondavel
