#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "lib/session/body_traits.h"
#include "lib/session/error_texts.h"
#include "lib/session/message_def.h"
#include "lib/session/message_handle.h"

namespace ondavel {

// What a catalogue entry says beyond its id, module and name; none of it is used by the client.
struct MessageInfo {
    std::string_view service;
    // Defaults to the name.
    std::string_view desc;
    ProtoLog log = ProtoLog::NONE;
};

// The game-server protocol: every message by id, the descriptor files that define their protobuf bodies, and the
// texts of the error codes that replies carry. Built once, then read by every session.
class Catalogue {
public:
    // Descriptor files, registered in the order added.
    void addFile(std::string name) { _files.push_back(std::move(name)); }
    const std::vector<std::string>& files() const { return _files; }

    // Registers a message; the body kinds and protobuf names come from the handle's type. A second message with the
    // same id or the same module.name is a ProgramError.
    template <class Req, class Resp>
    void add(Request<Req, Resp> message, std::string_view module, std::string_view name, MessageInfo info = {}) {
        insert(message.id, ProtoType::C2S, BodyTraits<Req>::type(), BodyTraits<Resp>::type(), module, name, info);
    }
    template <class Body>
    void add(Push<Body> message, std::string_view module, std::string_view name, MessageInfo info = {}) {
        insert(message.id, ProtoType::S2C, {}, BodyTraits<Body>::type(), module, name, info);
    }

    // The message of `id`; null when there is none.
    const MessageDef* find(uint16_t id) const;
    const std::map<uint16_t, MessageDef>& protos() const { return _protos; }

    ErrorTexts& errors() { return _errors; }
    const ErrorTexts& errors() const { return _errors; }

private:
    void insert(uint16_t id, ProtoType type, BodyType request, BodyType response, std::string_view module,
                std::string_view name, const MessageInfo& info);

    std::vector<std::string> _files;
    std::map<uint16_t, MessageDef> _protos;
    ErrorTexts _errors;
};

}  // namespace ondavel
