#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/script/script_command.h"

namespace ondavel {

// The figures of the last frames that only the program drawing them knows.
struct FrameFigures {
    int drawCalls = 0;
    // The 99th percentile of the time an engine step took, and of a whole frame (step and drawing), in milliseconds.
    double updateMsP99 = 0;
    double frameMsP99 = 0;
};

// What a running script prints through and shoots with: the scripted player's console and offscreen window, or the
// game's own window for the developer script.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual void print(std::string_view line) = 0;
    // Draws the stage now and writes it to `file` as a PNG; false, with a line that says why, when it cannot.
    virtual bool shot(const std::string& file) = 0;
    virtual FrameFigures figures() const = 0;

    // Tells the local server that runs beside the client what to do wrong. Without one (the game's own window, a
    // player without --serve) it throws a std::runtime_error that says so, and so does `requestsReceived`.
    virtual void tellServer(const script::ServerOrder& order);
    // How many requests of `message` ("module.name") the local server has received; a std::runtime_error for a
    // name the catalogue does not have.
    virtual int requestsReceived(std::string_view message) const;
    // The gold the local server holds for role `roleId`, or none when it has no such role.
    virtual std::optional<int64_t> serverGold(int64_t roleId) const;
    // The names of the prizes the local server last drew for role `roleId` in `game`, in the order drawn; a
    // std::runtime_error for a game it cannot tell.
    virtual std::vector<std::string> serverDraw(int64_t roleId, std::string_view game) const;
};

}  // namespace ondavel
