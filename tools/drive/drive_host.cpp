#include "drive/drive_host.h"

#include <cstdio>

#include "drive/drive.h"

namespace ondavel {

void DriveHost::print(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

bool DriveHost::shot(const std::string& file) {
    return _drive.shoot(file);
}

FrameFigures DriveHost::figures() const {
    return {
        .drawCalls = _drive.lastDrawCalls(),
        .updateMsP99 = _drive.times().updateP99(),
        .frameMsP99 = _drive.times().frameP99(),
    };
}

}  // namespace ondavel
