/*
 * Turns the text of a play script into typed commands, or stops at the first line that does not
 * fit. Script::parse cuts the source into lines, strips comments and blanks, and looks the first
 * word up in the table that grammar() holds. That row says how many words to split off before free
 * text begins, and its function reads them through a Reader into one Command. Helpers report a bad
 * argument as std::invalid_argument without knowing the line; parse catches it and adds the line
 * number. Until a command copies them into strings, the words are views into the source, so the
 * source must outlive the parse.
 */
#include "app/script/script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include <fmt/format.h>

namespace ondavel {
namespace {

using namespace script;

// The carriage return counts as blank, so a script saved with Windows line ends parses the same:
// trim drops the one left before each newline.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The line without its comment: a '#' that starts the line or follows a blank.
std::string_view withoutComment(std::string_view line) {
    // The blank before '#' is what makes it a comment: "a#b" stays whole, while "a #b" is cut to
    // "a ". The cut comes before any command is known, so the text of `type`, `expect` and `tip`
    // cannot hold a '#' after a blank either.
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || isBlank(line[i - 1]))) return line.substr(0, i);
    return line;
}

// A line's words; the text after the first `keep` words is also kept whole, for the commands that end in text.
struct Words {
    std::vector<std::string_view> words;
    std::string_view rest;

    // With `keep` 1, "BOX/edit  two  words" gives the single word "BOX/edit" and the rest "two
    // words", its inner blanks kept. With `keep` 0 the whole line becomes the rest. Words are
    // never empty, which lets callers look at a word's first character.
    Words(std::string_view line, size_t keep) {
        size_t i = 0;
        while (true) {
            while (i < line.size() && isBlank(line[i])) ++i;
            if (i >= line.size()) break;
            // Tested only once another word is known to begin, so `rest` stays empty when the line
            // ends after exactly `keep` words.
            if (words.size() == keep) {
                rest = trim(line.substr(i));
                break;
            }
            const size_t start = i;
            while (i < line.size() && !isBlank(line[i])) ++i;
            words.push_back(line.substr(start, i - start));
        }
    }
};

// Reads the word as a number only if all of it is one: "2.5" and "1e3" pass, "5s" stops before its
// end and is refused, and so is "+5", since from_chars takes no plus sign. The finite test keeps
// out "inf" and "nan", which from_chars would accept.
std::optional<double> number(std::string_view word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The text must be longer than the ending, so a bare ".png" without a file name does not pass.
bool endsWith(std::string_view text, std::string_view ending) {
    return text.size() > ending.size() && text.substr(text.size() - ending.size()) == ending;
}

// Reads one command from its arguments; throws a message (without the line) when they do not fit.
class Reader {
public:
    // Keeps a reference to the argument list and views of the texts, so a Reader must not outlive
    // the Words it was made from; parse uses it within a single expression.
    Reader(std::string_view usage, const std::vector<std::string_view>& args, std::string_view rest)
        : _usage(usage), _args(args), _rest(rest) {}

    size_t count() const { return _args.size(); }
    // Each read function calls this, or readServer's own count check, before it takes an argument.
    // The accessors index with at(), whose std::out_of_range is not an std::invalid_argument, so
    // parse would not turn it into a SyntaxError.
    void expect(size_t low, size_t high) const {
        if (_args.size() < low || _args.size() > high) throw std::invalid_argument(fmt::format("usage: {}", _usage));
    }
    std::string word(size_t i) const { return std::string(_args.at(i)); }
    double seconds(size_t i) const {
        const auto value = number(_args.at(i));
        if (!value || *value < 0)
            throw std::invalid_argument(fmt::format("\"{}\" is not a number of seconds", _args[i]));
        return *value;
    }
    // Takes two arguments, `i` and `i + 1`, so the count must have been checked for both. Negative
    // coordinates are accepted.
    Vec2 point(size_t i) const {
        const auto x = number(_args.at(i));
        const auto y = number(_args.at(i + 1));
        if (!x || !y) throw std::invalid_argument(fmt::format("\"{} {}\" is not a point X Y", _args[i], _args[i + 1]));
        return {static_cast<float>(*x), static_cast<float>(*y)};
    }
    std::string file(size_t i, std::string_view ending) const {
        if (!endsWith(_args.at(i), ending))
            throw std::invalid_argument(fmt::format("\"{}\" is not a {} file", _args[i], ending));
        return word(i);
    }
    // Parsed straight into 64 bits rather than through number(), so large amounts lose no digits.
    // "-5" is accepted; "1.5" is refused because parsing stops at the point, and a value too large
    // for int64_t comes back as an error.
    int64_t integer(size_t i) const {
        int64_t value = 0;
        const std::string_view word = _args.at(i);
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size())
            throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", word));
        return value;
    }
    // The seconds of an optional last argument at `i`.
    double secondsOr(size_t i, double otherwise) const { return count() > i ? seconds(i) : otherwise; }
    // The only check that the free text is there at all: expect() counts just the words before it,
    // so "type NODE" gets past the count and fails here.
    std::string rest() const {
        if (_rest.empty()) throw std::invalid_argument(fmt::format("usage: {}", _usage));
        return std::string(_rest);
    }

private:
    std::string_view _usage;
    const std::vector<std::string_view>& _args;
    std::string_view _rest;
};

// One row of the command table: `usage` is the text shown when the arguments do not fit, and
// `read` builds the command from words already split according to `words`.
struct Grammar {
    std::string_view usage;
    // Words before the text that ends the line; every word otherwise.
    size_t words;
    std::function<Command(const Reader&)> read;
};

// Must stay above the largest argument count a command accepts, now three. Words past the eighth
// land in `rest`, which these commands do not read, but by then the count is eight and the count
// check refuses the line.
constexpr size_t kAllWords = 8;

constexpr std::string_view SERVER_USAGE =
    "server drop | refuse on|off | refuse MESSAGE CODE | maintenance on|off | stall SECONDS | reject on|off | tide "
    "| freeze | bomb | seat 1-4 | await MESSAGE [SECONDS] | ticket draw [CODE] | ticket pay | luck PRIZE VALUE "
    "| pay ROW | arena fill|end|settle | images corrupt|cut|missing|good | contact "
    "| hostile on|off|SEED";

bool onOff(const Reader& r, size_t i) {
    const std::string word = r.word(i);
    if (word != "on" && word != "off") throw std::invalid_argument(fmt::format("usage: {}", SERVER_USAGE));
    return word == "on";
}

// The first argument picks the order and the rest are its own arguments. Branches either return a
// command or throw, except where one spelling has two forms and the first form lets the other
// through.
Command readServer(const Reader& r) {
    if (r.count() == 0) throw std::invalid_argument(fmt::format("usage: {}", SERVER_USAGE));
    const std::string order = r.word(0);
    // Counts the words after the order, hence the added one: for "stall 5" count() is 2, which
    // arguments(1, 1) accepts.
    const auto arguments = [&](size_t low, size_t high) {
        if (r.count() < low + 1 || r.count() > high + 1)
            throw std::invalid_argument(fmt::format("usage: {}", SERVER_USAGE));
    };
    if (order == "drop") {
        arguments(0, 0);
        return Server{ServerDrop{}};
    }
    // Must come before the on|off form, which shares the word: "refuse auth.login 7" has three
    // words and is taken here, while "refuse on" has two and goes on to the next branch.
    if (order == "refuse" && r.count() == 3) {
        const auto code = number(r.word(2));
        // The range is tested before the cast, so the conversion to int is always defined; the
        // cast then finds fractions, as 1.5 becomes 1 and differs. Codes from 1 to 65535 remain.
        if (!code || *code <= 0 || *code > 0xffff || *code != static_cast<int>(*code))
            throw std::invalid_argument(fmt::format("\"{}\" is not an error code", r.word(2)));
        return Server{ServerRefuseRequest{r.word(1), static_cast<int>(*code)}};
    }
    if (order == "refuse") {
        arguments(1, 1);
        return Server{ServerRefuse{onOff(r, 1)}};
    }
    if (order == "maintenance") {
        arguments(1, 1);
        return Server{ServerMaintenance{onOff(r, 1)}};
    }
    if (order == "stall") {
        arguments(1, 1);
        return Server{ServerStall{r.seconds(1)}};
    }
    if (order == "reject") {
        arguments(1, 1);
        return Server{ServerReject{onOff(r, 1)}};
    }
    if (order == "tide" || order == "freeze" || order == "bomb") {
        arguments(0, 0);
        if (order == "tide") return Server{ServerTide{}};
        if (order == "freeze") return Server{ServerFreeze{}};
        return Server{ServerBomb{}};
    }
    if (order == "seat") {
        arguments(1, 1);
        const std::string seat = r.word(1);
        // With exactly one character between '1' and '4', subtracting '0' gives the seat: '3'
        // becomes 3. "04" and "2.0" are refused.
        if (seat.size() != 1 || seat[0] < '1' || seat[0] > '4')
            throw std::invalid_argument(fmt::format("\"{}\" is not a seat from 1 to 4", seat));
        return Server{ServerSeat{seat[0] - '0'}};
    }
    if (order == "ticket") {
        arguments(1, 2);
        const std::string what = r.word(1);
        // "ticket pay" takes no code: with a third word this test fails, and the next line refuses
        // it because the word is not "draw".
        if (what == "pay" && r.count() == 2) return Server{ServerTicket{.pay = true}};
        if (what != "draw") throw std::invalid_argument(fmt::format("usage: {}", SERVER_USAGE));
        const std::string code = r.count() == 3 ? r.word(2) : "";
        // The code stays a string, so leading zeros survive: "00420" is kept as written, while
        // "420" is refused for its length.
        if (!code.empty() && (code.size() != 5 || code.find_first_not_of("0123456789") != std::string::npos))
            throw std::invalid_argument(fmt::format("\"{}\" is not a five-digit code", code));
        return Server{ServerTicket{.code = code}};
    }
    if (order == "pay") {
        arguments(1, 1);
        const auto row = number(r.word(1));
        if (!row || *row < 1 || *row != static_cast<int>(*row))
            throw std::invalid_argument(fmt::format("usage: {}", SERVER_USAGE));
        return Server{ServerPay{static_cast<int>(*row)}};
    }
    if (order == "luck") {
        arguments(2, 2);
        const auto prize = number(r.word(1));
        const auto luck = number(r.word(2));
        // Luck runs from 0 to 1,000,000, both included, and both values must be whole numbers,
        // which the comparison with their own cast checks.
        if (!prize || !luck || *prize < 1 || *luck < 0 || *luck > 1'000'000 || *prize != static_cast<int>(*prize) ||
            *luck != static_cast<int>(*luck))
            throw std::invalid_argument(fmt::format("usage: {}", SERVER_USAGE));
        return Server{ServerBlessLuck{static_cast<int>(*prize), static_cast<int>(*luck)}};
    }
    if (order == "arena") {
        arguments(1, 1);
        const std::string what = r.word(1);
        if (what == "fill") return Server{ServerArena{.what = ServerArena::What::fill}};
        if (what == "end") return Server{ServerArena{.what = ServerArena::What::end}};
        if (what == "settle") return Server{ServerArena{.what = ServerArena::What::settle}};
        throw std::invalid_argument(fmt::format("usage: {}", SERVER_USAGE));
    }
    if (order == "images") {
        arguments(1, 1);
        using Fault = ServerImages::Fault;
        const std::string what = r.word(1);
        if (what == "corrupt") return Server{ServerImages{Fault::corrupt}};
        if (what == "cut") return Server{ServerImages{Fault::cut}};
        if (what == "missing") return Server{ServerImages{Fault::missing}};
        if (what == "good") return Server{ServerImages{Fault::good}};
        throw std::invalid_argument(fmt::format("usage: {}", SERVER_USAGE));
    }
    if (order == "contact") {
        arguments(0, 0);
        return Server{ServerContact{}};
    }
    if (order == "hostile") {
        arguments(1, 1);
        // "on" leaves the seed unset and a number sets it; both switch the order on. The words are
        // tried first, so only what remains has to parse as a number.
        if (r.word(1) == "off") return Server{ServerHostile{}};
        if (r.word(1) == "on") return Server{ServerHostile{.on = true}};
        const auto seed = number(r.word(1));
        // The seed passes through a double, which holds whole numbers exactly up to 2^53, about
        // 9e15. The limit of 1e15 stays below that, so the seed used is the one written, and the
        // cast to uint64_t is in range.
        if (!seed || *seed < 0 || *seed > 1e15 || *seed != static_cast<double>(static_cast<uint64_t>(*seed)))
            throw std::invalid_argument(fmt::format("usage: {}", SERVER_USAGE));
        return Server{ServerHostile{.on = true, .seed = static_cast<uint64_t>(*seed)}};
    }
    if (order == "await") {
        arguments(1, 2);
        // Returned as a command of its own, not wrapped in Server like the other orders, because
        // ServerAwait is a separate alternative of Command with its own time limit.
        return ServerAwait{r.word(1), r.count() == 3 ? r.seconds(2) : Script::DEFAULT_WAIT_SECONDS};
    }
    throw std::invalid_argument(fmt::format("unknown server order \"{}\"; usage: {}", order, SERVER_USAGE));
}

// Built once, on the first call. Keys and usages are views of string literals and of SERVER_USAGE,
// which live as long as the program; a view of a temporary string here would dangle.
const std::map<std::string_view, Grammar>& grammar() {
    static const std::map<std::string_view, Grammar> table{
        {"wait",
         {"wait VIEW [SECONDS]", kAllWords,
          [](const Reader& r) -> Command {
              r.expect(1, 2);
              return Wait{r.word(0), r.count() == 2 ? r.seconds(1) : Script::DEFAULT_WAIT_SECONDS};
          }}},
        {"gone",
         {"gone VIEW [SECONDS]", kAllWords,
          [](const Reader& r) -> Command {
              r.expect(1, 2);
              return Gone{r.word(0), r.count() == 2 ? r.seconds(1) : Script::DEFAULT_WAIT_SECONDS};
          }}},
        {"run",
         {"run SECONDS", kAllWords,
          [](const Reader& r) -> Command {
              r.expect(1, 1);
              return Run{r.seconds(0)};
          }}},
        {"tap",
         {"tap NODE | X Y", kAllWords,
          [](const Reader& r) -> Command {
              r.expect(1, 2);
              // The word count alone decides: "tap 512 288" is a point, while "tap 512" looks for
              // a node named "512". It also means that a node name cannot contain a blank.
              if (r.count() == 2) return TapPoint{r.point(0)};
              return TapNode{r.word(0)};
          }}},
        {"press",
         {"press X Y", kAllWords,
          [](const Reader& r) -> Command {
              r.expect(2, 2);
              return Press{r.point(0)};
          }}},
        {"move",
         {"move X Y", kAllWords,
          [](const Reader& r) -> Command {
              r.expect(2, 2);
              return Move{r.point(0)};
          }}},
        {"release",
         {"release", kAllWords,
          [](const Reader& r) -> Command {
              r.expect(0, 0);
              return Release{};
          }}},
        {"key",
         {"key NAME", kAllWords,
          [](const Reader& r) -> Command {
              r.expect(1, 1);
              const Key key = parseKeyName(r.word(0));
              if (key == Key::unknown) throw std::invalid_argument(fmt::format("unknown key \"{}\"", r.word(0)));
              return PressKey{key};
          }}},
        {"type",
         {"type NODE TEXT", 1,
          [](const Reader& r) -> Command {
              // Counts only the node, since the row splits off one word; the text is checked by
              // rest().
              r.expect(1, 1);
              return Type{r.word(0), r.rest()};
          }}},
        {"expect",
         {"expect NODE TEXT", 1,
          [](const Reader& r) -> Command {
              r.expect(1, 1);
              return Expect{r.word(0), r.rest()};
          }}},
        {"see",
         {"see NODE [SECONDS]", kAllWords,
          [](const Reader& r) -> Command {
              r.expect(1, 2);
              return See{r.word(0), r.secondsOr(1, Script::DEFAULT_WAIT_SECONDS)};
          }}},
        {"unseen",
         {"unseen NODE [SECONDS]", kAllWords,
          [](const Reader& r) -> Command {
              r.expect(1, 2);
              return Unseen{r.word(0), r.secondsOr(1, Script::DEFAULT_WAIT_SECONDS)};
          }}},
        {"tip",
         {"tip TEXT", 0,
          [](const Reader& r) -> Command {
              // No words are split off for this row, so the count is always zero, and a bare "tip"
              // is refused by rest().
              r.expect(0, 0);
              return SeeTip{r.rest(), Script::DEFAULT_WAIT_SECONDS};
          }}},
        {"moves",
         {"moves NODE [SECONDS]", kAllWords,
          [](const Reader& r) -> Command {
              r.expect(1, 2);
              return Moves{r.word(0), r.secondsOr(1, Script::DEFAULT_WAIT_SECONDS)};
          }}},
        {"note",
         {"note NODE", kAllWords,
          [](const Reader& r) -> Command {
              r.expect(1, 1);
              return Note{r.word(0)};
          }}},
        {"grows",
         {"grows NODE AMOUNT|NODE [SECONDS]", kAllWords,
          [](const Reader& r) -> Command {
              r.expect(2, 3);
              const double seconds = r.secondsOr(2, Script::DEFAULT_WAIT_SECONDS);
              // A node's name starts with a letter; anything else is the amount itself.
              const std::string amount = r.word(1);
              // "grows A B/txt" leaves the amount at 0 and names B/txt as the node to read it
              // from; "grows A 60000" goes to integer(), which also refuses anything that is
              // neither a letter nor a digit or minus at the start.
              if (std::isalpha(static_cast<unsigned char>(amount.front()))) return Grows{r.word(0), 0, seconds, amount};
              return Grows{r.word(0), r.integer(1), seconds};
          }}},
        {"balance",
         {"balance NODE [SECONDS]", kAllWords,
          [](const Reader& r) -> Command {
              r.expect(1, 2);
              return Balance{r.word(0), r.secondsOr(1, Script::DEFAULT_WAIT_SECONDS)};
          }}},
        {"drawn",
         {"drawn NODE [SECONDS]", kAllWords,
          [](const Reader& r) -> Command {
              // A choice of nodes must be written without blanks, as "A|B"; "A | B" would be three
              // words and fail the count.
              r.expect(1, 2);
              return Drawn{r.word(0), r.secondsOr(1, Script::DEFAULT_WAIT_SECONDS)};
          }}},
        {"cards",
         {"cards NODE [SECONDS]", kAllWords,
          [](const Reader& r) -> Command {
              r.expect(1, 2);
              return Cards{r.word(0), r.secondsOr(1, Script::DEFAULT_WAIT_SECONDS)};
          }}},
        {"open",
         {"open VIEW", kAllWords,
          [](const Reader& r) -> Command {
              r.expect(1, 1);
              return Open{r.word(0)};
          }}},
        {"close",
         {"close VIEW [if-open]", kAllWords,
          [](const Reader& r) -> Command {
              r.expect(1, 2);
              if (r.count() == 2 && r.word(1) != "if-open") throw std::invalid_argument("usage: close VIEW [if-open]");
              // The check above leaves "if-open" as the only possible second word, so its presence
              // is the flag.
              return Close{r.word(0), r.count() == 2};
          }}},
        {"shot",
         {"shot FILE.png", kAllWords,
          [](const Reader& r) -> Command {
              r.expect(1, 1);
              return Shot{r.file(0, ".png")};
          }}},
        {"dump",
         {"dump FILE.json", kAllWords,
          [](const Reader& r) -> Command {
              r.expect(1, 1);
              return Dump{r.file(0, ".json")};
          }}},
        {"stats",
         {"stats", kAllWords,
          [](const Reader& r) -> Command {
              r.expect(0, 0);
              return Stats{};
          }}},
        {"time",
         {"time", kAllWords,
          [](const Reader& r) -> Command {
              r.expect(0, 0);
              return Time{};
          }}},
        {"room",
         {"room SECONDS", kAllWords,
          [](const Reader& r) -> Command {
              r.expect(1, 1);
              return RoomTime{r.seconds(0)};
          }}},
        {"board",
         {"board FILE.json", kAllWords,
          [](const Reader& r) -> Command {
              r.expect(1, 1);
              return Board{r.file(0, ".json")};
          }}},
        {"login",
         {"login ACCOUNT [guide | until VIEW]", kAllWords,
          [](const Reader& r) -> Command {
              r.expect(1, 3);
              // Each form is tied to its exact count, so "login diver01 until" without a view and
              // "login diver01 guide X" match neither and are refused below.
              const bool guide = r.count() == 2 && r.word(1) == "guide";
              const bool until = r.count() == 3 && r.word(1) == "until";
              if (r.count() > 1 && !guide && !until)
                  throw std::invalid_argument("usage: login ACCOUNT [guide | until VIEW]");
              // The time limit is fixed, as the script has no argument for it; the view is empty
              // unless `until` was given.
              return Login{r.word(0), Script::LOGIN_SECONDS, guide, until ? r.word(2) : std::string()};
          }}},
        {"server", {SERVER_USAGE, kAllWords, readServer}},
    };
    return table;
}

}  // namespace

// Puts the line number into the message and also keeps it apart, so a caller can use line()
// without taking the text to pieces.
Script::SyntaxError::SyntaxError(int line, const std::string& message)
    : std::runtime_error(fmt::format("line {}: {}", line, message)), _line(line) {}

// Returns a script only when every line has been read; an exception drops the lines gathered so
// far. An empty source gives a script without lines.
Script Script::parse(std::string_view source) {
    Script script;
    int number = 0;
    size_t start = 0;
    while (start < source.size()) {
        // A last line without a newline makes find return npos, which min turns into the end of
        // the source; `start` then moves past the end and the loop stops.
        const size_t end = std::min(source.find('\n', start), source.size());
        const std::string_view text = trim(withoutComment(source.substr(start, end - start)));
        start = end + 1;
        // Counted before blank and comment lines are skipped, so the numbers match those of the
        // source text.
        ++number;
        if (text.empty()) continue;
        // The line is split twice, because how many words precede the free text depends on the
        // command. For "expect BOX/txt two words" this pass gives "expect" and the remainder; the
        // second, with one word to keep, gives "BOX/txt" and "two words".
        const Words name(text, 1);
        auto it = grammar().find(name.words.front());
        if (it == grammar().end()) throw SyntaxError(number, fmt::format("unknown command \"{}\"", name.words.front()));
        const Grammar& rule = it->second;
        const Words words(name.rest, rule.words);
        try {
            script._lines.push_back(
                {number, std::string(text), rule.read(Reader(rule.usage, words.words, words.rest))});
        } catch (const std::invalid_argument& e) {
            // Only std::invalid_argument becomes a SyntaxError, so a read function that refuses
            // its arguments must throw that type.
            throw SyntaxError(number, e.what());
        }
    }
    return script;
}

}  // namespace ondavel
