#pragma once

#include <string>

// The outside addresses the menu opens. Hosts, mailboxes, the store id and
// the promotional link are deployment settings; the document paths are fixed.
namespace MenuLinks {

// A secure address on the publisher's site, e.g. Site("/legal/Terms_of_Service_Kids").
std::string Site(const std::string& path);
std::string PrivacyPolicyDocument();
std::string TermsOfServiceDocument();
std::string PrivacyPolicyPage();
std::string TermsOfServicePage();
// "mailto:" the support mailbox.
std::string SupportMail();
// The app's page in the store app ("market://details?id=…").
std::string StorePage();
// The deployment's web page of the app in the store; empty when it has none.
std::string StoreWebPage();
// Empty when the deployment has none.
std::string PromoLink();

// What the address becomes on the platforms the game runs on: a desktop or a
// browser has no handler for a store-app link, so that one becomes the web
// store page (empty when the deployment has none). Other addresses stay.
std::string OnThisPlatform(const std::string& address);

// Hands the address (as OnThisPlatform makes it) to the system; one with
// nothing to open is logged, not opened. False when nothing was handed over.
bool Open(const std::string& address);

// The store page, for a five-star rating: false when there is nowhere to go.
bool OpenStorePage();

}  // namespace MenuLinks
