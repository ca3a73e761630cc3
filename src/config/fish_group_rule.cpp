/*
 * Reads fish group rows, whose birth rule arrives as text with nested braces. The row parser keeps
 * that text and also passes it to parseBornRule, which walks it once from left to right with a
 * RuleReader. The first token that does not fit ends the walk with false, which the row parser
 * turns into an error naming the row.
 */
#include "config/fish_group_rule.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "config/row_reader.h"
#include "engine/core/error.h"

namespace ondavel {
namespace {

// Steps over a birth rule's text one token at a time.
class RuleReader {
public:
    // Keeps only a view, so the text must outlive the reader.
    explicit RuleReader(std::string_view text) : _text(text) {}

    // A mismatch consumes nothing but blanks, so the caller can try another token at the same
    // place.
    bool accept(char c) {
        skipBlanks();
        if (_pos >= _text.size() || _text[_pos] != c) return false;
        ++_pos;
        return true;
    }
    // A decimal number with an optional minus sign, or nothing.
    bool number(double& out) {
        skipBlanks();
        const char* first = _text.data() + _pos;
        const char* last = _text.data() + _text.size();
        // The fixed format leaves an exponent unread: `1e3` gives 1, and the `e` then fails the
        // next accept.
        auto [end, ec] = std::from_chars(first, last, out, std::chars_format::fixed);
        // from_chars also takes the words inf and nan, which the finite check turns away.
        if (ec != std::errc() || end == first || !std::isfinite(out)) return false;
        _pos += static_cast<size_t>(end - first);
        return true;
    }
    bool atEnd() {
        skipBlanks();
        return _pos == _text.size();
    }

private:
    void skipBlanks() {
        while (_pos < _text.size() && std::isspace(static_cast<unsigned char>(_text[_pos]))) ++_pos;
    }

    std::string_view _text;
    size_t _pos = 0;
};

}  // namespace

bool FishGroupRule::parseBornRule(std::string_view text, std::vector<BornEntry>& out) {
    RuleReader in(text);
    std::vector<BornEntry> entries;
    if (!in.accept('{')) return false;
    // `{}` is a valid, empty rule. After a comma another entry must follow, so `{{1, 1, 0.3, 4},}`
    // fails.
    if (!in.accept('}')) {
        do {
            if (!in.accept('{')) return false;
            BornEntry entry{};
            for (size_t i = 0; i < entry.size(); ++i) {
                if (i > 0 && !in.accept(',')) return false;
                if (!in.number(entry[i])) return false;
            }
            if (!in.accept('}')) return false;
            entries.push_back(entry);
        } while (in.accept(','));
        if (!in.accept('}')) return false;
    }
    if (!in.atEnd()) return false;
    // Entries are handed over only once the whole text has passed, which keeps `out` untouched on
    // failure.
    out = std::move(entries);
    return true;
}

FishGroupRule FishGroupRule::parse(const RowReader& row) {
    FishGroupRule group{
        .id = row.get<int>("groupId"),
        .type = row.get<int>("type"),
        .pathGroup = row.get<int>("pathGroup"),
        .count = row.get<int>("count"),
        .bornRuleText = row.get<std::string>("bornRule"),
        .bornRule = {},
    };
    require(parseBornRule(group.bornRuleText, group.bornRule),
            fmt::format("{}: the column bornRule is no list of entries of four numbers", row.where()));
    return group;
}

}  // namespace ondavel
