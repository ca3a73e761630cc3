/*
 * Two text demonstrations that fill a given parent node and then keep themselves running on
 * repeating timers. The first swaps scores in a batch label; the second shows picture-font
 * numerals. State that changes between ticks lives inside the timer callbacks, because the local
 * variables are gone once the sample returns.
 */
#include <array>

#include <fmt/format.h>

#include "app/views/component/batch_label.h"
#include "app/views/component/bmpfont_text.h"
#include "app/views/component/component_kit_samples.h"
#include "app/views/component/widget_factory.h"
#include "engine/action/actions.h"

namespace ondavel {
namespace {

constexpr std::array<int, 6> SCORES{120, 3500, 88, 42000, 760, 9};
constexpr float COLUMN_STEP = 150;

}  // namespace

// Scores over a board of fish, all drawn by one label; every second a new one rises and the oldest goes.
void batchLabelSample(Node& parent) {
    auto& batch = parent.add<BatchLabel>(WidgetFactory::DEFAULT_FONT_NAME, 30);
    batch.setPosition(parent.size().width / 2, parent.size().height / 2);
    batch.setTextColor({255, 226, 90, 255});
    batch.enableOutline({90, 30, 0, 255}, 2);
    batch.enableShadow({0, 10, 40, 200}, {2, -3}, 2);
    std::vector<int> shown;
    shown.reserve(SCORES.size());
    for (size_t k = 0; k < SCORES.size(); ++k) shown.push_back(batch.addLabel(fmt::format("+{}", SCORES[k])));
    Ref<BatchLabel> ref = &batch;
    // A label's slot is its place in the list: x is -240, 0 or 240, and odd slots sit 24 higher.
    // Slot 1 lands at (0, 84) and slot 3 at (-240, -36).
    auto place = [ref](const std::vector<int>& labels) {
        if (!ref) return;
        for (size_t k = 0; k < labels.size(); ++k) {
            const float x = (static_cast<float>(k % 3) - 1) * COLUMN_STEP * 1.6F;
            const float y = (k < 3 ? 60.0F : -60.0F) + static_cast<float>(k % 2) * 24;
            ref->setLabelPosition(labels[k], x, y);
        }
    };
    place(shown);
    // Each tick removes one label and adds one, so the list keeps its six entries and front() has
    // something to return. The rest shift down a slot, which is why place runs over all of them
    // again.
    batch.every(1, [ref, place, shown, next = 0]() mutable {
        if (!ref) return;
        ref->removeLabel(shown.front());
        shown.erase(shown.begin());
        shown.push_back(ref->addLabel(fmt::format("+{}", (++next) * 250)));
        place(shown);
    });
}

// Gold numerals from a picture font, counting up, beside a faded copy.
void bmpfontTextSample(Node& parent) {
    auto& counter = parent.add<BmpfontText>(
        BmpfontText::Params{.prefix = "component/num_", .space = 2, .text = std::string("1234567890")});
    counter.setAnchor({0.5F, 0.5F});
    counter.setPosition(parent.size().width / 2, 360);
    auto& faded = parent.add<BmpfontText>(BmpfontText::Params{.prefix = "component/num_", .space = -4});
    faded.setString(2026);
    faded.setAnchor({0.5F, 0.5F});
    faded.setPosition(parent.size().width / 2, 220);
    faded.setOpacity(140);
    Ref<BmpfontText> ref = &faded;
    // Only the faded numeral counts; the upper one keeps its fixed digits. The increment comes
    // first, so the first tick shows 2027.
    faded.every(0.5, [ref, value = 2026]() mutable {
        if (ref) ref->setString(++value);
    });
}

}  // namespace ondavel
