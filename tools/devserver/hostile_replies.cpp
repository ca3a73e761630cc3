/*
 * Turns the server's good replies, pushes and web answers into bad ones, with one seeded random
 * source behind every choice. Frames go through bendBody(), which empties, cuts or replaces the
 * bytes, or parses them and lets scramble() or fill() alter the message by protobuf reflection.
 * fill(), setHostile() and addHostile() call one another down to a fixed depth, and
 * shrinkToFrame() then brings the message back to frame size. Web replies take their own road
 * through bendJson(). The same seed replays a run only if the calls come in the same order with
 * the same input, so adding, dropping or moving a random draw changes everything after it.
 */
#include "devserver/hostile_replies.h"

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>
#include <nlohmann/json.hpp>

#include "lib/session/catalogue.h"
#include "lib/session/session.h"

namespace ondavel {
namespace {

namespace pb = google::protobuf;

// A frame holds at most 65535 bytes after its length; the header of a reply takes six of them.
constexpr std::size_t maxBody = 65535 - 8;
// How deep a made-up body nests its messages.
constexpr int maxDepth = 3;

// `values` must not be empty. A value listed twice would be twice as likely.
template <class T>
T pick(Random& random, std::initializer_list<T> values) {
    return *(values.begin() + random.between(0, static_cast<int>(values.size()) - 1));
}

bool chance(Random& random, double p) {
    return random.unit() < p;
}

std::string hostileString(Random& random) {
    switch (random.between(0, 4)) {
        case 0: return {};
        // One unbroken word of thousands of letters, with no place to wrap a line.
        case 1: return std::string(static_cast<std::size_t>(random.between(1000, 6000)), 'W');
        // Placeholders of two formatting styles and control characters, which come to light if the
        // text is ever used as a format.
        case 2: return "{0} %s %d \n\t\r";
        // Bytes that are not UTF-8.
        case 3: return "\xff\xfe\xc3";
        default: {
            std::string text;
            // Three bytes each in UTF-8, so 200 characters make 600 bytes: a count of bytes and a
            // count of characters disagree.
            for (int i = 0; i < 200; ++i) text += "鱼";
            return text;
        }
    }
}

double hostileReal(Random& random) {
    return pick(random, {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity(), -1e30, 1e30, -1.0, 0.0, 5.0});
}

// Every value fits in 32 bits, so the casts to int32_t keep them as they are. setHostile() adds
// the 64-bit maximum itself.
int64_t hostileInt(Random& random) {
    return pick<int64_t>(random, {-1, 0, 5, -5, 999999, 2147483647, -2147483647 - 1, 100000000, 1, 4});
}

// Declared ahead because fill() needs both setters and they call fill() for nested messages. This
// one is for singular fields and addHostile() for repeated ones; protobuf reflection aborts on the
// wrong kind.
void setHostile(pb::Message& message, const pb::FieldDescriptor* field, Random& random, int depth);

// One more item of a repeated field, hostile or not.
void addHostile(pb::Message& message, const pb::FieldDescriptor* field, Random& random, int depth);

// Gives every field of `message` a hostile value, or none.
void fill(pb::Message& message, Random& random, int depth) {
    const pb::Descriptor* type = message.GetDescriptor();
    const pb::Reflection* reflection = message.GetReflection();
    for (int i = 0; i < type->field_count(); ++i) {
        const pb::FieldDescriptor* field = type->field(i);
        // A skipped field keeps what the message held before, which is nothing in a new message
        // but real data in a parsed one.
        if (chance(random, 0.15)) continue;
        if (field->is_repeated()) {
            // At the deepest level lists get no items. This is what ends the recursion through
            // addHostile(), which doesn't check the depth itself.
            const int count = depth >= maxDepth ? 0 : pick(random, {0, 1, 2, 3, 5, 40});
            for (int n = 0; n < count; ++n) addHostile(message, field, random, depth);
        } else {
            setHostile(message, field, random, depth);
        }
    }
    (void)reflection;
}

void setHostile(pb::Message& message, const pb::FieldDescriptor* field, Random& random, int depth) {
    const pb::Reflection* r = message.GetReflection();
    // Drawn for every field, even one that is no integer.
    const int64_t n = hostileInt(random);
    switch (field->cpp_type()) {
        case pb::FieldDescriptor::CPPTYPE_INT32: r->SetInt32(&message, field, static_cast<int32_t>(n)); break;
        case pb::FieldDescriptor::CPPTYPE_INT64:
            r->SetInt64(&message, field, chance(random, 0.2) ? std::numeric_limits<int64_t>::max() : n);
            break;
        case pb::FieldDescriptor::CPPTYPE_UINT32:
            // Negative picks wrap round when cast: -1 becomes 4294967295.
            r->SetUInt32(&message, field, chance(random, 0.3) ? 0xffffffffu : static_cast<uint32_t>(n));
            break;
        case pb::FieldDescriptor::CPPTYPE_UINT64:
            r->SetUInt64(&message, field, chance(random, 0.3) ? ~uint64_t{0} : static_cast<uint64_t>(n));
            break;
        case pb::FieldDescriptor::CPPTYPE_DOUBLE: r->SetDouble(&message, field, hostileReal(random)); break;
        case pb::FieldDescriptor::CPPTYPE_FLOAT:
            r->SetFloat(&message, field, static_cast<float>(hostileReal(random)));
            break;
        case pb::FieldDescriptor::CPPTYPE_BOOL: r->SetBool(&message, field, chance(random, 0.5)); break;
        case pb::FieldDescriptor::CPPTYPE_ENUM:
            // An unknown value of a closed enum travels as an unknown field: the reader finds the field absent.
            if (chance(random, 0.5))
                r->MutableUnknownFields(&message)->AddVarint(field->number(), 77);
            else
                r->SetEnumValue(
                    &message, field,
                    field->enum_type()->value(random.between(0, field->enum_type()->value_count() - 1))->number());
            break;
        case pb::FieldDescriptor::CPPTYPE_STRING: r->SetString(&message, field, hostileString(random)); break;
        case pb::FieldDescriptor::CPPTYPE_MESSAGE:
            // Past the depth limit the nested message is left as it is, absent or not.
            if (depth < maxDepth) fill(*r->MutableMessage(&message, field), random, depth + 1);
            break;
    }
}

void addHostile(pb::Message& message, const pb::FieldDescriptor* field, Random& random, int depth) {
    const pb::Reflection* r = message.GetReflection();
    const int64_t n = hostileInt(random);
    switch (field->cpp_type()) {
        case pb::FieldDescriptor::CPPTYPE_INT32: r->AddInt32(&message, field, static_cast<int32_t>(n)); break;
        case pb::FieldDescriptor::CPPTYPE_INT64: r->AddInt64(&message, field, n); break;
        case pb::FieldDescriptor::CPPTYPE_UINT32: r->AddUInt32(&message, field, static_cast<uint32_t>(n)); break;
        case pb::FieldDescriptor::CPPTYPE_UINT64: r->AddUInt64(&message, field, static_cast<uint64_t>(n)); break;
        case pb::FieldDescriptor::CPPTYPE_DOUBLE: r->AddDouble(&message, field, hostileReal(random)); break;
        case pb::FieldDescriptor::CPPTYPE_FLOAT:
            r->AddFloat(&message, field, static_cast<float>(hostileReal(random)));
            break;
        case pb::FieldDescriptor::CPPTYPE_BOOL: r->AddBool(&message, field, chance(random, 0.5)); break;
        case pb::FieldDescriptor::CPPTYPE_ENUM:
            // Only declared values are added here, unlike in setHostile(), where half of the enums
            // get an unknown one.
            r->AddEnumValue(
                &message, field,
                field->enum_type()->value(random.between(0, field->enum_type()->value_count() - 1))->number());
            break;
        case pb::FieldDescriptor::CPPTYPE_STRING: r->AddString(&message, field, hostileString(random)); break;
        // May go one level past maxDepth, where fill() sets plain fields only and so stops.
        case pb::FieldDescriptor::CPPTYPE_MESSAGE: fill(*r->AddMessage(&message, field), random, depth + 1); break;
    }
}

// Bends a real body: some fields lost, some given hostile values, some lists grown huge.
void scramble(pb::Message& message, Random& random, int depth) {
    const pb::Descriptor* type = message.GetDescriptor();
    const pb::Reflection* r = message.GetReflection();
    for (int i = 0; i < type->field_count(); ++i) {
        const pb::FieldDescriptor* field = type->field(i);
        // One roll settles the field's lot: below 0.5 it is kept, below 0.65 cleared. From there a
        // singular field gets a hostile value, while a list grows by copies below 0.8 and by
        // hostile items above.
        const double roll = random.unit();
        if (roll < 0.5) {
            if (field->cpp_type() == pb::FieldDescriptor::CPPTYPE_MESSAGE && depth < maxDepth) {
                // The kinds are told apart first because HasField() may be asked of singular
                // fields only.
                if (field->is_repeated()) {
                    for (int n = 0; n < r->FieldSize(message, field); ++n)
                        scramble(*r->MutableRepeatedMessage(&message, field, n), random, depth + 1);
                } else if (r->HasField(message, field)) {
                    // Only a message that is present is entered; MutableMessage() would otherwise
                    // create it.
                    scramble(*r->MutableMessage(&message, field), random, depth + 1);
                }
            }
            continue;
        }
        if (roll < 0.65) {
            r->ClearField(&message, field);
        } else if (field->is_repeated()) {
            if (roll < 0.8) {
                // With a roll of 0.7, a list of 4 messages and 200 copies, the list ends with 204
                // items. New items go to the end, so item 0 stays the real one to copy from.
                const int copies = pick(random, {1, 3, 200, 2000});
                if (r->FieldSize(message, field) > 0 && field->cpp_type() == pb::FieldDescriptor::CPPTYPE_MESSAGE) {
                    // The same item over and over: duplicate ids.
                    for (int n = 0; n < copies; ++n)
                        r->AddMessage(&message, field)->CopyFrom(r->GetRepeatedMessage(message, field, 0));
                } else {
                    // An empty list has no item to repeat, and a list of plain values takes this
                    // road as well.
                    for (int n = 0; n < copies; ++n) addHostile(message, field, random, depth);
                }
            } else {
                for (int n = 0; n < pick(random, {1, 2, 10}); ++n) addHostile(message, field, random, depth);
            }
        } else {
            setHostile(message, field, random, depth);
        }
    }
}

// Drops the last items of the longest list until the body fits a frame.
void shrinkToFrame(pb::Message& message) {
    // Each round halves the longest top-level list, say 2000 items to 1000 to 500. One item halves
    // to none, so every round makes progress and the loop ends.
    while (message.ByteSizeLong() > maxBody) {
        const pb::Descriptor* type = message.GetDescriptor();
        const pb::Reflection* r = message.GetReflection();
        const pb::FieldDescriptor* longest = nullptr;
        for (int i = 0; i < type->field_count(); ++i) {
            const pb::FieldDescriptor* field = type->field(i);
            if (field->is_repeated() && (!longest || r->FieldSize(message, field) > r->FieldSize(message, longest)))
                longest = field;
        }
        // No list is left to shorten, so the size lies in single fields or nested messages; an
        // empty body is what remains.
        if (!longest || r->FieldSize(message, longest) == 0) {
            message.Clear();
            return;
        }
        // Longest is by number of items, not bytes, so a short list of big items is cut only once
        // the others are no longer than it.
        const int keep = r->FieldSize(message, longest) / 2;
        while (r->FieldSize(message, longest) > keep) r->RemoveLast(&message, longest);
    }
}

// Makes an empty message from its full protobuf name. Only types compiled into the program are
// found; for others the result is null and the callers must do without a message.
std::unique_ptr<pb::Message> newMessage(const std::string& protoName) {
    const pb::Descriptor* type = pb::DescriptorPool::generated_pool()->FindMessageTypeByName(protoName);
    if (!type) return nullptr;
    const pb::Message* prototype = pb::MessageFactory::generated_factory()->GetPrototype(type);
    return prototype ? std::unique_ptr<pb::Message>(prototype->New()) : nullptr;
}

// Writes the low `width` bytes, highest first: 5 in two bytes is 00 05, and 999999 (0xF423F) loses
// its top and becomes 42 3F. A width of 0 gives an empty body.
Bytes integerBody(Random& random, std::size_t width) {
    const int64_t value = hostileInt(random);
    Bytes bytes;
    // Tests before it counts down, since an unsigned index can't go below zero to end the loop.
    for (std::size_t i = width; i-- > 0;)
        bytes.push_back(static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i)));
    return bytes;
}

// Zero stands for a kind without a fixed width, for which integerBody() then writes nothing.
std::size_t widthOf(BodyKind kind) {
    switch (kind) {
        case BodyKind::int8: return 1;
        case BodyKind::int16: return 2;
        case BodyKind::int32: return 4;
        case BodyKind::int64: return 8;
        default: return 0;
    }
}

void bendJson(nlohmann::json& value, Random& random, int depth) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) bendJson(it.value(), random, depth + 1);
        // Removed only after the loop, as erasing inside it would invalidate the iterator. Objects
        // are sorted by key, so the member lost is the one with the lowest key.
        if (chance(random, 0.2) && !value.empty()) value.erase(value.begin());
        return;
    }
    if (value.is_array()) {
        if (chance(random, 0.2) && !value.empty()) {
            // A copy and not a reference, because push_back() may move the array's storage.
            const nlohmann::json first = value.front();
            for (int n = 0; n < pick(random, {2, 300, 3000}); ++n) value.push_back(first);
        } else if (chance(random, 0.2)) {
            value = nlohmann::json::array();
        }
        // Runs over the added copies too, so items that began alike may end up different.
        for (auto& item : value) bendJson(item, random, depth + 1);
        return;
    }
    // Plain values, null included, stay as they are six times in ten; the others mostly change
    // their type as well.
    if (!chance(random, 0.4)) return;
    switch (random.between(0, 6)) {
        case 0: value = nullptr; break;
        case 1: value = hostileInt(random); break;
        case 2: value = 1e300; break;
        case 3: value = -1; break;
        case 4: value = hostileString(random); break;
        case 5: value = nlohmann::json::array(); break;
        default: value = nlohmann::json::object(); break;
    }
}

}  // namespace

HostileReplies::HostileReplies(uint64_t seed, const Catalogue& catalogue) : _random(seed), _catalogue(catalogue) {}

HostileReplies::Bent HostileReplies::bendReply(uint16_t messageId, ErrorCode code, ByteView body) {
    Bent bent{.code = code};
    const MessageDef* message = _catalogue.find(messageId);
    // Messages the catalogue doesn't know and the heartbeat go through unchanged, sent once and at
    // once, and aren't counted.
    if (!message || messageId == heartbeatRequest.id) {
        bent.body.assign(body.begin(), body.end());
        return bent;
    }
    ++_counts.replies;
    // Of all replies 10% go twice, 10% late and 5% never: a roll of 0.15 is late, 0.22 is never,
    // and from 0.25 on the reply goes normally.
    const double fate = _random.unit();
    if (fate < 0.1)
        bent.fate = Fate::twice;
    else if (fate < 0.2)
        bent.fate = Fate::late;
    else if (fate < 0.25)
        bent.fate = Fate::never;
    // Drawn whatever the fate, so the number of draws here doesn't depend on it.
    bent.delay = pick(_random, {0.5, 3.0, 12.0});
    // An error code with a body, or a success without one.
    if (chance(_random, 0.1)) bent.code = pick<ErrorCode>(_random, {0, 1, 9999, 0xffff});
    // Bent independently of fate and code, so one reply may be late, carry a wrong code and have a
    // broken body together.
    bent.body = bendBody(*message, body, false);
    return bent;
}

// A push has no fate or code to bend: it still goes out once, and only its body changes.
Bytes HostileReplies::bendPush(uint16_t messageId, ByteView body) {
    const MessageDef* message = _catalogue.find(messageId);
    if (!message) return {body.begin(), body.end()};
    ++_counts.pushes;
    return bendBody(*message, body, true);
}

Bytes HostileReplies::bendBody(const MessageDef& message, ByteView body, bool isPush) {
    const BodyType& type = message.response;
    const double roll = _random.unit();
    // Empty, cut, or bytes of nothing.
    if (roll < 0.1) return {};
    if (roll < 0.2) {
        Bytes cut(body.begin(), body.end());
        // Always at least one byte shorter: 10 bytes keep 0 to 9. An empty body is left out, as
        // its range would run from 0 to -1.
        if (!cut.empty()) cut.resize(static_cast<std::size_t>(_random.between(0, static_cast<int>(cut.size()) - 1)));
        return cut;
    }
    if (roll < 0.25) {
        Bytes noise(static_cast<std::size_t>(_random.between(1, 64)));
        for (auto& byte : noise) byte = static_cast<uint8_t>(_random.between(0, 255));
        return noise;
    }
    // A message without a body can still have got noise above; otherwise it goes as it came.
    if (type.kind == BodyKind::none) return {body.begin(), body.end()};
    // The real number is not looked at; a hostile one of the same width takes its place.
    if (type.kind != BodyKind::proto) return integerBody(_random, widthOf(type.kind));
    auto parsed = newMessage(type.protoName);
    if (!parsed) return {body.begin(), body.end()};
    // A body that won't parse can't be scrambled, so fields are made up on top of whatever was
    // read. Half of the pushes get this treatment even when they parse.
    if (!parsed->ParseFromArray(body.data(), static_cast<int>(body.size())) || (isPush && chance(_random, 0.5)))
        fill(*parsed, _random, 0);
    else
        scramble(*parsed, _random, 0);
    shrinkToFrame(*parsed);
    std::string bytes;
    // The partial form doesn't insist on required fields, which scramble() may have cleared.
    parsed->SerializePartialToString(&bytes);
    return {bytes.begin(), bytes.end()};
}

std::optional<HostileReplies::Unasked> HostileReplies::unasked() {
    std::vector<const MessageDef*> pushes;
    for (const auto& [id, def] : _catalogue.protos())
        // The push that ends the session has its own roads; every other comes.
        if (def.type == ProtoType::S2C && def.fullname != "auth.onOffline") pushes.push_back(&def);
    if (pushes.empty()) return std::nullopt;
    const MessageDef& message =
        *pushes[static_cast<std::size_t>(_random.between(0, static_cast<int>(pushes.size()) - 1))];
    ++_counts.unasked;
    Bytes body;
    if (message.response.kind == BodyKind::proto) {
        // A type that isn't compiled in leaves the body empty, and the push still goes out.
        if (auto made = newMessage(message.response.protoName)) {
            fill(*made, _random, 0);
            shrinkToFrame(*made);
            std::string bytes;
            made->SerializePartialToString(&bytes);
            body.assign(bytes.begin(), bytes.end());
        }
    } else if (message.response.kind != BodyKind::none) {
        body = integerBody(_random, widthOf(message.response.kind));
    }
    // Nearly a third are bent a second time, which may empty or cut the made-up body or turn it
    // into noise.
    if (chance(_random, 0.3)) body = bendBody(message, body, true);
    return Unasked{message.id, std::move(body)};
}

std::string HostileReplies::bendWeb(const std::string& body) {
    ++_counts.web;
    const double roll = _random.unit();
    if (roll < 0.1) return {};
    // The cut may keep anything from nothing to the whole text, so now and then the reply comes
    // through complete.
    if (roll < 0.2) return body.substr(0, static_cast<std::size_t>(_random.between(0, static_cast<int>(body.size()))));
    if (roll < 0.25) return "<html>busy</html>";
    // The last argument turns exceptions off: text that isn't JSON comes back as a discarded value
    // and is sent on unchanged.
    nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    if (reply.is_discarded()) return body;
    // The string key needs an object at the top level; the library throws when an array or a
    // number is indexed this way.
    if (chance(_random, 0.15)) reply["errorCode"] = pick<int64_t>(_random, {-1, 1, 999, 2147483647});
    if (chance(_random, 0.1))
        reply["data"] = pick<nlohmann::json>(_random, {nullptr, 7, "text", nlohmann::json::array()});
    // Indexing adds a null `data` if the reply had none, so even a reply without data may gain a
    // made-up one. Only `data` is bent in depth; the other members stay.
    bendJson(reply["data"], _random, 0);
    // hostileString() may have put in bytes that aren't UTF-8, on which a strict dump throws. The
    // replace handler writes the replacement character instead.
    return reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

int HostileReplies::webDelay() {
    // Four in five web replies go at once, the others after 1 to 30 polls.
    return chance(_random, 0.2) ? _random.between(1, 30) : 0;
}

}  // namespace ondavel
