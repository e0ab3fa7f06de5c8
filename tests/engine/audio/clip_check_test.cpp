/*
 * Checks that engine::clipHeaderProblem names what is wrong with a clip's header, and that both
 * audio backends refuse such a clip before decoding it. The first test starts from two good
 * fixtures, patches or cuts their bytes in memory, and looks for a fragment of the expected
 * message. The second writes one patched clip to a temporary folder and plays it through
 * HeadlessAudio and then SdlAudio, which share one log. The patch offsets hold only while beep.wav
 * keeps its plain 44-byte header.
 */
#include "engine/audio/clip_check.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/audio/headless_audio.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/sdl/sdl_audio.h"
#include "support/temp_dir.h"

namespace {

// A missing fixture fails the test by name but still returns an empty string, so callers that
// index into the result depend on the file being there.
std::string bytesOf(const std::string& name) {
    auto bytes = engine::readFile(std::string(SLEUTH_TEST_DATA_DIR) + "/audio/" + name);
    EXPECT_TRUE(bytes) << name;
    return bytes.value_or("");
}

// Writes the lowest byte first, as WAV and Ogg store their numbers: 4411 (0x113B) becomes 3B 11 00
// 00. The string must already reach at + 4, since nothing is appended.
void put32(std::string& bytes, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        bytes[at + std::size_t(i)] = char((v >> (8 * i)) & 0xff);
}
void put16(std::string& bytes, std::size_t at, std::uint16_t v) {
    bytes[at] = char(v & 0xff);
    bytes[at + 1] = char(v >> 8);
}

// beep.wav: 44-byte canonical header: "fmt " at 12 (channels 22, sample rate 24, byte rate 28,
// block size 32), "data" at 36 with its size at 40.
std::string beepWith(void (*change)(std::string&)) {
    std::string wav = bytesOf("beep.wav");
    change(wav);
    return wav;
}

TEST(ClipCheck, HeadersThatWouldMisleadTheDecoderAreNamed) {
    std::string ogg = bytesOf("chime.ogg");
    // An Ogg page header has 27 fixed bytes, the last of which (26) counts the entries of the
    // segment table that follows, so the first packet starts after both. In a Vorbis
    // identification packet the channel count is at byte 11 and the sample rate at bytes 12 to 15.
    // The cast keeps a count above 127 from turning negative.
    std::size_t packet = 27 + std::size_t(static_cast<unsigned char>(ogg[26]));
    std::string oggNoRate = ogg, oggNoChannels = ogg;
    put32(oggNoRate, packet + 12, 0);
    oggNoChannels[packet + 11] = 0;
    std::string wav = bytesOf("beep.wav");

    struct Case {
        std::string head;
        // Passing a size apart from the bytes lets the size limits be tested without building a
        // clip of many megabytes.
        std::uintmax_t size;  // 0: the bytes' own size
        const char* problem;
    };
    // An empty problem means the header must pass. The size 4411 is one byte more than the 4410
    // present, the smallest lie possible. Renaming "fmt " to "junk" leaves a chunk that can be
    // skipped, so the data chunk comes first. The cut at 30 leaves 10 of the 16 format bytes,
    // while the cut at 36 ends exactly behind the format chunk.
    const Case cases[] = {
        {wav, 0, ""},
        {ogg, 0, ""},
        {"this is not a sound\n", 0, ""},  // left to the decoder
        {"", 0, "is empty"},
        {beepWith([](std::string& b) { put32(b, 28, 0); }), 0, "claims a byte rate of 0"},
        {beepWith([](std::string& b) { put32(b, 24, 0); }), 0, "claims a sample rate of 0"},
        {beepWith([](std::string& b) { put16(b, 22, 0); }), 0, "claims 0 channels"},
        {beepWith([](std::string& b) { put16(b, 32, 0); }), 0, "claims a block size of 0"},
        {beepWith([](std::string& b) { put32(b, 40, 0xfffffff0u); }), 0,
         "claims 4294967280 bytes of sound data, but only 4410 follow"},
        {beepWith([](std::string& b) { put32(b, 40, 4411); }), 0, "but only 4410 follow"},
        {beepWith([](std::string& b) { std::memcpy(b.data() + 12, "junk", 4); }), 0,
         "has its data before any format chunk"},
        {beepWith([](std::string& b) {
             std::memcpy(b.data() + 12, "junk", 4);
             put32(b, 16, 0xfffffff0u);
         }),
         0, "has a chunk 'junk' that runs past the end of the file"},
        {beepWith([](std::string& b) { std::memcpy(b.data() + 8, "AVI ", 4); }), 0, "not a WAVE"},
        {wav.substr(0, 30), 0, "has a cut format chunk"},
        {wav.substr(0, 36), 0, "has no data chunk"},
        {wav, engine::kMaxWavBytes + 1, "is larger than 64 MiB"},
        {oggNoRate, 0, "claims a sample rate of 0"},
        {oggNoChannels, 0, "claims 0 channels"},
        {ogg.substr(0, 20), 0, "is cut inside its first page"},
        {ogg, engine::kMaxOggBytes + 1, "is larger than 8 MiB"},
    };
    for (const auto& c : cases) {
        std::string problem = engine::clipHeaderProblem(c.head, c.size ? c.size : c.head.size());
        // find("") matches any string, so the cases without a problem need an exact comparison.
        if (*c.problem == '\0')
            EXPECT_EQ(problem, "") << c.head.substr(0, 4);
        else
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem << " / " << c.problem;
    }
}

// A 4 GB data size once had the mixer ask for 4 GB before reading a byte.
TEST(ClipCheck, BothBackendsRefuseAClipWhoseHeadersLie) {
    test_support::TempFolder dir;
    const std::string file = dir.file("huge.wav");
    test_support::writeFile(file, beepWith([](std::string& b) { put32(b, 40, 0xffffffffu); }));
    engine::Log log;
    log.setEcho(false);

    engine::HeadlessAudio headless(log);
    EXPECT_EQ(headless.play(file, false, 1), -1);
    // The second attempt must fail as well, yet leave the log count at one.
    EXPECT_EQ(headless.play(file, false, 1), -1);
    EXPECT_EQ(log.count("huge.wav claims 4294967295 bytes of sound data"), 1u);

    // Both backends write the same message, so the headless one must go before the mixer's is
    // counted.
    log.clear();
    engine::sdl::SdlAudio mixer(log);
    // The skip ends the test here, after the headless half has already been checked.
    if (!mixer.open()) GTEST_SKIP() << "no audio device";
    EXPECT_EQ(mixer.play(file, false, 1), -1);
    EXPECT_EQ(mixer.play(file, false, 1), -1);
    EXPECT_EQ(log.count("huge.wav claims 4294967295 bytes of sound data"), 1u);
    EXPECT_FALSE(log.contains("cannot decode")) << "refused before the decoder saw it";
}

}  // namespace
