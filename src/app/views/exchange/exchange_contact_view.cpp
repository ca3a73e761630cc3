/*
 * Fills a titled popup with a stretched background and a newly made contact form centred on it.
 */
#include "app/views/exchange/exchange_contact_view.h"

#include "app/app.h"
#include "app/views/fund/fund_contact_view.h"
#include "engine/ui/image_view.h"

namespace ondavel {

ExchangeContactView::ExchangeContactView()
    : PopupView({.size = SIZE, .title = _T("EXCHANGE_CONTACT_TITLE"), .isBlankClose = true}) {}

void ExchangeContactView::createContent() {
    Panel& content = getContentPanel();
    const Size size = content.size();
    auto& background = content.add<ImageView>(BACKGROUND);
    background.setName("imgBackground");
    background.setNineSlice(BACKGROUND_INSETS);
    background.setAnchor({0, 0});
    background.setPosition({0, 0});
    background.setSize(size);
    // The content panel gets the form as its child and _form only points to it, so form() may be
    // called only after this has run.
    _form = &content.add<FundContactView>();
    _form->setPosition({size.width / 2, size.height / 2});
    _form->onCreate();
}

}  // namespace ondavel
