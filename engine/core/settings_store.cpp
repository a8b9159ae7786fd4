#include "engine/core/settings_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/utf8.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

SettingsStore::SettingsStore(fs::path file, bool readOnly) : _file(std::move(file)), _readOnly(readOnly) {
    if (_file.empty()) return;
    if (!_readOnly) RemoveStaleTemporaries();
    Load();
}

const char* SettingsStore::TypeName(const Value& v) {
    // The order must follow the alternatives of Value, since index() picks the name. ReadEntry
    // compares with the same words, so renaming one makes stored entries unreadable.
    static const char* names[] = {"int", "float", "string"};
    return names[v.index()];
}

namespace {

// Shared by Flush, which builds the temporary name with it, and RemoveStaleTemporaries, which
// searches for it; both must agree.
const char* const kTempInfix = ".tmp.";

// One entry of the file, or why it cannot be used.
std::optional<SettingsStore::Value> ReadEntry(const json& entry, std::string& why) {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string() ||
        !entry.contains("value")) {
        why = "it has no type and value";
        return std::nullopt;
    }
    const std::string& type = entry["type"].get_ref<const std::string&>();
    const json& v = entry["value"];
    if (type == "int") {
        if (v.is_number_integer()) {
            // Read as 64 bits first: a number past the int range would wrap.
            if (v.is_number_unsigned()) {
                // The parser stores non-negative integers as unsigned, so 3000000000 lands here
                // and is refused instead of wrapping.
                if (v.get<unsigned long long>() <=
                    static_cast<unsigned long long>(std::numeric_limits<int>::max()))
                    return static_cast<int>(v.get<unsigned long long>());
            } else {
                // Negative numbers come this way: -2147483649 is one below the int range and is
                // refused.
                const long long wide = v.get<long long>();
                if (wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max())
                    return static_cast<int>(wide);
            }
        }
        why = "its value is not an int";
    } else if (type == "float") {
        if (v.is_number()) {
            // Whole numbers are accepted too. The range is checked as a double, before narrowing:
            // 1e39 is finite as a double but past the largest float, about 3.4e38.
            const double d = v.get<double>();
            if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max())
                return static_cast<float>(d);
        }
        why = "its value is not a finite float";
    } else if (type == "string") {
        // The parser has already refused text that is not UTF-8.
        if (v.is_string()) return v.get<std::string>();
        why = "its value is not a string";
    } else {
        why = "its type is unknown";
    }
    return std::nullopt;
}

}  // namespace

void SettingsStore::RemoveStaleTemporaries() const {
    // A flush killed between writing its temporary file and the rename leaves
    // "<file>.tmp.<pid>" behind. Only files of processes that no longer run
    // are removed: a live game's flush may be writing its own one right now.
    const std::string prefix = _file.filename().string() + kTempInfix;
    std::error_code ec;
    // A bare file name has an empty parent path, which stands for the current directory.
    const fs::path dir = _file.parent_path().empty() ? fs::path(".") : _file.parent_path();
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const std::string pidText = name.substr(prefix.size());
        long long pid = 0;
        auto r = std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid);
        // The whole suffix must be a number in range: with "12x" r.ptr stops at the x and the test
        // fails. Zero and negative numbers are kept out because kill takes them as process groups.
        const bool numbered = r.ec == std::errc() && r.ptr == pidText.data() + pidText.size() && pid > 0 &&
                              pid <= std::numeric_limits<pid_t>::max();
        // Signal 0 delivers nothing and only tests whether the process exists; EPERM means that it
        // does but belongs to another user. A file with our own pid is a leftover of an earlier
        // process with that number, as this store has not flushed yet.
        if (numbered && pid != ::getpid() && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM))
            continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError))
            Log::Info("Settings store: removed the temporary file " + name + " left by an interrupted flush");
    }
}

void SettingsStore::Load() {
    std::error_code ec;
    if (!fs::exists(_file, ec)) return;
    std::ifstream in(_file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    json doc = json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("values") || !doc["values"].is_object()) {
        if (_readOnly) {
            Log::Warning("Settings store " + _file.string() + " could not be read; starting with defaults");
            return;
        }
        // Keep the unreadable file for whoever wants to look at it; the next
        // flush would otherwise replace it.
        fs::path aside = _file;
        aside += ".unreadable";
        fs::rename(_file, aside, ec);
        Log::Warning(
            "Settings store " + _file.string() +
            " could not be read (not a settings file); starting with defaults, the old file is kept as " +
            aside.filename().string());
        return;
    }
    // One bad entry costs that entry alone: the installation id, the first
    // launch flag and the level counters beside it must survive.
    for (auto& [key, entry] : doc["values"].items()) {
        std::string why;
        if (auto value = ReadEntry(entry, why))
            _values[key] = std::move(*value);
        else
            Log::Warning("Settings store " + _file.string() + ": the entry " + key + " was dropped (" + why +
                         "); the other entries are kept");
    }
}

bool SettingsStore::Set(const std::string& key, Value value) {
    if (!IsValidUtf8(key)) {
        Log::Error("Settings store: a key that is not UTF-8 text was refused");
        return false;
    }
    if (auto* text = std::get_if<std::string>(&value); text && !IsValidUtf8(*text)) {
        Log::Error("Settings store: the value of " + key + " is not UTF-8 text and was refused");
        return false;
    }
    // JSON has no NaN or infinity: they would be written as null, and ReadEntry would drop the
    // entry at the next start.
    if (auto* f = std::get_if<float>(&value); f && !std::isfinite(*f)) {
        Log::Error("Settings store: the value of " + key + " is not a finite number and was refused");
        return false;
    }
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    // Setting an equal value causes no write. The comparison includes the type, so an int 1 over a
    // float 1.0 counts as a change.
    if (it != _values.end() && it->second == value) return true;
    _values[key] = std::move(value);
    _dirty = true;
    return true;
}

bool SettingsStore::SetInt(const std::string& key, int value) {
    return Set(key, value);
}
bool SettingsStore::SetFloat(const std::string& key, float value) {
    return Set(key, value);
}
bool SettingsStore::SetString(const std::string& key, const std::string& value) {
    return Set(key, value);
}

// Hands out a copy made under the lock; a reference into the map could dangle once another thread
// deletes the key.
std::optional<SettingsStore::Value> SettingsStore::Get(const std::string& key) const {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    if (it == _values.end()) return std::nullopt;
    return it->second;
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
    auto v = Get(key);
    // Types are not converted: a key stored as the float 3.0 gives defaultValue here, as a missing
    // key does.
    return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : defaultValue;
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) const {
    auto v = Get(key);
    return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : defaultValue;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto v = Get(key);
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : defaultValue;
}

bool SettingsStore::HasKey(const std::string& key) const {
    return Get(key).has_value();
}

void SettingsStore::DeleteKey(const std::string& key) {
    std::lock_guard lock(_mutex);
    // Or-ed in, so that deleting a missing key does not wipe out the mark of an earlier change.
    _dirty |= _values.erase(key) > 0;
}

void SettingsStore::DeleteAll() {
    std::lock_guard lock(_mutex);
    _dirty |= !_values.empty();
    _values.clear();
}

bool SettingsStore::IsDirty() const {
    std::lock_guard lock(_mutex);
    return _dirty;
}

namespace {
bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        // write may take fewer bytes than asked: if 60 of 100 go out, the next round continues at
        // offset 60 with 40.
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

bool SettingsStore::Flush() {
    std::string text;
    {
        std::lock_guard lock(_mutex);
        if (!_dirty || _file.empty()) return true;
        if (_readOnly) {
            _dirty = false;  // kept in memory, as promised
            return true;
        }
        json values = json::object();
        for (auto& [key, v] : _values) {
            json entry;
            entry["type"] = TypeName(v);
            std::visit([&](auto& x) { entry["value"] = x; }, v);
            values[key] = entry;
        }
        // Every value was checked when it was set; the replace handler only
        // makes sure that nothing can make this throw at quit.
        text = json{{"version", 1}, {"values", values}}.dump(2, ' ', false, json::error_handler_t::replace);
        _dirty = false;
    }
    std::error_code ec;
    fs::create_directories(_file.parent_path(), ec);
    // A new file per flush, named uniquely so that concurrent flushes from two
    // processes never write into the same temporary file.
    fs::path tmp = _file;
    tmp += kTempInfix + std::to_string(::getpid());
    // Never through a link: a name planted in the folder must not make the
    // flush write anywhere else.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    bool ok = fd >= 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
    if (fd >= 0) ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(tmp.c_str(), _file.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        std::lock_guard lock(_mutex);
        _dirty = true;
        Log::Error("Settings store could not be written to " + _file.string());
        return false;
    }
    // Make the rename itself durable.
    int dfd = ::open(_file.parent_path().empty() ? "." : _file.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace engine
