#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/data_dir_lock.h"
#include "engine/core/runtime.h"
#include "engine/platform/backend.h"
#include "engine/platform/sdl/picture_disk_cache.h"

namespace app {

// The running game: runtime, backend and the frame loop.
class GameApp {
  public:
    GameApp();
    ~GameApp();

    // Sets everything up and loads scene 0. Returns false (with a message on
    // stderr) when the game cannot start.
    bool Init(const CommandLine& cl);
    // One frame: window events, game logic, drawing.
    void Step();
    // The normal game loop until the window closes or the game quits.
    int RunInteractive();
    // Quit notifications, settings flushed.
    void Shutdown();

    engine::Runtime& Runtime() { return *_runtime; }
    engine::Backend& Backend() { return *_backend; }
    bool Headless() const { return _headless; }
    int Fps() const { return _fps; }
    bool WindowClosed() const { return _windowClosed; }

  private:
    void OpenPictureCache(const std::string& given);

    DataDirLock _dataDirLock;  // first: held until everything else is gone
    // Before the backend: its renderers use it until they are gone.
    std::unique_ptr<engine::PictureDiskCache> _pictureCache;
    std::unique_ptr<engine::Backend> _backend;
    std::unique_ptr<engine::Runtime> _runtime;
    std::filesystem::path _placementFile;  // the window's place between runs; empty: none kept
    bool _headless = false;
    bool _windowClosed = false;
    bool _shutDown = false;
    int _fps = 60;
    double _lastFrame = 0;
};

}  // namespace app
