/*
 * Builds the presentation objects of a game scene in code: the tutorial hand with its controller,
 * the win window and the rating row. Each public builder creates its objects, sets the
 * controller's public fields and hands it the pieces it drives, then returns the controller (or,
 * for the row, a small struct of pointers). The win window is put together by the private helpers,
 * which append stars and characters to the controller's lists, so creation order decides both list
 * order and what draws over what. Click listeners hold raw pointers to components of the same
 * object tree.
 */
#include "kit/presentation_prefabs.h"

#include "engine/core/game_object.h"
#include "engine/input/button.h"
#include "engine/render/image.h"
#include "engine/render/particle_system.h"
#include "engine/render/skeleton/skeleton_animation.h"
#include "engine/render/skeleton/skeleton_graphic.h"
#include "kit/characters_kit.h"
#include "kit/ui_factory.h"
#include "presentation/star_animation.h"
#include "presentation/star_place.h"
#include "presentation/stars_controller.h"
#include "presentation/tutor_controller.h"
#include "presentation/tutor_model.h"
#include "presentation/win_window_controller.h"

namespace kit {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Win window layout in canvas units (1920 x 1080 reference).
constexpr Vec2 kPanelSize{1100, 800};
// The outer stars sit 60 units lower than the inner ones, forming an arch. There must be one place
// for each of kMaxStars, and a smaller StarCount fills them from the left.
constexpr float kStarSize = 160;
constexpr std::array<Vec2, WinWindowController::kMaxStars> kStarPlaces = {Vec2{-330, 40}, Vec2{-110, 100},
                                                                          Vec2{110, 100}, Vec2{330, 40}};
// At y -200 the button spans -310 to -90, so it stays below the outer stars, whose lower edge is
// at 40 - 80 = -40.
constexpr Vec2 kContinueSize{220, 220};
constexpr Vec2 kContinuePlace{0, -200};
// The praise on the ribbon across the top of the panel, in a dark brown that reads on its coral.
constexpr Vec2 kPraisePlace{0, 302};
// Centred at y 302, the box spans 252 to 352. The inner stars reach 100 + 80 = 180, or 206 at the
// top of a 26-unit drift, so they stay below the text.
constexpr Vec2 kPraiseBox{600, 100};
constexpr engine::Color kPraiseColor{0.29f, 0.16f, 0.13f, 1};
struct CharacterPlace {
    Vec2 position;
    float height;  // canvas units
};
// Beside the panel's lower corners, clear of the stars and the button, and
// inside what a 4:3 screen shows (1440 canvas units across).
constexpr std::array<CharacterPlace, 2> kCharacterPlaces = {CharacterPlace{{-550, -485}, 330},
                                                            CharacterPlace{{550, -485}, 330}};
constexpr engine::Color kEmptySlotTint{0.55f, 0.55f, 0.6f, 0.6f};
constexpr engine::Color kGreenRateTint{0.49f, 0.78f, 0.35f, 1};
constexpr engine::Color kGreyRateTint{0.6f, 0.6f, 0.6f, 1};

// Scales a figure loaded from `path` to `height` units; false when it cannot load.
template <class Figure>
Figure* AddFigure(GameObject* o, const std::string& path, float height) {
    // The component is returned whether or not the skeleton loads, so callers can go on setting
    // its fields. On failure the transform just keeps its scale.
    auto* figure = o->AddComponent<Figure>();
    // The height test also keeps the division below from dividing by zero.
    if (figure->SetSkeleton(path) && figure->Data()->Height > 0) {
        // One factor for both axes keeps the proportions: a skeleton 660 units high asked to be
        // 330 gets scale 0.5.
        float s = height / figure->Data()->Height;
        o->GetTransform().SetLocalScale({s, s, 1});
    }
    return figure;
}

// A closed drift loop around the star's place: up-right, up, up-left, home.
std::vector<Vec3> StarLoop(Vec2 place, float drift) {
    // With place (-330, 40) and drift 26 the points are about (-312, 56), (-330, 66), (-348, 56)
    // and (-330, 40). Ending on the place itself closes the loop without a jump.
    Vec3 p{place.x, place.y, 0};
    return {p + Vec3{drift * 0.7f, drift * 0.6f, 0}, p + Vec3{0, drift, 0},
            p + Vec3{-drift * 0.7f, drift * 0.6f, 0}, p};
}

void MakeStars(GameObject* window, WinWindowController* controller, const WinWindowSetup& setup) {
    // The clamp keeps the index inside kStarPlaces whatever count the setup asks for.
    const int count = std::clamp(setup.StarCount, 0, WinWindowController::kMaxStars);
    for (int i = 0; i < count; ++i) {
        const Vec2 place = kStarPlaces[static_cast<size_t>(i)];
        GameObject* o = MakeButton(window, "Star" + std::to_string(i + 1), "pictures/win/star.svg",
                                   {kStarSize, kStarSize}, place);
        auto* star = o->AddComponent<StarAnimation>();
        star->SetPathPosition(StarLoop(place, setup.StarDrift));
        star->SetCustomScale(setup.StarPulseScale);
        // The star passes its own object, so the controller can tell which one was pressed. Both
        // captured pointers belong to the window's tree.
        ButtonOf(o)->OnClick.Add(controller, [controller, o] { controller->StarClick(o); });
        controller->Stars.push_back(star);
    }
}

void MakeCharacters(GameObject* window, WinWindowController* controller, const WinWindowSetup& setup) {
    // Characters and kCharacterPlaces are both arrays of two, matched by index; enlarging the
    // first needs a place added to the second.
    for (size_t i = 0; i < setup.Characters.size(); ++i) {
        GameObject* o = GameObject::Create("Character" + std::to_string(i + 1), window);
        o->GetTransform().SetLocalPosition(Vec3(kCharacterPlaces[i].position, 0));
        auto* figure = AddFigure<engine::SkeletonGraphic>(o, SkeletonOf(setup.Characters[i]),
                                                          kCharacterPlaces[i].height);
        figure->StartAnimation = setup.CharacterAnimation;
        figure->StartLoop = true;
        o->SetActive(false);
        // Characters and CharacterTypes are parallel lists: entry i of one describes entry i of
        // the other, so always append to both.
        controller->Characters.push_back(o);
        controller->CharacterTypes.push_back(setup.Characters[i]);
    }
    // The skeleton path of each cast member goes along, not just the two chosen, so that a figure
    // can be replaced by another one. The cast relies on the enum values running from 0 without
    // gaps.
    for (int t = 0; t < kCharacterTypeCount; ++t)
        controller->CastSkeletons.push_back(
            {static_cast<ECharacterType>(t), SkeletonOf(static_cast<ECharacterType>(t))});
}

// Unit 1, because the window lives on a canvas, where one unit is one design pixel.
engine::ParticleSystem* MakeBurst(GameObject* window, const std::string& sprite) {
    return MakeBurstTemplate(window, "StarBurst", 1, sprite);
}

}  // namespace

TutorModel* MakeTutorHandTemplate(GameObject* parent, const TutorHandSetup& setup) {
    GameObject* o = GameObject::Create("TutorHand", parent);
    // Switched off before any component is added, so the template is never active while half
    // built.
    o->SetActive(false);
    auto* figure = AddFigure<engine::SkeletonAnimation>(o, setup.Skeleton, setup.Height);
    figure->StartAnimation = TutorModel::kIdleAnimation;
    figure->SortingOrder = setup.SortingOrder;
    // Copies start out fully transparent, so a new hand stays unseen until its alpha is raised.
    figure->SetAlpha(0);
    auto* hand = o->AddComponent<TutorModel>();
    // An explicit distance from the setup wins. The default is only a fallback, replaced below
    // when the skeleton has a "tip" bone.
    hand->BoundsForObject = setup.BoundsForObject.value_or(TutorHandSetup::kDefaultBounds);
    if (!setup.BoundsForObject) {
        // The fingertip is down and left of the hand's origin by the same
        // amount either way: that amount brings it onto the pointed point.
        if (auto tip = figure->Player().BonePosition("tip")) {
            // The scale AddFigure set turns skeleton units into world units.
            const float s = o->GetTransform().LocalScale().x;
            // The two axes are averaged because a single distance serves both. A tip at (-60, -40)
            // with scale 0.01 gives 100 * 0.5 * 0.01 = 0.5 units.
            hand->BoundsForObject = -(tip->x + tip->y) * 0.5f * s;
        }
    }
    return hand;
}

TutorController* MakeTutorController(GameObject* parent, float timeDurationForTutor, bool searchGame,
                                     const TutorHandSetup& hand) {
    GameObject* o = GameObject::Create("TutorController", parent);
    auto* controller = o->AddComponent<TutorController>();
    controller->TimeDurationForTutor = timeDurationForTutor;
    controller->SetSearchGame(searchGame);
    // The template is a child of the controller's own object, so the two stay together in the
    // scene.
    controller->SetTutorTemplate(MakeTutorHandTemplate(o, hand));
    return controller;
}

WinWindowController* MakeWinWindow(GameObject* canvas, std::function<void()> onContinue,
                                   const WinWindowSetup& setup) {
    GameObject* window = GameObject::Create("WinWindow", canvas);
    // Inactive from the start, so the window does not show while its parts are added.
    window->SetActive(false);
    auto* controller = window->AddComponent<WinWindowController>();
    controller->DurationBeforeMenuLoad = setup.DurationBeforeMenuLoad;
    controller->SetStarPickCount(setup.StarPickCount);
    // Later children draw over earlier ones, so the panel has to come before everything that lies
    // on it.
    MakeImage(window, "Panel", "pictures/win/window.svg", kPanelSize, {0, 0});
    MakeLabel(window, "Praise", "Молодец!", 72, kPraiseBox, kPraisePlace, kPraiseColor);
    MakeCharacters(window, controller, setup);
    MakeStars(window, controller, setup);
    GameObject* button =
        MakeButton(window, "ContinueButton", "pictures/ui/continue.svg", kContinueSize, kContinuePlace);
    // The callback is moved into the listener, which keeps it for as long as the button can be
    // clicked. An empty one makes the click do nothing.
    ButtonOf(button)->OnClick.Add(controller, [onContinue = std::move(onContinue)] {
        if (onContinue) onContinue();
    });
    controller->SetContinueButton(button);
    // Last, so that bursts (copied next to it) draw over the stars.
    controller->SetParticle(MakeBurst(window, setup.ParticleSprite));
    return controller;
}

RatingRow MakeRatingRow(GameObject* parent, const RatingRowSetup& setup) {
    RatingRow row;
    GameObject* o = GameObject::Create("RatingRow", parent);
    o->GetTransform().SetLocalPosition(Vec3(setup.Position, 0));
    row.Row = o->AddComponent<StarsController>();
    std::vector<StarPlace*> places;
    // Centres the row on its own origin: 5 stars at spacing 130 start at -130 * 4 / 2 = -260 and
    // end at 260. A single star lands on 0.
    const float left = -setup.Spacing * static_cast<float>(setup.StarCount - 1) / 2;
    for (int i = 0; i < setup.StarCount; ++i) {
        const Vec2 at{left + setup.Spacing * static_cast<float>(i), 0};
        const Vec2 size{setup.StarSize, setup.StarSize};
        GameObject* slot = MakeButton(o, "Slot" + std::to_string(i + 1), "pictures/win/star.svg", size, at);
        // The dimmed picture is the empty slot and also the part that takes the click; the bright
        // star is a child laid over it, hidden at first.
        slot->GetComponent<engine::Image>()->Color = kEmptySlotTint;
        auto* place = slot->AddComponent<StarPlace>();
        // Numbers start at 1, while the list handed to SetPlaces starts at index 0.
        place->Num = i + 1;
        place->SetController(row.Row);
        place->Star = MakeImage(slot, "Star", "pictures/win/star.svg", size, {0, 0});
        place->Star->SetActive(false);
        ButtonOf(slot)->OnClick.Add(place, [place] { place->StarClick(); });
        places.push_back(place);
    }
    row.Row->SetPlaces(std::move(places));
    const Vec2 rateAt{0, setup.RateOffsetY};
    // Both controls share one spot and are both left active here; showing the right one is up to
    // the StarsController that receives them.
    row.GreenRate = MakeButton(o, "RateGreen", setup.RateSprite, setup.RateSize, rateAt);
    row.GreenRate->GetComponent<engine::Image>()->Color = kGreenRateTint;
    row.GreyRate = MakeButton(o, "RateGrey", setup.RateSprite, setup.RateSize, rateAt);
    row.GreyRate->GetComponent<engine::Image>()->Color = kGreyRateTint;
    row.Row->SetRates(row.GreenRate, row.GreyRate);
    return row;
}

}  // namespace kit
