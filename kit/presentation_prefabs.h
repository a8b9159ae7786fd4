#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "presentation/e_character_type.h"

class StarsController;
class TutorController;
class TutorModel;
class WinWindowController;
namespace engine {
class GameObject;
}

// Scene objects of the presentation pieces every game scene holds: the
// tutorial hand, the win window with its stars, and the rating row.
namespace kit {

struct TutorHandSetup {
    std::string Skeleton = "characters/hand/hand.json";
    // Height of the figure in world units.
    float Height = 1.8f;
    // World units up and right from the pointed point to the hand's origin;
    // by default, where the skeleton's bone "tip" (the fingertip) puts it.
    std::optional<float> BoundsForObject;
    // Without a fingertip bone.
    static constexpr float kDefaultBounds = 0.35f;
    // Drawn over the game's objects.
    int SortingOrder = 100;
};

// The hand template: inactive, a world skeleton figure with its TutorModel,
// under `parent` (the scene root when null).
TutorModel* MakeTutorHandTemplate(engine::GameObject* parent, const TutorHandSetup& setup = {});

// A "TutorController" object under `parent` (root when null) holding the
// controller and, below it, the hand template it copies.
TutorController* MakeTutorController(engine::GameObject* parent, float timeDurationForTutor,
                                     bool searchGame = false, const TutorHandSetup& hand = {});

struct WinWindowSetup {
    float DurationBeforeMenuLoad = 10.0f;
    int StarPickCount = 3;
    // 0 to 4 stars.
    int StarCount = 4;
    // Two cheering figures from the cast, one shown per win (another member
    // of the cast when that one already stands in the scene), with the
    // looping animation they play.
    std::array<ECharacterType, 2> Characters = {ECharacterType::Cow2, ECharacterType::Rabbit};
    std::string CharacterAnimation = "Happy";
    // The picture of the burst particles ("pictures/win/dot.svg" also fits).
    std::string ParticleSprite = "pictures/win/sparkle.svg";
    // Canvas units each star drifts from its place.
    float StarDrift = 26.0f;
    float StarPulseScale = 1.15f;
};

// A complete win window under `canvas`, inactive until the game activates it:
// panel, stars bound to StarClick, two hidden characters, the continue button
// (its click runs `onContinue`, e.g. the game's ClickContinueAfterShowWindow)
// and the burst template.
WinWindowController* MakeWinWindow(engine::GameObject* canvas, std::function<void()> onContinue,
                                   const WinWindowSetup& setup = {});

struct RatingRowSetup {
    engine::Vec2 Position{0, 0};
    int StarCount = 5;
    float StarSize = 110.0f;
    float Spacing = 130.0f;
    // The rating control below the row, grey until a star is chosen.
    engine::Vec2 RateSize{220, 110};
    float RateOffsetY = -150.0f;
    std::string RateSprite = "pictures/ui/panel.svg";
};

struct RatingRow {
    StarsController* Row = nullptr;
    // Both are buttons; the rate prompt binds the green one.
    engine::GameObject* GreenRate = nullptr;
    engine::GameObject* GreyRate = nullptr;
};

// A row of numbered star slots (1 at the left) with its green and grey rating
// controls, under `parent` on a canvas.
RatingRow MakeRatingRow(engine::GameObject* parent, const RatingRowSetup& setup = {});

}  // namespace kit
