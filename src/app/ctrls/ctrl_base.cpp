#include "app/ctrls/ctrl_base.h"

namespace ondavel {

void CtrlBase::reset() {
    if (_model) _model->removeAllEventListeners();
    // Only the listeners this controller added leave the session; others' stay.
    for (auto& [session, id] : _handles)
        if (Session* live = session.get()) live->removeEventListener(id);
    _handles.clear();
    _lifetime.renew();
}

}  // namespace ondavel
