#pragma once

#include <string>

// Remembers whether the start-up event of the installation's very first launch
// has been sent; kept in the settings store under "SaveFullGame" as the JSON
// object {"Analityc":<bool>}.
class SaveAnalitycSysteam {
  public:
    static constexpr const char* key = "SaveFullGame";

    bool Analityc = true;  // true until the first-launch start-up event is sent

    // Stores the record and flushes the store.
    void Save() const;
    // Overwrites the fields from the stored record when there is one; a broken
    // record is logged and leaves the fields as they are.
    void Load();
    std::string ToJson() const;
};
