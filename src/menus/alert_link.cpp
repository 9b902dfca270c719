#include "menus/alert_link.h"

#include "core/save_data.h"
#include "menus/store_links.h"

namespace menus {

namespace {
constexpr int noThanksButton = 1;
constexpr int rateButton = 3;
}  // namespace

void alertLinkNew(core::Game& game, const core::AlertLinkValues& values, const std::string& url) {
    core::SavedData& saved = game.savedData;
    double limit = values.frequency * values.iterations;
    if (saved.showPopupAt == 0) saved.showPopupAt = values.frequency;
    saved.appOpenNum += 1;
    if (saved.appOpenNum != saved.showPopupAt || saved.appOpenNum > limit) return;

    engine::AlertRequest alert{values.title, values.description, {values.noButton, values.remindButton, values.yesButton}};
    alert.onChoice = [&game, limit, url](int choice) {
        if (choice != noThanksButton && choice != rateButton) return;  // "remind me later"
        game.savedData.appOpenNum = limit + 1;
        core::save(game);
        if (choice == rateButton) openAppStoreURL(game, url);
    };
    game.rt.showAlert(std::move(alert));
    saved.showPopupAt += values.frequency;
}

}  // namespace menus
