#pragma once

#include "app/views/activity/activity_view.h"
#include "support/app/screen.h"

namespace ondavel::test {

// The page of kind `Page` that the centre shows; an exception, which fails the test, when it shows none.
template <class Page>
Page& pageOf(const ActivityView& centre) {
    for (const auto& child : part(centre, "pnlContent").children())
        if (auto* page = dynamic_cast<Page*>(child.get()); page && page->visible()) return *page;
    throw std::runtime_error("the activity centre shows no such page");
}

}  // namespace ondavel::test
