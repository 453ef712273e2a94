/*
 * Numbers objects from a counter starting at 1 and ends their liveness token on destruction.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
std::int64_t nextInstanceId = 1;
}

Object::Object(std::string name)
    : name_(std::move(name)), instanceId_(nextInstanceId++), life_(std::make_shared<LifeToken>()) {}

Object::~Object() {
    life_->alive = false;
}

}  // namespace engine
