// The machine of the VESA menu tests: the generated data set, the program's
// start-up up to the launcher (which only detects the card), keys typed a
// long gap apart, and before each key a look at the screen: which title-menu
// item and quit-screen choice show their highlighted sprites, the control
// device, a digest of page 0 and the display start.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/rules_fixture.h"
#include "engine/run_game.h"
#include "frontend/control_keys.h"
#include "frontend/frontend.h"
#include "frontend/frontend_min.h"
#include "frontend/menu_assets.h"
#include "frontend_fixture.h"
#include "machine/bios.h"
#include "machine/dos.h"
#include "machine/gameport.h"
#include "machine/vga.h"
#include "platform/fatal.h"
#include "platform/realmode.h"
#include "platform/vesa.h"
#include "platform/vesa_text.h"
#include "tools/mkdata/formats/bytes.h"

namespace fetest {

constexpr Key kSpace{' ', 0x39};
constexpr Key kRight{0, 0x4D};
// Types nothing in its turn.
constexpr Key kPause{-1, 0};
// Runs the next of MenuTypist::acts in its turn (a stick or button event).
constexpr Key kAct{-2, 0};

// The screen as it stood before a key was typed.
struct Look {
  int item = 0;               // the one highlighted title-menu item (0: none or several)
  int quit_choice = 0;        // the one highlighted quit-screen choice
  int device = 0;             // ControlDevice
  std::uint64_t page = 0;     // digest of page 0
  std::uint32_t start = 0;    // display start shown (0: slid in)
  std::uint64_t credits = 0;  // digest of the credits slot (202)
};

// Screen offset and colour of a VesaSprite's first pixel.
inline std::pair<long, int> FirstPixel(const std::uint8_t* sprite) {
  const unsigned skip = sprite[2] | (sprite[3] << 8);
  const long d = skip <= 384 ? skip : skip < 1024 ? skip - 384 : skip - (skip / 1024) * 384L;
  return {d, sprite[5]};
}

// 1 when page 0 shows sprite k at (x, y), 2 when it shows sprite 100 + k.
inline int SpriteLook(int k, int x, int y) {
  if (!ImageSlots[k] || !ImageSlots[k + 100]) return 0;
  const auto [d, normal] = FirstPixel(ImageSlots[k]);
  const auto [d2, lit] = FirstPixel(ImageSlots[k + 100]);
  const int shown = vpc::VesaByte(static_cast<vpc::u32>(y * 640L + x + d));
  return shown == normal ? 1 : shown == lit ? 2 : 0;
}

inline std::uint64_t PageDigest() {
  formats::Bytes page(640 * 480);
  for (vpc::u32 i = 0; i < page.size(); ++i) page[i] = vpc::VesaByte(i);
  return formats::Fnv1a(page);
}

// The digest page 0 has when it shows exactly these 640x480 pixels.
inline std::uint64_t PictureDigest(const std::string& bytes) {
  return formats::Fnv1a(formats::Bytes(bytes.begin() + 768, bytes.end()));
}

inline Look LookNow() {
  static constexpr std::array<std::array<int, 3>, 6> kLabels = {
      {{2, 218, 10}, {5, 218, 151}, {9, 218, 198}, {12, 167, 339}, {8, 167, 386}, {11, 218, 433}}};
  Look look;
  for (int i = 0; i < 6; ++i)
    if (SpriteLook(kLabels[i][0], kLabels[i][1], kLabels[i][2]) == 2) look.item = look.item == 0 ? i + 1 : -1;
  if (look.item < 0) look.item = 0;
  const int first = SpriteLook(14, 138, 219), second = SpriteLook(15, 203, 275);
  if (first == 2 && second == 1) look.quit_choice = 1;
  if (first == 1 && second == 2) look.quit_choice = 2;
  look.device = ControlDevice;
  look.page = PageDigest();
  look.start = vpc::VesaShownDisplayStart();
  if (ImageSlots[202]) look.credits = formats::Fnv1a(formats::Bytes(ImageSlots[202], ImageSlots[202] + 307968));
  return look;
}

struct MenuTypist : testutil::ConsoleCapture {
  std::deque<Key> keys;
  std::deque<std::function<void()>> acts;
  std::vector<Look> looks;      // before each key, and once more when asked
  std::array<bool, 20> said{};  // menu speech heard while typing
  std::uint64_t retraces = 0;
  std::uint64_t limit = 60000;
  std::uint64_t gap = 150;
  std::uint64_t typed_at = 0;  // the retrace of the last key typed
  void OnRetrace(std::uint64_t) override {
    if (++retraces > limit) throw vpc::HostStop{};
    for (int id = 1; id < 20; ++id)
      if (SampleChannel(id) != -1) said[static_cast<std::size_t>(id)] = true;
    if (retraces % gap == 0 && !keys.empty() && keys.front().character < 0) {
      if (keys.front().character == kAct.character && !acts.empty()) {
        acts.front()();
        acts.pop_front();
      }
      keys.pop_front();
    } else if (retraces % gap == 0 && !keys.empty()) {
      typed_at = retraces;
      looks.push_back(LookNow());
      vpc::BiosKeyboardStore(static_cast<vpc::u8>(keys.front().character), static_cast<vpc::u8>(keys.front().scan));
      keys.pop_front();
    }
  }
};

// Queues a stick event in the typist's turns: the stick to (x, y) and the
// buttons (-1 unchanged, 0 released, 1 pressed).
inline void QueueStick(MenuTypist& t, double x, double y, int fire1 = -1, int fire2 = -1) {
  t.keys.push_back(kAct);
  t.acts.push_back([x, y, fire1, fire2] {
    vpc::StickAttached(true);
    vpc::SetStick(x, y);
    if (fire1 >= 0) vpc::SetButton(1, fire1 == 1);
    if (fire2 >= 0) vpc::SetButton(2, fire2 == 1);
  });
}

// The joystick screen's three captures (centre with fire 1, upper left with
// fire 2, lower right with fire 1, each button released in the next turn)
// and both buttons at the centre to end the test that follows.
inline void QueueStickCalibration(MenuTypist& t) {
  QueueStick(t, 0, 0, 1);
  QueueStick(t, 0, 0, 0);
  QueueStick(t, -1, -1, -1, 1);
  QueueStick(t, -1, -1, -1, 0);
  QueueStick(t, 1, 1, 1);
  QueueStick(t, 1, 1, 0);
  QueueStick(t, 0, 0, 1, 1);
  QueueStick(t, 0, 0, 0, 0);
}

inline vpc::MachineConfig MenuConfig(vpc::SoundCardType card) {
  vpc::MachineConfig config;
  config.data_root = VELDO_TEST_DATA;
  config.sound = card;
  return config;
}

class MenuTest : public ::testing::Test {
 protected:
  explicit MenuTest(vpc::SoundCardType card = vpc::SoundCardType::kNone) : MenuTest(MenuConfig(card)) {}
  explicit MenuTest(const vpc::MachineConfig& config) : fx(config) {
    rulestest::ResetGame();
    ResetFrontEndState();
    ResetVesaState();
    ResetVesaTextState();
    for (int v : {8, 9, kCardVector}) switch_on.push_back(vpc::GetVect(v));
    vpc::SetHostSink(&typist);
    // The start-up as far as the launcher, which only detects the card.
    SoundOff = 1;
    CrtcPort = PeekWord(0, 0x463);
    SetModTempo(6, 4);
    StartPlaybackTimer();
    CheckRequirements();
    SetDeveloperStart(3, -1);
    LauncherMenu();
    SetDeveloperStart(-1, -1);
  }
  ~MenuTest() override {
    vpc::SetHostSink(nullptr);
    SetDeveloperStart(-1, -1);
    RemoveMusicIsr();
    RestoreKeyboardVector();
    rulestest::ResetGame();
    ResetFrontEndState();
    FreeArenas();
  }

  void Type(std::initializer_list<Key> keys) { typist.keys.insert(typist.keys.end(), keys); }
  // Runs f in the typist's next free turn.
  void Act(std::function<void()> f) {
    typist.keys.push_back(kAct);
    typist.acts.push_back(std::move(f));
  }

  // The developer start's sound and keyboard set-up, then back in the
  // program's directory, as a game leaves it.
  void SoundRunning() {
    DeveloperStartFromIntro();
    vpc::DosChDir("..");
  }

  static std::string CurrentDir() {
    std::string dir;
    vpc::DosGetCurDir(vpc::DosGetDrive(), &dir);
    return dir;
  }

  static constexpr int kCardVector = 0x0D;  // IRQ 5
  testutil::MachineFixture fx;
  MenuTypist typist;
  std::vector<vpc::IntHandler> switch_on;  // vectors 8, 9 and the card's
};

class SoundMenuTest : public MenuTest {
 protected:
  SoundMenuTest() : MenuTest(vpc::SoundCardType::kSb16) {}
};

}  // namespace fetest
