#pragma once

namespace ondavel {

class App;

// Wires the controllers that the application reaches through an interface (the native bridge for start-up) and the
// ones made by platform (the iOS bridge). Runs once as the application is built, before any controller exists.
void registerCtrlHooks(App& app);

}  // namespace ondavel
