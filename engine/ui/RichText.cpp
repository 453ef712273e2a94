/*
 * Splits label markup into runs of uniformly styled text. Parse works in three passes over one
 * list of tags: it collects well-formed candidates, pairs openings with closings through a stack
 * of indices, then walks the matched tags with a stack of styles and hands the text between them
 * to Append. Unmatched tags are skipped without moving the cursor, which is how they end up in the
 * output as typed. Append merges equal neighbours and reuses the caller's strings.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <cstdlib>

namespace engine {

namespace {

enum class TagKind { Bold, Color, Size };

// Positions are offsets into the full text, so the text between two tags runs from one tag's end
// to the next one's begin. color and size mean something only on an opening tag of that kind.
struct Tag {
    std::size_t begin;  // position of '<'
    std::size_t end;    // one past '>'
    TagKind kind;
    bool closing;
    Color color;
    float size;
    bool matched = false;
};

struct NamedColor {
    const char* name;
    std::uint32_t rgba;
};

constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00FFFFFF},    {"black", 0x000000FF},    {"blue", 0x0000FFFF},      {"brown", 0xA52A2AFF},
    {"cyan", 0x00FFFFFF},    {"darkblue", 0x0000A0FF}, {"fuchsia", 0xFF00FFFF},   {"green", 0x008000FF},
    {"grey", 0x808080FF},    {"gray", 0x808080FF},     {"lightblue", 0xADD8E6FF}, {"lime", 0x00FF00FF},
    {"magenta", 0xFF00FFFF}, {"maroon", 0x800000FF},   {"navy", 0x000080FF},      {"olive", 0x808000FF},
    {"orange", 0xFFA500FF},  {"purple", 0x800080FF},   {"red", 0xFF0000FF},       {"silver", 0xC0C0C0FF},
    {"teal", 0x008080FF},    {"white", 0xFFFFFFFF},    {"yellow", 0xFFFF00FF},
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Letting through just digits and one dot keeps signs, exponents, "inf" and "nan" away from
// strtof. A lone "." passes the loop, converts to 0 and fails the range check.
std::optional<float> ParseSize(std::string_view value) {
    if (value.empty() || value.size() > 8) return std::nullopt;
    bool dot = false;
    for (char c : value) {
        if (c == '.' && !dot)
            dot = true;
        else if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    }
    const float size = std::strtof(std::string(value).c_str(), nullptr);
    if (!(size > 0.0f) || size > 500.0f) return std::nullopt;
    return size;
}

// Strips one matching pair, so "red" in double or single quotes becomes red; mixed quotes or a
// single quote character stay and make the value fail to parse later.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
        return v.substr(1, v.size() - 2);
    return v;
}

// The tag whose text is `body` (between '<' and '>'), or empty when it is none of ours or malformed.
std::optional<Tag> ParseTag(std::string_view body, std::size_t begin, std::size_t end) {
    Tag tag{begin, end, TagKind::Bold, false, {}, 0.0f};
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
        if (body == "b")
            tag.kind = TagKind::Bold;
        else if (body == "color")
            tag.kind = TagKind::Color;
        else if (body == "size")
            tag.kind = TagKind::Size;
        else
            return std::nullopt;
        return tag;
    }
    // Tag names are compared exactly: <B> or <b > stays literal, although colour names ignore
    // case.
    if (body == "b") return tag;
    const std::size_t eq = body.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    const std::string_view name = body.substr(0, eq);
    const std::string_view value = Unquote(body.substr(eq + 1));
    if (name == "color") {
        const auto color = RichText::ParseColor(value);
        if (!color) return std::nullopt;
        tag.kind = TagKind::Color;
        tag.color = *color;
        return tag;
    }
    if (name == "size") {
        const auto size = ParseSize(value);
        if (!size) return std::nullopt;
        tag.kind = TagKind::Size;
        tag.size = *size;
        return tag;
    }
    return std::nullopt;
}

// `used` counts the runs written in this call; entries of `out` beyond it are leftovers whose
// string capacity is reused. The caller must resize `out` to `used` at the end, or old runs would
// remain.
void Append(std::vector<TextRun>& out, std::size_t& used, std::string_view text, const TextStyle& style) {
    if (text.empty()) return;
    // Merging is needed because a tag may change nothing, such as <b> inside <b>, and neighbouring
    // runs must differ in style.
    if (used > 0 && out[used - 1].style == style) {
        out[used - 1].text.append(text);
        return;
    }
    if (used == out.size()) out.emplace_back();
    out[used].text.assign(text);
    out[used].style = style;
    ++used;
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        std::uint32_t rgba = 0;
        for (char c : hex) {
            const int d = HexDigit(c);
            if (d < 0) return std::nullopt;
            rgba = rgba * 16 + static_cast<std::uint32_t>(d);
        }
        // Six digits get an opaque alpha: #FF8000 accumulates to 0xFF8000 and becomes 0xFF8000FF.
        if (hex.size() == 6) rgba = rgba << 8 | 0xFF;
        return Color::FromRgba32(rgba);
    }
    for (const NamedColor& named : kNamedColors) {
        if (EqualsIgnoreCase(value, named.name)) return Color::FromRgba32(named.rgba);
    }
    return std::nullopt;
}

void RichText::Plain(std::string_view text, const TextStyle& base, std::vector<TextRun>& out) {
    std::size_t used = 0;
    Append(out, used, text, base);
    out.resize(used);
}

void RichText::Parse(std::string_view text, const TextStyle& base, std::vector<TextRun>& out) {
    // Scratch kept between calls: a label re-parses whenever its colour changes, every frame of a fade.
    thread_local std::vector<Tag> tags;
    thread_local std::vector<std::size_t> open;
    thread_local std::vector<TextStyle> styles;
    tags.clear();
    open.clear();
    styles.assign(1, base);
    // 1. Find the candidate tags.
    for (std::size_t i = text.find('<'); i != std::string_view::npos; i = text.find('<', i + 1)) {
        const std::size_t close = text.find('>', i + 1);
        // No '>' after this point means no later '<' can be closed either.
        if (close == std::string_view::npos) break;
        const std::size_t nextOpen = text.find('<', i + 1);
        // When there is no further '<', nextOpen is npos, the largest value, so the test is false
        // and the tag is parsed.
        if (nextOpen < close) continue;  // "<a <b>": only the inner one can be a tag
        if (auto tag = ParseTag(text.substr(i + 1, close - i - 1), i, close + 1)) tags.push_back(*tag);
    }
    // 2. Pair them: a closing tag closes the nearest open tag of its kind; open tags above it stay literal.
    for (std::size_t t = 0; t < tags.size(); ++t) {
        if (!tags[t].closing) {
            open.push_back(t);
            continue;
        }
        // For "<b><size=20>x</b>" the search passes over the size tag and matches <b>, giving a
        // bold run "<size=20>x". A closing tag that finds no partner leaves the stack untouched.
        for (std::size_t k = open.size(); k-- > 0;) {
            if (tags[open[k]].kind == tags[t].kind) {
                tags[open[k]].matched = true;
                tags[t].matched = true;
                // Dropping the skipped tags along with the match keeps matched pairs strictly
                // nested. If they stayed, a later </size> could pair across the </b>, and the
                // style stack below would pop the wrong entry.
                open.resize(k);
                break;
            }
        }
    }
    // 3. Emit text between matched tags in the style of the tags open at that point.
    std::size_t used = 0, cursor = 0;
    for (const Tag& tag : tags) {
        if (!tag.matched) continue;
        Append(out, used, text.substr(cursor, tag.begin - cursor), styles.back());
        cursor = tag.end;
        if (tag.closing) {
            // Matched pairs nest, so the top entry belongs to this tag's opening and the base
            // style at the bottom is not popped.
            styles.pop_back();
            continue;
        }
        // Starting from a copy of the enclosing style lets nested tags add up: a colour inside <b>
        // stays bold.
        TextStyle next = styles.back();
        if (tag.kind == TagKind::Bold) next.bold = true;
        if (tag.kind == TagKind::Color) next.color = tag.color;
        if (tag.kind == TagKind::Size) next.size = tag.size;
        styles.push_back(next);
    }
    Append(out, used, text.substr(cursor), styles.back());
    out.resize(used);
}

std::vector<TextRun> RichText::Parse(std::string_view text, const TextStyle& base) {
    std::vector<TextRun> runs;
    Parse(text, base, runs);
    return runs;
}

}  // namespace engine
