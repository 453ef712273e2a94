/*
 * Sorts the keys once, at construction, ready for Evaluate.
 */
#include "engine/render/Curve.h"

namespace engine {

// An empty list evaluates to 1.
Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
    SortKeys(keys_);
}

}  // namespace engine
