#include "lib/rich_text/label_parser.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/log.h"

namespace ondavel {
namespace {

constexpr size_t npos = std::string_view::npos;

bool isWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool isAlnum(char c) {
    return c != '_' && isWordChar(c);
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

bool equalsIgnoringCase(std::string_view text, std::string_view lowerWord) {
    return text.size() == lowerWord.size() && lowerAscii(text) == lowerWord;
}

// Whether the whole text reads as a number: decimal with optional sign, fraction and exponent, or "0x" and hex digits.
bool isNumber(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (text.size() - i > 2 && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        for (size_t k = i + 2; k < text.size(); ++k)
            if (!isHexDigit(text[k])) return false;
        return true;
    }
    size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        size_t exponent = 0;
        while (i < text.size() && isDigit(text[i])) ++i, ++exponent;
        if (exponent == 0) return false;
    }
    return i == text.size();
}

MarkupValue typedValue(std::string_view raw) {
    const size_t first = raw.find_first_of("'\"");
    const size_t last = raw.find_last_of("'\"");
    if (first != npos && last > first + 1) return std::string(raw.substr(first + 1, last - first - 1));
    if (equalsIgnoringCase(raw, "true")) return true;
    if (equalsIgnoringCase(raw, "false")) return false;
    // The grammar is checked above, so strtod reads all of it (the program keeps the "C" locale).
    if (isNumber(raw)) return std::strtod(std::string(raw).c_str(), nullptr);
    return std::string(raw);
}

std::optional<std::string> tagName(std::string_view tag) {
    size_t begin = 0;
    while (begin < tag.size() && !isAlnum(tag[begin])) ++begin;
    if (begin == tag.size()) return std::nullopt;
    size_t end = begin;
    while (end < tag.size() && isAlnum(tag[end])) ++end;
    return lowerAscii(tag.substr(begin, end - begin));
}

std::shared_ptr<const MarkupAttributes> readAttributes(std::string_view tag) {
    auto attributes = std::make_shared<MarkupAttributes>();
    std::map<std::string, size_t, std::less<>> byName;
    const auto set = [&](std::string name, MarkupValue value) {
        const auto [at, fresh] = byName.try_emplace(name, attributes->size());
        if (fresh)
            attributes->emplace_back(std::move(name), std::move(value));
        else
            (*attributes)[at->second].second = std::move(value);
    };
    size_t at = 0;
    while (at < tag.size()) {
        if (!isWordChar(tag[at])) {
            ++at;
            continue;
        }
        size_t equals = at;
        while (equals < tag.size() && isWordChar(tag[equals])) ++equals;
        const auto valueChar = [&](size_t k) { return k < tag.size() && !isBlank(tag[k]) && tag[k] != '>'; };
        if (equals < tag.size() && tag[equals] == '=' && valueChar(equals + 1)) {
            size_t end = equals + 1;
            while (valueChar(end)) ++end;
            set(lowerAscii(tag.substr(at, equals - at)), typedValue(tag.substr(equals + 1, end - equals - 1)));
            at = end;
        } else {
            // Every start inside this word reaches the same end, so none of them makes an attribute either.
            at = equals;
        }
    }
    return attributes;
}

// Where the tag that starts at each "<" ends, found for the whole text in one pass. With level(k) the count of "<"
// less the count of ">" before k, a tag from the "<" at i ends at the first k > i where the level is back to level(i).
class TagEnds {
public:
    explicit TagEnds(std::string_view text) : _ends(text.size(), npos) {
        const size_t n = text.size();
        std::vector<long> level(n + 1, 0);
        for (size_t k = 0; k < n; ++k) level[k + 1] = level[k] + (text[k] == '<') - (text[k] == '>');
        // The nearest position to the right at each level, indexed by level + n.
        std::vector<size_t> nearest(2 * n + 1, npos);
        for (size_t k = n + 1; k-- > 0;) {
            const size_t slot = static_cast<size_t>(level[k] + static_cast<long>(n));
            if (k < n && text[k] == '<') _ends[k] = nearest[slot];
            nearest[slot] = k;
        }
    }
    // One past the end of the tag at `start`, npos when the "<" there has no balancing ">".
    size_t end(size_t start) const { return _ends[start]; }

private:
    std::vector<size_t> _ends;
};

struct Tag {
    size_t begin;
    size_t end;
};

std::vector<Tag> findTags(std::string_view text) {
    const TagEnds ends(text);
    std::vector<Tag> tags;
    for (size_t at = 0; at < text.size();) {
        if (text[at] == '<' && ends.end(at) != npos) {
            tags.push_back({at, ends.end(at)});
            at = ends.end(at);
        } else {
            ++at;
        }
    }
    return tags;
}

// A string is read as it stands only when it begins with a tag, ends with another, and has text between them.
bool standsAlone(std::string_view text, const std::vector<Tag>& tags) {
    return !tags.empty() && tags.front().begin == 0 && tags.back().end == text.size() &&
           tags.back().begin > tags.front().end;
}

class Parse {
public:
    explicit Parse(std::string_view text) : _text(text) {}

    std::vector<LabelRun> run(const std::vector<Tag>& tags) {
        for (const Tag& tag : tags) {
            const std::string_view tagText = _text.substr(tag.begin, tag.end - tag.begin);
            std::optional<std::string> name = tagName(tagText);
            if (!name) logWarning("labelparser # error: label name not found");
            if (tagText.starts_with("</")) {
                closeTag(tag, tagText, name);
            } else if (tagText.ends_with("/>")) {
                emitPending(tag.begin);
                _runs.push_back(makeRun(readAttributes(tagText), name, std::nullopt));
                if (!_open.empty()) _open.back().end = tag.end;
            } else {
                emitPending(tag.begin);
                _open.push_back({tagText, std::move(name), readAttributes(tagText), tag.end});
            }
        }
        return std::move(_runs);
    }

private:
    struct Open {
        std::string_view tag;
        std::optional<std::string> name;
        std::shared_ptr<const MarkupAttributes> attributes;
        // Where the text still to be emitted for this tag begins.
        size_t end;
    };

    static LabelRun makeRun(std::shared_ptr<const MarkupAttributes> attributes, const std::optional<std::string>& name,
                            std::optional<std::string> content) {
        LabelRun run;
        run.attributes = std::move(attributes);
        run.labelname = name;
        run.content = std::move(content);
        return run;
    }

    // Emits the innermost open tag's text up to `until`, when there is any.
    void emitPending(size_t until) {
        if (_open.empty()) return;
        const Open& top = _open.back();
        if (until > top.end)
            _runs.push_back(makeRun(top.attributes, top.name, std::string(_text.substr(top.end, until - top.end))));
    }

    void closeTag(const Tag& tag, std::string_view tagText, const std::optional<std::string>& name) {
        if (_open.empty()) return;
        if (_open.back().name != name) {
            logWarning("labelparser # error: label can not match({}, {})", _open.back().tag, tagText);
            _open.pop_back();
        } else {
            emitPending(tag.begin);
            _open.pop_back();
        }
        // After a mismatch the enclosing tag goes on after the closing tag too, so no text is shown twice.
        if (!_open.empty()) _open.back().end = tag.end;
    }

    std::string_view _text;
    std::vector<Open> _open;
    std::vector<LabelRun> _runs;
};

}  // namespace

std::vector<LabelRun> LabelParser::parse(std::string_view markup) {
    std::vector<Tag> tags = findTags(markup);
    if (standsAlone(markup, tags)) return Parse(markup).run(tags);
    const std::string wrapped = "<font>" + std::string(markup) + "</font>";
    return Parse(wrapped).run(findTags(wrapped));
}

}  // namespace ondavel
