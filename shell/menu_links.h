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
// The app's page in the store.
std::string StorePage();
// Empty when the deployment has none.
std::string PromoLink();

// Hands the address to the system; an empty address is logged, not opened.
void Open(const std::string& address);

}  // namespace MenuLinks
