/*
 * Builds the message box around its own centre: frame, message or caller's node, title and one or
 * two buttons, all placed by layout. The constructor creates the children and layout can run again
 * later, as setContent does after changing the text. A button tap runs the handler stored at its
 * index and then closes the box through the view manager, unless the handler asks to keep it open.
 */
#include "app/views/component/alert_view.h"

#include "app/app.h"
#include "app/utils/res_path.h"
#include "app/views/component/widget_factory.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {
namespace {

// The message's width leaves LEFT_SPACE and this much of the box free.
constexpr float kContentRightSpace = 50;
// The title's centre lies this far below the box's top edge.
constexpr float kTitleDrop = 5;

}  // namespace

AlertView::AlertView(AlertParams params) : _type(params.type), _size(params.size), _buttons(std::move(params.buttons)) {
    enableMask(true, BG_MASK_OPACITY);
    setName(params.name.empty() ? "ALERT_VIEW" : params.name);

    auto background = WidgetFactory::image({.image = ALERT_VIEW_BG, .widget = {.touch = false}});
    background->setNineSlice(BG_CAP_INSETS);
    background->setSize(_size.width + 2 * BORDER_WIDTH, _size.height + 2 * BORDER_WIDTH);
    background->setAnchor({0.5F, 0.5F});
    _background = &add(std::move(background));

    if (params.contentNode) {
        _contentNode = &add(std::move(params.contentNode));
    } else {
        // For the default box 420 wide, the text wraps at 420 - 10 - 50 = 360.
        _content = &add(make<HTMLLabel>(HTMLLabelParams{.textWidth = _size.width - LEFT_SPACE - kContentRightSpace,
                                                        .fontSize = params.fontSize,
                                                        .color = params.fontColor,
                                                        .text = std::move(params.content)}));
        _content->setName("txtContent");
    }
    _title = &add(make<HTMLLabel>(HTMLLabelParams{
        .fontSize = params.titleFontSize, .color = params.titleFontColor, .text = std::move(params.title)}));

    // Fits the list to the box type. A missing entry becomes an empty one, which gets the default
    // title and a handler that does nothing and lets the box close; surplus entries are dropped.
    _buttons.resize(_type == AlertViewType::CONFIRM ? 2 : 1);
    _btnOk = &makeButton(_buttons[0], _T("CONFIRM"), OK_BUTTON_NORMAL, "btnOk");
    // Taken before layout resizes the button. Layout works from this stored size, so running it
    // again gives the same positions.
    _buttonImage = _btnOk->size();
    if (_type == AlertViewType::CONFIRM)
        _btnCancel = &makeButton(_buttons[1], _T("CANCEL"), CANCEL_BUTTON_NORMAL, "btnCancel");
    layout();
}

AlertView::~AlertView() = default;

Button& AlertView::makeButton(const AlertButton& entry, const std::string& defaultTitle, const char* image,
                              const char* name) {
    auto button = make<Button>(image);
    button->setNineSlice(BUTTON_CAP_INSETS);
    button->setName(name);
    button->setAnchor({0.5F, 0});
    auto label = WidgetFactory::label({.text = entry.title.empty() ? defaultTitle : entry.title,
                                       .fontSize = BUTTON_TEXT_FONT_SIZE,
                                       .widget = {.touch = false}});
    label->setName("txtTitle");
    label->setTextColor(BUTTON_COLOR);
    label->setShadow(TextShadow{SHADOW_COLOR, SHADOW_OFFSET, SHADOW_BLUR_RADIUS});
    label->setAnchor({0.5F, 0.5F});
    button->add(std::move(label));
    // The confirm button must be made first: _btnOk is still null then, which gives index 0, and
    // the next button gets 1.
    const size_t index = _btnOk ? 1 : 0;
    button->onClick([this, index] {
        // The handler may close the box, or the whole stage, itself.
        Ref<AlertView> self = this;
        // If the handler destroyed the box, self is empty, and no member may be touched after this
        // call.
        const bool keepOpen = _buttons[index].handler();
        if (self && !keepOpen) close();
    });
    return add(std::move(button));
}

void AlertView::layout() {
    const float h = _buttonImage.height;
    // The origin is the box's centre, and buttons are anchored at their bottom edge. The padding
    // is negative, so it pushes them down: a box 250 high and an image 60 high give -(125 + 30) +
    // 30 = -125.
    const float bottom = -(_size.height / 2 - BUTTON_PADDING_BOTTOM) + h / 2;
    auto labelWidth = [](Button& button) { return button.child("txtTitle")->size().width; };
    if (_type == AlertViewType::INFO) {
        _btnOk->setSize(labelWidth(*_btnOk) + 2 * BUTTON_TITLE_PADDING, BUTTON_HEIGHT);
        _btnOk->setPosition(0, bottom);
    } else {
        // The cancel title sets the width of both buttons, so that they match: a title 50 wide
        // gives 50 + 2 * 30 = 110.
        const float width = labelWidth(*_btnCancel) + 2 * BUTTON_TITLE_PADDING;
        _btnCancel->setSize(width, BUTTON_HEIGHT);
        _btnOk->setSize(width, BUTTON_HEIGHT);
        const float offset = _buttonImage.width / 2 + BUTTON_PADDING_MIDDLE;
        _btnCancel->setPosition(-offset, bottom);
        _btnOk->setPosition(offset, bottom);
    }
    for (Button* button : {_btnOk, _btnCancel}) {
        if (!button) continue;
        button->child("txtTitle")->setPosition(button->size().width / 2, button->size().height / 2);
    }
    const float contentY = (h + BUTTON_PADDING_BOTTOM) / 2;
    if (_content) {
        // Shifts the label by half of its unused width: a message 200 wide in a label of 360 moves
        // 80 to the right, and one that fills the label stays at 0.
        _content->setPosition((_content->textWidth() - _content->getContentWidth()) / 2, contentY);
    } else if (_contentNode) {
        _contentNode->setPosition(0, contentY);
    }
    _title->setPosition(0, _size.height / 2 - kTitleDrop);
}

// A caller's node that is neither kind of text keeps what it shows. Layout must follow, because
// the message's offset depends on its new width.
void AlertView::setContent(std::string content) {
    if (_content) {
        _content->setString(std::move(content));
    } else if (auto* label = dynamic_cast<HTMLLabel*>(_contentNode)) {
        label->setString(std::move(content));
    } else if (auto* text = dynamic_cast<Text*>(_contentNode)) {
        text->setText(std::move(content));
    }
    layout();
}

void AlertView::close() {
    viewMgr().close(*this);
}

}  // namespace ondavel
