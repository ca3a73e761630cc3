#pragma once

#include "app/script/script_host.h"

namespace ondavel {

class Drive;

// The scripted player's host: prints to the standard output, shoots the offscreen window and tells the local server
// of --serve what to do.
class DriveHost final : public ScriptHost {
public:
    explicit DriveHost(Drive& drive) : _drive(drive) {}

    void print(std::string_view line) override;
    bool shot(const std::string& file) override;
    FrameFigures figures() const override;
    void tellServer(const script::ServerOrder& order) override;
    int requestsReceived(std::string_view message) const override;
    std::optional<int64_t> serverGold(int64_t roleId) const override;
    std::vector<std::string> serverDraw(int64_t roleId, std::string_view game) const override;

private:
    // The id of the request that the catalogue names `message`; a script error for none.
    static uint16_t requestId(std::string_view message);

    Drive& _drive;
};

}  // namespace ondavel
