#pragma once

#include <list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Lumeno::DataPlatform::Core {

// Event id → event text, kept in the order added, with constant-time lookup
// and removal (a run may hold thousands of undelivered events).
class UnsentEventMap {
  public:
    using Entry = std::pair<std::string, std::string>;

    // False when the id is already present (nothing changes then).
    bool Add(const std::string& id, const std::string& text) {
        if (_index.count(id)) return false;
        _entries.emplace_back(id, text);
        _index.emplace(id, std::prev(_entries.end()));
        return true;
    }
    bool Remove(const std::string& id) {
        auto it = _index.find(id);
        if (it == _index.end()) return false;
        _entries.erase(it->second);
        _index.erase(it);
        return true;
    }
    const std::string* Find(const std::string& id) const {
        auto it = _index.find(id);
        return it == _index.end() ? nullptr : &it->second->second;
    }
    std::vector<Entry> Entries() const { return {_entries.begin(), _entries.end()}; }
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        ids.reserve(_entries.size());
        for (auto& e : _entries) ids.push_back(e.first);
        return ids;
    }
    size_t Size() const { return _entries.size(); }

  private:
    std::list<Entry> _entries;
    std::unordered_map<std::string, std::list<Entry>::iterator> _index;
};

}  // namespace Lumeno::DataPlatform::Core
