#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/game_session.h"

namespace testsupport {

// The general parent gate as a script meets it: its sum and its four answer
// buttons under ParentGate/Window. `Session` runs one automation command and
// returns the lines it answered with: a GameSession, or a game in a window.
template <class Session>
class BasicParentGateDriver {
  public:
    static constexpr const char* kWindow = "ParentGate/Window";

    explicit BasicParentGateDriver(Session& game) : _game(game) {}

    bool Open() {
        auto o = Find(kWindow);
        return o && o->value("activeInHierarchy", false);
    }

    // The sum's answer as the question reads ("3 + 4 = ?" gives 7).
    std::optional<int> Answer() {
        auto task = Find(std::string(kWindow) + "/Task");
        if (!task) return std::nullopt;
        static const std::regex sum("([0-9]+) \\+ ([0-9]+) = \\?");
        std::smatch m;
        const std::string text = task->value("text", "");
        if (!std::regex_match(text, m, sum)) return std::nullopt;
        return std::stoi(m[1]) + std::stoi(m[2]);
    }

    // Taps the answer button that shows `right` (true) or any other (false).
    void Pick(bool right) {
        const std::optional<int> answer = Answer();
        ASSERT_TRUE(answer.has_value()) << "the gate shows no sum";
        for (int i = 1; i <= 4; ++i) {
            const std::string button = std::string(kWindow) + "/Answer" + std::to_string(i);
            auto label = Find(button + "/Label");
            ASSERT_TRUE(label.has_value()) << button;
            if ((label->value("text", "") == std::to_string(*answer)) == right) {
                _game.Run("tap " + button);
                return;
            }
        }
        FAIL() << "no answer button to pick";
    }
    void PassRight() { Pick(true); }
    void AnswerWrong() { Pick(false); }
    void Close() { _game.Run("tap " + std::string(kWindow) + "/CloseButton"); }

  private:
    std::optional<nlohmann::json> Find(const std::string& path) {
        for (auto& l : _game.Run("find " + path))
            if (l.value("ev", "") == "object" && l.value("path", "") == path) return l;
        return std::nullopt;
    }

    Session& _game;
};

using ParentGateDriver = BasicParentGateDriver<GameSession>;

// The play-time timer's own gate, already open: its task names two digits in
// words ("три семь"), tapped on its keypad in turn. `canvas` is the path the
// timer's objects hang under.
inline void AnswerTimerGate(GameSession& game, const std::string& canvas) {
    static const std::vector<std::string> words = {"один",  "два",  "три",    "четыре", "пять",
                                                   "шесть", "семь", "восемь", "девять"};
    std::string text;
    for (auto& l : game.Run("find " + canvas + "TimerGate/Window/Task"))
        if (l.value("ev", "") == "object") text = l.value("text", "");
    std::istringstream in(text);
    std::string first, second;
    in >> first >> second;
    for (const std::string& word : {first, second}) {
        const auto it = std::find(words.begin(), words.end(), word);
        ASSERT_NE(it, words.end()) << "the timer gate's task reads \"" << text << "\"";
        game.Run("tap " + canvas + "TimerGate/Window/Keypad/Key" + std::to_string(it - words.begin() + 1));
    }
}

}  // namespace testsupport
