#pragma once

#include "app/views/help/help_view_name.h"
#include "app/views/view_base.h"

namespace ondavel {

class PageView;
class Widget;

// The full-screen picture book of help pages, turned by a drag or by Next, which shows while a page follows. It
// leaves by Exit, or in the guide's mode by Start; either closes the window and then runs the opener's callback.
class HelpView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/help_view.csb";

    explicit HelpView(HelpViewParams params = {});
    ~HelpView() override;
    void onCreate() override;

    size_t currentPage() const { return _page; }

private:
    void leave();
    void onTurn(size_t page);

    HelpViewParams _params;
    size_t _page = 0;
    PageView* _pages = nullptr;
    Widget* _next = nullptr;
};

}  // namespace ondavel
