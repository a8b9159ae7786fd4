#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// The game's key/value store of ints, floats and strings, kept in one file of
// the data directory. Every flush writes a complete new file and renames it over
// the old one, so a crash leaves either the old or the new store, never half of
// one. Reading a key as another type than it was stored gives the default.
//
// Only what can be written back is kept: a key or string that is not valid
// UTF-8 and a float that is not finite are refused where they are set (with a
// logged error), so a flush never fails on the content. A file with one bad
// entry loses only that entry; the others are kept.
class SettingsStore {
  public:
    using Value = std::variant<int, float, std::string>;

    // An empty path keeps the store in memory only. `readOnly`: the file is
    // read but never written, moved or cleaned up (a data folder the game
    // cannot write, or cannot hold for itself): changes live until the end.
    explicit SettingsStore(std::filesystem::path file = {}, bool readOnly = false);

    // Each returns false (and logs an error) when the value is refused.
    bool SetInt(const std::string& key, int value);
    bool SetFloat(const std::string& key, float value);
    bool SetString(const std::string& key, const std::string& value);
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    std::optional<Value> Get(const std::string& key) const;
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the store if anything changed since the last flush. Returns false
    // (with a logged error) when the file could not be written; never throws.
    bool Flush();
    bool IsDirty() const;
    const std::filesystem::path& File() const { return _file; }

    static const char* TypeName(const Value& v);

  private:
    void Load();
    void RemoveStaleTemporaries() const;
    bool Set(const std::string& key, Value value);

    std::filesystem::path _file;
    bool _readOnly = false;
    mutable std::mutex _mutex;
    std::map<std::string, Value> _values;
    bool _dirty = false;
};

}  // namespace engine
