#pragma once
// Reads typed fields out of a parsed JSON document and keeps the first thing wrong with it as one message:
//   First/01.json at "/obstacles/2/angle": expected a number from -360 to 360, found 400
// naming the file, the JSON pointer of the field, what was expected and what was found. After the first
// failure every read returns its fallback (or a zero value) and the message stays the first one, so a reader
// can go on without checking after each field. Used for the level files.

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace content {

class JsonFields {
  public:
    using Json = nlohmann::ordered_json;

    // A value in the document with its JSON pointer; `value` is null when the field is absent.
    struct Field {
        const Json* value = nullptr;
        std::string pointer;
    };

    explicit JsonFields(std::string file) : file_(std::move(file)) {}

    static Field Root(const Json& document) { return {&document, ""}; }
    // The member `key` of an object (absent when `object` is not an object or lacks it).
    static Field Member(const Field& object, std::string_view key);

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    // Records "expected `expected`, found <what the field holds>" unless an earlier failure is kept.
    void Fail(const Field& field, std::string_view expected);
    // Records a failure whose found part is given.
    void Fail(const std::string& pointer, std::string_view expected, std::string_view found);

    // An object holding only `keys`. An absent field fails unless `optional`; false when absent or wrong.
    bool Object(const Field& field, std::string_view what, const std::vector<std::string_view>& keys,
                bool optional = false);
    // The items of an array of `min` to `max` items; an absent field is an empty array when `min` is 0.
    std::vector<Field> Array(const Field& field, std::string_view what, std::size_t min, std::size_t max);
    // The value of the field, or `fallback` when it is absent (absent without fallback fails).
    float Number(const Field& field, float min, float max, std::optional<float> fallback = {});
    int Integer(const Field& field, int min, int max, std::optional<int> fallback = {});
    bool Boolean(const Field& field, std::optional<bool> fallback = {});
    std::string Text(const Field& field, std::size_t maxLength, std::optional<std::string> fallback = {});
    // The index of the field's text among `names`.
    int Choice(const Field& field, std::initializer_list<std::string_view> names,
               std::optional<int> fallback = {});
    // [x, y, z], each from `min` to `max`.
    engine::Vector3 Vector(const Field& field, float min, float max,
                           std::optional<engine::Vector3> fallback = {});
    // [r, g, b] or [r, g, b, a], each from 0 to 1.
    engine::Color Colour(const Field& field, std::optional<engine::Color> fallback = {});

    // "0.5", "-360": a number as it reads in a message.
    static std::string NumberText(double value);

  private:
    // False (after failing) when the field is absent and there is no fallback.
    bool Present(const Field& field, bool hasFallback, std::string_view expected);

    std::string file_;
    std::string error_;
};

}  // namespace content
