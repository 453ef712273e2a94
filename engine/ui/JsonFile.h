#pragma once
// The baked atlases' JSON descriptions on disk (the sprite atlas's and the font's), read and written with the
// reason naming the file when that fails.

#ifndef ZEDAVAVO_INSIDE_ENGINE_UI
#error "engine/ui/JsonFile.h is private to engine/ui"
#endif

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// False, with "cannot read 'PATH'" in `error`, when the file cannot be read; a file that is not JSON gives a
// discarded `doc`, for the caller to refuse along with any other wrong shape.
bool ReadJsonFile(const std::string& path, nlohmann::json& doc, std::string& error);
// `doc` as text (pretty-printed with `indent` spaces when it is not negative); false, with "cannot write
// 'PATH'" in `error`, when the file cannot be written.
bool WriteJsonFile(const std::string& path, const nlohmann::json& doc, int indent, std::string& error);

}  // namespace engine
