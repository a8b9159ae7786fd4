#pragma once

namespace app::web {

// The browser keeps the game's data folder (settings store, analytics cache)
// in IndexedDB: the folder is an in-memory file system that is loaded from
// IndexedDB once before the game starts and written back on request. Nothing
// reaches IndexedDB until Save runs, so the game saves whenever the desktop
// would have the data on disk: after a flush of the settings store, every few
// seconds while the analytics cache writes, and when the page is hidden.
class BrowserStorage {
  public:
    static constexpr const char* Folder = "/persistent";

    // Mounts the folder and loads it; `ready` runs once the stored files are
    // in place (asynchronously, from the browser's event loop).
    static void Load(void (*ready)());
    // Writes every changed file back. A save asked for while one runs is
    // done once that one ends, so the last state always arrives.
    static void Save();
};

}  // namespace app::web
