// Sound output to the host's audio device. The machine produces the sound on
// the main thread; the device pulls it on its own thread through one
// single-producer single-consumer ring, the only data the threads share.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

namespace host {

class AudioOut {
 public:
  // Opens the default device; without one the game runs silent (a note on
  // standard error) and Push does nothing.
  AudioOut();
  ~AudioOut();
  void Push(const std::uint8_t* data, std::size_t count, int channels, int rate);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace host
