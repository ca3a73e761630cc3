#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ondavel {

// Tells whether a text that a player typed holds a listed sensitive phrase, and masks such phrases (the app's
// `wordFilter`). Texts are compared by UTF-8 characters, with the ASCII letters folded to lower case; a byte that is
// not valid UTF-8 counts as one character of its own.
//
// The list has one entry a line: the phrase, "|", and its level. Any listed phrase makes a text invalid; `filter`
// masks those of level 1 up to below the rejection level, rejects the text for one at or above it, and leaves
// those of level 0 or less alone.
class WordFilter {
public:
    static constexpr std::string_view LIST_FILE = "misc/word_filter.dat";
    static constexpr int MIN_PHRASE_LENGTH = 2;
    static constexpr int MAX_PHRASE_LENGTH = 20;
    static constexpr std::string_view REPL = "*";
    static constexpr char PHRASE_SEP = '|';
    static constexpr int HIGHLY_SENSITIVE_LEVEL = 3;

    // Replaces the phrases by those of the list `filename`, read through the engine's files. Without a readable
    // list every text passes. Malformed lines are skipped, with one warning for the file.
    void init(std::string_view filename = LIST_FILE);

    // False when some run of 2 to 20 characters of `input` is a listed phrase, whatever its level.
    bool isValid(std::string_view input) const;
    // `input` with each phrase of a level from 1 to below `highlySenLevel` replaced by one `repl` per character,
    // shorter phrases first; nothing when it holds a phrase at or above `highlySenLevel`. Once part of a longer
    // phrase is masked, the longer one no longer matches.
    std::optional<std::string> filter(std::string_view input, int highlySenLevel = HIGHLY_SENSITIVE_LEVEL,
                                      std::string_view repl = REPL) const;

private:
    // Per phrase length, from the shortest: each phrase, folded, and its level.
    using Groups = std::array<std::unordered_map<std::string, double>, MAX_PHRASE_LENGTH - MIN_PHRASE_LENGTH + 1>;

    Groups _groups;
};

}  // namespace ondavel
