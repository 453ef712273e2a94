#pragma once
// The URL opener on SDL: SDL_OpenURL, the desktop's browser or the phone's intent / URL handler.

#include "engine/services/UrlOpener.h"

namespace engine {

class SdlUrlOpener final : public UrlOpenerBackend {
  public:
    bool Open(const std::string& url) override;
};

}  // namespace engine
