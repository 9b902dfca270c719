#include <map>

#include "games/play_fixture.h"

namespace {

using games_tests::PlayedLevel;

// Every matching and counting record the fourteen levels ship, each dealt and won twice in a row by the
// bot (with wrong picks), on a touch store and on a remote one, without a missing picture or sound and
// without a board that cannot be dealt.
class ShippedRecords : public ::testing::TestWithParam<core::Store> {};

TEST_P(ShippedRecords, EveryMatchingAndCountingRecordIsDealtAndWon) {
    std::map<std::string, int> played;
    core::Store store = GetParam();
    {
        PlayedLevel reader(store);
        for (int level = 1; level <= core::LevelRunState::totalLevels; ++level) {
            const auto& games = *reader.game().content->levelGames(level);
            for (int n = 1; n <= games.count(); ++n) {
                const auto& record = games.game(n);
                if (record.gameType != content::GameKind::matching && record.gameType != content::GameKind::counting) continue;
                PlayedLevel run(store, static_cast<std::uint32_t>(level * 100 + n));
                run.play(level, {record, record});
                EXPECT_TRUE(run.botPlays(0.3, static_cast<std::uint32_t>(n))) << store << ": level " << level << " game " << n;
                EXPECT_TRUE(run.game().levelRun.levelCompleted) << store << ": level " << level << " game " << n;
                for (const auto& fault : run.faults()) ADD_FAILURE() << store << ": level " << level << " game " << n << ": " << fault;
                ++played[std::string(content::nameOf(record.gameType))];
            }
        }
    }
    EXPECT_GT(played["matching"], 0);
    EXPECT_GT(played["counting"], 0);
}

INSTANTIATE_TEST_SUITE_P(TouchAndRemote, ShippedRecords, ::testing::Values(core::Store::googlePlay, core::Store::ouya),
                         [](const auto& info) { return games_tests::testNameOf(info.param); });

}  // namespace
