// The title menu's intro replay in-process on the generated data: the
// pictures it shows, ESC skipping the rest, and the title screen rebuilt as
// it was before.
#include <filesystem>
#include <set>

#include "frontend/sequence_screens.h"
#include "frontend/title_menu.h"
#include "menu_fixture.h"

namespace fetest {
namespace {

namespace fs = std::filesystem;

constexpr const char* kVesaPictures[] = {"test8.pc", "pcx11.pc", "pcx12.pc", "in142.pc"};

std::uint64_t FileDigest(const char* name) {
  const std::string bytes = testutil::ReadFile(fs::path(VELDO_TEST_DATA) / "menu_dta" / name);
  return formats::Fnv1a(formats::Bytes(bytes.begin(), bytes.end()));
}

// Types ESC once the named picture is in the picture block, and holds the
// keys after the replay back until the title screen has slid in again.
struct ReplayTypist : MenuTypist {
  std::string escape_on;
  std::deque<Key> after;
  std::set<std::string> shown;
  bool escaped = false, rebuilding = false;
  int mode_x_frames = 0;
  void OnRetrace(std::uint64_t now) override {
    MenuTypist::OnRetrace(now);
    if (ImageSlots[kPictureSlot] && now % 8 == 0) {
      static const std::vector<std::uint64_t> files = [] {
        std::vector<std::uint64_t> d;
        for (const char* name : kVesaPictures) d.push_back(FileDigest(name));
        return d;
      }();
      const auto digest =
          formats::Fnv1a(formats::Bytes(ImageSlots[kPictureSlot], ImageSlots[kPictureSlot] + kPcPictureBytes));
      for (std::size_t i = 0; i < files.size(); ++i)
        if (digest == files[i]) shown.insert(kVesaPictures[i]);
      if (!escaped && shown.count(escape_on)) {
        escaped = true;
        vpc::BiosKeyboardStore(27, 0x01);
      }
    }
    if (!shown.empty() && vpc::VgaMode() != 0x101) ++mode_x_frames;
    if (!after.empty() && keys.empty()) {
      const auto start = vpc::VesaShownDisplayStart();
      if (start != 0 && shown.count("pcx12.pc")) rebuilding = true;
      if (rebuilding && start == 0 && (vpc::VgaMode() == 0x101)) {
        keys.insert(keys.end(), after.begin(), after.end());
        after.clear();
      }
    }
  }
};

void RunReplay(MenuTest& test, ReplayTypist& typist, const char* escape_on) {
  typist.gap = 40;
  typist.limit = 200000;
  typist.escape_on = escape_on;
  typist.keys = {kDown, kDown, kDown, kDown, kEnter};
  typist.after = {kUp, kUp, kUp, kUp, kEnter};
  vpc::SetHostSink(&typist);
  StartFromMenu();
  (void)test;
}

struct Expect {
  const char* what;
  const char* escape_on;
  std::set<std::string> shown;
  bool mode_x;  // the two Mode X groups ran
};

void CheckReplay(const ReplayTypist& typist, const Expect& e) {
  ASSERT_EQ(typist.looks.size(), 10u);
  const Look& before = typist.looks[4];  // ENTER on the intro item
  const Look& after = typist.looks[5];   // the first key after the replay
  EXPECT_EQ(before.item, 5);
  EXPECT_EQ(after.item, 5);
  EXPECT_EQ(after.start, 0u);
  EXPECT_EQ(after.page, before.page);  // the title screen rebuilt as it was
  EXPECT_EQ(typist.shown, e.shown);
  EXPECT_EQ(typist.mode_x_frames > 0, e.mode_x);
  EXPECT_EQ(typist.escaped, e.escape_on[0] != '\0');
}

const Expect kCases[] = {
    {"ESC during pcx12 skips the rest", "pcx12.pc", {"test8.pc", "pcx11.pc", "pcx12.pc"}, false},
    {"the whole replay", "", {"test8.pc", "pcx11.pc", "pcx12.pc", "in142.pc"}, true},
};

TEST_F(MenuTest, IntroReplayShowsItsPicturesAndRebuildsTheTitle) {
  for (const Expect& e : kCases) {
    SCOPED_TRACE(e.what);
    ReplayTypist replay;
    RunReplay(*this, replay, e.escape_on);
    CheckReplay(replay, e);
    vpc::SetHostSink(&typist);
    vpc::DosChDir("..");
  }
}

TEST_F(SoundMenuTest, IntroReplayWithACardSkipsAfterEscAndRebuildsTheTitle) {
  SoundRunning();
  ReplayTypist replay;
  RunReplay(*this, replay, kCases[0].escape_on);
  CheckReplay(replay, kCases[0]);
  vpc::SetHostSink(&typist);
}

}  // namespace
}  // namespace fetest
