#include "shell/lock_privacy.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/game_services.h"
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
    Prefs::SetInt(kLocalVersionKey, Prefs::GetInt(kServerVersionKey, 0));
    // Written at once: a parent's answer must not be asked for again because
    // the game was closed before the settings were next saved.
    Prefs::Save();
}

void LockPrivacy::ClickRead() {
    GoodPolicy();
}

void LockPrivacy::ClickReadTerms() {
    GoodTerms();
}

// The documents are outside the game, so a grown-up passes the parent gate
// first. The panel is left as it is: it still covers the menu while the gate
// is open and after it closes, whatever the answer.
void LockPrivacy::GoodPolicy() {
    const std::string address = MenuLinks::PrivacyPolicyDocument();
    GameServices::InvokeAfterProtect([address] { MenuLinks::Open(address); });
}

void LockPrivacy::GoodTerms() {
    const std::string address = MenuLinks::TermsOfServiceDocument();
    GameServices::InvokeAfterProtect([address] { MenuLinks::Open(address); });
}
