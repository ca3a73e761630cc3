/*
 * Stores message definitions by id and refuses duplicates before anything is stored, so a failed
 * insert leaves the catalogue as it was.
 */
#include "lib/session/catalogue.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/error.h"

namespace ondavel {

const MessageDef* Catalogue::find(uint16_t id) const {
    auto found = _protos.find(id);
    return found != _protos.end() ? &found->second : nullptr;
}

void Catalogue::insert(uint16_t id, ProtoType type, BodyType request, BodyType response, std::string_view module,
                       std::string_view name, const MessageInfo& info) {
    // Needed because `emplace` would silently keep the old entry for a known id.
    require(!_protos.contains(id), fmt::format("had the same proto id[{:x}], name[{}]", id, name));
    std::string fullname = fmt::format("{}.{}", module, name);
    // The map is keyed by id alone, so a repeated name shows up only by comparing the entries one
    // by one.
    require(std::none_of(_protos.begin(), _protos.end(), [&](const auto& p) { return p.second.fullname == fullname; }),
            fmt::format("had the same proto fullname[{}], id[{:x}]", fullname, id));
    MessageDef def;
    def.id = id;
    def.type = type;
    def.request = std::move(request);
    def.response = std::move(response);
    def.module = module;
    def.name = name;
    def.fullname = std::move(fullname);
    def.service = info.service;
    def.desc = info.desc.empty() ? name : info.desc;
    def.log = info.log;
    _protos.emplace(id, std::move(def));
}

}  // namespace ondavel
