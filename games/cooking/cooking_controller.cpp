#include "games/cooking/cooking_controller.h"

void CookingController::GoIn(CookingModel* model) {
    if (!model->NeedPour) {
        Animations::TruePosition(model->GetGameObject());
    } else if (model->isEgg) {
        for (const engine::Ref<CrackAnimator>& animator : model->Animator) {
            if (!animator) continue;
            animator->SetEnabled(true);
            animator->Play(Crack);
        }
    } else {
        PlayOwnSound(model);
        // Without streams the ingredient is only carried along its path.
        const std::vector<engine::ParticleSystem*>* streams =
            model->ParticleSystems.empty() ? nullptr : &model->ParticleSystems;
        Animations::Pour(model->GetGameObject(), model->allSprites, model->path, streams);
    }
}

void CookingController::AdditionalLogic(CookingModel* model, bool isTruePos) {
    if (isTruePos) {
        GoIn(model);
        if (_particleForModel) InitParticles(model);
        CountRightMove();
        PlaySound(ESoundName::CollectItem03);
        PlaySound(ESoundName::WaterSplash);
        model->Data.IsSet = true;
    } else {
        Animations::FalsePosition(model->GetGameObject());
        CountWrongMove();
        PlaySound(ESoundName::Fail);
    }
    // So a poured ingredient is heard twice, as it tips and as it lands.
    PlayOwnSound(model);
}

void CookingController::PlayOwnSound(CookingModel* model) {
    // Color stands for "no sound of its own" wherever the sound is asked for:
    // played, it would be the Colors game's intro voice. NONE passes here and
    // the audio facade ignores it.
    if (model->CustomSetSoundForObject != ESoundName::Color) PlaySound(model->CustomSetSoundForObject);
}

engine::Vec3 CookingController::GetStartPosition(CookingModel* model) {
    // Back to the spot where the ingredient waited: the spots trade places
    // with every new set, so the start slot of its number may hold another.
    if (engine::GameObject* waited = model->DefaultParent.Get()) return waited->GetTransform().Position();
    return MovementModelController::GetStartPosition(model);
}
