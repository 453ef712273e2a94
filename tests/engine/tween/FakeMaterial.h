/*
 * Stands in for a real material in tween tests by keeping values in maps that a test can read,
 * preset or overwrite directly. The setters also count writes, which shows whether a tween is
 * still touching the material.
 */
#pragma once
// A material with named properties in maps, dying with the object whose token it is given.

#include <map>
#include <memory>
#include <string>

#include "engine/tween/TweenableMaterial.h"

namespace testing_support {

class FakeMaterial : public engine::TweenableMaterial {
  public:
    // Without a token, lifeToken() returns null and the material is tied to no object's life.
    explicit FakeMaterial(std::shared_ptr<const engine::LifeToken> life = nullptr) : life_(std::move(life)) {}

    float GetFloat(std::string_view name) const override { return Find(floats, name); }
    void SetFloat(std::string_view name, float value) override {
        floats[std::string(name)] = value;
        ++writes;
    }
    engine::Color GetColor(std::string_view name) const override { return Find(colors, name); }
    void SetColor(std::string_view name, const engine::Color& value) override {
        colors[std::string(name)] = value;
        ++writes;
    }
    std::shared_ptr<const engine::LifeToken> lifeToken() const override { return life_; }

    // The transparent comparator lets find() take a string_view without building a std::string.
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, engine::Color, std::less<>> colors;
    // Counts setter calls for floats and colours together; direct edits of the maps are not
    // counted.
    int writes = 0;

  private:
    // A missing name gives a value-initialised result, 0 for a float, and adds no entry.
    template <typename Map>
    static typename Map::mapped_type Find(const Map& map, std::string_view name) {
        const auto it = map.find(name);
        return it == map.end() ? typename Map::mapped_type{} : it->second;
    }
    std::shared_ptr<const engine::LifeToken> life_;
};

}  // namespace testing_support
