#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/automation_runner.h"
#include "app/command_line.h"
#include "app/game_app.h"
#include "engine/core/automation_output.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
    app::CommandLine cl = app::ParseCommandLine(argc, argv);
    if (cl.help) {
        std::fputs(app::UsageText(), stdout);
        return 0;
    }
    if (!cl.error.empty()) {
        std::fprintf(stderr, "polyanka: %s\n\n%s", cl.error.c_str(), app::UsageText());
        return 2;
    }
    std::ifstream scriptFile;
    if (!cl.automation.empty() && cl.automation != "-") {
        scriptFile.open(cl.automation);
        if (!scriptFile) {
            std::fprintf(stderr, "polyanka: cannot read the script %s\n", cl.automation.c_str());
            return 2;
        }
    }
    if (!cl.automation.empty()) {
        // Standard output carries nothing but the protocol's lines.
        engine::AutomationOutput::Enable(stdout);
        engine::Log::SetEchoToStderr(false);
        app::AutomationRunner::MirrorLogToOutput();
    }
    app::GameApp game;
    if (!game.Init(cl)) return 1;
    if (cl.automation.empty()) return game.RunInteractive();
    std::istream& script = cl.automation == "-" ? std::cin : static_cast<std::istream&>(scriptFile);
    app::AutomationRunner runner(game, script);
    return runner.Run();
}
