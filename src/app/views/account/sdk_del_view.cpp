#include "app/views/account/sdk_del_view.h"

#include "app/app.h"
#include "app/views/account/account_screen.h"
#include "app/views/view_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace ondavel {

SdkDelView::SdkDelView(SdkDelViewParams params) : ViewBase(UI_FILE), _params(std::move(params)) {}

void SdkDelView::onCreate() {
    updateLayoutSize();
    enableMask(true);
    // The sentence's one text placeholder takes the account, which is only ever filled in, never read as a format.
    auto& content = needUIChild<Text>("txtContent");
    std::string sentence = content.text();
    if (const auto at = sentence.find(PLACEHOLDER); at != std::string::npos)
        sentence.replace(at, PLACEHOLDER.size(), _params.account);
    content.setText(std::move(sentence));
    needUIChild<Button>("btnCancel").onClick([this] { viewMgr().close(*this); });
    needUIChild<Button>("btnDel").onClick([this] {
        auto callback = _params.callback;
        viewMgr().close(*this);
        if (callback) callback();
    });
}

void SdkDelView::onEnter() {
    accountScreen::enter(needUIChild("pnlContent"));
}

}  // namespace ondavel
