#include "engine/core/settings_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

SettingsStore::SettingsStore(fs::path file) : _file(std::move(file)) {
    if (!_file.empty()) Load();
}

const char* SettingsStore::TypeName(const Value& v) {
    static const char* names[] = {"int", "float", "string"};
    return names[v.index()];
}

void SettingsStore::Load() {
    std::error_code ec;
    if (!fs::exists(_file, ec)) return;
    std::ifstream in(_file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    try {
        json doc = json::parse(text.str());
        for (auto& [key, entry] : doc.at("values").items()) {
            const std::string& type = entry.at("type").get_ref<const std::string&>();
            const json& v = entry.at("value");
            if (type == "int")
                _values[key] = v.get<int>();
            else if (type == "float")
                _values[key] = v.get<float>();
            else if (type == "string")
                _values[key] = v.get<std::string>();
            else
                throw std::runtime_error("unknown type " + type);
        }
    } catch (const std::exception& e) {
        _values.clear();
        // Keep the unreadable file for whoever wants to look at it; the next
        // flush would otherwise replace it.
        fs::path aside = _file;
        aside += ".unreadable";
        fs::rename(_file, aside, ec);
        Log::Warning("Settings store " + _file.string() + " could not be read (" + e.what() +
                     "); starting with defaults, the old file is kept as " + aside.filename().string());
    }
}

void SettingsStore::Set(const std::string& key, Value value) {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    if (it != _values.end() && it->second == value) return;
    _values[key] = std::move(value);
    _dirty = true;
}

void SettingsStore::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void SettingsStore::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void SettingsStore::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

std::optional<SettingsStore::Value> SettingsStore::Get(const std::string& key) const {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    if (it == _values.end()) return std::nullopt;
    return it->second;
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
    auto v = Get(key);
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
        json values = json::object();
        for (auto& [key, v] : _values) {
            json entry;
            entry["type"] = TypeName(v);
            std::visit([&](auto& x) { entry["value"] = x; }, v);
            values[key] = entry;
        }
        text = json{{"version", 1}, {"values", values}}.dump(2);
        _dirty = false;
    }
    std::error_code ec;
    fs::create_directories(_file.parent_path(), ec);
    // A new file per flush, named uniquely so that concurrent flushes from two
    // processes never write into the same temporary file.
    fs::path tmp = _file;
    tmp += ".tmp." + std::to_string(::getpid());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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
