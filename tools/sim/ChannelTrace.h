#pragma once
// Listens to every channel of the game and writes each raise into the trace, with its payload: enumerations
// by name, transforms by their object's name, vectors as arrays, callbacks as "callback". It subscribes
// before the scene is built, so each raise is written before any of the game's listeners runs (and so
// before the raises those listeners make).

#include <memory>
#include <vector>

#include "tools/sim/Trace.h"

namespace sim {

class ChannelTrace {
  public:
    explicit ChannelTrace(Trace& trace);
    ~ChannelTrace();
    ChannelTrace(const ChannelTrace&) = delete;
    ChannelTrace& operator=(const ChannelTrace&) = delete;

    class Tap {
      public:
        virtual ~Tap() = default;
    };

  private:
    std::vector<std::unique_ptr<Tap>> taps_;
};

}  // namespace sim
