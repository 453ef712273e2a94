#pragma once
// One process-wide backend per platform service. Get() never fails: until a backend is installed with Use(),
// the service's null backend (which accepts every call and does nothing) answers.

#include <memory>

namespace engine {

template <typename Interface, typename NullBackend>
class ServiceSlot {
  public:
    // Installs a backend (null restores the null backend); returns the previous one.
    static std::unique_ptr<Interface> Use(std::unique_ptr<Interface> backend) {
        std::unique_ptr<Interface> previous = std::move(Installed());
        Installed() = std::move(backend);
        return previous;
    }
    static Interface& Get() {
        if (Interface* backend = Installed().get()) return *backend;
        static NullBackend fallback;
        return fallback;
    }

  private:
    static std::unique_ptr<Interface>& Installed() {
        static std::unique_ptr<Interface> backend;
        return backend;
    }
};

}  // namespace engine
