#pragma once

#include "engine/core/types.h"
#include "engine/platform/input.h"

namespace ondavel::test {

// One touch event to the engine's dispatcher.
void touch(TouchPhase phase, Vec2 at, int id = 0);
void tap(Vec2 at, int id = 0);

// A finger that presses at `from`, moves to `to` in `moves` even steps, one frame of `dt` seconds apart (the engine
// steps between them), and lets go unless `release` is false.
void drag(Vec2 from, Vec2 to, int moves, double dt = 1.0 / 60, bool release = true);

// Steps the engine `seconds` forward in frames of `dt`.
void run(double seconds, double dt = 1.0 / 60);

}  // namespace ondavel::test
