#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "app/models/model_base.h"

namespace ondavel {

// The step of an update whose sizes the model holds.
enum class UpdateKind { assets, version, decompress, verify };

// Carries the progress of a hot update from its controller to the update screen: the bytes done and the bytes in all
// of the current step, and which step that is.
class UpdateModel : public ModelBase {
public:
    static constexpr ModelEvent<> EVENT_UPDATE_PROGRESS{"EVENT_UPDATE_PROGRESS"};

    // The storage path is the writable folder at the model's creation.
    UpdateModel();

    const std::filesystem::path& getStoragePath() const { return _storagePath; }

    // Each stores the value and dispatches EVENT_UPDATE_PROGRESS.
    void setTotalSize(int64_t bytes);
    void setCurrentSize(int64_t bytes);
    // Stores the kind; dispatches nothing, so the screen sees a new kind only with the next size.
    void setUpdateType(UpdateKind kind) { _kind = kind; }

    int64_t getTotalSize() const { return _totalSize; }
    int64_t getCurrentSize() const { return _currentSize; }
    std::optional<UpdateKind> getUpdateType() const { return _kind; }

private:
    std::filesystem::path _storagePath;
    int64_t _currentSize = 0;
    int64_t _totalSize = 0;
    std::optional<UpdateKind> _kind;
};

}  // namespace ondavel
