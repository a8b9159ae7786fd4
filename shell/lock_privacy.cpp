/*
 * Decides from three stored integers whether the consent panel covers the menu, records a yes in
 * them, and opens the two documents without touching that state.
 */
#include "shell/lock_privacy.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "shell/menu_links.h"

using engine::Prefs;

bool LockPrivacy::NeedsConsent() {
    // With nothing stored the version test is 0 < 0, false, so it is the missing agreement, 0 !=
    // 1, that asks for consent.
    return Prefs::GetInt(kLocalVersionKey, 0) < Prefs::GetInt(kServerVersionKey, 0) ||
           Prefs::GetInt(kAgreeKey, 0) != 1;
}

void LockPrivacy::Awake() {
    if (Block) Block->SetActive(NeedsConsent());
}

void LockPrivacy::ClickYes() {
    if (Block) Block->SetActive(false);
    Prefs::SetInt(kAgreeKey, 1);
    // Makes both versions equal, so NeedsConsent turns false until a higher server version is
    // stored.
    Prefs::SetInt(kLocalVersionKey, Prefs::GetInt(kServerVersionKey, 0));
}

void LockPrivacy::ClickRead() {
    GoodPolicy();
}

void LockPrivacy::ClickReadTerms() {
    GoodTerms();
}

void LockPrivacy::GoodPolicy() {
    MenuLinks::Open(MenuLinks::PrivacyPolicyDocument());
}

void LockPrivacy::GoodTerms() {
    MenuLinks::Open(MenuLinks::TermsOfServiceDocument());
}
