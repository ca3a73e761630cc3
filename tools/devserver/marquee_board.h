#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace marquee {
class MarqueeItem;
class MarqueeList;
}  // namespace marquee

namespace ondavel {

class GameClient;
struct RoleRecord;

// What the server announces on the players' banners: the messages waiting for a role when its banner comes up (a
// welcome by name and the standing notice), and the news it pushes to everyone playing (big catches, operators'
// texts, their replacements and deletions). Template messages carry only the words for the client's own table.
class MarqueeBoard {
public:
    // Calls its argument with every connection that plays a role.
    using Audience = std::function<void(const std::function<void(GameClient&)>&)>;

    // Free texts are numbered from here; ids below name rows of the client's `marquee` table.
    static constexpr int32_t FIRST_TEXT_ID = 10000;
    // "%s捕获%s!"
    static constexpr int32_t CATCH_TEMPLATE = 1;
    // A catch worth this many times its shot is news for the whole sea.
    static constexpr int32_t BIG_CATCH_MULTIPLE = 100;

    explicit MarqueeBoard(Audience audience);

    // The answer to the banner's first question.
    marquee::MarqueeList waiting(const RoleRecord& role) const;

    // Announces a catch of `multiple` times its shot when it is big; true when it was.
    bool announceCatch(const std::string& nickname, const std::string& fishName, int32_t multiple);
    // The template `templateId` with `words` for its placeholders.
    void announce(int32_t templateId, const std::vector<std::string>& words);
    // A whole message; one without an id gets the next free-text id, which is returned.
    int32_t say(marquee::MarqueeItem item);
    void alter(const marquee::MarqueeItem& item);
    void remove(int32_t id);

private:
    Audience _audience;
    // Free-text ids below this are the board's own (the standing notice, each role's welcome).
    int32_t _nextTextId = FIRST_TEXT_ID + 100'000;
};

}  // namespace ondavel
