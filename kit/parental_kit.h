#pragma once

class ParentControlManager;
class UIButton;
namespace engine {
class Camera;
class GameObject;
}  // namespace engine

// Scene objects of the parental control: the play-time limit (timer button,
// timer window, timer gate, block screen), which lives for the whole run and is
// drawn over whatever scene is loaded, and the general parent gate of a scene.

namespace kit {

// The long-lived "BlockTimer" object with everything the limit shows. Built
// once: a later scene that calls it again gets the one that exists.
void MakeTimerPackage();

// The pieces a game scene adds: the limit itself if the run has none yet
// (a game started alone) and the switch that shows the timer button on it.
void AddGameTimerPieces();

// The menu's: the timer button switch, the timer clips following the sound
// toggle, the tap sparkles and the parent gate in front of the menu's links.
// While `splash` shows, the timer button is hidden under it.
ParentControlManager* AddMenuParentalPieces(UIButton* soundToggle, engine::GameObject* menuCanvas,
                                            engine::GameObject* splash = nullptr);

// The menu's tap sparkles: wherever nothing else takes the press, a sparkle
// on `menuCanvas` (over its pictures).
void AddMenuTapSparkles(engine::GameObject* menuCanvas);

// A game scene's tap sparkles: wherever no piece takes the press, a sparkle in
// the world in front of the game, placed through `camera`.
void AddGameTapSparkles(engine::Camera* camera);

// A parent gate on a canvas of its own, drawn over the scene's other canvases.
ParentControlManager* MakeParentGate();

}  // namespace kit
