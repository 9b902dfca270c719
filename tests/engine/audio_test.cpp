/*
 * Checks how long an MP3 is judged to last and how the audio channels behave over game time. No
 * recorded sound is needed: the tests build byte strings of MPEG frames, write them to a scratch
 * resource folder and load them from there. The length found at loading then decides at which
 * frame a channel falls silent or a completion is reported, so the frame numbers expected below
 * follow from the 40-frame tone at 60 frames a second.
 */
#include <string>
#include <vector>

#include "engine/mp3_duration.h"
#include "engine_fixture.h"

namespace engine_tests {
namespace {

using Action = engine::AudioJournalEntry::Action;

// MPEG audio frames: a four-byte header and a body of the length the header implies. The body repeats
// the header's bytes, so a reader that gets a frame's length badly wrong finds false frames and miscounts.
std::string mp3Frames(int count, std::string header, std::size_t length, std::size_t paddedEvery = 0) {
    // With paddedEvery at 0 no frame is padded; otherwise frame 0 and each paddedEvery-th one
    // after it are, so 40 frames with 3 give 14 padded ones. Padding sets bit 0x02 of the third
    // header byte and makes the frame one byte longer; the two must go together, or the next
    // header would not be where this one says it is.
    std::string frames;
    for (int i = 0; i < count; ++i) {
        bool padded = paddedEvery && i % paddedEvery == 0;
        std::string frameHeader = header;
        if (padded) frameHeader[2] = static_cast<char>(frameHeader[2] | 0x02);
        std::string frame = frameHeader;
        while (frame.size() < length + (padded ? 1 : 0)) frame += header;
        // The loop above adds four bytes at a time and can overshoot, for instance to 420, so the
        // frame is cut back to its exact 417 or 418.
        frame.resize(length + (padded ? 1 : 0));
        frames += frame;
    }
    return frames;
}

// MPEG-1 layer III, 128 kbit/s, 44.1 kHz: 417 bytes (418 padded) and 1152 samples a frame.
const std::string mpeg1Header{"\xff\xfb\x90\x00", 4};
// About 26.12 ms a frame, which makes the 40-frame tone 1044.9 ms long.
constexpr double mpeg1FrameMs = 1000.0 * 1152 / 44100;

struct DurationCase {
    std::string label;
    std::string bytes;
    double expectedMs;
};

// Compares with a tiny tolerance, so a single frame missed or counted twice, some 20 ms or more,
// fails the case.
TEST(Mp3Duration, AddsUpTheFramesItFinds) {
    // The tag's size is stored with seven bits to a byte: 01 02 means 1 * 128 + 2 = 130, not 258.
    // The explicit length 10 keeps the zero bytes, at which a plain C string would end.
    std::string id3 = std::string("ID3\x03\x00\x00\x00\x00\x01\x02", 10) + std::string(130, '\0');  // 130-byte tag
    // The rates differ so that samples and frame length must both come from the header: 10 frames
    // of 1152 samples at 48 kHz last 240 ms, while an MPEG-2 frame holds 576 samples. The junk
    // ends in ff 00, which starts like a frame header but is none.
    const std::vector<DurationCase> cases{
        {"MPEG-1 44.1 kHz", mp3Frames(40, mpeg1Header, 417), 40 * mpeg1FrameMs},
        {"padded frames", mp3Frames(40, mpeg1Header, 417, 3), 40 * mpeg1FrameMs},
        {"MPEG-1 48 kHz", mp3Frames(10, std::string("\xff\xfb\x94\x00", 4), 384), 240},
        {"MPEG-2 22.05 kHz 64 kbit/s", mp3Frames(12, std::string("\xff\xf3\x80\x00", 4), 208), 12 * 1000.0 * 576 / 22050},
        {"after an ID3 tag", id3 + mp3Frames(5, mpeg1Header, 417), 5 * mpeg1FrameMs},
        {"after junk", std::string("junk\xff\x00", 6) + mp3Frames(5, mpeg1Header, 417), 5 * mpeg1FrameMs},
    };
    for (const auto& c : cases) {
        auto ms = engine::mp3DurationMs(c.bytes);
        ASSERT_TRUE(ms) << c.label;
        EXPECT_NEAR(*ms, c.expectedMs, 1e-6) << c.label;
    }
    // Without a frame the result is empty, not a duration of zero.
    EXPECT_FALSE(engine::mp3DurationMs(""));
    EXPECT_FALSE(engine::mp3DurationMs("RIFF....WAVEfmt not an mp3 at all"));
}

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        resources.write("Audio/tone.mp3", mp3Frames(40, mpeg1Header, 417));  // 1044.9 ms
        tone = rt().audio().load("Audio/tone.mp3");
    }
    engine::Audio& audio() { return rt().audio(); }
    std::vector<engine::AudioJournalEntry> entriesOf(Action action) const {
        std::vector<engine::AudioJournalEntry> found;
        for (const auto& entry : runtime->audio().journal()) {
            if (entry.action == action) found.push_back(entry);
        }
        return found;
    }
    // Steps to the frame and reports whether the channel still plays there.
    bool playingAtFrame(int channel, std::uint64_t frame) {
        // Time only runs forwards and the difference is unsigned, so the frame asked for must not
        // lie before the current one; checks within a test go in rising order.
        driver->stepFrames(static_cast<int>(frame - rt().frameNumber()));
        return audio().isPlaying(channel);
    }

    engine::SoundRef tone;
};

// Three frames are 50 ms and six are 100. Loading leaves no entry, so the five calls after it make
// up the whole journal. A fade is written down once, when it is asked for, with its target volume
// and length; a reservation puts its count in the channel field.
TEST_F(AudioTest, JournalRecordsEveryCallWithItsGameTime) {
    ASSERT_TRUE(tone);
    EXPECT_NEAR(tone->durationMs, 40 * mpeg1FrameMs, 1e-6);
    EXPECT_EQ(audio().load("Audio/tone.mp3"), tone);  // loaded once

    driver->stepFrames(3);
    audio().play(1, tone, 2);
    audio().setVolume(1, 0.25);
    driver->stepFrames(3);
    audio().fadeTo(40, 0, 500);
    audio().stop(1);
    audio().reserveChannels(40);

    const auto& journal = audio().journal();
    ASSERT_EQ(journal.size(), 5u);
    EXPECT_EQ(journal[0].action, Action::play);
    EXPECT_DOUBLE_EQ(journal[0].time, 50);
    EXPECT_EQ(journal[0].channel, 1);
    EXPECT_EQ(journal[0].sound, "Audio/tone.mp3");
    EXPECT_EQ(journal[0].loops, 2);
    EXPECT_EQ(journal[1].action, Action::volume);
    EXPECT_DOUBLE_EQ(journal[1].volume, 0.25);
    EXPECT_EQ(journal[2].action, Action::fade);
    EXPECT_DOUBLE_EQ(journal[2].time, 100);
    EXPECT_EQ(journal[2].channel, 40);
    EXPECT_DOUBLE_EQ(journal[2].volume, 0);
    EXPECT_DOUBLE_EQ(journal[2].ms, 500);
    EXPECT_EQ(journal[3].action, Action::stop);
    EXPECT_EQ(journal[4].action, Action::reserve);
    EXPECT_EQ(journal[4].channel, 40);
    EXPECT_EQ(audio().reservedChannels(), 40);
}

// Only a run that reads them keeps the journal and the opened links; the others would grow all run long.
TEST(RecordedJournal, IsKeptOnlyWhenAskedFor) {
    for (bool record : {true, false}) {
        // Declared before the runtime and so destroyed after it: the folders outlast the runtime
        // that was given their paths.
        ScratchFolder resources, documents;
        resources.write("Audio/tone.mp3", mp3Frames(40, mpeg1Header, 417));
        engine::RuntimeConfig config;
        config.resourceDir = resources.path();
        config.documentsDir = documents.path();
        config.recordJournal = record;
        engine::Runtime runtime(std::move(config));
        std::vector<std::string> opened;
        runtime.setUrlOpener([&](const std::string& url) { opened.push_back(url); });

        runtime.audio().play(1, runtime.audio().load("Audio/tone.mp3"));
        runtime.audio().setVolume(1, 0.5);
        runtime.openUrl("https://store.invalid/");
        runtime.step();

        // Two entries, the play and the volume; loading adds none.
        EXPECT_EQ(runtime.audio().journal().size(), record ? 2u : 0u) << "recording " << record;
        EXPECT_EQ(runtime.openedUrls().size(), record ? 1u : 0u) << "recording " << record;
        EXPECT_EQ(opened, std::vector<std::string>{"https://store.invalid/"});  // the link opens either way
        EXPECT_TRUE(runtime.audio().isPlaying(1));
        EXPECT_DOUBLE_EQ(runtime.audio().volume(1), 0.5);
    }
}

// Tries the numbers just outside both ends, then the first and last real channels. A channel that
// does not exist reports volume 0, whereas a real one starts at 1.
TEST_F(AudioTest, ChannelsCountFromOneAndOthersAreIgnored) {
    for (int channel : {0, -1, engine::Audio::channelCount + 1}) {
        audio().play(channel, tone);
        audio().setVolume(channel, 0.5);
        audio().fadeTo(channel, 0, 100);
        audio().stop(channel);
        EXPECT_FALSE(audio().isPlaying(channel));
        EXPECT_DOUBLE_EQ(audio().volume(channel), 0);
    }
    EXPECT_TRUE(audio().journal().empty());
    EXPECT_EQ(logCount("audio channel 0 does not exist"), 1);  // once, not once a call

    audio().play(1, tone);
    audio().play(engine::Audio::channelCount, tone);
    EXPECT_TRUE(audio().isPlaying(1));
    EXPECT_TRUE(audio().isPlaying(engine::Audio::channelCount));
    EXPECT_FALSE(audio().isPlaying(2));
}

// The loop count is the number of repeats after the first play, and -1 repeats without end. At 60
// frames a second the tone's 1044.9 ms end between frame 62 (1033.3 ms) and frame 63 (1050 ms), so
// the channel is still busy at the first and free at the second.
TEST_F(AudioTest, ChannelPlaysForTheSoundsLengthTimesItsLoops) {
    audio().play(1, tone);     // 1044.9 ms: frames 1 to 62
    audio().play(2, tone, 1);  // twice: to 2089.8 ms, frame 125
    audio().play(3, tone, -1);  // forever
    audio().play(4, tone);
    audio().stop(4);
    EXPECT_FALSE(audio().isPlaying(4));

    EXPECT_TRUE(playingAtFrame(1, 62));
    EXPECT_FALSE(playingAtFrame(1, 63));
    EXPECT_TRUE(playingAtFrame(2, 125));
    EXPECT_FALSE(playingAtFrame(2, 126));
    EXPECT_TRUE(playingAtFrame(3, 1000));

    // A new sound on a busy channel starts the channel's time again.
    audio().play(3, tone);
    // Started again at frame 1000, so it ends 62 to 63 frames later; the endless loop from before
    // must not carry over.
    EXPECT_TRUE(playingAtFrame(3, 1062));
    EXPECT_FALSE(playingAtFrame(3, 1063));
}

TEST_F(AudioTest, VolumeIsPerChannelAndFadesOverFrames) {
    EXPECT_DOUBLE_EQ(audio().volume(1), 1);
    audio().setVolume(2, 0.2);
    audio().play(1, tone, -1);
    driver->stepFrames(6);
    // 100 ms are six frames, so after three the volume is halfway from 1 to 0, and after that it
    // stays at its target.
    audio().fadeTo(1, 0, 100);
    driver->stepFrames(3);
    EXPECT_NEAR(audio().volume(1), 0.5, 1e-9);
    EXPECT_TRUE(audio().isPlaying(1));  // a fade changes the volume, not the sound
    driver->stepFrames(3);
    EXPECT_DOUBLE_EQ(audio().volume(1), 0);
    driver->stepFrames(3);
    EXPECT_DOUBLE_EQ(audio().volume(1), 0);
    EXPECT_DOUBLE_EQ(audio().volume(2), 0.2);

    // Setting the volume ends a fade in progress.
    audio().fadeTo(2, 1, 100);
    driver->stepFrames(3);
    // The fade has brought the volume to about 0.6 by now; were it still running, the six frames
    // below would take it to 1.
    audio().setVolume(2, 0.1);
    driver->stepFrames(6);
    EXPECT_DOUBLE_EQ(audio().volume(2), 0.1);
}

// A failed load gives an empty sound, and playing that leaves no journal entry. The short player
// does not call back for it either, so code that waits for the completion must not count on one.
TEST_F(AudioTest, MissingSoundPlaysNothingAndIsReportedOnce) {
    EXPECT_FALSE(audio().load("Audio/absent.mp3"));
    EXPECT_FALSE(audio().load("Audio/absent.mp3"));
    audio().play(1, audio().load("Audio/absent.mp3"));
    bool completed = false;
    audio().playShort(nullptr, [&] { completed = true; });
    driver->stepFrames(2);
    EXPECT_FALSE(audio().isPlaying(1));
    EXPECT_FALSE(completed);
    EXPECT_TRUE(audio().journal().empty());
    EXPECT_EQ(logCount("Audio/absent.mp3"), 1);
}

TEST_F(AudioTest, ShortSoundPlayerUsesTheFirstUnreservedChannelAndReportsTheEnd) {
    audio().reserveChannels(40);
    std::vector<std::uint64_t> completedAt;
    audio().playShort(tone, [&] { completedAt.push_back(rt().frameNumber()); });
    auto shorts = entriesOf(Action::playShort);
    ASSERT_EQ(shorts.size(), 1u);
    EXPECT_EQ(shorts[0].channel, 41);
    EXPECT_EQ(shorts[0].sound, "Audio/tone.mp3");
    EXPECT_TRUE(audio().isPlaying(41));
    driver->stepFrames(62);
    EXPECT_TRUE(completedAt.empty());
    // Runs well past the end at frame 63 to show that the completion comes once.
    driver->stepFrames(10);
    EXPECT_EQ(completedAt, std::vector<std::uint64_t>{63});

    // Stopped early: no completion.
    audio().playShort(tone, [&] { completedAt.push_back(rt().frameNumber()); });
    driver->stepFrames(5);
    audio().stopShort();
    // Longer than the whole tone, so a completion left pending by the stop would have shown up.
    driver->stepFrames(100);
    EXPECT_EQ(completedAt.size(), 1u);
    EXPECT_FALSE(audio().isPlaying(41));
}

// The reservation is cut to one less than the channels there are, which leaves the last one for
// short sounds. A missing callback is allowed.
TEST_F(AudioTest, ReservingMoreChannelsThanExistLeavesTheShortPlayerARealChannel) {
    audio().reserveChannels(engine::Audio::channelCount + 10);
    EXPECT_EQ(audio().reservedChannels(), engine::Audio::channelCount - 1);
    audio().playShort(tone, nullptr);
    EXPECT_TRUE(audio().isPlaying(engine::Audio::channelCount));
}

}  // namespace
}  // namespace engine_tests
