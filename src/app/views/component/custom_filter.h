#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/render/json_filter.h"

namespace ondavel {

// A filter of the engine's JSON-configured kind, built from a record: the record is written as one JSON text and
// handed to setParameter. Which shader and values it names is the creator's business.
class CustomFilter : public JsonFilter {
public:
    struct Params {
        std::string shader;
        // Each uniform with its one to four numbers.
        std::vector<std::pair<std::string, std::vector<float>>> uniforms;
    };

    explicit CustomFilter(const Params& params);

    // The JSON text of a record.
    static std::string encode(const Params& params);
};

}  // namespace ondavel
