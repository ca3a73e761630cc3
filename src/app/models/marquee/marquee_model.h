#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "app/models/marquee/marquee_item.h"
#include "app/models/model_base.h"

namespace marquee {
class KeyWordMsg;
class MarqueeItem;
class MarqueeList;
}  // namespace marquee

namespace ondavel {

// The banner's queue: one list per priority, each kept sorted (due first; then special before normal, priority,
// id, arrival). It counts the messages down one tick at a time and hands out the one to play. It dispatches
// nothing: the banner asks it once a second and at the end of each text.
class MarqueeModel : public ModelBase {
public:
    using Queue = std::map<int32_t, std::vector<MarqueeItem>>;

    static constexpr int32_t MIN_PRIORITY = 1;
    static constexpr int32_t MAX_PRIORITY = 10;
    // A list of a priority above CAP_FROM_PRIORITY holds at most CAP messages; lower ones grow without bound.
    static constexpr int32_t CAP_FROM_PRIORITY = 3;
    static constexpr size_t CAP = 10;

    // Lists by priority, each created by its first message.
    const Queue& getMarqueeList() const { return _queue; }

    // The messages waiting when the banner comes up, added to what is queued (no cap applies).
    void setMarquees(const marquee::MarqueeList& reply);
    // A template filled with `words`, due at the next tick. An unknown template, or too few words, is dropped.
    void addMsgByKeyWord(const marquee::KeyWordMsg& record);
    // A whole message, due at the next tick when it is a template; a template id that names no row is dropped.
    void addMsgBySentence(const marquee::MarqueeItem& record);
    // Replaces, in every list, the first message of the pushed id; the replacement keeps the list and the arrival
    // number. Nothing changes when none has the id.
    void changeMsg(const marquee::MarqueeItem& record);
    // Removes the first message of `id`, searching from priority 1 up. Nothing changes when none has it.
    void delectMsg(int32_t id);
    // One tick: counts the messages down in order, priority 1 first, and stops at the first that is due, which it
    // returns (still queued when it has plays to come). Nothing when none is due.
    std::optional<MarqueeItem> checkNewMarquee();
    // Sorts the list of `priority`; every list without one.
    void sort(std::optional<int32_t> priority = std::nullopt);

private:
    // The pushed fields; none for a message without an id.
    static std::optional<MarqueeItem> read(const marquee::MarqueeItem& record);
    // Text, kind and priority from the template; one play, no interval. False when `item` names no row.
    static bool fillFromTemplate(MarqueeItem& item);
    static bool validPriority(const MarqueeItem& item, const char* what);
    // Numbers `item`, applies the cap when `capped`, and appends it to its list.
    void enqueue(MarqueeItem item, bool capped);
    void sortList(std::vector<MarqueeItem>& list);

    Queue _queue;
    int32_t _lastIndex = 1;
};

}  // namespace ondavel
