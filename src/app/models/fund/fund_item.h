#pragma once

#include <cstdint>
#include <string>

namespace ondavel {

// A prize of the treasure hunt with the round now open on it.
struct FundItem {
    int64_t itemId = 0;
    std::string title;
    int64_t round = 0;
    // Entries taken in the open round, of the `maxJoinNum` it holds.
    int64_t count = 0;
    int64_t maxJoinNum = 0;
    // The prize picture's address and the MD5 of its file, in hex as the server wrote it.
    std::string image;
    std::string md5;
};

}  // namespace ondavel
