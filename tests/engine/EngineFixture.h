// Installs scripted services into the library for one test: recorded message boxes answered
// from a list, a fixed clock, and no progress callback.
#pragma once

#include "engine/ZebloEngine.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace zeblo::testing {

struct RecordedBox {
  std::string text, title;
  int32_t buttons = 0, icon = 0;
};

// A test fills answers before the library call and reads boxes after it. An answer that no box
// asked for fails the test in TearDown.
class EngineTest : public ::testing::Test {
protected:
  void SetUp() override {
    ZebloSetMessageBoxService(&EngineTest::box, this);
    ZebloSetClock(&EngineTest::clock, this);
    ZebloSetCompareProgress(nullptr, nullptr);
  }
  void TearDown() override {
    // The library was given a pointer to this fixture, which does not outlive the test, so the
    // services are taken back here.
    ZebloSetMessageBoxService(nullptr, nullptr);
    ZebloSetClock(nullptr, nullptr);
    ZebloSetCompareProgress(nullptr, nullptr);
    EXPECT_TRUE(answers.empty()) << "unused scripted answers";
  }

  std::vector<RecordedBox> boxes;
  std::deque<int32_t> answers;
  uint32_t milliseconds = 123456;

private:
  static int32_t box(ZebloWindow, const char *text, const char *title, int32_t buttons, int32_t icon,
                     void *ctx) {
    auto *self = static_cast<EngineTest *>(ctx);
    self->boxes.push_back({text, title, buttons, icon});
    // An unscripted box fails the test but is still recorded and answered with Cancel, so the
    // library call can go on and return.
    if (self->answers.empty()) {
      ADD_FAILURE() << "unexpected message box: " << title << ": " << text;
      return ZEBLO_ANSWER_CANCEL;
    }
    int32_t answer = self->answers.front();
    self->answers.pop_front();
    return answer;
  }
  // Reads the field at each call, so a test can move the time by setting milliseconds.
  static uint32_t clock(void *ctx) { return static_cast<EngineTest *>(ctx)->milliseconds; }
};

} // namespace zeblo::testing
