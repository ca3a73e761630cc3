#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ondavel::kit {

// The UI text of `key`, or the key itself.
std::string text(std::string_view key);
// Resource paths on the search paths.
std::string uiImage(std::string_view path);
std::string icon(std::string_view name);
std::string particle(std::string_view name);
std::string music(std::string_view name);
// The large icon name of a goods row, and its display name.
std::optional<std::string> goodsIconBig(int goodsId);
std::optional<std::string> goodsName(int goodsId);
std::vector<std::string> loadingTips();

}  // namespace ondavel::kit
