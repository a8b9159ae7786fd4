#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

// The system languages the platform can report.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown
};

// Reads the language from a POSIX locale name such as "ru_RU.UTF-8".
SystemLanguage SystemLanguageFromLocale(const std::string& locale);

struct AppInfo {
    std::string version = "1.0.0";
    std::string identifier = "org.polyanka.kids";
    std::filesystem::path persistentDataPath;
    std::filesystem::path assetsPath;
    std::string operatingSystem;
    std::string deviceModel;
    SystemLanguage systemLanguage = SystemLanguage::Unknown;

    // Fills the platform fields (OS, model, language) from this machine.
    static AppInfo FromHost();
};

// Static access for game code, as the rest of the engine reads.
class Application {
  public:
    static const AppInfo& Info();
    static const std::string& Version() { return Info().version; }
    static const std::string& Identifier() { return Info().identifier; }
    static const std::filesystem::path& PersistentDataPath() { return Info().persistentDataPath; }
    static const std::string& OperatingSystem() { return Info().operatingSystem; }
    static const std::string& DeviceModel() { return Info().deviceModel; }
    static SystemLanguage Language() { return Info().systemLanguage; }

    // Hands an address to the system (browser, mail program). The automation
    // output gets its `url` line whether or not an opener is installed.
    static void OpenURL(const std::string& address);
    // Who opens addresses; the platform sets it (the desktop window and the
    // browser page each install their own). Without one the address is only
    // written to the automation output.
    static void SetUrlOpener(std::function<void(const std::string&)> opener);
    static bool HasUrlOpener();
    static void Quit();
};

}  // namespace engine
