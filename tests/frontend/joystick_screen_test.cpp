// The joystick screen in-process on the generated menu data: thresholds,
// the test's direction choice, the lights on the picture, the captures from
// stick and button events of the virtual game port, and ESC without a stick.
#include "frontend/joystick_screen.h"
#include "frontend/title_menu.h"
#include "menu_fixture.h"
#include "platform/controls.h"

namespace fetest {
namespace {

TEST(JoystickThresholds, DivisorTwoPutsThemHalfWayBetweenCentreAndExtremes) {
  ResetControls();
  StickDivisor = 2;
  StickCentreX = -300;
  StickUpLeftX = 234;
  StickDownRightX = -887;
  StickCentreY = -300;
  StickUpLeftY = 236;
  StickDownRightY = -809;
  DeriveStickThresholds();
  EXPECT_EQ(StickLeftEdge, -33);
  EXPECT_EQ(StickLeftRest, -33);
  EXPECT_EQ(StickRightEdge, -594);
  EXPECT_EQ(StickRightRest, -594);
  EXPECT_EQ(StickLeftFull, 234);
  EXPECT_EQ(StickRightFull, -887);
  EXPECT_EQ(StickUpEdge, -32);
  EXPECT_EQ(StickDownEdge, -555);

  // Left is a larger X, up a larger Y.
  struct Case {
    int x, y, lit, expected;
  } cases[] = {
      {-300, 0, 0, 1},    {-700, 0, 0, 2},     {-700, -300, 0, 3},  {-700, -700, 0, 4},
      {-300, -700, 0, 5}, {0, -700, 0, 6},     {0, -300, 0, 7},     {0, 0, 0, 8},
      {-300, -300, 2, 0}, {-300, -300, 8, 0},  {-300, -300, 0, 0},  {-700, 0, 2, -1},
      {0, 0, 8, -1},      {-594, -300, 0, -1}, {-300, -555, 5, -1}, {-33, -32, 0, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(JoyDirectionFor(c.x, c.y, c.lit), c.expected) << c.x << "," << c.y << " lit " << c.lit;
  ResetControls();
}

// The directions and buttons whose rectangles hold a lit pixel.
struct Lights {
  std::vector<int> directions;
  bool fire1 = false, fire2 = false;
};

bool AnyLit(const JoyRect& r) {
  for (int y = r.top; y <= r.bottom; ++y)
    for (int x = r.left; x <= r.right; ++x)
      if (vpc::VesaByte(static_cast<vpc::u32>(y * 640L + x)) == 255) return true;
  return false;
}

Lights LightsNow() {
  Lights l;
  for (int d = 1; d <= 8; ++d)
    if (AnyLit(JoyDirectionRect(d))) l.directions.push_back(d);
  l.fire1 = AnyLit(JoyButtonRect(1));
  l.fire2 = AnyLit(JoyButtonRect(2));
  return l;
}

class JoystickScreenTest : public MenuTest {
 protected:
  JoystickScreenTest() {
    vpc::DosChDir("menu_dta");
    LoadMenuAssets();
    InitVesa();
    ControlDevice = 2;
    StickDivisor = 2;
    typist.gap = 40;
  }
  ~JoystickScreenTest() override {
    vpc::StickAttached(false);
    vpc::SetButton(1, false);
    vpc::SetButton(2, false);
  }
  void Record() {
    Act([this] { lights.push_back(LightsNow()); });
  }
  std::vector<Lights> lights;
};

TEST_F(JoystickScreenTest, StickAndButtonsCalibrateAndTheTestLightsOneDirectionAtATime) {
  QueueStick(typist, 0, 0, 1);
  QueueStick(typist, 0, 0, 0);
  QueueStick(typist, -1, -1, -1, 1);
  QueueStick(typist, -1, -1, -1, 0);
  QueueStick(typist, 1, 1, 1);
  QueueStick(typist, 1, 1, 0);
  // The test: up-right, up, centre, up-left, centre, fire 1 alone, both.
  QueueStick(typist, 1, -1);
  Record();
  QueueStick(typist, 0, -1);
  Record();
  QueueStick(typist, 0, 0);
  Record();
  QueueStick(typist, -1, -1);
  Record();
  QueueStick(typist, 0, 0);
  Record();
  QueueStick(typist, 0, 0, 1);
  Record();
  QueueStick(typist, 0, 0, 1, 1);
  QueueStick(typist, 0, 0, 0, 0);
  Type({kDown, kDown, kEnter});
  JoystickCalibration(1);
  EXPECT_TRUE(typist.keys.empty());

  ASSERT_EQ(lights.size(), 6u);
  const std::vector<int> expected[] = {{2}, {1}, {}, {8}, {}, {}};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(lights[i].directions, expected[i]) << i;
  for (std::size_t i = 0; i < 5; ++i) EXPECT_FALSE(lights[i].fire1 || lights[i].fire2) << i;
  EXPECT_TRUE(lights[5].fire1);  // one button lights and the test goes on
  EXPECT_FALSE(lights[5].fire2);

  // Readings: left and up are the larger counts.
  EXPECT_GT(StickUpLeftX, StickCentreX);
  EXPECT_GT(StickCentreX, StickDownRightX);
  EXPECT_GT(StickUpLeftY, StickCentreY);
  EXPECT_GT(StickCentreY, StickDownRightY);
  EXPECT_EQ(StickLeftEdge, StickUpLeftX + (StickCentreX - StickUpLeftX) / 2);
  EXPECT_EQ(StickRightEdge, StickDownRightX + (StickCentreX - StickDownRightX) / 2);
  EXPECT_EQ(StickUpEdge, StickUpLeftY + (StickCentreY - StickUpLeftY) / 2);
  EXPECT_EQ(StickDownEdge, StickDownRightY + (StickCentreY - StickDownRightY) / 2);
  EXPECT_EQ(JoystickCalibrationNeeded, 0);
  EXPECT_EQ(ControlDevice, 2);
}

TEST_F(JoystickScreenTest, EscInACaptureWithoutAStickKeepsTheOldCalibration) {
  struct Case {
    int from_start;
    int device_after;
  } cases[] = {{1, 1}, {0, 2}};
  for (const Case& c : cases) {
    ControlDevice = 2;
    JoystickCalibrationNeeded = 1;
    SetKeyboardStickLimits();
    const int centre = StickCentreX, left = StickLeftEdge;
    typist.keys.clear();
    Type({kEsc});
    JoystickCalibration(c.from_start);
    EXPECT_TRUE(typist.keys.empty());
    EXPECT_EQ(JoystickCalibrationNeeded, 1) << c.from_start;
    EXPECT_EQ(ControlDevice, c.device_after) << c.from_start;
    EXPECT_EQ(StickCentreX, centre);
    EXPECT_EQ(StickLeftEdge, left);
  }
  // From the title menu it goes back to the menu with the control item lit.
  WaitFrame();
  const Look look = LookNow();
  EXPECT_EQ(look.item, 2);
  EXPECT_EQ(look.start, 0u);
}

TEST_F(MenuTest, ASecondStartWithTheJoystickSkipsTheScreen) {
  SoundRunning();
  typist.gap = 40;
  ControlDevice = 2;
  JoystickCalibrationNeeded = 0;
  Type({kEnter});
  StartFromMenu();  // the screen would wait for a stick that is not there
  EXPECT_TRUE(typist.keys.empty());
  EXPECT_EQ(KeyboardMode, 0);
}

}  // namespace
}  // namespace fetest
