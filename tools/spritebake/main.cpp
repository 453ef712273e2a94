// zedavavo-spritebake DIR: draws the UI's atlas and the game's atlas with Cairo and writes each as a PNG with
// its sprites in JSON (ui.png / ui.json, game.png / game.json), for builds that load them instead of drawing.

#include <cstdio>
#include <string>

#include "content/ui/GameSprites.h"
#include "engine/ui/SpriteAtlas.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zedavavo-spritebake DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::string error;
    if (!engine::SpriteAtlas::Default().Save(dir + "/ui.png", dir + "/ui.json", error) ||
        !content::GameSprites::Atlas().Save(dir + "/game.png", dir + "/game.json", error)) {
        std::fprintf(stderr, "zedavavo-spritebake: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
