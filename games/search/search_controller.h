#pragma once

#include <vector>

#include "framework/bubble_controller.h"
#include "framework/clicked_controller.h"
#include "games/search/asking_character.h"
#include "games/search/search_model.h"

// The Search game: toys are hidden at random spots of the picture; a character
// at the side shows the toy it wants in its speech bubble. The right toy
// shrinks away with sparkles and, half a second later, the next one is asked
// for; a tap on any other toy is answered with a wrong-move sound alone (it
// stays still). The game is won when as many toys as the win score have been found.
class SearchController : public ClickedController<SearchController, SearchModel> {
  public:
    engine::Ref<BubbleController> _bubbleController;
    // The toys not asked for yet.
    std::vector<SearchModel*> _models;
    // The two possible askers; one is drawn per game.
    std::vector<AskingCharacter*> _characters;
    AskingCharacter* _currentCharacter = nullptr;
    engine::Ref<engine::GameObject> _parentForCharacter;
    // The spot drawn for each toy, by toy index.
    std::vector<int> _rndItrsForModelsVariants;
    SearchModel* _currentCorrectModel = nullptr;

    static constexpr int kBubble = 0;
    static constexpr float kBubbleScaleArgument = 1.5f;
    static constexpr float kVanishSeconds = 1.0f;
    static constexpr float kNextQuestionDelay = 0.5f;
    // Where the drawn asker stands, in world units from the scene's anchor
    // (the scene chooses the anchor, the askers' sizes and the bubble's way
    // so that both placements fit): the first lifts the anchor and moves the
    // bubble right; the second stands up and along in the mirrored anchor,
    // turned, with the bubble lower.
    static constexpr engine::Vec3 kFirstAskerAnchorLift{0, 4, 0};
    static constexpr engine::Vec3 kFirstAskerBubbleShift{1, 0, 0};
    static constexpr engine::Vec3 kSecondAskerLocalPosition{-4.55f, 5, 0};
    static constexpr float kSecondAskerTurn = 20;
    static constexpr engine::Vec3 kSecondAskerBubbleShift{0, -1, 0};

    void OnEnable() override;
    void Start() override;
    void ShowObject(SearchModel* clickedModel) override;
    void ClickObject(SearchModel* clickedModel) override;
    void HideObject(SearchModel* clickedModel) override;
    void CheckScore() override;
    bool TapIsRight(SearchModel* model) const override { return model->isCorrectItem; }

    void ShowRandomItem();
    void CallTutor();

  private:
    void HideItems();
    void PlaceCharacter();
    void ShowHint();

    // The hint came due while no toy was wanted (between two questions): it
    // goes to the next toy asked for instead of to the one just found.
    bool _hintWaitsForQuestion = false;
};
