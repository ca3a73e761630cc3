/*
 * Edits text held as code points in _codes, with _text as its UTF-8 twin and _caret as an index
 * from 0 to the size of _codes. Keys, typed text and pastes change these through insert() and
 * erase(), and refresh() then rebuilds what is seen: the label, the scroll, the caret and the
 * composition's underline. An input method's composition stays apart from _codes and is only
 * spliced into the shown text. The nodes are children found by name, so that a clone can find its
 * own.
 */
#include "engine/ui/edit_box.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/nine_slice.h"
#include "engine/text/label.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "engine/ui/key_dispatcher.h"

namespace ondavel {
namespace {

// Between the box's edges and its text.
constexpr Vec2 kPadding{8, 4};
constexpr float kCaretWidth = 2;
// The caret shows and hides by turns this long.
constexpr double kBlinkSeconds = 0.5;
constexpr float kUnderlineThickness = 1.5F;
// How far below the baseline the composition's underline runs.
constexpr float kUnderlineDrop = 3;

// ASCII digits only; the full-width or native digits of other scripts are refused.
bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool isControl(char32_t c) {
    return c < 0x20 || c == 0x7F;
}

bool accepts(InputMode mode, char32_t c) {
    // Tested before the control characters, because a line feed is one of them.
    if (c == U'\n') return mode == InputMode::any;
    if (isControl(c)) return false;
    switch (mode) {
        case InputMode::any:
        case InputMode::singleLine: return true;
        case InputMode::numeric: return isDigit(c);
        case InputMode::decimal: return isDigit(c) || c == U'.';
        case InputMode::phone:
            return isDigit(c) || std::u32string_view(U" +*#-()").find(c) != std::u32string_view::npos;
        case InputMode::email:
        case InputMode::url: return c != U' ';
    }
    return false;
}

// Used for the password mask: a control character would take no room in the layout, and a
// surrogate cannot be encoded.
bool isValidCharacter(char32_t c) {
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF) && !isControl(c);
}

}  // namespace

EditBox::EditBox(Size size) {
    setTouchEnabled(true);
    auto& content = add<Node>();
    content.setName("content");
    content.setClipsChildren(true);
    content.setCascadeOpacity(true);
    content.setCascadeColor(true);
    content.add<Label>("", _fontSize).setName("text");
    content.add<Label>("", _fontSize).setName("placeholder");
    content.add<Node>().setName("composition");
    auto& caret = content.add<ColorLayer>(_textColor, Size{kCaretWidth, 0});
    caret.setName("caret");
    caret.setAnchor({0.5F, 0});
    caret.setVisible(false);
    bindChildren();
    _label->setTextColor(_textColor);
    _placeholderLabel->setTextColor(_placeholderColor);
    // Comes last, since it arranges the labels that bindChildren() has just looked up.
    setSize(size);
}

// The copy starts with its caret at the end and without focus, composition or event handlers. Its
// child pointers wait for afterClone(), when its own children exist.
EditBox::EditBox(const EditBox& o)
    : Widget(o),
      _codes(o._codes),
      _text(o._text),
      _caret(o._codes.size()),
      _maxLength(o._maxLength),
      _mode(o._mode),
      _password(o._password),
      _mask(o._mask),
      _placeholder(o._placeholder),
      _placeholderColor(o._placeholderColor),
      _font(o._font),
      _fontSize(o._fontSize),
      _textColor(o._textColor),
      _align(o._align) {}

void EditBox::afterClone() {
    bindChildren();
    // Drops underline strokes cloned from a box in the middle of a composition; without an engine
    // refresh() would leave them.
    _underline->removeAllChildren();
    refresh();
}

void EditBox::bindChildren() {
    // Null while no background has been set, so its users check it; the other children are made by
    // the constructor.
    _background = child<NineSlice>("background");
    _content = child("content");
    _label = _content->child<Label>("text");
    _placeholderLabel = _content->child<Label>("placeholder");
    _underline = _content->child("composition");
    _caretNode = _content->child<ColorLayer>("caret");
}

ListenerId EditBox::onEvent(const Lifetime& owner, std::function<void(EditBoxEvent)> handler) {
    return _events.connect(owner, std::move(handler));
}

// --- Content

void EditBox::setText(std::string_view text) {
    _codes.clear();
    _text.clear();
    _caret = 0;
    _composition.clear();
    _compositionText.clear();
    // Goes through the same filter and length limit as typing, but emits no event: insert() leaves
    // that to its callers.
    insert(decodeUtf8(text));
    refresh();
}

void EditBox::setMaxLength(size_t characters) {
    _maxLength = characters;
    // A limit of 0 means none. A longer text loses its end, and the caret is pulled back if it
    // stood there.
    if (_maxLength > 0 && _codes.size() > _maxLength) {
        _codes.resize(_maxLength);
        _text = encodeUtf8(_codes);
        _caret = std::min(_caret, _codes.size());
        refresh();
    }
}

void EditBox::setInputMode(InputMode mode) {
    const bool wasMultiline = multiline();
    _mode = mode;
    if (multiline() != wasMultiline) arrangeLabels();
    // Filters the present text by the new mode: "1.2.3" becomes "1.23" in decimal. The copy is
    // needed because setText() clears _text before it reads its argument.
    setText(std::string(_text));
}

void EditBox::setPassword(bool on) {
    _password = on;
    refresh();
}

void EditBox::setMaskCharacter(char32_t mask) {
    require(isValidCharacter(mask), "EditBox: the mask must be a printable character");
    _mask = mask;
    refresh();
}

// --- Look

void EditBox::setPlaceholder(std::string text) {
    _placeholder = std::move(text);
    _placeholderLabel->setText(_placeholder);
    refresh();
}

void EditBox::setPlaceholderColor(Color4 color) {
    _placeholderColor = color;
    _placeholderLabel->setTextColor(color);
}

void EditBox::setFont(std::string font) {
    _font = std::move(font);
    _label->setFont(_font);
    _placeholderLabel->setFont(_font);
    refresh();
}

void EditBox::setFontSize(float size) {
    _fontSize = size;
    _label->setFontSize(size);
    _placeholderLabel->setFontSize(size);
    refresh();
}

void EditBox::setTextColor(Color4 color) {
    _textColor = color;
    _label->setTextColor(color);
    _caretNode->setColor(color.rgb());
    // The node's colour has no alpha, so the text colour's goes in as opacity.
    _caretNode->setOpacity(color.a);
    refresh();
}

void EditBox::setAlignment(HAlign align) {
    _align = align;
    arrangeLabels();
}

void EditBox::setBackground(std::string_view frameOrFile, Rect capInsets) {
    if (frameOrFile.empty()) {
        // The node tree owns the background, so the pointer has to be cleared once the node is
        // gone.
        if (_background) _background->removeFromParent();
        _background = nullptr;
        return;
    }
    if (!_background) {
        _background = &add(make<NineSlice>(frameOrFile, capInsets), -1);
        // bindChildren() finds a clone's background by this name.
        _background->setName("background");
    } else {
        _background->setFrame(frameOrFile);
        _background->setCapInsets(capInsets);
    }
    _background->setSize(size());
}

void EditBox::setSize(Size size) {
    Widget::setSize(size);
    if (_background) _background->setSize(size);
    _content->setPosition(kPadding);
    // A box smaller than its padding gets an empty content area, not a negative one.
    _content->setSize(std::max(size.width - 2 * kPadding.x, 0.0F), std::max(size.height - 2 * kPadding.y, 0.0F));
    arrangeLabels();
}

void EditBox::arrangeLabels() {
    const Size area = _content->size();
    for (Label* label : {_label, _placeholderLabel}) {
        // One line runs free to the right and is placed by hand; several lines wrap at the box's width.
        if (multiline()) {
            label->setDimensions({area.width, 0});
            label->setAlignment(_align, VAlign::top);
        } else {
            label->setDimensions({0, area.height});
            label->setAlignment(HAlign::left, VAlign::center);
        }
    }
    refresh();
}

// --- Editing

bool EditBox::insert(std::u32string_view typed) {
    std::u32string accepted;
    // Decimal text holds one point at most, counting both the present text and what this call has
    // accepted so far.
    bool hasPoint = _mode == InputMode::decimal && _codes.find(U'.') != std::u32string::npos;
    for (char32_t c : typed) {
        if (!accepts(_mode, c)) continue;
        if (_mode == InputMode::decimal && c == U'.') {
            if (hasPoint) continue;
            hasPoint = true;
        }
        accepted += c;
    }
    // With a limit of 5 and 3 characters present, 4 typed ones are cut to 2. The inner min keeps
    // the unsigned subtraction from wrapping when the text is already over the limit.
    if (_maxLength > 0) accepted.resize(std::min(accepted.size(), _maxLength - std::min(_maxLength, _codes.size())));
    if (accepted.empty()) return false;
    _codes.insert(_caret, accepted);
    _caret += accepted.size();
    _text = encodeUtf8(_codes);
    return true;
}

// The range must lie within _codes; the caret ends up where the erased text began.
void EditBox::erase(size_t from, size_t count) {
    _codes.erase(from, count);
    _text = encodeUtf8(_codes);
    _caret = from;
    changed();
}

void EditBox::moveCaret(size_t to) {
    _caret = to;
    restartBlink();
    refresh();
}

void EditBox::changed() {
    restartBlink();
    refresh();
    // Emitted last, so a handler finds the text, caret and labels already up to date.
    _events.emit(EditBoxEvent::changed);
}

void EditBox::onStateChanged() {
    // A box disabled during editing gives up the keyboard.
    if (!enabled() && _editing) engine().keys().blur();
}

void EditBox::touchEnded(const TouchEvent& event) {
    if (hitTest(event.position) && !_editing) engine().keys().focus(*this);
}

void EditBox::onFocusGained() {
    // Set first: restartBlink() does nothing and refresh() hides the caret while this is false.
    _editing = true;
    _caret = _codes.size();
    engine().textInput().startTextInput(worldBox());
    restartBlink();
    refresh();
    _events.emit(EditBoxEvent::began);
}

void EditBox::onFocusLost() {
    _editing = false;
    _composition.clear();
    _compositionText.clear();
    engine().textInput().stopTextInput();
    stopBlink();
    refresh();
    _events.emit(EditBoxEvent::ended);
}

void EditBox::onKey(const KeyEvent& event) {
    // While a composition shows, the input method has the editing keys.
    if (!event.pressed || !_composition.empty()) return;
    const auto lineStart = [&] {
        // At 0 there is no character before the caret, and _caret - 1 would wrap around.
        if (!multiline() || _caret == 0) return size_t{0};
        // Looks from the character before the caret: in "ab\ncd" with the caret at 4 it finds the
        // feed at 2, so the line starts at 3. Wrapped lines do not count, only line feeds.
        const size_t feed = _codes.rfind(U'\n', _caret - 1);
        return feed == std::u32string::npos ? 0 : feed + 1;
    };
    const auto lineEnd = [&] {
        const size_t feed = multiline() ? _codes.find(U'\n', _caret) : std::u32string::npos;
        return feed == std::u32string::npos ? _codes.size() : feed;
    };
    switch (event.key) {
        case Key::left:
            if (_caret > 0) moveCaret(_caret - 1);
            break;
        case Key::right:
            if (_caret < _codes.size()) moveCaret(_caret + 1);
            break;
        case Key::home: moveCaret(lineStart()); break;
        case Key::end: moveCaret(lineEnd()); break;
        case Key::backspace:
            if (_caret > 0) erase(_caret - 1, 1);
            break;
        case Key::del:
            if (_caret < _codes.size()) erase(_caret, 1);
            break;
        case Key::enter:
            if (multiline()) {
                // At the length limit the line feed is refused and no event goes out.
                if (insert(U"\n")) changed();
            } else {
                engine().keys().blur();
                _events.emit(EditBoxEvent::returned);
            }
            break;
        case Key::v:
            if (event.ctrl && insert(decodeUtf8(engine().textInput().clipboardText()))) changed();
            break;
        default: break;
    }
}

void EditBox::onTextInput(const TextInputEvent& event) {
    // Noted before the composition is cleared: if none of the text is accepted, the old
    // composition is still on screen and has to be taken off by a refresh.
    const bool composing = !_composition.empty();
    _composition.clear();
    _compositionText.clear();
    _compositionCursor = 0;
    if (insert(decodeUtf8(event.text)))
        changed();
    else if (composing)
        refresh();
}

void EditBox::onTextEditing(const TextEditingEvent& event) {
    _composition = decodeUtf8(event.composition);
    // The input mode is not applied yet; characters it refuses show while composing and are
    // dropped when the text is committed.
    std::erase_if(_composition, isControl);
    _compositionText = encodeUtf8(_composition);
    // Clamped after the control characters are gone, because the size may have shrunk: a cursor of
    // 5 in 3 characters becomes 3, and a negative one 0.
    _compositionCursor = std::min(static_cast<size_t>(std::max(event.cursor, 0)), _composition.size());
    restartBlink();
    refresh();
}

// Starts the blink over with the caret on, so it stays visible while the user types or moves it.
// Callers refresh afterwards, which is what shows it.
void EditBox::restartBlink() {
    if (!_editing) return;
    stopBlink();
    // Has to follow stopBlink(), which turns the caret off.
    _caretOn = true;
    _blinkTimer = every(kBlinkSeconds, [this] {
        _caretOn = !_caretOn;
        _caretNode->setVisible(_caretOn);
    });
}

void EditBox::stopBlink() {
    if (_blinkTimer) cancel(_blinkTimer);
    _blinkTimer = 0;
    _caretOn = false;
}

// --- Showing

void EditBox::refresh() {
    if (!Engine::exists()) return;  // a box made before the engine shows itself once it is used
    const auto masked = [&](const std::u32string& codes) {
        // One mask per code point, so caret indices hold for masked text as well.
        return _password ? std::u32string(codes.size(), _mask) : codes;
    };
    std::u32string shown = masked(_codes);
    shown.insert(_caret, masked(_composition));
    _label->setText(encodeUtf8(shown));
    _placeholderLabel->setVisible(shown.empty());

    const float lineHeight = _label->lineHeight();
    // While composing, the caret stands inside the composition: _caret 4 with the cursor at 2
    // gives 6.
    const size_t at = _caret + _compositionCursor;
    Vec2 caret;  // the caret's lower end in the label's space
    const TextLayout* layout = _label->layout();
    if (layout && at < layout->carets().size()) {
        const TextLayout::Caret& c = layout->carets()[at];
        caret = {c.x, layout->lines()[c.line].top - lineHeight};
    } else if (multiline()) {
        // No text: the caret stands where the first line would start.
        const float width = _content->size().width - kCaretWidth;
        caret = {_align == HAlign::left ? 0 : _align == HAlign::center ? width / 2 : width, -lineHeight};
    } else {
        // x stays 0 whatever the alignment, since scrollTo() shifts the empty line to its place.
        caret = {0, (_content->size().height - lineHeight) / 2};
    }

    const Vec2 origin = scrollTo(caret, lineHeight);
    _label->setPosition(origin);
    _caretNode->setPosition(origin + caret);
    _caretNode->setSize(kCaretWidth, lineHeight);
    _caretNode->setVisible(_editing && _caretOn);

    // The placeholder sits where empty text would.
    const Size area = _content->size();
    if (multiline())
        _placeholderLabel->setPosition(0, area.height - _placeholderLabel->size().height);
    else if (_align == HAlign::left)
        _placeholderLabel->setPosition(0, 0);
    else
        _placeholderLabel->setPosition(
            (area.width - _placeholderLabel->size().width) * (_align == HAlign::center ? 0.5F : 1.0F), 0);

    _underline->removeAllChildren();
    if (layout && !_composition.empty()) underline(origin, _caret, _caret + _composition.size());
}

// Returns where the label goes in the content area so that the caret is in view. The last scroll
// is kept in _scroll and changes no more than needed, so the text does not jump at each caret
// move.
Vec2 EditBox::scrollTo(Vec2 caret, float lineHeight) {
    const Size area = _content->size();
    const TextLayout* layout = _label->layout();
    if (!multiline()) {
        // Leaves room for the caret, which is centred on its x. With an area of 100, a text of 150
        // and the caret at its end, the scroll is 98 - 150 = -52, so the caret covers 98 to 100.
        const float room = area.width - kCaretWidth;
        // Spaces at the end take room too.
        const float extent = layout ? std::max(layout->textSize().width, layout->carets().back().x) : 0;
        if (extent <= room) {
            const float free = room - extent;
            _scroll.x = _align == HAlign::left ? 0 : _align == HAlign::center ? free / 2 : free;
        } else {
            if (_scroll.x + caret.x > room) _scroll.x = room - caret.x;
            if (_scroll.x + caret.x < 0) _scroll.x = -caret.x;
            // Without this a text that got shorter could leave a gap at its right end; the lower
            // bound is below 0 because the text is wider than the room.
            _scroll.x = std::clamp(_scroll.x, room - extent, 0.0F);
        }
        return {_scroll.x + kCaretWidth / 2, 0};
    }
    const float height = _label->size().height;
    if (height <= area.height) {
        // y points up, so this puts a short text against the top edge.
        _scroll.y = area.height - height;
    } else {
        if (_scroll.y + caret.y + lineHeight > area.height) _scroll.y = area.height - lineHeight - caret.y;
        // Checked after the upper edge, so the caret's lower end wins when the box is lower than a
        // line.
        if (_scroll.y + caret.y < 0) _scroll.y = -caret.y;
        _scroll.y = std::clamp(_scroll.y, area.height - height, 0.0F);
    }
    return {0, _scroll.y};
}

// Needs a layout and a range within the text shown, which refresh() makes sure of.
void EditBox::underline(Vec2 at, size_t from, size_t to) {
    const TextLayout& layout = *_label->layout();
    const auto& carets = layout.carets();  // one more than the characters shown, so carets[to] is there
    // One stroke for each line the composition runs over.
    for (size_t k = from; k < to;) {
        const size_t line = carets[k].line;
        size_t next = k;
        while (next < to && carets[next].line == line) ++next;
        const TextLayout::Line& row = layout.lines()[line];
        // When the composition goes on to another line, the next caret is down there, so the
        // stroke ends with this row's width instead.
        const float end = carets[next].line == line ? carets[next].x : row.x + row.width;
        auto& stroke = _underline->add<ColorLayer>(_textColor, Size{end - carets[k].x, kUnderlineThickness});
        stroke.setPosition(at + Vec2{carets[k].x, row.baseline - kUnderlineDrop});
        k = next;
    }
}

}  // namespace ondavel
