#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <vector>

#include "engine/core/bytes.h"
#include "frames.h"

namespace ondavel::test {

// A game server on 127.0.0.1 that plays a script to the one client it accepts: it can answer in pieces, fall
// silent, hang up in the middle of a frame or say what no server should. It moves only when the test gives it a
// turn, never blocks, and does nothing more once its script has run out.
class ScriptedPeer {
public:
    static constexpr std::size_t whole = std::numeric_limits<std::size_t>::max();

    ScriptedPeer();
    ~ScriptedPeer();
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    uint16_t port() const { return _port; }

    // The script, played in order: wait until the client has sent this many requests in all;
    ScriptedPeer& awaitRequests(std::size_t count);
    // send these bytes, `piece` of them a turn;
    ScriptedPeer& say(const Bytes& bytes, std::size_t piece = whole);
    // send nothing for this many turns;
    ScriptedPeer& pause(int turns);
    // close the connection.
    ScriptedPeer& hangUp();

    // Accepts the client, reads what it sent, and plays the script until a step has to wait for a later turn.
    void turn();
    bool finished() const { return _steps.empty(); }
    // The client's requests so far.
    const std::vector<SentRequest>& requests() const { return _requests; }

private:
    struct Step {
        enum class Kind { await, say, pause, hangUp } kind;
        Bytes bytes;
        std::size_t count = 0;
    };

    // Plays the first step as far as this turn allows; true when it is done.
    bool play(Step& step);
    void close();

    int _socket = -1;
    int _client = -1;
    uint16_t _port = 0;
    std::deque<Step> _steps;
    Bytes _received;
    std::vector<SentRequest> _requests;
};

}  // namespace ondavel::test
