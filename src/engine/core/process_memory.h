#pragma once

#include <cstddef>

namespace ondavel {

// The memory of this process held in RAM now, in bytes; 0 where the system does not tell.
size_t residentMemoryBytes();

}  // namespace ondavel
