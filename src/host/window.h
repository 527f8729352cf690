// The SDL2 window: shows the scan-out at 4:3 with sharp scaling (whole
// factors, then smoothly to the window; or nearest), hides the mouse pointer
// over it, takes the window keys (F11 and Alt+Enter for the full screen, F12
// for the disk) and dropped disk images, feeds the player's keyboard and game
// controller to the machine and plays the sound.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "host/options.h"
#include "host/picture_scaler.h"

namespace host {

class InputRecorder;

// The largest 4:3 area in the middle of a w x h window.
SDL_Rect PictureArea(int w, int h);

class Presenter {
 public:
  // Throws std::runtime_error when no window can be opened.
  Presenter(const Options& options, InputRecorder* recorder);
  ~Presenter();
  // At each retrace: show the frame if it changed, handle window and input events.
  // Returns false when the player closed the window.
  bool OnRetrace(std::uint64_t n);
  // How many pictures were drawn into the window: a picture that did not
  // change is not drawn again.
  std::uint64_t FramesPresented() const;
  void OnAudio(const std::uint8_t* data, std::size_t count, int channels, int rate);
  // A message box over the window (an error that ends the program).
  void ShowError(const std::string& message);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace host
