#pragma once
// Opening a URL in the platform's browser or store app: `UrlOpener::Get().Open(url)`, false when it could
// not.

#include <memory>
#include <string>
#include <vector>

#include "engine/services/ServiceSlot.h"

namespace engine {

class UrlOpenerBackend {
  public:
    virtual ~UrlOpenerBackend() = default;
    // True when the platform accepted the request.
    virtual bool Open(const std::string& url) = 0;
};

class NullUrlOpener final : public UrlOpenerBackend {
  public:
    bool Open(const std::string&) override { return false; }
};

class RecordingUrlOpener final : public UrlOpenerBackend {
  public:
    bool Open(const std::string& url) override {
        opened_.push_back(url);
        return true;
    }
    const std::vector<std::string>& opened() const { return opened_; }

  private:
    std::vector<std::string> opened_;
};

using UrlOpener = ServiceSlot<UrlOpenerBackend, NullUrlOpener>;

}  // namespace engine
