/*
 * Turns the links in the settings into addresses to open and opens them through the runtime. At
 * start one affiliate table is copied into settings.appStore; storeLinkWithAffiliate later looks
 * up the device's country there and joins the suffix it finds to the link. Page addresses take a
 * separate path without a suffix.
 */
#include "menus/store_links.h"

namespace menus {

// Google Play and Amazon share one table. For a store without one the choice is cleared, and links
// then go out unchanged.
void chooseAffiliateTable(core::Game& game) {
    core::Store store = game.version.appStore;
    if (store == core::Store::iTunes) {
        game.settings.appStore = game.settings.iTunes;
    } else if (store == core::Store::googlePlay || store == core::Store::amazon) {
        game.settings.appStore = game.settings.googlePlay;
    } else {
        game.settings.appStore.reset();
    }
}

namespace {

// The suffix's parameters join the link's query, or begin one: "?" when the link has none yet, else "&".
std::string withQuery(const std::string& url, std::string suffix) {
    // One leading separator is dropped, so "&a=1", "?a=1" and "a=1" all join in the same way.
    if (!suffix.empty() && (suffix.front() == '&' || suffix.front() == '?')) suffix.erase(0, 1);
    if (suffix.empty()) return url;
    if (url.find('?') == std::string::npos) return url + '?' + suffix;
    if (url.back() == '?' || url.back() == '&') return url + suffix;
    // With the suffix "a=1", a link ending in "/x" becomes "/x?a=1", "/x?" becomes "/x?a=1" and
    // "/x?b=2" becomes "/x?b=2&a=1".
    return url + '&' + suffix;
}

}  // namespace

std::string storeLinkWithAffiliate(const core::Game& game, const std::string& url) {
    if (!game.settings.appStore) return url;
    const auto& affiliates = game.settings.appStore->affiliates;
    // A country's own entry wins even when its suffix is empty: the link then stays bare and the
    // default is not tried.
    if (auto country = affiliates.find(engine::countryCodeOf(game.rt.device())); country != affiliates.end()) {
        return withQuery(url, country->second);
    }
    if (auto fallback = affiliates.find("default"); fallback != affiliates.end()) return withQuery(url, fallback->second);
    return url;
}

// The game's only way out to the browser or the store: every link leaves through these two.
void openAppStoreURL(core::Game& game, const std::string& url) { game.rt.openUrl(storeLinkWithAffiliate(game, url)); }

void openPromotedApp(core::Game& game) {
    const auto& title = game.menus.title;
    // randomPromo counts from 1, and updatePromo must have filled the links before this is called.
    openAppStoreURL(game, title.promoLinks[static_cast<std::size_t>(title.randomPromo - 1)]);
}

std::string pageAddress(const core::Game& game, const std::string& page) {
    // Anything with "://" in it is taken as a full address; other names are looked up among the
    // game's resources.
    if (page.empty() || page.find("://") != std::string::npos) return page;
    return game.rt.files().pageAddress(page);
}

void openPrivacyPolicy(core::Game& game) {
    // An empty address opens nothing.
    if (auto address = pageAddress(game, game.settings.privacyPolicy); !address.empty()) game.rt.openUrl(address);
}

}  // namespace menus
