/*
 * Gathers facts about the host into an AppInfo and backs the static Application calls. FromHost
 * combines the kernel's answer, two small system files and the locale variables, passing the
 * locale through SystemLanguageFromLocale. Info reads from the current Runtime, so its answers
 * depend on one existing. The URL opener is separate process-wide state behind a mutex.
 */
#include "engine/core/app_info.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>

#include "engine/core/automation_output.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

SystemLanguage SystemLanguageFromLocale(const std::string& locale) {
    static const std::map<std::string, SystemLanguage> byCode = {
        {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
        {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
        {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
        {"zh", SystemLanguage::Chinese},       {"cs", SystemLanguage::Czech},
        {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
        {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},
        {"fo", SystemLanguage::Faroese},       {"fi", SystemLanguage::Finnish},
        {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
        {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},
        {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
        {"id", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
        {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},
        {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
        {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
        {"no", SystemLanguage::Norwegian},     {"pl", SystemLanguage::Polish},
        {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
        {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian},
        {"hr", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
        {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
        {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
        {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
        {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
    };
    // Cuts off region, encoding and modifier: "pt_BR.UTF-8" gives "pt". With none of these
    // separators the whole string is the code.
    std::string code = locale.substr(0, locale.find_first_of("_.@"));
    // The unsigned char cast matters because tolower is undefined for negative char values.
    for (auto& ch : code) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // The region is no longer in code, so the full locale is searched, case-sensitively:
    // "zh_TW.UTF-8" gives ChineseTraditional, while plain "zh" falls through to the table and
    // gives Chinese.
    if (code == "zh") {
        if (locale.find("CN") != std::string::npos || locale.find("SG") != std::string::npos)
            return SystemLanguage::ChineseSimplified;
        if (locale.find("TW") != std::string::npos || locale.find("HK") != std::string::npos)
            return SystemLanguage::ChineseTraditional;
    }
    auto it = byCode.find(code);
    return it == byCode.end() ? SystemLanguage::Unknown : it->second;
}

namespace {
// A file that cannot be opened yields an empty string, which FromHost relies on.
std::string ReadFirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

std::string OsPrettyName() {
    std::ifstream in("/etc/os-release");
    std::string line;
    while (std::getline(in, line)) {
        // rfind with position 0 matches only at the start of the line; the 12 below is the length
        // of this prefix.
        if (line.rfind("PRETTY_NAME=", 0) == 0) {
            std::string v = line.substr(12);
            if (v.size() >= 2 && v.front() == '"') v = v.substr(1, v.size() - 2);
            return v;
        }
    }
    return "";
}
}  // namespace

AppInfo AppInfo::FromHost() {
    AppInfo info;
    // Zeroed so that machine reads as empty if uname fails.
    utsname u{};
    std::string kernel;
    if (uname(&u) == 0) kernel = std::string(u.sysname) + " " + u.release;
    std::string pretty = OsPrettyName();
    info.operatingSystem = pretty.empty() ? kernel : pretty + " (" + kernel + ")";
    std::string vendor = ReadFirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    std::string product = ReadFirstLine("/sys/devices/virtual/dmi/id/product_name");
    info.deviceModel = (vendor + " " + product);
    // A lone space means both reads came back empty; the fallback is then, for example, "PC
    // x86_64".
    if (info.deviceModel == " ") info.deviceModel = u.machine[0] ? std::string("PC ") + u.machine : "PC";
    // The first variable that is set and not empty decides, even if its language is unknown:
    // LC_ALL=C gives Unknown and LANG is not consulted.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) {
            info.systemLanguage = SystemLanguageFromLocale(v);
            break;
        }
    }
    return info;
}

namespace {
std::mutex g_urlMutex;
std::function<void(const std::string&)> g_urlOpener;
}  // namespace

const AppInfo& Application::Info() {
    // Static because a reference is returned; it holds the defaults from the struct.
    static const AppInfo fallback;
    return Runtime::HasCurrent() ? Runtime::Current().App() : fallback;
}

void Application::OpenURL(const std::string& address) {
    AutomationOutput::Emit({{"ev", "url"}, {"address", address}});
    // Copied under the lock but called after its release, so an opener may itself call
    // SetUrlOpener without deadlocking on the non-recursive mutex.
    std::function<void(const std::string&)> opener;
    {
        std::lock_guard lock(g_urlMutex);
        opener = g_urlOpener;
    }
    if (opener) opener(address);
}

void Application::SetUrlOpener(std::function<void(const std::string&)> opener) {
    std::lock_guard lock(g_urlMutex);
    g_urlOpener = std::move(opener);
}

bool Application::HasUrlOpener() {
    std::lock_guard lock(g_urlMutex);
    return static_cast<bool>(g_urlOpener);
}

void Application::Quit() {
    // Does nothing when no runtime exists.
    if (Runtime::HasCurrent()) Runtime::Current().RequestQuit();
}

}  // namespace engine
