/*
 * Gives the service names as views of string literals, which last for the whole program, so a view
 * can be kept without copying the text. A misspelt constant fails to compile, where a misspelt
 * string would pass.
 */
#pragma once

#include <string_view>

// The game server's service names. A message table names the one that serves it; the client only carries them.
namespace ondavel::SERVICE {
inline constexpr std::string_view WATCHDOG = "WATCHDOG";
inline constexpr std::string_view AUTH = "AUTH";
inline constexpr std::string_view AGENT = "AGENT";
inline constexpr std::string_view MAIN_DB = "MAIN_DB";
inline constexpr std::string_view WORD_FILTER = "WORD_FILTER";
inline constexpr std::string_view GAMELOG = "GAMELOG";
inline constexpr std::string_view DATACENTER = "DATACENTER";
// Here the text differs from the constant's name, so a comparison or a log search has to use
// "CHAT_SVC".
inline constexpr std::string_view CHAT = "CHAT_SVC";
inline constexpr std::string_view CATCH_FISH = "CATCH_FISH";
inline constexpr std::string_view MARQUEE = "MARQUEE";
inline constexpr std::string_view RECORD = "RECORD";
inline constexpr std::string_view CHARGE = "CHARGE";
inline constexpr std::string_view RED_MONEY = "RED_MONEY";
inline constexpr std::string_view STATISTIC = "STATISTIC";
inline constexpr std::string_view RANK = "RANK";
inline constexpr std::string_view MAIL = "MAIL";
inline constexpr std::string_view PUSH = "PUSH";
inline constexpr std::string_view POT = "POT";
inline constexpr std::string_view ACTIVITY = "ACTIVITY";
}  // namespace ondavel::SERVICE
