#pragma once

#include "engine/platform/native_host.h"

namespace ondavel {

// The host of the desktops, which is none: every call fails.
class AbsentHost final : public NativeHost {
public:
    std::optional<HostResult> call(const HostCall&) override { return std::nullopt; }
};

}  // namespace ondavel
