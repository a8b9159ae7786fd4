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
class SettingsStore {
  public:
    using Value = std::variant<int, float, std::string>;

    // An empty path keeps the store in memory only.
    explicit SettingsStore(std::filesystem::path file = {});

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    std::optional<Value> Get(const std::string& key) const;
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the store if anything changed since the last flush. Returns false
    // (with a logged error) when the file could not be written.
    bool Flush();
    bool IsDirty() const;
    const std::filesystem::path& File() const { return _file; }

    static const char* TypeName(const Value& v);

  private:
    void Load();
    void Set(const std::string& key, Value value);

    std::filesystem::path _file;
    mutable std::mutex _mutex;
    std::map<std::string, Value> _values;
    bool _dirty = false;
};

}  // namespace engine
