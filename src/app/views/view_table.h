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

class ViewBase;

// The table of every view name and how to make its view. One line per view registers it (see views/view_list.cpp):
//     table.add<ShopView>(SHOP_VIEW);
// A view is built from its parameters; its `onCreate` runs right after construction.
class ViewTable {
public:
    template <class View, class Params>
    void add(const ViewName<Params>& name) {
        static_assert(std::is_base_of_v<ViewBase, View>, "a view derives from ViewBase");
        Entry entry{typeid(Params), [](const void* params) -> std::unique_ptr<ViewBase> {
                        if constexpr (std::is_constructible_v<View, const Params&>)
                            return std::make_unique<View>(*static_cast<const Params*>(params));
                        else
                            return std::make_unique<View>();
                    }};
        auto [it, added] = _entries.try_emplace(std::string(name.name), std::move(entry));
        require(added, "view name[" + std::string(name.name) + "] is registered twice");
    }

    bool contains(std::string_view name) const { return _entries.find(name) != _entries.end(); }
    // Builds the view of `name` and runs its onCreate; a name missing from the table is a programming error.
    template <class Params>
    std::unique_ptr<ViewBase> create(const ViewName<Params>& name, const Params& params) const {
        return create(name.name, typeid(Params), &params);
    }
    std::vector<std::string> names() const;

private:
    struct Entry {
        std::type_index params;
        std::function<std::unique_ptr<ViewBase>(const void*)> make;
    };
    std::unique_ptr<ViewBase> create(std::string_view name, std::type_index params, const void* data) const;

    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace ondavel
