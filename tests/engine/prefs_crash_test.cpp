// A process killed in the middle of a burst of frames loses nothing that a finished commit()
// covered, and leaves a store that opens without complaint.

#include "engine/platform/prefs.h"

#include "tests/engine/prefs_test_support.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using prefs_test::complaints;

constexpr int kSlots = 8;
constexpr int kWipeEvery = 97;

std::string slotKey(int slot) {
    return "slot" + std::to_string(slot);
}

// What frame `frame` writes; replaying frames 1..n into a fresh in-memory store gives the
// state after frame n. A long string makes a commit span several pages.
void writeFrame(engine::Prefs& prefs, int frame) {
    if (frame % kWipeEvery == 0) {
        prefs.deleteAll();
        prefs.setInt("wipes", frame / kWipeEvery);
    }
    prefs.setInt("frame", frame);
    prefs.setInt("score", frame * 7);
    prefs.setFloat("ratio", static_cast<float>(frame) * 0.25f);
    prefs.setString("label", "frame " + std::to_string(frame));
    prefs.setString("journal",
                    std::string(6000 + frame % 500, static_cast<char>('a' + frame % 26)));
    prefs.setInt(slotKey(frame % kSlots), frame);
    prefs.deleteKey(slotKey((frame + kSlots / 2) % kSlots));
}

std::vector<std::string> frameKeys() {
    std::vector<std::string> keys = {"wipes", "frame", "score", "ratio", "label", "journal"};
    for (int slot = 0; slot < kSlots; ++slot)
        keys.push_back(slotKey(slot));
    return keys;
}

void expectStateAfterFrame(const engine::Prefs& actual, int frame) {
    engine::Prefs expected;
    for (int f = 1; f <= frame; ++f)
        writeFrame(expected, f);
    for (const std::string& key : frameKeys()) {
        SCOPED_TRACE("key " + key + " after frame " + std::to_string(frame));
        EXPECT_EQ(actual.hasKey(key), expected.hasKey(key));
        EXPECT_EQ(actual.getInt(key, -1), expected.getInt(key, -1));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(actual.getFloat(key, -1.0f)),
                  std::bit_cast<std::uint32_t>(expected.getFloat(key, -1.0f)));
        EXPECT_EQ(actual.getString(key, "?"), expected.getString(key, "?"));
    }
}

// Runs frames from where the store left off, reporting each committed frame number, until killed.
[[noreturn]] void runFramesUntilKilled(const std::string& folder, int reportFd) {
    engine::Log log;
    log.setEcho(false);
    engine::Prefs prefs;
    prefs.open(folder, log);
    for (int frame = prefs.getInt("frame") + 1;; ++frame) {
        writeFrame(prefs, frame);
        prefs.commit();
        if (write(reportFd, &frame, sizeof frame) != static_cast<ssize_t>(sizeof frame)) _exit(1);
    }
}

// The frame loop in a child process; SIGKILLed when this object goes away at the latest.
class FrameBurst {
  public:
    explicit FrameBurst(const std::string& folder) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            runFramesUntilKilled(folder, fds[1]);
        }
        close(fds[1]);
        reports_ = fds[0];
    }
    ~FrameBurst() {
        kill();
        if (reports_ >= 0) close(reports_);
    }
    FrameBurst(const FrameBurst&) = delete;
    FrameBurst& operator=(const FrameBurst&) = delete;

    bool started() const { return pid_ > 0 && reports_ >= 0; }

    // Waits for `count` more commits; false if the child stopped or stalled.
    bool awaitCommits(int count) {
        for (int seen = 0; seen < count; ++seen)
            if (!readReport(10000)) return false;
        return true;
    }

    // Kills the child wherever it is and returns the last frame it reported as committed.
    int kill() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            int status = 0;
            waitpid(pid_, &status, 0);
            pid_ = -1;
            while (readReport(1000)) {
            }
        }
        return lastReported_;
    }

    void startFrom(int frame) { lastReported_ = frame; }

  private:
    bool readReport(int timeoutMs) {
        pollfd ready{reports_, POLLIN, 0};
        if (poll(&ready, 1, timeoutMs) != 1) return false;
        int frame = 0;
        if (read(reports_, &frame, sizeof frame) != static_cast<ssize_t>(sizeof frame))
            return false;
        lastReported_ = frame;
        return true;
    }

    pid_t pid_ = -1;
    int reports_ = -1;
    int lastReported_ = 0;
};

TEST(PrefsCrash, KilledMidBurstKeepsEveryCommittedFrame) {
    prefs_test::TempFolder folder;
    // Kills right after the start land in open() or the first commits; the others mid-burst.
    const int commitsBeforeKill[] = {0, 1, 40, 0, 150, 3, 420, 0, 75};
    int committed = 0;
    for (int commits : commitsBeforeKill) {
        SCOPED_TRACE("round killed after " + std::to_string(commits) + " reported commits");
        {
            FrameBurst burst(folder.str());
            ASSERT_TRUE(burst.started());
            burst.startFrom(committed);
            ASSERT_TRUE(burst.awaitCommits(commits)) << "the frame loop stopped on its own";
            committed = burst.kill();
        }
        engine::Log log;
        log.setEcho(false);
        engine::Prefs prefs;
        ASSERT_TRUE(prefs.open(folder.str(), log));
        EXPECT_EQ(complaints(log), "");
        const int stored = prefs.getInt("frame");
        // The child may have finished one more commit before it could report it.
        EXPECT_TRUE(stored == committed || stored == committed + 1)
            << "stored frame " << stored << ", last reported " << committed;
        expectStateAfterFrame(prefs, stored);
        committed = stored;
    }
    EXPECT_GT(committed, 500);
}

}  // namespace
