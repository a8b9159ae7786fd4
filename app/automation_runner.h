#pragma once

#include <cstdio>
#include <deque>
#include <istream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/math.h"

namespace app {

class GameApp;

// Plays a script of commands against the running game (see the automation
// protocol): frames, pointer input, queries, settings, clock and application
// notifications. Output lines go through engine::AutomationOutput.
class AutomationRunner {
  public:
    // `input` is the script; with a real-time window it is read on a thread of
    // its own so that frames keep coming while no command is there.
    AutomationRunner(GameApp& app, std::istream& input);
    ~AutomationRunner();

    // Runs to the end of the script (or `quit`); returns the exit status.
    int Run();

    // Log lines become `log` output lines; returns the sink id.
    static int MirrorLogToOutput();

    // One command; false once the script asked to quit.
    bool Execute(const std::string& line);

  private:
    std::optional<std::string> NextLine();
    void Frames(int n);
    void Error(const std::string& command, const std::string& text);
    bool PointerCommand(const std::string& verb, const std::vector<std::string>& args,
                        const std::string& line);
    bool Tap(const std::vector<std::string>& args, const std::string& line);
    bool Drag(const std::vector<std::string>& args, const std::string& line);
    std::optional<engine::Vec2> ObjectPressPoint(const std::string& path, std::string& error);

    GameApp& _app;
    std::istream& _input;
    std::thread _reader;
    std::mutex _mutex;
    std::deque<std::string> _lines;
    bool _eof = false;
    bool _threaded = false;
};

}  // namespace app
