#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/text/text_format.h"
#include "engine/ui/widget.h"

namespace ondavel {

class ColorLayer;
class Label;
class NineSlice;

// What a box accepts. Every mode but `any` keeps to one line.
enum class InputMode {
    any,         // anything, line feeds too (Enter starts a new line)
    singleLine,  // anything but line feeds
    numeric,     // digits
    decimal,     // digits and one decimal point
    phone,       // digits, spaces and + * # - ( )
    email,       // anything but spaces
    url,         // anything but spaces
};

enum class EditBoxEvent {
    began,     // the box took the keyboard
    changed,   // the user changed the content (typed, deleted or pasted; not setText)
    ended,     // the box let the keyboard go
    returned,  // Enter in a one-line box, after `ended`
};

// A box to type text into. A tap gives it the keyboard focus and starts text entry through the engine's text host;
// a touch that begins elsewhere, or Enter in a one-line box, ends it. The content is UTF-8, kept to the input mode
// and to a limit in characters; whatever comes from outside (typed, composed, pasted) is filtered and cut to fit,
// and invalid UTF-8 in it becomes U+FFFD. The input method's composition shows underlined at the caret until it is
// committed. Text that does not fit the box scrolls to keep the caret in view.
class EditBox : public Widget {
public:
    explicit EditBox(Size size = {200, 40});
    ONDAVEL_CLONEABLE(EditBox)

    // --- Content
    // Replaces the content as if it had been typed (filtered and cut), with the caret at its end; fires no event.
    void setText(std::string_view text);
    const std::string& text() const { return _text; }
    // The content's length in characters (code points).
    size_t length() const { return _codes.size(); }
    // The most characters the content may hold, 0 for no limit; cuts the present content to it.
    void setMaxLength(size_t characters);
    size_t maxLength() const { return _maxLength; }
    // Filters the present content too.
    void setInputMode(InputMode mode);
    InputMode inputMode() const { return _mode; }
    // A password box shows one mask character for each character, composition included.
    void setPassword(bool on);
    bool password() const { return _password; }
    void setMaskCharacter(char32_t mask);

    // --- Look
    // Shown, in its own colour, while the content is empty.
    void setPlaceholder(std::string text);
    const std::string& placeholder() const { return _placeholder; }
    void setPlaceholderColor(Color4 color);
    // A font name as Label takes it; empty means the default font.
    void setFont(std::string font);
    void setFontSize(float size);
    float fontSize() const { return _fontSize; }
    void setTextColor(Color4 color);
    Color4 textColor() const { return _textColor; }
    void setAlignment(HAlign align);
    HAlign alignment() const { return _align; }
    // A frame stretched behind the text to the box's size; an empty name takes it away.
    void setBackground(std::string_view frameOrFile, Rect capInsets = {});
    void setSize(Size size) override;
    using Node::setSize;

    // --- Editing
    bool editing() const { return _editing; }
    // The caret, in characters from the start of the content.
    size_t caret() const { return _caret; }
    // The input method's text in progress, not yet part of the content.
    const std::string& composition() const { return _compositionText; }

    // Hears began, changed, ended and returned until `owner` is gone. The handler may remove the box.
    ListenerId onEvent(const Lifetime& owner, std::function<void(EditBoxEvent)> handler);
    void removeListener(ListenerId id) { _events.disconnect(id); }

protected:
    EditBox(const EditBox& other);
    void afterClone() override;
    void onStateChanged() override;
    void touchEnded(const TouchEvent& event) override;
    void onFocusGained() override;
    void onFocusLost() override;
    void onKey(const KeyEvent& event) override;
    void onTextInput(const TextInputEvent& event) override;
    void onTextEditing(const TextEditingEvent& event) override;

private:
    void bindChildren();
    // Sets the labels' areas and alignment for the box's size and mode.
    void arrangeLabels();
    bool multiline() const { return _mode == InputMode::any; }
    // Adds what the mode and the limit let through at the caret; true when the content changed.
    bool insert(std::u32string_view typed);
    void erase(size_t from, size_t count);
    void moveCaret(size_t to);
    void changed();
    void restartBlink();
    void stopBlink();
    // Shows the content, the placeholder, the composition and the caret as they now are.
    void refresh();
    // Places the text in the box so that the caret (in the label's space) shows; returns the label's position.
    Vec2 scrollTo(Vec2 caret, float lineHeight);
    void underline(Vec2 at, size_t from, size_t to);

    std::u32string _codes;
    std::string _text;
    size_t _caret = 0;
    std::u32string _composition;
    std::string _compositionText;
    size_t _compositionCursor = 0;
    size_t _maxLength = 0;
    InputMode _mode = InputMode::singleLine;
    bool _password = false;
    char32_t _mask = U'\u25CF';
    std::string _placeholder;
    Color4 _placeholderColor{160, 160, 160, 255};
    std::string _font;
    float _fontSize = 24;
    Color4 _textColor{255, 255, 255, 255};
    HAlign _align = HAlign::left;

    bool _editing = false;
    bool _caretOn = false;
    TimerId _blinkTimer = 0;
    Vec2 _scroll{0, 0};  // where the text sits in the box once it no longer fits

    NineSlice* _background = nullptr;
    Node* _content = nullptr;
    Label* _label = nullptr;
    Label* _placeholderLabel = nullptr;
    Node* _underline = nullptr;
    ColorLayer* _caretNode = nullptr;
    Signal<EditBoxEvent> _events;
};

}  // namespace ondavel
