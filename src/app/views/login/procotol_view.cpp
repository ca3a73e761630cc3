/*
 * Fills the popup's scroll area with the content of one protocol table row; the text object exists
 * only once onCreate has run, so text() must not be called before that.
 */
#include "app/views/login/procotol_view.h"

#include "app/app.h"
#include "app/views/component/rich_text_scroll.h"
#include "config/protocol_conf.h"
#include "engine/ui/scroll_view.h"

namespace ondavel {

ProcotolView::ProcotolView()
    : PopupView({.size = SIZE, .title = _T("PROTOCOL_TITLE"), .isBlankClose = true}, UI_FILE) {}

// Defaulted here, where RichTextScroll is a complete type, because the unique_ptr member needs
// that to delete it.
ProcotolView::~ProcotolView() = default;

void ProcotolView::onCreate() {
    PopupView::onCreate();
    auto* area = &needUIChild<ScrollView>("listAnnc");
    _text = std::make_unique<RichTextScroll>(*area, HTMLLabelParams{.fontSize = FONT_SIZE}, TEXT_LEFT, TEXT_RIGHT);
    const ProtocolConf* row = _C<ProtocolConf>().find(std::string(ProtocolConf::PROTOCOL));
    require(row != nullptr, "ProcotolView: the protocol table has no row \"protocol\"");
    _text->setText(row->content);
}

}  // namespace ondavel
