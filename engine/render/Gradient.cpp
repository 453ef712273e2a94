/*
 * Puts colour keys in time order once, before any Evaluate.
 */
#include "engine/render/Gradient.h"

namespace engine {

Gradient::Gradient(std::vector<Key> keys) : keys_(std::move(keys)) {
    SortKeys(keys_);
}

}  // namespace engine
