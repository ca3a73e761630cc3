#pragma once

#include <functional>
#include <memory>

#include "app/startup/client_options.h"

namespace ondavel {

class Client;
class FrameSurface;
class Renderer;
class WindowSurface;

// What the frame loop runs on in place of the window's own surface: a wrapper that watches its frames.
using FrameWrap = std::function<std::unique_ptr<FrameSurface>(FrameSurface&)>;

// Runs a client in the one resizable, letterboxed window at 60 frames a second until the window closes; `ready`
// sees the client, the window's surface and its renderer before the first frame, and `frames`, when given, wraps
// the window's surface for the frame loop.
int runInWindow(ClientOptions options, const std::function<void(Client&, WindowSurface&, Renderer&)>& ready = {},
                const FrameWrap& frames = {});

// The body of a program's main: what `start` throws becomes one line "PROGRAM: what" on stderr and exit code 1.
int guardedMain(const char* program, const std::function<int()>& start);

}  // namespace ondavel
