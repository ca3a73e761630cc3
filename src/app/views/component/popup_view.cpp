/*
 * Assembles a framed window in its constructor and positions its parts in doLayout. The content
 * comes from one of two sources: a layout that the base class has loaded is moved into the content
 * panel, or else onCreate calls createContent. The close button and the optional touch on the mask
 * both end in closeSelf. doLayout runs again after a title change and on every entry, so positions
 * belong there rather than in the constructor.
 */
#include "app/views/component/popup_view.h"

#include "app/app.h"
#include "app/views/component/widget_factory.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

constexpr int kTitleZ = 4;
constexpr int kCloseZ = 5;
// From the frame's top right corner to the close button's.
constexpr Vec2 kCloseInset{25, 15};
// From the frame's top edge to the top of the title text and of its band.
constexpr float kTitleTop = 15;
constexpr float kTitleBgTop = 3;

}  // namespace

PopupView::PopupView(const PopupParams& params, std::string_view uiFile)
    : ViewBase(uiFile), _hideOther(params.hideOther) {
    // Must come before the mask() call further down, which hooks a click onto the mask.
    enableMask(true);
    const Size content = params.size;
    auto border = make<Panel>();
    border->setName("pnlBorder");
    border->setBackgroundImage(POPUP_VIEW_BG, POPUP_BOX_CAP_INSETS);
    // The default content of 904 x 406 gives a frame of 944 x 496, which leaves 40 units free on
    // every side of a 1024 x 576 screen.
    border->setSize(content.width + BORDER_WIDTH.left + BORDER_WIDTH.right,
                    content.height + BORDER_WIDTH.top + BORDER_WIDTH.bottom);
    border->setAnchor({0.5F, 0.5F});
    border->setTouchEnabled(true);
    _pnlBorder = &add(std::move(border));

    auto box = make<Panel>();
    box->setName("pnlPopupBox");
    box->setSize(content);
    box->setAnchor({0.5F, 0.5F});
    // Measured from the frame's bottom left corner. The top border is 60 wider than the bottom
    // one, so the content's centre lies 30 below the frame's centre.
    box->setPosition(BORDER_WIDTH.left + content.width / 2, BORDER_WIDTH.bottom + content.height / 2);
    _pnlPopupBox = &_pnlBorder->add(std::move(box));

    // Only the parent changes: getUINode still returns the layout afterwards, and onCreate and
    // doLayout rely on that.
    if (Node* layout = getUINode()) _pnlPopupBox->addChild(layout->detach());

    if (params.showClose) {
        auto close = make<Button>(BTN_CLOSE_NORMAL);
        close->setName("btnClose");
        close->setAnchor({0.5F, 0.5F});
        close->onClick([this] { closeSelf(); });
        _btnClose = &_pnlBorder->add(std::move(close), kCloseZ);
    }
    if (!params.title.empty()) {
        // Band and text share one z, and the band is added first so that the text comes after it.
        _imgTitleBg = &_pnlBorder->add(WidgetFactory::image({.image = TITLE_BG, .widget = {.touch = false}}), kTitleZ);
        _imgTitleBg->setAnchor({0.5F, 0.5F});
        auto title =
            WidgetFactory::label({.text = params.title, .fontSize = TITLE_FONT_SIZE, .widget = {.touch = false}});
        title->setTextColor(TITLE_COLOR);
        title->setShadow(TextShadow{TITLE_SHADOW_COLOR, TITLE_SHADOW_OFFSET, TITLE_SHADOW_BLUR_RADIUS});
        // Our title plaque is red: the pale title needs the house's dark rim to read on it.
        title->setOutline(TextOutline{TITLE_OUTLINE_COLOR, TITLE_OUTLINE_WIDTH});
        title->setAnchor({0.5F, 0.5F});
        _txtTitle = &_pnlBorder->add(std::move(title), kTitleZ);
    }
    if (params.isBlankClose) mask().onClick([this] { closeSelf(); });
    // During construction this virtual call reaches PopupView's own doLayout, not an override; a
    // subclass's version first runs from setTitle or onEnter.
    doLayout();
}

PopupView::~PopupView() = default;

void PopupView::onCreate() {
    // Not done in the constructor, where the call could not reach a subclass's createContent.
    if (!getUINode()) createContent();
}

void PopupView::setTitle(std::string title) {
    if (!_txtTitle) return;
    _txtTitle->setText(std::move(title));
    // The title is placed by its height, which the new text may have changed.
    doLayout();
}

void PopupView::onEnter() {
    ViewBase::onEnter();
    doLayout();
}

void PopupView::doLayout() {
    const Size frame = _pnlBorder->size();
    if (Node* layout = getUINode()) {
        const Size box = _pnlPopupBox->size();
        layout->setAnchor({0.5F, 0.5F});
        layout->setPosition(box.width / 2, box.height / 2);
    }
    if (_btnClose) {
        const Size button = _btnClose->size();
        // The anchor is the button's centre, so half its size is taken off as well: a button 60
        // wide in a frame 944 wide goes to x = 944 - 30 - 25 = 889.
        _btnClose->setPosition(frame.width - button.width / 2 - kCloseInset.x,
                               frame.height - button.height / 2 - kCloseInset.y);
    }
    // Puts the text's top edge 15 below the frame's top whatever its height; the band below does
    // the same with 3.
    if (_txtTitle) _txtTitle->setPosition(frame.width / 2, frame.height - _txtTitle->size().height / 2 - kTitleTop);
    if (_imgTitleBg)
        _imgTitleBg->setPosition(frame.width / 2, frame.height - _imgTitleBg->size().height / 2 - kTitleBgTop);
}

void PopupView::closeSelf() {
    viewMgr().close(*this);
}

}  // namespace ondavel
