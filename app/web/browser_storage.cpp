/*
 * Copies a folder of Emscripten's in-memory file system from and to IndexedDB with FS.syncfs,
 * where true reads the stored files in and false writes them out; Load has to come first, since it
 * mounts the folder.
 */
#include "app/web/browser_storage.h"

#include <emscripten.h>

namespace app::web {

namespace {
void (*g_ready)() = nullptr;
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void polyanka_storage_loaded() {
    if (g_ready) g_ready();
}

void BrowserStorage::Load(void (*ready)()) {
    g_ready = ready;
    // clang-format off
    EM_ASM({
        var folder = UTF8ToString($0);
        FS.mkdir(folder);
        FS.mount(IDBFS, {}, folder);
        Module.polyankaSaves = 0;
        FS.syncfs(true, function(err) {
            if (err) console.warn("polyanka: the stored data cannot be read (" + err + "); starting afresh");
            // Called after an error too, so the game still starts instead of waiting forever.
            _polyanka_storage_loaded();
        });
    }, Folder);
    // clang-format on
}

void BrowserStorage::Save() {
    // clang-format off
    EM_ASM({
        if (Module.polyankaSaving) { Module.polyankaSaveAgain = true; return; }
        Module.polyankaSaving = true;
        var done = function(err) {
            if (err) console.warn("polyanka: the data cannot be stored (" + err + ")");
            else Module.polyankaSaves++;
            Module.polyankaSaving = false;
            if (Module.polyankaSaveAgain) {
                // The flag only remembers that a save was asked for: three requests during one
                // write lead to a single further write.
                Module.polyankaSaveAgain = false;
                Module.polyankaSaving = true;
                FS.syncfs(false, done);
            }
        };
        FS.syncfs(false, done);
    });
    // clang-format on
}

}  // namespace app::web
