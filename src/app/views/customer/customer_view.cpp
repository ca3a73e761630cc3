/*
 * Shows the login model's customer text in a scrolling area. The text is read once, in onCreate,
 * with a placeholder when the model has none.
 */
#include "app/views/customer/customer_view.h"

#include "app/app.h"
#include "app/ctrls/login_ctrl.h"
#include "app/views/component/rich_text_scroll.h"
#include "engine/ui/scroll_view.h"

namespace ondavel {

CustomerView::CustomerView()
    : PopupView({.size = SIZE, .title = _T("CUSTOMER_TITLE"), .isBlankClose = true}, UI_FILE) {}

// Defined here because the header only declares RichTextScroll, and unique_ptr needs the full type
// to delete it.
CustomerView::~CustomerView() = default;

void CustomerView::onCreate() {
    PopupView::onCreate();
    auto* area = &needUIChild<ScrollView>("listAnnc");
    _text = std::make_unique<RichTextScroll>(*area, HTMLLabelParams{.fontSize = FONT_SIZE}, TEXT_LEFT, TEXT_RIGHT);
    const auto& data = ctrls().get<LoginCtrl>().getModel().getCustomerData();
    _text->setText(data ? data->content : _T("CUSTOMER_LOADING"));
}

}  // namespace ondavel
