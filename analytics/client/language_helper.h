#pragma once

#include <string>

#include "engine/core/app_info.h"

namespace Lumeno::DataPlatform::Core {

// Two-letter codes of the system languages, as the collection service reads them.
class LanguageHelper {
  public:
    static std::string Get2LetterISOCodeFromSystemLanguage();
    static std::string CodeOf(engine::SystemLanguage language);
};

}  // namespace Lumeno::DataPlatform::Core
