/*
 * Turns a shader name and its uniform values into one JSON text, which the constructor passes to
 * setParameter.
 */
#include "app/views/component/custom_filter.h"

#include <nlohmann/json.hpp>

namespace ondavel {

std::string CustomFilter::encode(const Params& params) {
    nlohmann::json record = {{"shader", params.shader}, {"uniforms", nlohmann::json::object()}};
    for (const auto& [name, values] : params.uniforms) {
        // One value becomes a bare number, {120} giving 120, while several stay an array.
        record["uniforms"][name] = values.size() == 1 ? nlohmann::json(values[0]) : nlohmann::json(values);
    }
    return record.dump();
}

CustomFilter::CustomFilter(const Params& params) {
    setParameter(encode(params));
}

}  // namespace ondavel
