/*
 * Decodes one stored literal with a cursor over the text, where the first byte of a value picks
 * the routine that reads it. `table` calls back into `read` for its keys and values, so nesting is
 * recursion, with the depth handed down. A fault at any level throws `BadText`, which unwinds to
 * `ConfValue::parse` and becomes a warning and an empty result there, so no half-read value gets
 * out.
 */
#include "lib/conf/conf_value.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"

namespace ondavel {
namespace {

// Thrown by the reader and caught in `parse`; other exceptions pass through.
struct BadText : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A recursive-descent reader of one literal.
class Reader {
public:
    // Holds only a view, so the text must outlive the reader.
    explicit Reader(std::string_view text) : _text(text) {}

    ConfValue document() {
        ConfValue value = read(0);
        skipBlanks();
        // Blanks and comments may follow the value, but `1 2` is refused at byte 2.
        if (_at != _text.size()) fail("text after the value");
        return value;
    }

private:
    [[noreturn]] void fail(const char* what) const { throw BadText(fmt::format("{} at byte {}", what, _at)); }
    bool atEnd() const { return _at >= _text.size(); }
    // The end reads as a zero byte, which matches no syntax test, so callers can look ahead
    // without a bounds check.
    char peek() const { return atEnd() ? '\0' : _text[_at]; }

    void skipBlanks() {
        while (!atEnd()) {
            if (std::isspace(static_cast<unsigned char>(peek()))) {
                // A `--` comment stops before its line break, which the next round skips as a
                // blank.
                ++_at;
            } else if (_text.substr(_at, 2) == "--") {
                while (!atEnd() && peek() != '\n') ++_at;
            } else {
                return;
            }
        }
    }

    ConfValue read(int depth) {
        skipBlanks();
        const char c = peek();
        if (c == '{') return table(depth + 1);
        if (c == '"' || c == '\'') return ConfValue(quoted());
        if (c == '[' && (_text.substr(_at, 2) == "[[" || _text.substr(_at, 2) == "[=")) return ConfValue(longText());
        if (c == '-' || c == '.' || std::isdigit(static_cast<unsigned char>(c))) return ConfValue(number());
        // Any other byte, or the end of the text, yields an empty or unknown word and falls
        // through to the failure.
        const std::string_view word = name();
        if (word == "nil") return {};
        if (word == "true") return ConfValue(true);
        if (word == "false") return ConfValue(false);
        fail("not a literal");
    }

    std::string_view name() {
        const size_t from = _at;
        while (!atEnd() && (std::isalnum(static_cast<unsigned char>(peek())) || peek() == '_')) ++_at;
        return _text.substr(from, _at - from);
    }

    double number() {
        bool negative = false;
        // The sign is taken off here because the unsigned hex conversion accepts none: `-0x10`
        // gives -16.
        if (peek() == '-') {
            negative = true;
            ++_at;
        }
        double value = 0;
        const char* begin = _text.data() + _at;
        const char* end = _text.data() + _text.size();
        std::from_chars_result result{};
        if (_text.substr(_at, 2) == "0x" || _text.substr(_at, 2) == "0X") {
            unsigned long long hex = 0;
            result = std::from_chars(begin + 2, end, hex, 16);
            value = static_cast<double>(hex);
        } else {
            result = std::from_chars(begin, end, value);
        }
        if (result.ec != std::errc() || result.ptr == begin) fail("not a number");
        _at = static_cast<size_t>(result.ptr - _text.data());
        // `from_chars` also accepts `inf` and `nan`, which can get here after a minus sign.
        if (!std::isfinite(value)) fail("not a finite number");
        return negative ? -value : value;
    }

    std::string quoted() {
        const char quote = peek();
        ++_at;
        std::string out;
        while (true) {
            // A bare line break ends the text in error; one after a backslash is kept as a line
            // break.
            if (atEnd() || peek() == '\n') fail("an unfinished text");
            const char c = _text[_at++];
            if (c == quote) return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (atEnd()) fail("an unfinished text");
            const char e = _text[_at++];
            switch (e) {
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case 'r': out += '\r'; break;
                case '\\': out += '\\'; break;
                case '"': out += '"'; break;
                case '\'': out += '\''; break;
                case '\n': out += '\n'; break;
                default: {
                    if (!std::isdigit(static_cast<unsigned char>(e))) fail("an unknown escape");
                    int code = e - '0';
                    // Takes at most three digits in all: `\065` gives byte 65, and `\1234` gives
                    // byte 123 followed by a plain `4`.
                    for (int k = 0; k < 2 && std::isdigit(static_cast<unsigned char>(peek())); ++k)
                        code = code * 10 + (_text[_at++] - '0');
                    if (code > 255) fail("an escape past 255");
                    out += static_cast<char>(code);
                }
            }
        }
    }

    // Reads a bracketed text without escapes. The closing bracket must carry as many `=` as the
    // opening one, so `[==[a]]b]==]` gives `a]]b`.
    std::string longText() {
        ++_at;
        size_t level = 0;
        while (peek() == '=') {
            ++level;
            ++_at;
        }
        if (peek() != '[') fail("a bad long text");
        ++_at;
        const std::string close = "]" + std::string(level, '=') + "]";
        if (peek() == '\n') ++_at;  // the first line break belongs to the bracket
        const size_t end = _text.find(close, _at);
        if (end == std::string_view::npos) fail("an unfinished long text");
        std::string out(_text.substr(_at, end - _at));
        _at = end + close.size();
        return out;
    }

    ConfKey keyOf(const ConfValue& value) {
        if (const auto* text = value.asString()) return *text;
        if (const auto* number = value.asNumber()) {
            // A whole number becomes a position, so `[2.0]` and `[2]` are the same key. The bound
            // keeps the cast within the range where a double holds whole numbers exactly.
            if (std::trunc(*number) == *number && std::abs(*number) < 9.0e15) return static_cast<int64_t>(*number);
        }
        fail("a key that is neither a whole number nor a text");
    }

    ConfValue table(int depth) {
        // Checked before anything inside is read, so recursion stops here: the outermost table has
        // depth 1, and depth 65 fails.
        if (depth > ConfValue::MAX_DEPTH) fail("tables nested too deep");
        ++_at;  // {
        ConfValue::Table entries;
        int64_t position = 0;
        // Entries keep the order in which they were last written. In `{[1] = "a", "b"}` the
        // positional `b` also has key 1, so it replaces `a`.
        auto put = [&](ConfKey key, ConfValue value) {
            // A nil leaves no entry; a later key replaces an earlier one.
            std::erase_if(entries, [&](const auto& entry) { return entry.first == key; });
            if (!value.isNil()) entries.emplace_back(std::move(key), std::move(value));
        };
        while (true) {
            skipBlanks();
            // Testing for the brace at the top of each round admits both `{}` and a separator
            // before the end, as in `{1, 2,}`.
            if (peek() == '}') {
                ++_at;
                return ConfValue(std::move(entries));
            }
            // `[[` and `[=` open a long text, which is a positional value, not a bracketed key.
            if (peek() == '[' && _text.substr(_at, 2) != "[[" && _text.substr(_at, 2) != "[=") {
                ++_at;
                ConfKey key = keyOf(read(depth));
                skipBlanks();
                if (peek() != ']') fail("a key without its ]");
                ++_at;
                expectEquals();
                put(std::move(key), read(depth));
            } else if (std::isalpha(static_cast<unsigned char>(peek())) || peek() == '_') {
                // A word may be a key or a value such as `true`. Only a single `=` after it makes
                // it a key; otherwise the cursor goes back and the word is read again as a value.
                const size_t mark = _at;
                const std::string_view word = name();
                skipBlanks();
                if (peek() == '=' && _text.substr(_at, 2) != "==") {
                    ++_at;
                    put(std::string(word), read(depth));
                } else {
                    _at = mark;
                    // The position advances even for nil, so `{1, nil, 3}` has entries 1 and 3.
                    put(++position, read(depth));
                }
            } else {
                put(++position, read(depth));
            }
            skipBlanks();
            if (peek() == ',' || peek() == ';') {
                ++_at;
            } else if (peek() != '}') {
                fail("a table entry without , or }");
            }
        }
    }

    void expectEquals() {
        skipBlanks();
        if (peek() != '=') fail("a key without =");
        ++_at;
    }

    std::string_view _text;
    size_t _at = 0;
};

}  // namespace

std::optional<ConfValue> ConfValue::parse(std::string_view text, std::string_view what) {
    try {
        return Reader(text).document();
    } catch (const BadText& bad) {
        logWarning("{} is no data literal: {}", what, bad.what());
        return std::nullopt;
    }
}

// A linear scan in entry order; the pointer refers into this table and lasts only as long as the
// entry does.
const ConfValue* ConfValue::get(const ConfKey& key) const {
    const Table* table = asTable();
    if (!table) return nullptr;
    for (const auto& [k, v] : *table)
        if (k == key) return &v;
    return nullptr;
}

}  // namespace ondavel
