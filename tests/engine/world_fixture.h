// The engine tests' fixture: a switched-on machine over an empty data root
// with the in-process world of world_builder.h built, and the program's
// console captured so that fatal stops can be checked by their message.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "test_util.h"
#include "world_builder.h"

namespace enginetest {

class World : public ::testing::Test, public WorldBuilder {
 protected:
  testutil::MachineFixture fx;
  Console console;

  void SetUp() override {
    vpc::SetHostSink(&console);
    ASSERT_TRUE(BuildWorld());
  }

  void TearDown() override {
    DropWorld();
    vpc::SetHostSink(nullptr);
  }
};

}  // namespace enginetest
