#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace ondavel {

class Tip;

// Shows tips one after another: each rises 160 units and fades away in 1.4 s. A tip into an empty queue starts at
// once; the others start one per tick of a 0.5 s timer that runs while tips are queued. At most five are queued,
// running ones included; a further one is dropped unseen.
class NotifyLayer : public Node {
public:
    static constexpr double TIP_INTERVAL_TIME = 0.5;
    static constexpr size_t TIP_MAX_NUM = 5;
    static constexpr float TIP_RISE = 80;
    static constexpr double TIP_PHASE_TIME = 0.7;
    static constexpr double TIP_FADE_IN_TIME = 0.3;

    NotifyLayer();
    ~NotifyLayer() override;

    // Queues a tip placed where it is to start, in this layer's space.
    void addTip(std::unique_ptr<Tip> tip);
    size_t queued() const { return _queue.size(); }
    bool timerRunning() const { return _timer != 0; }

private:
    struct Entry {
        std::unique_ptr<Tip> waiting;  // held until it starts
        Ref<Node> node;
        bool running = false;
    };
    void tick();
    void start(Entry& entry);
    void finish(const Node* node);

    std::vector<Entry> _queue;
    TimerId _timer = 0;
};

}  // namespace ondavel
