#pragma once

#include <string>

#include "tests/support/game_process.h"

namespace testsupport {

// A fresh data directory meets the splash (2.5 s, it takes every tap), the
// consent panel and the start-up video; the level buttons come in 2 s after
// the video ends. These script lines accept the consent and wait until the
// buttons are there, with room for a longer clip.
inline const std::string kPastFreshStart = "wait 3\ntap Menu/Privacy/Block/Panel/Yes\nwait 8\n";

// Stores the consent in `dataDir`, as a parent who accepted in an earlier run
// would have: for runs in a real window, where a script cannot wait on game time.
inline bool AgreeToPrivacy(const std::string& dataDir) {
    auto run = RunGame("setprefs IsPrivacyAgree int 1\nquit\n", dataDir);
    return run.exitCode == 0;
}

}  // namespace testsupport
