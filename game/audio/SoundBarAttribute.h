#pragma once
// SoundBarAttribute: an editor marker that asks for a volume field to be drawn as a bar from 0 to 1. It has
// no members and no effect while the game runs; a field carries it through its owner's `<field>Attributes`
// type list, which only editor tooling reads.

namespace game {

struct SoundBarAttribute {};

}  // namespace game
