#pragma once

#include <memory>

#include "app/views/component/popup_view.h"

namespace ondavel {

class RichTextScroll;

// The customer-service window: the server's customer-service text, as the login model had it when the window
// opened, in a scrolling area; a short note while it has not arrived. Closes with its button or a touch outside.
class CustomerView : public PopupView {
public:
    static constexpr const char* UI_FILE = "ui/customer_view.csb";
    static constexpr Size SIZE{800, 430};
    static constexpr float FONT_SIZE = 22;
    static constexpr float TEXT_LEFT = 10;
    static constexpr float TEXT_RIGHT = 10;

    CustomerView();
    ~CustomerView() override;
    void onCreate() override;

    const RichTextScroll& text() const { return *_text; }

private:
    std::unique_ptr<RichTextScroll> _text;
};

}  // namespace ondavel
