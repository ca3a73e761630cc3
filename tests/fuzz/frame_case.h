#pragma once

#include <cstddef>
#include <cstdint>

namespace ondavel::test {

// Feeds `bytes` to a session as what the game server sent, over a scripted connection, in pieces of several sizes,
// and steps it on until its waiting requests have expired. Requests of every reply shape wait, so that replies find
// callbacks, and the listeners reset, close, drop and freeze the session as the pushes tell them, so that whatever a
// handler may do to its session is tried in the middle of a frame. Makes its own engine, so none may exist.
void runFrameCase(const uint8_t* bytes, std::size_t size);

}  // namespace ondavel::test
