/*
 * Builds a scratch folder of fake network interfaces, each a subfolder with an address file, and
 * checks which address macAddress() picks.
 */
#include "engine/core/mac_address.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/paths.h"

namespace ondavel {

TEST(MacAddress, TakesTheFirstInterfaceInNameOrderWithARealAddress) {
    const auto folder = test::scratchDir();
    auto write = [&](const char* name, const char* address) {
        std::filesystem::create_directories(folder / name);
        std::ofstream(folder / name / "address") << address;
    };
    EXPECT_EQ(macAddress(folder), "");
    write("lo", "00:00:00:00:00:00\n");
    write("eth1", "3c:22:fb:0a:9e:42\n");
    write("bond0", "garbage\n");
    // By name bond0 comes first but holds no address; eth0 then beats eth1, though written later.
    write("eth0", "3c:22:fb:0a:9e:41\n");
    EXPECT_EQ(macAddress(folder), "3c:22:fb:0a:9e:41");
    EXPECT_EQ(macAddress(folder / "none"), "");
}

}  // namespace ondavel
