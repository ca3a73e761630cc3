#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ondavel {

// The treasure hunt and the exchange shop as the server keeps them for the run. Each prize runs in numbered rounds
// of `maxJoinNum` entries, one treasure card each, numbered from `firstTicket`; the entry that fills a round draws it
// at once: A is the sum of the time-of-day numbers (HHMMSSmmm) of the hall's last `formulaRecords` entries of any
// prize, and the winning number is A mod maxJoinNum + firstTicket. The latest list then counts `revealSeconds` down
// before it shows that round as ended. Times are local milliseconds since the epoch.
class FundHall {
public:
    static constexpr int64_t firstTicket = 10'000'001;
    static constexpr size_t formulaRecords = 10;
    static constexpr int64_t revealSeconds = 30;

    struct Entry {
        int32_t roleId = 0;
        std::string nickname;
        int64_t ticket = 0;
        int64_t millis = 0;
    };
    struct CalRecord {
        int64_t millis = 0;
        int64_t num = 0;
        std::string nickname;
    };
    struct Round {
        int64_t number = 0;
        std::vector<Entry> entries;
        bool drawn = false;
        int64_t winNum = 0;
        int32_t winnerId = 0;
        std::string winner;
        int64_t endMillis = 0;
        int64_t aPoint = 0;
        // The entries behind A, newest first.
        std::vector<CalRecord> records;

        // The entries `roleId` holds in the round.
        int64_t countOf(int32_t roleId) const;
    };
    struct Item {
        int32_t itemId = 0;
        std::string title;
        int32_t maxJoinNum = 0;
        // The name of its picture among the PrizeImages.
        std::string picture;
        // Oldest first; the last one is open.
        std::vector<Round> rounds;

        Round& open() { return rounds.back(); }
        const Round& open() const { return rounds.back(); }
    };
    struct Offer {
        int32_t itemId = 0;
        std::string title;
        int32_t price = 0;
        std::string picture;
    };
    struct Exchange {
        int32_t roleId = 0;
        std::string title;
        int32_t price = 0;
        int64_t millis = 0;
    };
    enum class Joined { ok, noItem, staleRound, badCount, tooMany };

    // The standing prizes, each with drawn rounds of earlier players behind it and its open round begun;
    // `millis` is the run's start.
    explicit FundHall(int64_t millis);

    const std::vector<Item>& items() const { return _items; }
    const Item* find(int32_t itemId) const;
    const std::vector<Offer>& offers() const { return _offers; }
    const Offer* findOffer(int32_t itemId) const;
    const std::vector<Exchange>& exchanges() const { return _exchanges; }

    // What a join of `count` entries in round `round` of `itemId` would be, without taking it.
    Joined check(int32_t itemId, int64_t round, int32_t count) const;
    // Takes the entries once check() allows them: each gets the round's next number, and a round that fills is
    // drawn and the next one opened.
    void join(int32_t itemId, int32_t count, int32_t roleId, const std::string& nickname, int64_t millis);
    void exchange(const Offer& offer, int32_t roleId, int64_t millis);

    // Earlier players' ids are below 0.
    static bool isRobot(int32_t roleId) { return roleId < 0; }

private:
    Item* findItem(int32_t itemId);
    void draw(Item& item, int64_t millis);

    std::vector<Item> _items;
    std::vector<Offer> _offers;
    std::vector<Exchange> _exchanges;
    // Every entry of the hall, oldest first.
    std::vector<CalRecord> _log;
};

}  // namespace ondavel
