/*
 * Feeds frames of requests to InterstitialPacer and checks which of them let an advert show. The
 * pacer gets a running count and a time; a count that has risen since the last sample is one
 * event, which must then pass the free time, the skips and the interval. All frames of a case go
 * through one pacer in order of time, because each answer depends on the samples before it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/ads/interstitial_pacer.h"

namespace {

using game::Ads::AdsSettings;
using game::Ads::InterstitialPacer;

// One frame's sample: the time since start-up and how many requests came in that frame.
struct Frame {
    double t;
    int requests;
    bool shows;
};

struct PacingCase {
    const char* name;
    AdsSettings settings;
    std::vector<Frame> frames;
};

class Pacing : public ::testing::TestWithParam<PacingCase> {};

TEST_P(Pacing, ShowsOnlyTheEventsThatPassEveryFilter) {
    const PacingCase& c = GetParam();
    InterstitialPacer pacer(c.settings);
    int counter = 0;
    for (const Frame& f : c.frames) {
        // The count only grows, as the pacer compares it with the last one: 2 then 5 is one event,
        // though three requests came in.
        counter += f.requests;
        EXPECT_EQ(pacer.sample(counter, f.t), f.shows) << "at " << f.t << " s";
    }
}

// Pacing on, 60 s free, 2 skips, 120 s between shows. In the first case 30 and 45 are free time,
// 61 and 70 are the skips and 80 shows. Then 199 is 119 s later and too early, while 200 is
// exactly 120 s later and shows.
const AdsSettings kPaced{true, 60, 2, 120};

INSTANTIATE_TEST_SUITE_P(
    Interstitials, Pacing,
    ::testing::Values(
        PacingCase{"FreeTimeThenSkipsThenInterval",
                   kPaced,
                   {{30, 1, false},
                    {45, 1, false},
                    {61, 1, false},
                    {70, 1, false},
                    {80, 1, true},
                    {100, 1, false},
                    {199, 1, false},
                    {200, 1, true},
                    {210, 1, false}}},
        // Requests inside the free time do not use up the skips.
        PacingCase{"FreeTimeDoesNotCountAsSkips",
                   AdsSettings{true, 60, 1, 0},
                   {{10, 1, false}, {20, 1, false}, {60, 1, false}, {61, 1, true}}},
        PacingCase{"SeveralRequestsInOneFrameAreOneEvent",
                   AdsSettings{true, 0, 1, 0},
                   {{1, 2, false}, {2, 3, true}, {3, 1, true}}},
        PacingCase{"NoRequestNoEvent",
                   AdsSettings{true, 0, 0, 0},
                   {{1, 0, false}, {2, 1, true}, {3, 0, false}, {4, 0, false}, {5, 1, true}}},
        PacingCase{"NegativeSettingsReadAsZero",
                   AdsSettings{true, -5, -3, -10},
                   {{0, 1, true}, {0.1, 1, true}}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Pacing, ACounterResetToZeroIsNotARequest) {
    InterstitialPacer pacer(AdsSettings{true, 0, 0, 0});
    EXPECT_TRUE(pacer.sample(1, 1));
    // A fall from 1 to 0 is no event, but 0 must become the new base, or the return to 1 would
    // look like no change.
    EXPECT_FALSE(pacer.sample(0, 2));
    EXPECT_TRUE(pacer.sample(1, 3));
}

}  // namespace
