#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ondavel {

namespace NoticeType {
inline constexpr int NORMAL = 1;
inline constexpr int MAINTAIN = 2;
}  // namespace NoticeType

struct Notice {
    std::string title;
    // Rich text.
    std::string content;
    // The notice's date, as text.
    std::string announceTime;
    // A NoticeType value; 0 when the reply gave none.
    int type = 0;
};

// The notice board.
struct NoticeInfo {
    // Grows with every new set of notices.
    std::optional<int64_t> version;
    std::vector<Notice> announce;
};

}  // namespace ondavel
