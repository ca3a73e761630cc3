#pragma once

#include "app/views/component/game_loading_view_name.h"
#include "app/views/component/loading_view.h"
#include "engine/core/lifetime.h"
#include "engine/core/signal.h"

namespace ondavel {

// The loading screen of the room's preload: the bar and the title follow a loader's progress, as
// LOADING_TITLE followed by the whole percent done. The screen does nothing when the load ends: whoever started
// it closes it.
class GameLoadingView : public LoadingView {
public:
    explicit GameLoadingView(const GameLoadingViewParams& params);

    // Stops following the loader it followed, and follows `loader` when there is one.
    void setLoader(Loader* loader);

protected:
    void onExit() override;

private:
    void onProgress(int total, int left);

    Ref<Loader> _loader;
    ListenerId _progressListener = 0;
    Lifetime _listening;
};

}  // namespace ondavel
