#pragma once

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/runtime.h"

namespace analytics_test {

// A fresh directory under the system's temp folder, removed afterwards.
class TempDir {
  public:
    TempDir() {
        std::random_device rd;
        _path = std::filesystem::temp_directory_path() /
                ("polyanka_analytics_" + std::to_string(rd()) + "_" + std::to_string(rd()));
        std::filesystem::create_directories(_path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return _path; }

  private:
    std::filesystem::path _path;
};

inline engine::AppInfo TestApp(const std::filesystem::path& dataDir,
                               const std::filesystem::path& assets = {}) {
    engine::AppInfo app;
    app.version = "2.3.4";
    app.identifier = "org.polyanka.test";
    app.persistentDataPath = dataDir;
    app.assetsPath = assets;
    app.operatingSystem = "Android OS 13 / API-33";
    app.deviceModel = "Pixel 7 Pro";
    app.systemLanguage = engine::SystemLanguage::Russian;
    return app;
}

// Runs frames until `done` holds, while the client's workers go on in real
// time and hand their results back in those frames. No game time passes
// meanwhile, so nothing timed in game time fires just because a worker was
// slow. The limit only bounds a failure.
inline bool TickUntil(engine::Runtime& runtime, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        runtime.Tick(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Runs frames for a stretch of real time.
inline void TickFor(engine::Runtime& runtime, std::chrono::milliseconds span) {
    auto until = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < until) {
        runtime.Tick(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

inline std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        out.push_back(it->path());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace analytics_test
