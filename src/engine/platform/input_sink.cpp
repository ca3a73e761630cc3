/*
 * Forwards each event at once to one of two engine dispatchers, which tell the kinds apart by the
 * argument's type; nothing is queued here, so handlers run inside the caller's input polling.
 */
#include "engine/platform/input_sink.h"

#include "engine/engine.h"
#include "engine/ui/key_dispatcher.h"
#include "engine/ui/touch_dispatcher.h"

namespace ondavel {

void InputSink::touch(const TouchEvent& event) {
    engine().touches().dispatch(event);
}

void InputSink::wheel(const WheelEvent& event) {
    engine().touches().dispatch(event);
}

void InputSink::key(const KeyEvent& event) {
    engine().keys().dispatch(event);
}

void InputSink::textInput(const TextInputEvent& event) {
    engine().keys().dispatch(event);
}

void InputSink::textEditing(const TextEditingEvent& event) {
    engine().keys().dispatch(event);
}

}  // namespace ondavel
