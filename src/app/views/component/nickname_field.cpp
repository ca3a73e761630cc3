/*
 * Keeps an accepted name beside an edit box and uses it to undo refused input. Names set by code,
 * random names and typed names that pass the check all go through accept, which updates the stored
 * name and the box together. Only typed text is checked.
 */
#include "app/views/component/nickname_field.h"

#include <fmt/format.h>

#include "app/app.h"
#include "app/utils/typed_text.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/ui/edit_box.h"

namespace ondavel {

// The handler holds a bare `this`, so the field must live as long as `owner` does.
NicknameField::NicknameField(EditBox& box, const Lifetime& owner) : _box(box) {
    box.onEvent(owner, [this](EditBoxEvent event) {
        if (event == EditBoxEvent::ended) onEditingEnded();
    });
}

void NicknameField::accept(std::string name) {
    _accepted = std::move(name);
    // The name is stored even when the box is already gone.
    if (EditBox* box = _box.get()) box->setText(_accepted);
}

void NicknameField::randomize() {
    accept(randomName(engine().random()));
}

std::string NicknameField::randomName(Random& random) {
    std::string name;
    // Both bounds can be drawn, so 0 to 25 covers A to Z. Draws of 1, 0, 25 and then 4821 give
    // "BAZ4821".
    for (int i = 0; i < LETTERS; ++i) name += static_cast<char>('A' + random.between(0, 'Z' - 'A'));
    return name + fmt::format("{}", random.between(NUMBER_MIN, NUMBER_MAX));
}

void NicknameField::onEditingEnded() {
    EditBox* box = _box.get();
    if (!box) return;
    // The check reads the text as typed, blanks included.
    if (!wordFilter().isValid(box->text())) {
        viewMgr().showTip({.text = _T("NICKNAME_IS_VALID")});
        box->setText(_accepted);
        return;
    }
    accept(typedText::trim(box->text()));
}

}  // namespace ondavel
