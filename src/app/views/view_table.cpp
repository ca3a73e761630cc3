/*
 * Finds views by name and builds them. createDefault, createSample and the private create differ
 * only in where the parameters come from; all three end in build, which gives the view its name
 * before onCreate runs.
 */
#include "app/views/view_table.h"

#include <fmt/format.h>

#include "app/views/view_base.h"

namespace ondavel {

const ViewTable::Entry& ViewTable::entry(std::string_view name) const {
    auto it = _entries.find(name);
    require(it != _entries.end(), fmt::format("view name[{}] is invalid", name));
    return it->second;
}

std::unique_ptr<ViewBase> ViewTable::build(const Entry& entry, std::string_view name, const void* data) {
    auto view = entry.make(data);
    view->setName(std::string(name));
    view->onCreate();
    return view;
}

std::unique_ptr<ViewBase> ViewTable::create(std::string_view name, std::type_index params, const void* data) const {
    const Entry& found = entry(name);
    // make receives an untyped pointer and casts it to the registered type, so the types must be
    // compared before the data is passed on.
    require(found.params == params, fmt::format("view name[{}] is opened with the wrong parameters", name));
    return build(found, name, data);
}

bool ViewTable::restore(std::string_view name, const ViewTable& shipped) {
    auto it = shipped._entries.find(name);
    if (it == shipped._entries.end()) return false;
    // Replaces parameter type, maker and sample together, and puts the name back if it had been
    // removed.
    _entries.insert_or_assign(std::string(name), it->second);
    return true;
}

std::unique_ptr<ViewBase> ViewTable::createDefault(std::string_view name) const {
    return build(entry(name), name, nullptr);
}

std::unique_ptr<ViewBase> ViewTable::createSample(std::string_view name, GalleryStage& stage) const {
    const Entry& found = entry(name);
    if (!found.sample) return build(found, name, nullptr);
    // Held here until build returns, because make is handed only the raw pointer.
    const std::shared_ptr<const void> params = found.sample(stage);
    return build(found, name, params.get());
}

bool ViewTable::hasSample(std::string_view name) const {
    auto it = _entries.find(name);
    return it != _entries.end() && it->second.sample != nullptr;
}

std::vector<std::string> ViewTable::names() const {
    std::vector<std::string> out;
    out.reserve(_entries.size());
    for (const auto& [name, entry] : _entries) out.push_back(name);
    return out;
}

}  // namespace ondavel
