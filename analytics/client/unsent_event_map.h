#pragma once

#include <list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Lumeno::DataPlatform::Core {

// Event id → event text, kept in the order added, with constant-time lookup
// and removal (a run may hold thousands of undelivered events), and the bytes
// of text it holds.
class UnsentEventMap {
  public:
    using Entry = std::pair<std::string, std::string>;

    // False when the id is already present (nothing changes then).
    bool Add(const std::string& id, const std::string& text) { return Insert(_entries.end(), id, text); }
    // Puts the entries before every entry already held, in their own order,
    // taking their texts over; ids already present are left out. Returns the
    // ids taken.
    std::vector<std::string> Prepend(std::vector<Entry>&& entries) {
        std::vector<std::string> taken;
        const auto first = _entries.begin();
        for (auto& [id, text] : entries) {
            std::string keep = id;
            if (Insert(first, std::move(id), std::move(text))) taken.push_back(std::move(keep));
        }
        entries.clear();
        return taken;
    }
    bool Remove(const std::string& id) {
        auto it = _index.find(id);
        if (it == _index.end()) return false;
        _bytes -= it->second->second.size();
        _entries.erase(it->second);
        _index.erase(it);
        return true;
    }
    const std::string* Find(const std::string& id) const {
        auto it = _index.find(id);
        return it == _index.end() ? nullptr : &it->second->second;
    }
    // The oldest entry's id; the map must not be empty.
    const std::string& FrontId() const { return _entries.front().first; }
    std::vector<Entry> Entries() const { return {_entries.begin(), _entries.end()}; }
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        ids.reserve(_entries.size());
        for (auto& e : _entries) ids.push_back(e.first);
        return ids;
    }
    size_t Size() const { return _entries.size(); }
    size_t Bytes() const { return _bytes; }

  private:
    bool Insert(std::list<Entry>::iterator before, std::string id, std::string text) {
        if (_index.count(id)) return false;
        _bytes += text.size();
        auto it = _entries.emplace(before, id, std::move(text));
        _index.emplace(std::move(id), it);
        return true;
    }

    std::list<Entry> _entries;
    std::unordered_map<std::string, std::list<Entry>::iterator> _index;
    size_t _bytes = 0;
};

}  // namespace Lumeno::DataPlatform::Core
