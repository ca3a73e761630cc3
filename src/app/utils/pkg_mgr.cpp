#include "app/utils/pkg_mgr.h"

#include "engine/core/log.h"
#include "engine/engine.h"

namespace ondavel {

Global& PkgMgr::global() {
    if (!_global) _global.emplace(Global::read(engine().files()));
    return *_global;
}

const TextTable& PkgMgr::texts() {
    if (!_texts) _texts.emplace(TextTable::read(engine().files(), global().LANG));
    return *_texts;
}

void PkgMgr::reload() {
    std::optional<Global> global;
    if (_global) global.emplace(Global::read(engine().files()));
    std::optional<TextTable> texts;
    // Texts are read only after the settings that name their language, so `global` is there.
    if (_texts) texts.emplace(TextTable::read(engine().files(), global->LANG));
    _configs.reload();
    // Nothing below throws: the new data is all read.
    if (global) _global->reload(*std::move(global));
    if (texts) _texts = std::move(texts);
    logInfo("Reloaded {} config tables, the texts and the settings", _configs.size());
}

}  // namespace ondavel
