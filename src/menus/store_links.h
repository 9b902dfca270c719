#pragma once

#include <string>

#include "core/game.h"

namespace menus {

// Picks the affiliate table of the build's store (once, at start).
void chooseAffiliateTable(core::Game& game);
// The link with the affiliate suffix for the device's country (or the table's default) appended.
std::string storeLinkWithAffiliate(const core::Game& game, const std::string& url);
// Opens a store link with its affiliate suffix.
void openAppStoreURL(core::Game& game, const std::string& url);
// Opens the store page of the promoted app chosen for this run.
void openPromotedApp(core::Game& game);
// The address of a page the settings name: an address as it stands, or the name of a page among the
// game's resources as the browser reaches it (Files::pageAddress); empty for no page or one not there.
std::string pageAddress(const core::Game& game, const std::string& page);
// Opens the privacy page, shipped with the game: it is no store page and takes no suffix.
void openPrivacyPolicy(core::Game& game);

}  // namespace menus
