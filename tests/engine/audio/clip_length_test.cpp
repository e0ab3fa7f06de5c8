/*
 * Checks how long engine::clipSeconds, wavSeconds and oggVorbisSeconds say a clip lasts, and that
 * they give no value when the length cannot be known. The first test reads fixtures by path, while
 * the other two patch copies of a good fixture in memory and pass the bytes straight to the parser
 * for that format. Each patch starts from a fresh copy, so one fault is tested at a time.
 */
#include "engine/audio/clip_length.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

#include "engine/resources/resources.h"

namespace {

std::string clip(const std::string& name) {
    return std::string(SLEUTH_TEST_DATA_DIR) + "/audio/" + name;
}

std::string bytesOf(const std::string& name) {
    auto bytes = engine::readFile(clip(name));
    EXPECT_TRUE(bytes) << name;
    return bytes.value_or("");
}

// Overwrites four bytes in place, lowest first, so the string must already reach at + 4.
void putLittleEndian32(std::string& bytes, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        bytes[at + std::size_t(i)] = char((v >> (8 * i)) & 0xff);
}

TEST(ClipLength, ReadsTheLengthOfEachFixture) {
    struct Case {
        const char* file;
        std::optional<double> seconds;
    };
    const Case cases[] = {
        {"beep.wav", 0.1},
        {"long.wav", 1.5},
        {"stereo.wav", 0.25},
        {"listed.wav", 0.5},
        {"chime.ogg", 0.4},
        {"broken.wav", std::nullopt},
        {"missing.wav", std::nullopt},
    };
    for (const auto& c : cases) {
        auto seconds = engine::clipSeconds(clip(c.file));
        // This has to stop the test on a mismatch, because the next step dereferences both values.
        ASSERT_EQ(seconds.has_value(), c.seconds.has_value()) << c.file;
        if (c.seconds) {
            EXPECT_NEAR(*seconds, *c.seconds, 1e-3) << c.file;
        }
    }
}

// beep.wav: 44-byte canonical header, "fmt " at 12, byte rate at 28, data size at 40.
TEST(ClipLength, WavHeadersThatLie) {
    std::string wav = bytesOf("beep.wav");
    // Proves the fixture still has the plain layout that the fixed offsets below rely on.
    ASSERT_EQ(wav.substr(36, 4), "data");

    // A WAV lasts its data size divided by its byte rate. With the size field claiming 4294967295,
    // the result must still be 0.1 s, so the bytes really present are what counts.
    std::string pastTheEnd = wav;
    putLittleEndian32(pastTheEnd, 40, 0xffffffffu);
    auto cut = engine::wavSeconds(pastTheEnd, pastTheEnd.size());
    ASSERT_TRUE(cut);
    EXPECT_NEAR(*cut, 0.1, 1e-3) << "a data size past the end counts what is there";

    // The byte rate is the divisor, so zero has to give no value instead of an infinite length.
    std::string silentRate = wav;
    putLittleEndian32(silentRate, 28, 0);
    EXPECT_FALSE(engine::wavSeconds(silentRate, silentRate.size()));

    std::string dataFirst = wav;
    std::memcpy(dataFirst.data() + 12, "junk", 4);
    EXPECT_FALSE(engine::wavSeconds(dataFirst, dataFirst.size())) << "data before any format";

    // Adding this size to a 32-bit position could wrap round to a small offset, so the walk over
    // the chunks must notice that it passes the end.
    std::string hugeChunk = wav;
    putLittleEndian32(hugeChunk, 16, 0xfffffff0u);
    std::memcpy(hugeChunk.data() + 12, "junk", 4);
    EXPECT_FALSE(engine::wavSeconds(hugeChunk, hugeChunk.size()));

    // The second argument is the size of the whole file, so here the bytes at hand are fewer than
    // the file claims to hold.
    EXPECT_FALSE(engine::wavSeconds(wav.substr(0, 30), wav.size())) << "truncated format chunk";
    EXPECT_FALSE(engine::wavSeconds("", 0));
}

TEST(ClipLength, OggStreamsThatCannotBeTimed) {
    std::string ogg = bytesOf("chime.ogg");
    ASSERT_EQ(ogg.substr(0, 4), "OggS");
    // The first packet follows the 27 fixed header bytes and the segment table, whose length is in
    // byte 26. The sample rate is 12 bytes into that packet, and the name "vorbis" starts at its
    // second byte.
    std::size_t packet = 27 + std::size_t(static_cast<unsigned char>(ogg[26]));

    std::string zeroRate = ogg;
    putLittleEndian32(zeroRate, packet + 12, 0);
    EXPECT_FALSE(engine::oggVorbisSeconds(zeroRate, zeroRate));

    std::string notVorbis = ogg;
    std::memcpy(notVorbis.data() + packet + 1, "vorbiz", 6);
    EXPECT_FALSE(engine::oggVorbisSeconds(notVorbis, notVorbis));

    // The first argument is the start of the file and the second its end. The serial number at
    // byte 14 is changed in the start alone, so the pages in the untouched second half belong to
    // another stream and cannot supply its length.
    std::string otherStream = ogg;
    putLittleEndian32(otherStream, 14, 0x12345678u);  // first page's serial no longer matches
    EXPECT_FALSE(engine::oggVorbisSeconds(otherStream, ogg.substr(ogg.size() / 2)));

    EXPECT_FALSE(engine::oggVorbisSeconds(ogg.substr(0, 20), ogg.substr(0, 20)));
    EXPECT_FALSE(engine::oggVorbisSeconds(ogg, ""));
}

}  // namespace
