#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace testsupport {

// Runs the game binary headless with a script and collects its output lines.
struct GameRun {
    int exitCode = -1;
    std::vector<nlohmann::json> lines;
    std::vector<std::string> badLines;  // stdout lines that are not JSON objects

    std::vector<nlohmann::json> Events(const std::string& ev) const {
        std::vector<nlohmann::json> out;
        for (auto& l : lines)
            if (l.value("ev", "") == ev) out.push_back(l);
        return out;
    }
    // Output lines matching a predicate, in order.
    std::vector<nlohmann::json> Where(const std::function<bool(const nlohmann::json&)>& pred) const {
        std::vector<nlohmann::json> out;
        for (auto& l : lines)
            if (pred(l)) out.push_back(l);
        return out;
    }
    bool HasSound(const std::string& group) const {
        for (auto& l : lines)
            if (l.value("ev", "") == "sound" && l.value("group", "") == group) return true;
        return false;
    }
};

// The game's own picture cache is never the real user's in a test: none,
// unless the arguments name one.
inline std::string NoUserCache(const std::string& args) {
    return args.find("--cache-dir") == std::string::npos ? "--cache-dir none " + args : args;
}

// Runs a shell command that starts the game with a script and collects the
// lines it writes to standard output.
inline GameRun RunGameCommand(const std::string& cmd) {
    GameRun run;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return run;
    std::string line;
    char buf[65536];
    while (std::fgets(buf, sizeof buf, p)) {
        line += buf;
        if (line.empty() || line.back() != '\n') continue;
        line.pop_back();
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_object())
            run.lines.push_back(std::move(j));
        else
            run.badLines.push_back(line);
        line.clear();
    }
    int status = ::pclose(p);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

inline GameRun RunGame(const std::string& script, const std::string& dataDir,
                       const std::string& extraArgs = "") {
    static int counter = 0;
    std::string scriptPath = dataDir + "/script_" + std::to_string(counter++) + ".txt";
    std::ofstream(scriptPath) << script;
    return RunGameCommand(std::string("'") + POLYANKA_BINARY + "' --headless --automation '" + scriptPath +
                          "' --data-dir '" + dataDir + "' " + NoUserCache(extraArgs) + " 2>/dev/null");
}

// Runs the binary with `args` and the script, keeping standard error as well
// (for the messages of a start that is refused). Returns the exit status and
// everything the game wrote.
struct PlainRun {
    int exitCode = -1;
    std::string output;
};

inline PlainRun RunBinary(const std::string& args) {
    std::string cmd = std::string("'") + POLYANKA_BINARY + "' " + NoUserCache(args) + " 2>&1";
    PlainRun run;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return run;
    char buf[65536];
    size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) run.output.append(buf, n);
    int status = ::pclose(p);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace testsupport
