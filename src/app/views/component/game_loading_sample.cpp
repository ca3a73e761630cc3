/*
 * Adds a gallery tab holding the loading screen at 64 percent, with bar and title set directly in
 * the form a loader's progress would give them.
 */
#include "app/views/component/game_loading_sample.h"

#include <fmt/format.h>

#include "app/app.h"
#include "app/gallery/gallery_stage.h"
#include "app/views/component/game_loading_view.h"

namespace ondavel {
namespace {

constexpr int SAMPLE_PERCENT = 64;

}  // namespace

void gameLoadingSample(GalleryStage& stage) {
    stage.tab<GameLoadingView>("progress", [](GameLoadingView& view) {
        view.setPercent(SAMPLE_PERCENT);
        view.setTitle(fmt::format("{}{}%", _T("LOADING_TITLE"), SAMPLE_PERCENT));
    });
}

}  // namespace ondavel
