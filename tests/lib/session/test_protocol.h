/*
 * Defines a few messages, a catalogue that names them and the writers of the descriptor files that
 * the catalogue lists. The handles in Msg carry an id and the body types, and testCatalogue()
 * registers the same handles, so what a test sends and what the session looks up agree.
 * writeTestDescriptors() writes under the file names that testCatalogue() adds, so the two must
 * change together.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>

#include "lib/session/catalogue.h"
#include "lib/session/session.h"
#include "proto/auth.pb.h"
#include "proto/catch_fish.pb.h"

namespace ondavel::test {

// A small protocol of the shapes the session must handle.
namespace Msg {
inline constexpr Request<auth::LoginRequest, auth::LoginResponse> login{0x0101};
inline constexpr Request<NoBody, auth::ServerTime> serverTime{0x0105};
inline constexpr Request<NoBody, NoBody> plain{0x0106};
inline constexpr Request<int8_t, int16_t> small{0x0301};
inline constexpr Request<int32_t, int32_t> number{0x0302};
inline constexpr Request<int64_t, int64_t> big{0x0303};
inline constexpr Push<catch_fish::FireInfo> onFire{0x0281};
inline constexpr Push<int32_t> onLeave{0x0282};
inline constexpr Push<NoBody> onBell{0x0283};
}  // namespace Msg

inline Catalogue testCatalogue() {
    Catalogue catalogue;
    catalogue.addFile("auth.pb");
    catalogue.addFile("catch_fish.pb");
    catalogue.add(Msg::login, "auth", "login");
    catalogue.add(Msg::serverTime, "auth", "getServerTime");
    catalogue.add(heartbeatRequest, "auth", "heartbeat");
    catalogue.add(Msg::plain, "auth", "plain");
    catalogue.add(Msg::small, "misc", "small");
    catalogue.add(Msg::number, "misc", "number");
    catalogue.add(Msg::big, "misc", "big");
    catalogue.add(Msg::onFire, "catch_fish", "onFire");
    catalogue.add(Msg::onLeave, "catch_fish", "onLeave");
    catalogue.add(Msg::onBell, "catch_fish", "onBell");
    // The request test looks for this text in the log when a reply does not decode.
    catalogue.errors().add(SystemError::serialize, "顺序错误");
    return catalogue;
}

// Writes `folder`/`name` as the descriptor set of the files that define `types`.
inline void writeDescriptorSet(const std::filesystem::path& folder, const std::string& name,
                               const std::vector<const google::protobuf::Descriptor*>& types) {
    google::protobuf::FileDescriptorSet set;
    // Copies the whole file that defines the type, so one type per file is enough. Two types from
    // the same file would add it twice, and imported files are not added.
    for (const auto* type : types) type->file()->CopyTo(set.add_file());
    std::filesystem::create_directories(folder);
    // The temporary stream is closed at the end of the statement, so the file is complete on
    // return.
    std::ofstream(folder / name, std::ios::binary) << set.SerializeAsString();
}

// Writes the descriptor files of testCatalogue() into `root`/pb.
inline void writeTestDescriptors(const std::filesystem::path& root) {
    writeDescriptorSet(root / "pb", "auth.pb", {auth::LoginRequest::descriptor()});
    writeDescriptorSet(root / "pb", "catch_fish.pb", {catch_fish::FireInfo::descriptor()});
}

}  // namespace ondavel::test
