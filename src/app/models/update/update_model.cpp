/*
 * Announces each size as it is stored, even an unchanged one, so a step that sets both sizes
 * dispatches twice, the first time with one size still old.
 */
#include "app/models/update/update_model.h"

#include "engine/engine.h"
#include "engine/io/file_system.h"

namespace ondavel {

UpdateModel::UpdateModel() : _storagePath(engine().files().writablePath()) {}

void UpdateModel::setTotalSize(int64_t bytes) {
    _totalSize = bytes;
    dispatchEvent(EVENT_UPDATE_PROGRESS);
}

void UpdateModel::setCurrentSize(int64_t bytes) {
    _currentSize = bytes;
    dispatchEvent(EVENT_UPDATE_PROGRESS);
}

}  // namespace ondavel
