/*
 * Loads listed phrases into one map per phrase length and finds them in a text by sliding a window
 * of each length over it. Windows are cut at the offsets from `characterBounds`, so they never
 * split a valid UTF-8 character. Phrases and windows both go through `folded` before they meet,
 * which is what makes the lookup ignore ASCII case. Until `init` has read a list the maps are
 * empty, and both checks let every text through.
 */
#include "lib/word_filter/word_filter.h"

#include <charconv>
#include <cmath>
#include <vector>

#include <utf8cpp/utf8.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"

namespace ondavel {
namespace {

// The byte offset where each character starts, and the text's size last. An invalid byte is a character by itself.
std::vector<size_t> characterBounds(std::string_view text) {
    // n characters give n + 1 offsets, so character i covers bounds[i] up to bounds[i + 1]. For
    // "aé", bytes 61 C3 A9, the result is 0, 1, 3; an empty text gives just 0.
    std::vector<size_t> bounds;
    bounds.reserve(text.size() + 1);
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* it = begin;
    while (it != end) {
        // Everything before `invalid` is well-formed, which the unchecked step below relies on.
        const char* const invalid = utf8::find_invalid(it, end);
        while (it != invalid) {
            bounds.push_back(it - begin);
            utf8::unchecked::next(it);
        }
        // Without this stop the end would be counted as a bad byte and `it` would run past the
        // text.
        if (it == end) break;
        bounds.push_back(it - begin);
        ++it;
    }
    bounds.push_back(text.size());
    return bounds;
}

size_t characterCount(std::string_view text) {
    return characterBounds(text).size() - 1;
}

// In UTF-8 the bytes A to Z never occur inside a longer character, so folding byte by byte leaves
// other scripts intact and keeps the length.
std::string folded(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(blanks);
    // A blank text has to leave here, as `substr` throws when it starts at npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<double> parseLevel(std::string_view text) {
    text = trimmed(text);
    double level = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    // from_chars stops at the first character it cannot use, so the `end` test is what refuses
    // "2x". It also accepts "inf" and "nan", which the last test keeps out.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(level))
        return std::nullopt;
    return level;
}

}  // namespace

void WordFilter::init(std::string_view filename) {
    _groups = {};
    const auto contents = engine().files().readText(filename);
    if (!contents) {
        logWarning("word filter: no list at {}; every text passes", filename);
        return;
    }
    int malformed = 0;
    int firstMalformed = 0;
    int lineNumber = 0;
    std::string_view rest = *contents;
    while (!rest.empty()) {
        const size_t newline = rest.find('\n');
        const std::string_view line = rest.substr(0, newline);
        // At the last line npos + 1 would wrap to 0 and hand back the same rest for ever, hence
        // the separate case.
        rest = newline == std::string_view::npos ? std::string_view() : rest.substr(newline + 1);
        ++lineNumber;
        if (trimmed(line).empty()) continue;

        const size_t bar = line.find(PHRASE_SEP);
        const std::string_view phrase = line.substr(0, bar);
        // Exactly one separator is accepted: `ab|2` has level 2, while `ab` and `ab|2|3` count as
        // malformed. Only the level is trimmed, which also takes off the carriage return of a CRLF
        // list; blanks in the phrase belong to it.
        const auto level = bar == std::string_view::npos || line.find(PHRASE_SEP, bar + 1) != std::string_view::npos
                               ? std::nullopt
                               : parseLevel(line.substr(bar + 1));
        if (phrase.empty() || !level) {
            if (malformed++ == 0) firstMalformed = lineNumber;
            continue;
        }
        const auto length = static_cast<int>(characterCount(phrase));
        // A phrase of 1 or 21 characters is dropped without counting as malformed.
        if (length < MIN_PHRASE_LENGTH || length > MAX_PHRASE_LENGTH) continue;
        // Length 2 goes to group 0 and length 20 to group 18. Of two lines that fold to the same
        // phrase, the later level wins.
        _groups[length - MIN_PHRASE_LENGTH].insert_or_assign(folded(phrase), *level);
    }
    // The phrases themselves stay out of the log.
    if (malformed > 0)
        logWarning("word filter: skipped {} malformed lines of {}, the first at line {}", malformed, filename,
                   firstMalformed);
}

bool WordFilter::isValid(std::string_view input) const {
    const auto bounds = characterBounds(input);
    const size_t count = bounds.size() - 1;
    for (int length = MIN_PHRASE_LENGTH; length <= MAX_PHRASE_LENGTH; ++length) {
        const auto& group = _groups[length - MIN_PHRASE_LENGTH];
        if (group.empty()) continue;
        const auto span = static_cast<size_t>(length);
        // Written as a sum because `count - span` would wrap round for a text shorter than the
        // phrase.
        for (size_t start = 0; start + span <= count; ++start) {
            const auto window = input.substr(bounds[start], bounds[start + span] - bounds[start]);
            if (group.contains(folded(window))) return false;
        }
    }
    return true;
}

std::optional<std::string> WordFilter::filter(std::string_view input, int highlySenLevel, std::string_view repl) const {
    std::string text(input);
    const size_t inputLength = characterCount(input);
    for (int length = MIN_PHRASE_LENGTH; length <= MAX_PHRASE_LENGTH; ++length) {
        const auto span = static_cast<size_t>(length);
        // Lengths only grow, so once one is longer than the input the rest are too.
        if (span > inputLength) break;
        const auto& group = _groups[length - MIN_PHRASE_LENGTH];
        if (group.empty()) continue;

        // Each pass reads the text as the shorter passes left it; its own matches never overlap.
        const auto bounds = characterBounds(text);
        const size_t count = bounds.size() - 1;
        std::string masked;
        size_t copied = 0;
        size_t start = 0;
        while (start + span <= count) {
            const auto window = std::string_view(text).substr(bounds[start], bounds[start + span] - bounds[start]);
            const auto found = group.find(folded(window));
            // Tested before the rejection level, so a phrase of level 0 is left alone even when
            // `highlySenLevel` is 0.
            if (found == group.end() || found->second <= 0) {
                ++start;
                continue;
            }
            if (found->second >= highlySenLevel) return std::nullopt;
            // `copied` is a byte offset, `start` a character index. With `ab` listed at level 1,
            // "xabcab" yields "x", "**", "c", "**": the first match moves `copied` and `start` to
            // 3, the second to 6.
            masked.append(text, copied, bounds[start] - copied);
            for (size_t i = 0; i < span; ++i) masked.append(repl);
            copied = bounds[start + span];
            start += span;
        }
        // Adds what follows the last match, which is the whole text when nothing matched.
        masked.append(text, copied);
        text = std::move(masked);
    }
    return text;
}

}  // namespace ondavel
