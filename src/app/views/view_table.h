#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "app/views/view_name.h"
#include "engine/core/error.h"

namespace ondavel {

class GalleryStage;
class ViewBase;

// The table of every view name and how to make its view. One line per view registers it (see views/view_list.cpp):
//     table.add<ShopView>(SHOP_VIEW);
// A view is built from its parameters; its `onCreate` runs right after construction. A registration may give the
// sample that the gallery opens the view with (only the gallery ever calls it):
//     table.add<ShopView>(SHOP_VIEW).gallery([](GalleryStage& g) {
//         /* fill the models it shows, list its tabs with g.tab<ShopView>(...) */
//         return ShopViewParams{.index = ShopConst::Tab::GOLD};
//     });
class ViewTable {
    struct Entry;

public:
    template <class Params>
    class Registration {
    public:
        // `sample(GalleryStage&)` returns the parameters to open the view with, or nothing for the defaults.
        template <class Sample>
        Registration& gallery(Sample sample) {
            using Result = std::invoke_result_t<Sample&, GalleryStage&>;
            static_assert(std::is_void_v<Result> || std::is_convertible_v<Result, Params>,
                          "a gallery sample returns the view's parameters, or nothing");
            _entry.sample = [sample = std::move(sample)](GalleryStage& stage) mutable -> std::shared_ptr<const void> {
                if constexpr (std::is_void_v<Result>) {
                    sample(stage);
                    return std::make_shared<const Params>();
                } else {
                    return std::make_shared<const Params>(sample(stage));
                }
            };
            return *this;
        }

    private:
        friend class ViewTable;
        explicit Registration(Entry& entry) : _entry(entry) {}
        Entry& _entry;
    };

    template <class View, class Params>
    Registration<Params> add(const ViewName<Params>& name) {
        static_assert(std::is_base_of_v<ViewBase, View>, "a view derives from ViewBase");
        Entry entry{typeid(Params), [](const void* params) -> std::unique_ptr<ViewBase> {
                        if constexpr (std::is_constructible_v<View, const Params&>) {
                            if (!params) return std::make_unique<View>(Params{});
                            return std::make_unique<View>(*static_cast<const Params*>(params));
                        } else {
                            return std::make_unique<View>();
                        }
                    }};
        auto [it, added] = _entries.try_emplace(std::string(name.name), std::move(entry));
        require(added, "view name[" + std::string(name.name) + "] is registered twice");
        return Registration<Params>(it->second);
    }

    // Makes `name` build `View` from now on, whether or not a view was registered under it: a test's stand-in for a
    // window.
    template <class View, class Params>
    Registration<Params> substitute(const ViewName<Params>& name) {
        remove(name.name);
        return add<View>(name);
    }
    // Takes `name` out of the table, if it is there: a test of a client that lacks the window.
    void remove(std::string_view name) {
        if (auto it = _entries.find(name); it != _entries.end()) _entries.erase(it);
    }

    // Makes `name` build what `shipped` builds under it; false, leaving the entry as it was, when `shipped` lacks it.
    bool restore(std::string_view name, const ViewTable& shipped);

    bool contains(std::string_view name) const { return _entries.find(name) != _entries.end(); }
    // Builds the view of `name` and runs its onCreate; a name missing from the table is a programming error.
    template <class Params>
    std::unique_ptr<ViewBase> create(const ViewName<Params>& name, const Params& params) const {
        return create(name.name, typeid(Params), &params);
    }
    // The same with the view's default parameters, for scripts and tools that know a view by its name alone.
    std::unique_ptr<ViewBase> createDefault(std::string_view name) const;
    // The same with the parameters of its gallery sample, which also fills the models it shows; the defaults when it
    // has none.
    std::unique_ptr<ViewBase> createSample(std::string_view name, GalleryStage& stage) const;
    bool hasSample(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    struct Entry {
        std::type_index params;
        // Builds from the parameters, or from the defaults when given none.
        std::function<std::unique_ptr<ViewBase>(const void*)> make;
        std::function<std::shared_ptr<const void>(GalleryStage&)> sample;
    };
    std::unique_ptr<ViewBase> create(std::string_view name, std::type_index params, const void* data) const;
    const Entry& entry(std::string_view name) const;
    static std::unique_ptr<ViewBase> build(const Entry& entry, std::string_view name, const void* data);

    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace ondavel
