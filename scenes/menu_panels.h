#pragma once

namespace engine {
class GameObject;
class VideoPlayer;
}  // namespace engine

// What a family meets around the menu's level buttons: the start-up video
// and splash, the privacy consent, the rate prompt, the settings button with
// the information panel. Kept apart from the menu's own builder.
namespace scenes {

struct MenuIntroVideo {
    engine::GameObject* Video = nullptr;
    engine::VideoPlayer* Player = nullptr;
    // The clip's last picture, held when the clip ends.
    engine::GameObject* LastFrame = nullptr;
};

// The start-up video over the glade, under the title and the level buttons:
// make it right after the background.
MenuIntroVideo MakeIntroVideo(engine::GameObject* menu);

// Everything that goes over the menu: the settings button and information
// panel, the rate prompt, the consent panel, the splash on top of all; and the
// components that bring the level buttons in after the video.
void MakeMenuSurroundings(engine::GameObject* menu, engine::GameObject* levelButtons,
                          const MenuIntroVideo& video);

}  // namespace scenes
