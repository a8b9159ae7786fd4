/*
 * Gives each test object its own folder: the process id separates parallel runs, the counter
 * separates folders within one.
 */
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace testsupport {

// A fresh folder under the system temp folder, removed when it goes.
class TempDir {
  public:
    explicit TempDir(const std::string& tag) {
        static std::atomic<int> counter{0};
        _path = std::filesystem::temp_directory_path() /
                ("polyanka_" + tag + "_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        // A leftover folder of the same name is emptied first.
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempDir() {
        // With an error code, failed removal does not throw from the destructor.
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    const std::filesystem::path& Path() const { return _path; }

  private:
    std::filesystem::path _path;
};

}  // namespace testsupport
