#pragma once
// Tests that change the process's arguments (TCmdLine::DefinirArguments) get
// the original ones back after each test, so that the tests run after them in
// the same program see the real command line.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ArgumentsProcessus.h"
#include "shell/CmdLine.h"

class RestaurationArgumentsEssai : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { FArguments = ArgumentsProcessus(); }
  void OnTestEnd(const ::testing::TestInfo&) override { TCmdLine::DefinirArguments(FArguments); }
  std::vector<Chaine> FArguments;
};

inline const bool kRestaurationArgumentsEssai = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new RestaurationArgumentsEssai);
  return true;
}();
