#pragma once

#include <cstdint>

namespace ondavel {

// The body of a message that carries none.
struct NoBody {};

// A request the server answers, named by its id. Req and Resp are NoBody, int8_t, int16_t, int32_t, int64_t or a
// generated protobuf message; they need not be complete where the handle is declared.
template <class Req, class Resp>
struct Request {
    uint16_t id;
};

// A message the server pushes on its own.
template <class Body>
struct Push {
    uint16_t id;
};

}  // namespace ondavel
