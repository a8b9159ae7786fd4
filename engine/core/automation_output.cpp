/*
 * Stamps each report with time and frame and writes it as one JSON line.
 */
#include "engine/core/automation_output.h"

#include <cmath>

#include "engine/core/time.h"

namespace engine {

namespace {
std::mutex g_emitMutex;
}

void AutomationOutput::Emit(nlohmann::json line) {
    if (!_out) return;
    nlohmann::json out = nlohmann::json::object();
    out["t"] = std::round(Time::Now() * 1e6) / 1e6;
    out["frame"] = Time::FrameCount();
    for (auto& [k, v] : line.items()) out[k] = v;
    // Invalid UTF-8 is replaced instead of throwing, so an odd file name cannot make a report
    // fail.
    std::string text = out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::lock_guard lock(g_emitMutex);
    std::fputs(text.c_str(), _out);
    std::fputc('\n', _out);
    std::fflush(_out);
}

}  // namespace engine
