/*
 * Checks that a device id is created in a folder on first use, read back afterwards, and replaced
 * when the stored file is unusable.
 */
#include "engine/core/device_id.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/captured_log.h"
#include "support/paths.h"

namespace ondavel {
namespace {

TEST(DeviceId, IsMadeOnceAndKept) {
    auto dir = test::scratchDir();
    std::string id = deviceId(dir);
    EXPECT_EQ(id.size(), 32U);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(deviceId(dir), id);
    EXPECT_NE(deviceId(test::scratchDir()), id);
}

TEST(DeviceId, ADamagedFileGetsANewId) {
    auto dir = test::scratchDir();
    std::string id = deviceId(dir);
    // Empty, not hexadecimal, and 33 digits where 32 are expected.
    for (const char* damage : {"", "not hex", "0123456789abcdef0123456789abcdef0"}) {
        // The temporary stream closes at the end of the statement, so the damage is on disk before
        // the id is read.
        std::ofstream(dir / "device-id", std::ios::trunc) << damage;
        test::CapturedLog log;
        std::string fresh = deviceId(dir);
        EXPECT_EQ(log.warnings().size(), 1U);
        EXPECT_NE(fresh, id);
        EXPECT_EQ(fresh.size(), 32U);
        // The replacement was saved, so the next call returns it.
        EXPECT_EQ(deviceId(dir), fresh);
    }
}

TEST(DeviceId, AnUnwritableFolderStillGivesAnId) {
    test::CapturedLog log;
    // The folder doesn't exist, so the id can't be stored; the caller still gets one, with a
    // warning.
    EXPECT_EQ(deviceId(test::scratchDir() / "missing").size(), 32U);
    EXPECT_EQ(log.warnings().size(), 1U);
}

}  // namespace
}  // namespace ondavel
