#pragma once
// The live members of a kind (enabled renderers, cameras, lights) in the order they were enabled.

#include <algorithm>
#include <vector>

namespace engine {

template <typename T>
class Registry {
  public:
    void Add(T* item) {
        if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
    }
    void Remove(T* item) { items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end()); }
    const std::vector<T*>& items() const { return items_; }

  private:
    std::vector<T*> items_;
};

}  // namespace engine
