#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/store.h"

namespace core {

struct AlertLinkValues {
    double frequency = 0;
    double iterations = 3;
    std::string title;
    std::string description = "Help spread the word by rating us 5 stars!";
    std::string yesButton = "Rate 5 stars";
    std::string noButton = "No thanks";
    std::string remindButton = "Remind me later";
};

// Affiliate suffixes by country code, with "default" for every other country.
struct AffiliateTable {
    std::map<std::string, std::string> affiliates;
};

// The constant record of links and rate-prompt texts; appStore is the affiliate table chosen at start.
struct SettingsRecord {
    bool parentsButtonDelay = true;
    AlertLinkValues alertLinkValues;
    std::string privacyPolicy;
    std::string rateURL;  // this app's store page, for the rate button and the rate prompt
    AffiliateTable iTunes;
    AffiliateTable googlePlay;
    std::map<Store, std::string> promoLinks;  // by store family
    std::string bramblebyURL;
    std::optional<AffiliateTable> appStore;
};

}  // namespace core
