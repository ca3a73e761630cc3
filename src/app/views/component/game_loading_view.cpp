/*
 * Ties the bar and title to a loader's progress signal. setLoader() moves the subscription from
 * one loader to the next, and onExit() uses it with null to end it.
 */
#include "app/views/component/game_loading_view.h"

#include <cmath>

#include <fmt/format.h>

#include "app/app.h"
#include "lib/loader/loader.h"

namespace ondavel {

GameLoadingView::GameLoadingView(const GameLoadingViewParams& params) {
    setTitle(_T("LOADING_TITLE"));
    setLoader(params.loader.get());
}

void GameLoadingView::setLoader(Loader* loader) {
    if (Loader* previous = _loader.get()) {
        previous->onProgress().disconnect(_progressListener);
    }
    _loader = loader;
    if (!loader) return;
    _progressListener = loader->onProgress().connect(
        _listening, [this](const LoadProgress& progress) { onProgress(progress.total, progress.left); });
}

void GameLoadingView::onProgress(int total, int left) {
    // An empty load would divide by zero.
    if (total <= 0) return;
    // Rounding down keeps 100 for a finished load: 1 left of 3 gives 66.
    const int percent = static_cast<int>(std::floor(static_cast<double>(total - left) / total * 100));
    setPercent(static_cast<float>(percent));
    setTitle(fmt::format("{}{}%", _T("LOADING_TITLE"), percent));
}

void GameLoadingView::onExit() {
    setLoader(nullptr);
    LoadingView::onExit();
}

}  // namespace ondavel
