#pragma once

namespace engine {
class Scene;
}

// The start-up video's picture, played out by the game itself: the glade of
// the menu (its title ribbon lies over the clip), the cast hopping in from both
// sides, cheering together and hopping off again, so that the clip ends on the glade
// the menu's buttons then come in on. tools/video/make_intro.sh renders it frame
// by frame with the game's own renderer and encodes the clip.
namespace scenes {

struct IntroFilm {
    static constexpr float kSeconds = 7.0f;
    static void Build(engine::Scene& scene);
};

}  // namespace scenes
