// zedavavo-fontbake REGULAR.ttf BOLD.ttf OUT.png OUT.json: renders the two faces' signed-distance atlas and
// writes it as a PNG with its metrics, glyphs and kerning in JSON, for the game to load at start.

#include <cstdio>
#include <string>

#include "engine/ui/Font.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: zedavavo-fontbake REGULAR.ttf BOLD.ttf OUT.png OUT.json\n");
        return 2;
    }
    const auto font = engine::Font::Load(argv[1], argv[2]);
    if (!font) return 1;  // the reason is in the log
    std::string error;
    if (!font->Save(argv[3], argv[4], error)) {
        std::fprintf(stderr, "zedavavo-fontbake: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
