#pragma once

#include <memory>

#include "app/views/component/popup_view.h"

namespace ondavel {

class RichTextScroll;

// The user agreement: the text that ships with the client (the "protocol" row of the protocol table) in a
// scrolling area. Closes with its button or a touch outside its frame.
class ProcotolView : public PopupView {
public:
    static constexpr const char* UI_FILE = "ui/protocol_view.csb";
    static constexpr Size SIZE{800, 430};
    static constexpr float FONT_SIZE = 22;
    // The text's distance from the area's left edge, and the room it leaves at the right.
    static constexpr float TEXT_LEFT = 10;
    static constexpr float TEXT_RIGHT = 10;

    ProcotolView();
    ~ProcotolView() override;
    void onCreate() override;

    const RichTextScroll& text() const { return *_text; }

private:
    std::unique_ptr<RichTextScroll> _text;
};

}  // namespace ondavel
