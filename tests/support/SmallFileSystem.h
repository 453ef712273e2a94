#pragma once
// A small file system of its own (a tmpfs of a given size) mounted on a fresh temporary directory, that a
// test can fill or make read-only. Mounting needs the right to mount (root in the CI container); where the
// test has none, `mounted()` is false and the test skips with a message.

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/TempDirectory.h"

namespace testing_support {

class SmallFileSystem {
  public:
    explicit SmallFileSystem(std::size_t kilobytes) : size_("size=" + std::to_string(kilobytes) + "k") {
        mounted_ = mount("tmpfs", dir_.path().c_str(), "tmpfs", 0, size_.c_str()) == 0;
        if (!mounted_) why_ = std::strerror(errno);
    }
    ~SmallFileSystem() {
        if (mounted_) umount2(dir_.path().c_str(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return mounted_; }
    // Why it could not be mounted.
    const std::string& why() const { return why_; }
    const std::filesystem::path& path() const { return dir_.path(); }
    std::filesystem::path operator/(const std::string& name) const { return dir_ / name; }

    bool SetReadOnly(bool readOnly) {
        const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        return mount("tmpfs", dir_.path().c_str(), "tmpfs", flags, size_.c_str()) == 0;
    }
    // Writes a file of that name until the file system is full.
    void Fill(const std::string& name) {
        std::ofstream out(dir_ / name, std::ios::binary);
        const std::string block(512, 'x');
        while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
        }
    }

  private:
    TempDirectory dir_;
    std::string size_;
    bool mounted_ = false;
    std::string why_;
};

}  // namespace testing_support
