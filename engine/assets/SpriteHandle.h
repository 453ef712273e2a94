#pragma once
// A reference to a picture by name, as configuration assets hold it (a world's picture, a board's picture).
// The UI resolves the name to a sprite of its atlas when it draws; an empty name is "no picture".

#include <string>

namespace engine {

struct SpriteHandle {
    std::string name;

    bool valid() const { return !name.empty(); }
    friend bool operator==(const SpriteHandle&, const SpriteHandle&) = default;
};

}  // namespace engine
