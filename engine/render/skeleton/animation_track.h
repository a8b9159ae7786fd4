#pragma once

#include <string>

namespace engine {

// What SetAnimation started: callers read the duration to time what follows.
// Found is false when the name was unknown (nothing started, Duration 0).
struct AnimationTrack {
    std::string AnimationName;
    float Duration = 0;
    bool Loop = false;
    bool Found = false;
};

}  // namespace engine
