/*
 * Queues banner messages by priority and hands out the next one due. Incoming records are read,
 * filled from the table when their id is a template's, checked for priority and then queued.
 * checkNewMarquee is the clock: a call counts waiting messages down and returns at most one to
 * play. Lists are kept sorted by remaining wait, which both the serving order and the cap in
 * enqueue depend on.
 */
#include "app/models/marquee/marquee_model.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <tuple>

#include "app/app.h"
#include "config/marquee_config.h"
#include "engine/core/log.h"
#include "lib/rich_text/html_label.h"
#include "proto/marquee.pb.h"

namespace ondavel {
namespace {

constexpr std::string_view PLACEHOLDER = "%s";

// `text` with each placeholder replaced, in order, by the next word as literal text; none when words run out.
std::optional<std::string> fillWords(std::string_view text,
                                     const google::protobuf::RepeatedPtrField<std::string>& words) {
    // With "%s won %s" and the words red, blue the result is "red won blue". The search goes on
    // behind each placeholder in `text`, so a "%s" inside a word is not filled again. Surplus
    // words are ignored; a missing one fails the whole text.
    std::string out;
    int next = 0;
    for (size_t at = text.find(PLACEHOLDER); at != std::string_view::npos; at = text.find(PLACEHOLDER)) {
        if (next >= words.size()) return std::nullopt;
        out.append(text.substr(0, at));
        // The words are players' and goods' names: never markup.
        out += HTMLLabel::escape(words.Get(next++));
        text.remove_prefix(at + PLACEHOLDER.size());
    }
    out.append(text);
    return out;
}

// One less, stopping at the lowest number rather than wrapping round.
int32_t countDown(int32_t& value) {
    // Decrementing the lowest int32_t would be signed overflow, which is undefined.
    if (value > std::numeric_limits<int32_t>::min()) --value;
    return value;
}

}  // namespace

std::optional<MarqueeItem> MarqueeModel::read(const marquee::MarqueeItem& record) {
    if (!record.has_id()) {
        logWarning("a marquee message without an id is dropped");
        return std::nullopt;
    }
    // `index` stays 0 until enqueue numbers the message. A priority of 0 gets past validPriority
    // only if a table row has replaced it first.
    MarqueeItem item{.id = record.id(),
                     .content = record.content(),
                     .type = record.has_type() ? record.type() : MarqueeItem::NORMAL,
                     // An absent priority is no queue at all.
                     .priority = record.has_priority() ? record.priority() : 0,
                     .times = record.times(),
                     .timeInterval = record.time_interval(),
                     .leftTime = record.left_time()};
    return item;
}

bool MarqueeModel::fillFromTemplate(MarqueeItem& item) {
    const auto table = _C<MarqueeConfig>();
    const MarqueeConfig* row = table.find(item.id);
    // Without a row `item` is untouched, which lets setMarquees go on with the server's values.
    // leftTime is left to the caller on both paths.
    if (!row) return false;
    item.content = row->content;
    item.type = row->type;
    item.priority = row->priority;
    // Every template plays once, whatever the table says.
    item.times = 1;
    item.timeInterval = 0;
    return true;
}

bool MarqueeModel::validPriority(const MarqueeItem& item, const char* what) {
    // The priority becomes the key in _queue and checkNewMarquee walks just this range, so a
    // message outside it would never be served.
    if (item.priority >= MIN_PRIORITY && item.priority <= MAX_PRIORITY) return true;
    logWarning("marquee {} {} has priority {}, outside {} to {}: dropped", what, item.id, item.priority, MIN_PRIORITY,
               MAX_PRIORITY);
    return false;
}

void MarqueeModel::setMarquees(const marquee::MarqueeList& reply) {
    for (const auto& record : reply.marquees()) {
        std::optional<MarqueeItem> item = read(record);
        if (!item) continue;
        // A template without a row keeps what the server sent; its countdown stays as sent either way.
        if (item->isTemplate()) fillFromTemplate(*item);
        if (!validPriority(*item, "message")) continue;
        // Queued without cap or sorting; one sort after the loop orders the lists.
        enqueue(std::move(*item), false);
    }
    sort();
}

void MarqueeModel::addMsgByKeyWord(const marquee::KeyWordMsg& record) {
    // leftTime keeps its default 0, so the message is due as soon as its queue is reached.
    MarqueeItem item{.id = record.id()};
    if (!record.has_id() || !item.isTemplate() || !fillFromTemplate(item)) {
        logWarning("marquee template {} is not in the table: dropped", record.id());
        return;
    }
    std::optional<std::string> text = fillWords(item.content, record.words());
    if (!text) {
        logWarning("marquee template {} got {} words, too few for its text: dropped", item.id, record.words_size());
        return;
    }
    item.content = std::move(*text);
    if (!validPriority(item, "template")) return;
    enqueue(std::move(item), true);
}

void MarqueeModel::addMsgBySentence(const marquee::MarqueeItem& record) {
    std::optional<MarqueeItem> item = read(record);
    if (!item) return;
    if (item->isTemplate()) {
        if (!fillFromTemplate(*item)) {
            logWarning("marquee template {} is not in the table: dropped", item->id);
            return;
        }
        // A table message drops the countdown that was sent; free text keeps its own.
        item->leftTime = 0;
    }
    if (!validPriority(*item, "message")) return;
    enqueue(std::move(*item), true);
}

void MarqueeModel::changeMsg(const marquee::MarqueeItem& record) {
    std::optional<MarqueeItem> item = read(record);
    if (!item) return;
    if (item->isTemplate()) {
        if (!fillFromTemplate(*item)) return;
        item->leftTime = 0;
    }
    if (!validPriority(*item, "replacement")) return;
    for (auto& [priority, list] : _queue) {
        auto it =
            std::find_if(list.begin(), list.end(), [&](const MarqueeItem& queued) { return queued.id == item->id; });
        if (it == list.end()) continue;
        // The replacement takes over the arrival number, so it does not fall behind later messages
        // that tie with it on everything else.
        const int32_t index = it->index;
        *it = *item;
        it->index = index;
        sortList(list);
    }
}

void MarqueeModel::delectMsg(int32_t id) {
    for (auto& [priority, list] : _queue) {
        auto it = std::find_if(list.begin(), list.end(), [&](const MarqueeItem& queued) { return queued.id == id; });
        if (it == list.end()) continue;
        list.erase(it);
        return;
    }
}

std::optional<MarqueeItem> MarqueeModel::checkNewMarquee() {
    for (int32_t priority = MIN_PRIORITY; priority <= MAX_PRIORITY; ++priority) {
        auto found = _queue.find(priority);
        if (found == _queue.end()) continue;
        auto& list = found->second;
        for (auto it = list.begin(); it != list.end(); ++it) {
            // A message with leftTime 1 drops to 0 and is due now. The first due one ends the
            // pass, so those behind it and in later queues are not counted down on this call.
            if (countDown(it->leftTime) > 0) continue;
            // With times 2 and timeInterval 5, the first play leaves times 1 and a wait of 5; the
            // next takes times to 0 and removes the message. A times of 0 or less still gives one
            // play.
            if (countDown(it->times) > 0) {
                it->leftTime = it->timeInterval;
                // Copied before sorting, since `it` may point at another message afterwards.
                MarqueeItem due = *it;
                sortList(list);
                return due;
            }
            MarqueeItem due = std::move(*it);
            list.erase(it);
            return due;
        }
    }
    return std::nullopt;
}

void MarqueeModel::sort(std::optional<int32_t> priority) {
    if (priority) {
        if (auto it = _queue.find(*priority); it != _queue.end()) sortList(it->second);
        return;
    }
    for (auto& [key, list] : _queue) sortList(list);
}

void MarqueeModel::enqueue(MarqueeItem item, bool capped) {
    item.index = ++_lastIndex;
    // One entry leaves for one that comes, so a list setMarquees filled beyond CAP keeps its
    // length. CAP must be at least 2 for a second entry to exist.
    auto& list = _queue[item.priority];
    // The second in order goes, not the first: the one about to play keeps its turn.
    if (capped && item.priority >= CAP_FROM_PRIORITY && list.size() >= CAP) list.erase(list.begin() + 1);
    list.push_back(std::move(item));
    if (capped) sortList(list);
}

void MarqueeModel::sortList(std::vector<MarqueeItem>& list) {
    // The wait decides first; the rest breaks ties. `type` is swapped between the sides to sort
    // downwards: at equal waits, type 2 against type 1 compares 1 < 2 and goes first. Lower
    // priority, id and arrival number follow in that order.
    std::stable_sort(list.begin(), list.end(), [](const MarqueeItem& a, const MarqueeItem& b) {
        // Special (the higher type) first.
        return std::tuple(a.leftTime, b.type, a.priority, a.id, a.index) <
               std::tuple(b.leftTime, a.type, b.priority, b.id, b.index);
    });
}

}  // namespace ondavel
