// The application headless: start-up, the clock only after the first paint, closing.
#include <gtest/gtest.h>

#include "support/headless_app.h"

namespace mizuto::testing {
namespace {

TEST(StartupTest, FirstPaintStartsTheClockAndWaitsWithNoGame) {
  HeadlessApp app;
  EXPECT_EQ(app.form().game_mode(), core::GameMode::kStartUp);
  app.AdvanceMs(500);
  EXPECT_EQ(app.form().clock_ticks(), 0u);  // no clock before the first paint

  app.Start();
  EXPECT_TRUE(app.form().started());
  EXPECT_EQ(app.form().game_mode(), core::GameMode::kNoGame);
  EXPECT_TRUE(app.host().clock_on());
  app.AdvanceMs(1000);
  EXPECT_EQ(app.form().clock_ticks(), 20u);
}

TEST(StartupTest, ACloseRequestWithNoGameEndsTheRunWithStatusZero) {
  HeadlessApp app;
  app.Start();
  app.form().OnCloseRequest();
  EXPECT_TRUE(app.host().quit_requested());
  EXPECT_EQ(app.host().exit_code(), 0);
  EXPECT_EQ(app.form().game_mode(), core::GameMode::kClosing);
  EXPECT_FALSE(app.host().clock_on());
  EXPECT_FALSE(app.host().frames_on());
}

}  // namespace
}  // namespace mizuto::testing
