/*
 * Settles where the game keeps its data, whether that folder can be used, and which instant a
 * clock text names. The functions share no state and report failure through their results: a
 * fallback path, a sentence saying what is wrong, or false. A caller resolves the folder first and
 * then passes the path to the check, which may create it.
 */
#include "app/data_paths.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/core/wall_clock.h"

namespace app {

std::filesystem::path ResolveDataDir(const std::string& given) {
    // Never throws: a current folder that is gone or cannot be read leaves
    // the path as given, and the caller finds out what it can reach.
    std::error_code ec;
    if (!given.empty()) {
        std::filesystem::path full = std::filesystem::absolute(given, ec);
        return ec ? std::filesystem::path(given) : full;
    }
    // A variable that is set but empty counts as unset, otherwise the folder would become the
    // relative path "polyanka".
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "polyanka";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "polyanka";
    std::filesystem::path here = std::filesystem::current_path(ec);
    return (ec ? std::filesystem::path(".") : here) / "polyanka-data";
}

std::string DataDirProblem(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // This call overwrites ec, so the verdict rests on what stands at the path now, not on whether
    // creating it succeeded.
    const std::filesystem::file_status status = std::filesystem::status(dir, ec);
    if (ec) return "it cannot be reached: " + ec.message();
    if (!std::filesystem::is_directory(status)) return "it is not a folder";
    return {};
}

bool ParseIsoUtc(const std::string& text, std::chrono::system_clock::time_point& out) {
    int y, mo, d, h, mi, s, used = 0;
    // %n stores how many characters were read and is not counted in the result, so six means all
    // the numbers were found.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) != 6)
        return false;
    // Second 60, a leap second, is accepted and rolls over into the next minute.
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60)
        return false;
    // The wall clock's range (see WallClock): a later year would overflow its
    // count and date every event in the past.
    if (y < 1970 || y > 2199) return false;
    std::string rest = text.substr(used);
    double fraction = 0;
    if (!rest.empty() && rest[0] == '.') {
        size_t n = 1;
        while (n < rest.size() && std::isdigit(static_cast<unsigned char>(rest[n]))) ++n;
        // For ".25Z" the scan stops at n = 3, "0.25" becomes the fraction and "Z" is left as the
        // zone.
        fraction = std::atof(("0" + rest.substr(0, n)).c_str());
        rest = rest.substr(n);
    }
    int offsetMinutes = 0;
    if (rest == "Z" || rest.empty()) {
    } else if ((rest[0] == '+' || rest[0] == '-') && rest.size() == 6 && rest[3] == ':') {
        offsetMinutes = std::atoi(rest.substr(1, 2).c_str()) * 60 + std::atoi(rest.substr(4, 2).c_str());
        if (rest[0] == '-') offsetMinutes = -offsetMinutes;
    } else {
        return false;
    }
    using namespace std::chrono;
    if (!(fraction >= 0 && fraction < 1)) return false;
    sys_days day = year{y} / month{static_cast<unsigned>(mo)} / static_cast<unsigned>(d);
    // The range check above lets day 31 through for every month; this turns away dates such as
    // 2023-02-29.
    if (!(year{y} / month{static_cast<unsigned>(mo)} / static_cast<unsigned>(d)).ok()) return false;
    // The offset is subtracted to reach UTC: 08:05:09+02:00 gives 120 minutes and so 06:05:09.
    out = time_point_cast<system_clock::duration>(day + hours{h} + minutes{mi} + seconds{s} -
                                                  minutes{offsetMinutes}) +
          duration_cast<system_clock::duration>(duration<double>(fraction));
    // Checked again because the offset can cross the year limit: 1970-01-01T00:30:00+01:00 falls
    // in 1969. By now out is written, so callers must ignore it on false.
    return out >= engine::WallClock::FirstDate() && out <= engine::WallClock::LastDate();
}

}  // namespace app
