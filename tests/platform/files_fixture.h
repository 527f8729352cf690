// The fixture of the file-layer tests: a machine over an empty data root
// (the current directory), both arenas taken, every table of the file layer
// at its load-time value, and the console captured so that fatal stops can
// be checked by their message.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "console_capture.h"
#include "machine/machine.h"
#include "machine/types.h"
#include "platform/arena.h"
#include "platform/block_map.h"
#include "platform/common_data.h"
#include "platform/file_layer_reset.h"
#include "platform/loaders.h"
#include "platform/pictures.h"
#include "sound/sound.h"
#include "test_util.h"
#include "tools/mkdata/formats/bytes.h"
#include "tools/mkdata/formats/file_io.h"

namespace filetest {

using testutil::ConsoleCapture;

class FileLayerTest : public ::testing::Test {
 protected:
  explicit FileLayerTest(vpc::MachineConfig config = {}) : fixture_(std::move(config)) {}

  void SetUp() override {
    vpc::SetHostSink(&console_);
    ResetFileLayer();
    ASSERT_TRUE(AllocateArenas());
  }

  void TearDown() override {
    ResetFileLayer();
    FreeArenas();
    vpc::SetHostSink(nullptr);
  }

  // A file in the data root (the current directory).
  void Put(const std::string& name, const formats::Bytes& bytes) {
    formats::WriteBinaryFile(fixture_.root.path() / name, bytes);
  }
  void Put(const std::string& name, const std::string& bytes) { Put(name, formats::Bytes(bytes.begin(), bytes.end())); }
  std::filesystem::path Root() const { return fixture_.root.path(); }

  // Runs the call, which must end the program through a fatal stop (exit
  // code 1); returns what it printed.
  template <class Call>
  std::string ExpectStop(Call call) {
    console_.Clear();
    try {
      call();
      ADD_FAILURE() << "the call returned instead of stopping the program";
    } catch (const vpc::ProgramExit& exit) {
      EXPECT_EQ(exit.code, 1);
    }
    return console_.Text();
  }

  std::string Console() { return console_.Text(); }

  testutil::MachineFixture fixture_;
  ConsoleCapture console_;
};

// Bytes 0, 1, 2, ... (mod 251) of the given length: content that shows where
// a read started.
inline formats::Bytes Pattern(std::size_t length, int seed = 0) {
  formats::Bytes bytes(length);
  for (std::size_t i = 0; i < length; ++i) bytes[i] = std::uint8_t((i + std::size_t(seed)) % 251);
  return bytes;
}

inline std::string Text(const formats::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace filetest
