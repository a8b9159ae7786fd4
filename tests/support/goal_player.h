#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/game_session.h"

namespace testsupport {

// Plays whatever game is loaded using nothing but the pieces' `goal` fields:
// each move drags a touchable piece to its goal or taps a piece whose goal is
// true, exactly as a script that knows no layout would.
class GoalPlayer {
  public:
    explicit GoalPlayer(GameSession& game) : _game(game) {}

    // A piece a move can be made on now: active, touchable, shown.
    static bool Playable(const nlohmann::json& o) {
        if (!o.contains("goal") || !o.value("activeInHierarchy", false) || !o.value("collider", false))
            return false;
        const auto& s = o["scale"];
        return std::abs(s[0].get<double>()) > 0.05 && std::abs(s[1].get<double>()) > 0.05;
    }

    std::vector<nlohmann::json> Pieces() {
        std::vector<nlohmann::json> out;
        for (auto& l : _game.Run("dump"))
            if (l.value("ev", "") == "tree")
                for (auto& o : l["objects"])
                    if (o.contains("goal")) out.push_back(o);
        return out;
    }

    // One right move, if there is one to make; returns the path it was made on.
    std::optional<std::string> MoveOnce() {
        for (auto& o : Pieces()) {
            if (!Playable(o)) continue;
            const std::string path = o["path"];
            if (o["goal"].is_array()) {
                _game.Run("drag " + path + " " + Num(o["goal"][0]) + " " + Num(o["goal"][1]));
                return path;
            }
            if (o["goal"] == true) {
                _game.Run("tap " + path);
                return path;
            }
        }
        return std::nullopt;
    }

    bool WinWindowOpen() {
        for (auto& l : _game.Run("find Game/WinWindow"))
            if (l.value("ev", "") == "object") return l.value("activeInHierarchy", false);
        return false;
    }

    // Moves until the win window opens, waiting `pause` seconds after each move
    // (and while nothing can be played); at most `maxMoves` moves. Returns the
    // moves made, or -1 when the window never opened.
    int PlayToWin(int maxMoves, double pause = 0.6, double giveUpAfterSeconds = 60) {
        int moves = 0;
        double idle = 0;
        while (moves <= maxMoves && idle < giveUpAfterSeconds) {
            if (WinWindowOpen()) return moves;
            if (MoveOnce()) {
                ++moves;
                idle = 0;
            } else {
                idle += pause;
            }
            _game.Run("wait " + std::to_string(pause));
        }
        // The window opens a little after the winning move.
        for (int i = 0; i < 10 && !WinWindowOpen(); ++i) _game.Run("wait 0.5");
        return WinWindowOpen() ? moves : -1;
    }

  private:
    static std::string Num(const nlohmann::json& v) { return std::to_string(v.get<double>()); }
    GameSession& _game;
};

}  // namespace testsupport
