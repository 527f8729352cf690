// The launcher's sound-card lines and the sound-card dialogue.
#include "frontend/sound_card_dialog.h"

#include "frontend/text_screen.h"
#include "frontend_fixture.h"
#include "sound/dsp.h"

namespace fetest {
namespace {

using SoundCardTest = FrontEndTest;

TEST_F(SoundCardTest, ShownLinesPerCardAndIndex) {
  struct ShowCase {
    int card, port, irq, dma;
    const char* line5;
    const char* line6;  // "" = nothing on row 6
  } cases[] = {
      {0, 1, 3, 1, "Gew\x84hlte Soundkarte: Soundblaster (Mono)", "Adresse: 220, IRQ: 7, DMA: 1"},
      {1, 0, 0, 0, "Gew\x84hlte Soundkarte: Soundblaster-Pro (Stereo)", "Adresse: 210, IRQ: 2, DMA: 0"},
      {2, 7, 4, 1, "Gew\x84hlte Soundkarte: Soundblaster-16", "Adresse: 280, IRQ: 10, DMA: 1"},
      {2, 2, 2, 1, "Gew\x84hlte Soundkarte: Soundblaster-16", "Adresse: 230, IRQ: 5, DMA: 1"},
      {2, 3, 9, 1, "Gew\x84hlte Soundkarte: Soundblaster-16", "Adresse: 240, IRQ: , DMA: 1"},
      {3, 1, 3, 1, "Gew\x84hlte Soundkarte: Keine Soundkarte", ""},
      {7, 1, 3, 1, "Gew\x84hlte Soundkarte: Keine Soundkarte", "Adresse: 220, IRQ: 7, DMA: 1"},
  };
  for (const ShowCase& c : cases) {
    SCOPED_TRACE(c.line5);
    DrawLauncherFrame();
    SoundCard = c.card;
    SoundPortIndex = c.port;
    SoundIrqIndex = c.irq;
    SoundDmaIndex = c.dma;
    ShowSoundCard();
    EXPECT_EQ(Trimmed(5, 1, 79), c.line5);
    EXPECT_EQ(Cell(10, 5), 'G');
    EXPECT_EQ(Trimmed(6, 1, 79), c.line6);
  }
}

// The detection found a card at 200h, which has no index: the line shows
// the index the settings had before.
TEST_F(SoundCardTest, CardWithoutPortIndexShowsTheEarlierIndex) {
  SoundCard = 0;
  SbPort = 0x200;
  SyncSoundIndices();
  ShowSoundCard();
  EXPECT_EQ(Row(6, 10, 13), "Adresse: 210,");
}

TEST_F(SoundCardTest, DialogueResults) {
  struct DialogueCase {
    const char* what;
    int card_before;
    std::initializer_list<Key> keys;
    int card, type, sb16, port_index, irq_index, dma_index;
    int port, irq, dma;
  } cases[] = {
      // Defaults: the current card, then 220, 7 and DMA 1.
      {"all defaults from SB16", 2, {kEnter, kEnter, kEnter, kEnter}, 2, 2, 1, 1, 3, 1, 0x220, 7, 1},
      {"Soundblaster mono, 210, IRQ 2, DMA 0",
       2,
       {kUp, kUp, kEnter, kUp, kEnter, kUp, kUp, kUp, kEnter, kUp, kEnter},
       0,
       1,
       0,
       0,
       0,
       0,
       0x210,
       2,
       0},
      {"Pro, 280, IRQ 10 stores 16",
       0,
       {kDown, kEnter, kDown, kDown, kDown, kDown, kDown, kDown, kEnter, kDown, kEnter, kEnter},
       1,
       2,
       0,
       7,
       4,
       1,
       0x280,
       16,
       1},
      // No card: the three steps are skipped and the earlier indices stay.
      {"no card skips three steps", 0, {kDown, kDown, kDown, kEnter}, 3, 0, 0, 5, 2, 0, 0x260, 5, 0},
  };
  for (const DialogueCase& c : cases) {
    SCOPED_TRACE(c.what);
    DrawLauncherFrame();
    SoundCard = c.card_before;
    SoundPortIndex = 5;
    SoundIrqIndex = 2;
    SoundDmaIndex = 0;
    Sb16Mode = 7;
    SoundCardType = 9;
    Type(c.keys);
    SelectSoundCard();
    EXPECT_TRUE(typist.keys.empty()) << "keys left over";
    EXPECT_EQ(SoundCard, c.card);
    EXPECT_EQ(SoundCardType, c.type);
    EXPECT_EQ(Sb16Mode, c.sb16);
    EXPECT_EQ(SoundPortIndex, c.port_index);
    EXPECT_EQ(SoundIrqIndex, c.irq_index);
    EXPECT_EQ(SoundDmaIndex, c.dma_index);
    EXPECT_EQ(SbPort, c.port);
    EXPECT_EQ(SbIrq, c.irq);
    EXPECT_EQ(SbDma, c.dma);
    for (int row = 12; row <= 22; ++row) EXPECT_EQ(Trimmed(row, 1, 79), "") << row;
  }
}

TEST_F(SoundCardTest, DialogueOffersItsOwnCardNames) {
  DrawLauncherFrame();
  SoundCard = 3;
  // The card step is on screen while its menu waits; the question and the
  // entries are read from the screen at the first key.
  struct Peek : vpc::HostSink {
    Typist* typist;
    std::string seen;
    void OnRetrace(std::uint64_t n) override {
      if (seen.empty())
        for (int row = 12; row <= 17; ++row) seen += Trimmed(row, 1, 79) + "|";
      typist->OnRetrace(n);
    }
  } peek;
  peek.typist = &typist;
  vpc::SetHostSink(&peek);
  Type({kEnter});
  SelectSoundCard();
  EXPECT_EQ(peek.seen,
            "Bitte w\x84hlen Sie Ihre Soundkarte aus||Soundblaster (Mono)|Soundblaster Pro (Stereo)|"
            "Soundblaster 16|Keine Soundkarte|");
}

}  // namespace
}  // namespace fetest
