/*
 * Reads typed values out of a parsed JSON tree and keeps the first error, naming the file, the
 * place, what was expected and what was found. A Field pairs a pointer to a value, null when it is
 * missing, with the JSON pointer text of its place. Member and Array make the fields of nested
 * values, and the typed readers check and convert them. After a failure the readers return their
 * fallback or an empty value, so a caller can read a whole structure and ask failed() at the end.
 * Fields point into the tree, which must outlive them.
 */
#include "content/levels/JsonFields.h"

#include <cmath>
#include <sstream>

namespace content {

namespace {

// A key as one reference token of a JSON pointer.
std::string EscapeToken(std::string_view key) {
    // "a/b~c" becomes "a~1b~0c". Going character by character keeps the '~' written for a slash
    // from being escaped a second time.
    std::string token;
    for (const char c : key) {
        if (c == '~')
            token += "~0";
        else if (c == '/')
            token += "~1";
        else
            token += c;
    }
    return token;
}

// A null pointer is a missing value and reads "nothing", which keeps it apart from a JSON null
// that is really there.
std::string Describe(const JsonFields::Json* value) {
    if (!value) return "nothing";
    switch (value->type()) {
        case JsonFields::Json::value_t::null:
            return "null";
        case JsonFields::Json::value_t::boolean:
            return value->get<bool>() ? "true" : "false";
        case JsonFields::Json::value_t::number_integer:
        case JsonFields::Json::value_t::number_unsigned:
        case JsonFields::Json::value_t::number_float:
            return JsonFields::NumberText(value->get<double>());
        case JsonFields::Json::value_t::string: {
            const auto& text = value->get_ref<const std::string&>();
            constexpr std::size_t kShown = 40;
            return "\"" + (text.size() > kShown ? text.substr(0, kShown) + "..." : text) + "\"";
        }
        case JsonFields::Json::value_t::array:
            return "an array of " + std::to_string(value->size());
        case JsonFields::Json::value_t::object:
            return "an object";
        default:
            return "an unreadable value";
    }
}

std::string Range(std::string_view kind, double min, double max) {
    return std::string(kind) + " from " + JsonFields::NumberText(min) + " to " + JsonFields::NumberText(max);
}

}  // namespace

// Records no error itself. A missing key, or a parent that is missing or no object, gives a field
// without a value but with its full pointer, such as "/walls/2/depth", and the reader that
// receives it decides whether that is a failure.
JsonFields::Field JsonFields::Member(const Field& object, std::string_view key) {
    Field member{nullptr, object.pointer + "/" + EscapeToken(key)};
    if (object.value && object.value->is_object()) {
        const auto found = object.value->find(key);
        if (found != object.value->end()) member.value = &*found;
    }
    return member;
}

void JsonFields::Fail(const Field& field, std::string_view expected) {
    Fail(field.pointer, expected, Describe(field.value));
}

void JsonFields::Fail(const std::string& pointer, std::string_view expected, std::string_view found) {
    // Only the first error is kept, as later ones may merely follow from it.
    if (failed()) return;
    error_ = file_ + " at \"" + pointer + "\": expected " + std::string(expected) + ", found " +
             std::string(found);
}

// False for any missing field, but an error is recorded only if there is no fallback; callers
// return their fallback value in both cases.
bool JsonFields::Present(const Field& field, bool hasFallback, std::string_view expected) {
    if (field.value) return true;
    if (!hasFallback) Fail(field, expected);
    return false;
}

// Refuses keys outside `keys`, so a misspelt name is reported instead of being ignored. Listed
// keys that are absent pass here and are judged when they are read. False can also mean that an
// optional object is missing, which records no error; failed() tells the two apart.
bool JsonFields::Object(const Field& field, std::string_view what, const std::vector<std::string_view>& keys,
                        bool optional) {
    const std::string expected = "an object (" + std::string(what) + ")";
    if (failed() || !Present(field, optional, expected)) return false;
    if (!field.value->is_object()) {
        Fail(field, expected);
        return false;
    }
    for (const auto& [key, value] : field.value->items()) {
        bool known = false;
        for (const std::string_view k : keys) known = known || k == key;
        if (known) continue;
        std::string names;
        for (const std::string_view k : keys) names += (names.empty() ? "" : ", ") + std::string(k);
        // The error points at the unknown key itself, not at the object that holds it.
        Fail(field.pointer + "/" + EscapeToken(key), "one of the keys " + names, "an unknown key");
        return false;
    }
    return true;
}

// A missing array is accepted only when `min` is 0. One with too many items is refused whole, not
// cut short. An empty result may be a failure, a missing array or an empty one, and failed()
// singles out the first.
std::vector<JsonFields::Field> JsonFields::Array(const Field& field, std::string_view what, std::size_t min,
                                                 std::size_t max) {
    std::vector<Field> items;
    const std::string expected =
        "an array of " + std::to_string(min) + " to " + std::to_string(max) + " " + std::string(what);
    if (failed() || !Present(field, min == 0, expected)) return items;
    if (!field.value->is_array() || field.value->size() < min || field.value->size() > max) {
        Fail(field, expected);
        return items;
    }
    for (std::size_t i = 0; i < field.value->size(); ++i)
        items.push_back({&(*field.value)[i], field.pointer + "/" + std::to_string(i)});
    return items;
}

// The numbers' range texts are made only for a refusal: formatting them for every number read was most of the
// time a level file took to read. A missing number with a fallback is the fallback; without one it is refused
// like a wrong one.
float JsonFields::Number(const Field& field, float min, float max, std::optional<float> fallback) {
    // Without a fallback a failed read gives 0, even where 0 lies outside `min` to `max`, so the
    // result means nothing until failed() has been asked.
    if (failed() || (!field.value && fallback)) return fallback.value_or(0.0f);
    // NaN stands for a missing value or one that is no number. Comparisons with it are false, so
    // the negated range test below refuses it as well; rewritten as value < min || value > max,
    // the test would let it through.
    const double value = field.value && field.value->is_number() ? field.value->get<double>() : NAN;
    if (!(value >= min && value <= max)) {
        Fail(field, Range("a number", min, max));
        return fallback.value_or(0.0f);
    }
    return static_cast<float>(value);
}

// Reads through a double, so 3.0 is accepted as 3 and 2.5 is refused. The range is checked before
// the cast, which keeps the cast within what an int can hold.
int JsonFields::Integer(const Field& field, int min, int max, std::optional<int> fallback) {
    if (failed() || (!field.value && fallback)) return fallback.value_or(0);
    const double value = field.value && field.value->is_number() ? field.value->get<double>() : NAN;
    if (!(value >= min && value <= max) || std::floor(value) != value) {
        Fail(field, Range("a whole number", min, max));
        return fallback.value_or(0);
    }
    return static_cast<int>(value);
}

// Only JSON true and false count: 0, 1 and the text "true" are refused.
bool JsonFields::Boolean(const Field& field, std::optional<bool> fallback) {
    if (failed() || !Present(field, fallback.has_value(), "true or false")) return fallback.value_or(false);
    if (!field.value->is_boolean()) {
        Fail(field, "true or false");
        return fallback.value_or(false);
    }
    return field.value->get<bool>();
}

// An empty text is an error even when there is a fallback, unlike a missing one.
std::string JsonFields::Text(const Field& field, std::size_t maxLength, std::optional<std::string> fallback) {
    const std::string expected = "a text of 1 to " + std::to_string(maxLength) + " characters";
    if (failed() || !Present(field, fallback.has_value(), expected)) return fallback.value_or("");
    if (!field.value->is_string() || field.value->get_ref<const std::string&>().empty() ||
        field.value->get_ref<const std::string&>().size() > maxLength) {
        Fail(field, expected);
        return fallback.value_or("");
    }
    return field.value->get<std::string>();
}

// Returns the position in `names`, so their order must agree with what the caller makes of the
// number: with "left" and "right", the text "right" gives 1. Case matters. A failure without a
// fallback gives 0, the same as the first name.
int JsonFields::Choice(const Field& field, std::initializer_list<std::string_view> names,
                       std::optional<int> fallback) {
    std::string expected = "one of";
    for (const std::string_view name : names) expected += " \"" + std::string(name) + "\"";
    if (failed() || !Present(field, fallback.has_value(), expected)) return fallback.value_or(0);
    if (field.value->is_string()) {
        int index = 0;
        for (const std::string_view name : names) {
            if (field.value->get_ref<const std::string&>() == name) return index;
            ++index;
        }
    }
    Fail(field, expected);
    return fallback.value_or(0);
}

engine::Vector3 JsonFields::Vector(const Field& field, float min, float max,
                                   std::optional<engine::Vector3> fallback) {
    if (failed() || (!field.value && fallback)) return fallback.value_or(engine::Vector3{0.0f});
    if (!field.value || !field.value->is_array() || field.value->size() != 3) {
        Fail(field,
             "an array of 3 numbers [x, y, z], each from " + NumberText(min) + " to " + NumberText(max));
        return fallback.value_or(engine::Vector3{0.0f});
    }
    engine::Vector3 v{0.0f};
    // The components are read without a fallback, so a bad one is reported at its own place, such
    // as "/size/1" for y.
    for (int i = 0; i < 3; ++i)
        v[i] = Number({&(*field.value)[static_cast<std::size_t>(i)], field.pointer + "/" + std::to_string(i)},
                      min, max);
    // One bad component drops the whole vector, so read numbers are never mixed with default ones.
    return failed() ? fallback.value_or(engine::Vector3{0.0f}) : v;
}

engine::Color JsonFields::Colour(const Field& field, std::optional<engine::Color> fallback) {
    constexpr std::string_view expected = "a colour [r, g, b] or [r, g, b, a], each from 0 to 1";
    if (failed() || !Present(field, fallback.has_value(), expected))
        return fallback.value_or(engine::Color{});
    if (!field.value->is_array() || field.value->size() < 3 || field.value->size() > 4) {
        Fail(field, expected);
        return fallback.value_or(engine::Color{});
    }
    // Alpha starts at 1, so a colour of three channels is opaque: [1, 0.5, 0] becomes (1, 0.5, 0,
    // 1).
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < field.value->size(); ++i)
        channels[i] = Number({&(*field.value)[i], field.pointer + "/" + std::to_string(i)}, 0.0f, 1.0f);
    if (failed()) return fallback.value_or(engine::Color{});
    return {channels[0], channels[1], channels[2], channels[3]};
}

std::string JsonFields::NumberText(double value) {
    std::ostringstream out;
    out.precision(7);
    out << value;
    return out.str();
}

}  // namespace content
