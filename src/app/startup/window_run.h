#pragma once

#include <functional>

#include "app/startup/client_options.h"

namespace ondavel {

class Client;
class Renderer;
class WindowSurface;

// Runs a client in the one resizable, letterboxed window at 60 frames a second until the window closes; `ready`
// sees the client, the window's surface and its renderer before the first frame.
int runInWindow(ClientOptions options, const std::function<void(Client&, WindowSurface&, Renderer&)>& ready = {});

// The body of a program's main: what `start` throws becomes one line "PROGRAM: what" on stderr and exit code 1.
int guardedMain(const char* program, const std::function<int()>& start);

}  // namespace ondavel
