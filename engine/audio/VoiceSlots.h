#pragma once
// Bookkeeping shared by the backends: which voice numbers are handed out and which were given back for reuse.

#include <vector>

namespace engine {

template <typename Voice>
class VoiceSlots {
  public:
    // Index of a free voice, reusing a returned one first; `grown` is set when a new index was appended.
    int Acquire(bool& grown) {
        grown = free_.empty();
        int index;
        if (grown) {
            index = static_cast<int>(voices_.size());
            voices_.emplace_back();
        } else {
            index = free_.back();
            free_.pop_back();
        }
        voices_[static_cast<std::size_t>(index)] = Voice{};
        voices_[static_cast<std::size_t>(index)].inUse = true;
        return index;
    }
    void Release(int index) {
        if (Voice* v = Find(index)) {
            *v = Voice{};
            free_.push_back(index);
        }
    }
    // The voice when `index` is handed out, otherwise null.
    Voice* Find(int index) {
        if (index < 0 || index >= static_cast<int>(voices_.size())) return nullptr;
        Voice& v = voices_[static_cast<std::size_t>(index)];
        return v.inUse ? &v : nullptr;
    }
    const Voice* Find(int index) const { return const_cast<VoiceSlots*>(this)->Find(index); }
    int inUse() const { return static_cast<int>(voices_.size() - free_.size()); }
    int size() const { return static_cast<int>(voices_.size()); }
    std::vector<Voice>& all() { return voices_; }

  private:
    std::vector<Voice> voices_;
    std::vector<int> free_;
};

}  // namespace engine
