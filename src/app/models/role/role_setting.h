#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace ondavel {

// The settings object that the server keeps for the role, as JSON text. It is changed in place and sent back whole,
// so keys that this client does not know survive.
class RoleSetting {
public:
    // An empty object.
    RoleSetting() = default;
    // None unless `text` is one JSON object; the empty text is the empty object (the server has none yet).
    static std::optional<RoleSetting> parse(std::string_view text);

    // True once the player has joined a treasure hunt.
    bool doGuide() const { return flag("doGuide"); }
    void setDoGuide(bool value) { setFlag("doGuide", value); }
    // True once the player pressed the new package's download button.
    bool downloaded() const { return flag("downloaded"); }
    void setDownloaded(bool value) { setFlag("downloaded", value); }

    // The whole object as JSON text.
    const std::string& text() const { return _text; }

private:
    explicit RoleSetting(std::string text) : _text(std::move(text)) {}
    // True only for the boolean true.
    bool flag(std::string_view key) const;
    void setFlag(std::string_view key, bool value);

    std::string _text = "{}";
};

}  // namespace ondavel
