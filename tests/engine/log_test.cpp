#include "engine/core/log.h"

#include <gtest/gtest.h>

TEST(Log, KeepsRecordsForAssertions) {
    engine::Log log;
    log.setEcho(false);
    log.warn("missing template ", 42);
    EXPECT_TRUE(log.contains("template 42"));
    EXPECT_EQ(log.count("missing"), 1u);
}
