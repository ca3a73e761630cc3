/*
 * Opens the help windows for the gallery: the help book takes default parameters, and each further
 * tab acts on its view through a lambda.
 */
#include "app/views/help/help_samples.h"

#include "app/gallery/gallery_stage.h"
#include "app/views/help/help_view.h"
#include "app/views/help/play_guide_view.h"
#include "config/rule.h"
#include "engine/ui/page_view.h"

namespace ondavel {

HelpViewParams helpSample(GalleryStage& stage) {
    stage.tab<HelpView>("last", [](HelpView& view) {
        // Pages count from 0, so of four pages the last is 3.
        if (auto* pages = view.getUIChild<PageView>("pageHelp")) pages->scrollToPage(pages->pageCount() - 1, 0);
    });
    return {};
}

void playGuideSample(GalleryStage& stage) {
    stage.tab<PlayGuideView>("skill", [](PlayGuideView& view) { view.selectTab(Rule::SKILL); });
    stage.tab<PlayGuideView>("rate", [](PlayGuideView& view) { view.selectTab(Rule::RATE); });
}

}  // namespace ondavel
