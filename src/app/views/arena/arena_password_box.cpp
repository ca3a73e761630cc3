/*
 * Builds a masked, length-limited edit box, hands it to a panel and returns a reference through
 * which the caller can read the text later.
 */
#include "app/views/arena/arena_password_box.h"

#include "app/app.h"
#include "app/utils/typed_text.h"
#include "app/views/component/widget_factory.h"
#include "engine/scene/node.h"
#include "engine/ui/edit_box.h"

namespace ondavel {

EditBox& addArenaPasswordBox(Node& panel, Size size) {
    auto made = WidgetFactory::newEditBox({.size = size,
                                           .maxLength = ARENA_PASSWORD_LENGTH,
                                           .inputMode = InputMode::url,
                                           .password = true,
                                           .placeHolder = _T("ARENA_PWD_DEFAULT_TEXT")});
    made->setName("editPwd");
    made->setAnchor({0.5F, 0.5F});
    made->setPosition(panel.size().width / 2, panel.size().height / 2);
    EditBox& box = panel.add(std::move(made));
    // Bound to the box's own lifetime, so the captured reference is not used once the box is gone.
    // Text read before the editing ends still has its outer spaces.
    box.onEvent(box.lifetime(), [&box](EditBoxEvent event) {
        if (event == EditBoxEvent::ended) box.setText(typedText::trim(box.text()));
    });
    return box;
}

}  // namespace ondavel
