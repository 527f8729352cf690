/*
 * Shows two typed screens in VESA mode. StorySequence shows the map and plays the narration as
 * music, with LANDKART.RAW as a background sample that is restarted whenever it ends. Without a
 * card it types the story text instead. It runs until a key, the narration's end or its deadline,
 * or until the text is fully typed. FeatureScreen shows the island, plays ENDE_ALL.RAW and hands
 * over to NarratedTextPage, which types the feature list while the music plays. Both screens build
 * their text in SequenceText, a MegaBuffer2 block, and type it through the shared TextCharIndex
 * and TextStepCounter. On return both reset both arena fills and FadeInterval.
 */
#include "frontend/narrated_screens.h"

#include <cstring>
#include <string>

#include "frontend/sequence_screens.h"
#include "machine/clock.h"
#include "machine/dos.h"
#include "platform/arena.h"
#include "platform/modex.h"
#include "platform/palette.h"
#include "platform/pictures.h"
#include "platform/realmode.h"
#include "platform/vesa.h"
#include "platform/vesa_text.h"
#include "sound/channels.h"
#include "sound/dsp.h"
#include "sound/mixer.h"
#include "sound/output_control.h"
#include "sound/timer_isr.h"

namespace {

constexpr const char* kStoryStrings[] = {
    "Unsere Geschichte beginnt auf einem\nkleinen,",
    " friedlichen Kontinent namens\n",
    "Velmorina. Er liegt mitten im Ozean,\n",
    "gleich hinter dem Land Sarethia.\n",
    "Seit Menschengedenken lebten dort\nBauern, Fischer und Haendler in Ruhe\n",
    "und Frieden, und die Kinder spielten\nsorglos an den langen Straenden.\n",
    "\n",
    "Doch der Daemonenfuerst Morvexal hat\n",
    "aus einer anderen Dimension seine\n",
    "Monsterhorden ausgesandt, um das\n",
    "kleine Land zu erobern.\n",
    "Seine Festungen bedecken bereits alle\n",
    "Grenzregionen des Kontinents. Aus einer\n",
    "eroberten Zitadelle aus Stahl\n",
    "beobachtet er jeden Schritt, den seine\n",
    "Feinde tun.",
    "\n",
    "Die Menschen von Velmorina leben in\n",
    "Angst. Niemand wagt es, sich den\n",
    "Bestien in den Weg zu stellen.\n",
    "Niemand? Nicht ganz! In den Huegeln\n",
    "von Fernrock lebt BROM mit seinen\n",
    "Gefaehrten. Man nennt sie ueberall nur die\n",
    "Bestienwache. Sie jagen die Monster,\n",
    "wo immer sie auftauchen.\n",
    "\n",
    "Dies ist ihre Geschichte. Hilf ihnen,\nVelmorina zu befreien ...",
};

constexpr const char* kFeatureStrings[] = {
    "VELDORANTH\n\n",
    "- 1 oder 2 Spielermodus, allein oder\n zu zweit gegen die Horden\n",
    "- 6 riesige Level voller Gefahren,\n Fallen und Geheimnisse\n",
    "- ueber 40 verschiedene Monster mit\n eigener Taktik\n",
    "- weiches Scrolling in alle\n",
    " Richtungen\n",
    "- Fahrzeuge zu Land, zu Wasser\n",
    " und in der Luft\n",
    "- Sprache und Musik in\n",
    " bester Qualitaet, mit ueber\n dreissig Minuten Musik\n",
    "- zahlreiche Extras, Waffen\n",
    " und geheime Raeume\n",
    "- maechtige Endgegner am Ende\n",
    " jedes Levels\n",
    "- Bestenliste fuer die\n",
    " besten Spieler aller Zeiten\n",
    "\n",
    "\n",
    "Die Vollversion mit allen Leveln,\nvielen neuen Monstern und Musik\n",
    "erscheint ",
    "in Kuerze auf\n",
    "\n",
    "\n             PC- CD- ROM ",
};

constexpr int kMapAt = 1400000;
constexpr long kNarrationRoom = 1400000;
constexpr int kBackgroundAt = 1000000;
constexpr long kBackgroundRoom = 2100000;
constexpr int kBackgroundId = 2;
constexpr int kBackgroundVolume = 10;
constexpr int kIslandAt = 1200000;
constexpr long kFeatureMusicRoom = 1200000;
constexpr int kTypingFade = 30;

// Concatenates an array's strings. The two results are defined before kStoryText and kFeatureText
// in this file, so they already exist when their c_str pointers are taken.
template <int N>
std::string Joined(const char* const (&strings)[N]) {
  std::string text;
  for (const char* s : strings) text += s;
  return text;
}

const std::string g_story = Joined(kStoryStrings);
const std::string g_features = Joined(kFeatureStrings);

// Builds the text in the block as the screens do: each string appended to
// the ones before.
template <int N>
void BuildText(char* block, const char* const (&strings)[N]) {
  // The block must hold the whole joined text plus its NUL: 3000 bytes for the story and 2048 for
  // the features.
  block[0] = '\0';
  for (const char* s : strings) std::strcat(block, s);
}

// Typing counts as done once the shared TextCharIndex reaches the text's length.
bool TextTyped(const char* text) { return TextCharIndex >= static_cast<int>(std::strlen(text)); }

void SetChannelVolume(int id, int volume) {
  const int c = SampleChannel(id);
  // SampleChannel returns -1 when the sample plays nowhere. Only channels above 0 are changed.
  if (c > 0) MixChannels[c].volume = volume;
}

void StartBackground(std::uint8_t** data) {
  SfxVolume = kBackgroundVolume;
  // The background plays as id 2 at SfxVolume 10. Its length is read from MusicTable[0], which
  // StorySequence sets from LANDKART.RAW.
  PlaySample(data, MusicTable[0].length, 0, 0, kBackgroundId, 40);
}

}  // namespace

const char* const kStoryText = g_story.c_str();
const char* const kFeatureText = g_features.c_str();

void StorySequence() {
  const int saved_interval = FadeInterval;
  FadeInterval = 300;
  InitVesa();
  // The text block is released together with everything else by Mega2Fill = 0 at the end.
  SequenceText = reinterpret_cast<char*>(Mega2Alloc(3000));
  // The narration from the start, the map behind it; the glyphs follow.
  ArenaPlace(MegaBuffer, 0, kNarrationRoom);
  // The map is placed at 1,400,000, directly after the narration's 1,400,000-byte room.
  std::uint8_t* map = ArenaPlace(MegaBuffer, kMapAt, kPc640Pixels);
  std::uint8_t* background = ArenaPlace(MegaBuffer2, kBackgroundAt, kBackgroundRoom);
  LoadPc640("KARTE.pc", map);
  LoadFont();
  std::uint8_t map_palette[kPaletteBytes];
  // MasterPalette is copied after the map and font are loaded and restored after the sound loads,
  // so the map's palette is the one that gets faded in.
  std::memcpy(map_palette, MasterPalette, kPaletteBytes);
  std::uint8_t* narration = MegaBuffer;
  long narration_length = 0;
  if (CardPresent()) {
    narration_length = LoadWholeAt("MORVEXA.RAW", narration, kNarrationRoom);
    MusicTable[0].length = static_cast<std::int32_t>(LoadWholeAt("LANDKART.RAW", background, kBackgroundRoom));
  }
  std::memcpy(MasterPalette, map_palette, kPaletteBytes);

  ScreenOff();
  // The DAC is blacked out before the picture is drawn, and the fade-in then starts from FadeCount
  // 0.
  std::memset(CurrentPalette, 0, kPaletteBytes);
  SetDacPalette(CurrentPalette);
  ShowPicture(map, 0);
  FadeCount = 0;
  ScreenOn();
  TextStepCounter = 0;
  TextCharIndex = 0;
  BuildText(SequenceText, kStoryStrings);
  // Keys pressed before the story are read away here, so they do not end it at once.
  ReadPendingKeys();

  int saved_music = MusicVolume, saved_sfx = SfxVolume;
  if (CardPresent()) {
    MixMode = 0;
    FadeInRequest = 1;
    FadeOutRequest = 0;
    MusicPlayOnce = 1;
    TwoMusicChannels = StereoOutput;
    MasterVolume = 64;
    MusicVolume = SequenceVolume;
    StartMusic(&narration, static_cast<std::int32_t>(narration_length));
    StartBackground(&background);
    SetChannelVolume(kBackgroundId, kBackgroundVolume);
    PollSound();
  }
  // The first 15 fade steps come before the main loop; without a card, typing already starts
  // during them.
  while (FadeCount < 15) {
    FadeInStepSync();
    if (!CardPresent()) TypeTextStep(SequenceText, 0);
  }
  const vpc::Nanos end = SampleDeadline(narration_length);
  for (;;) {
    PollSound();
    FadeInStepSync();
    PollSound();
    // Once the fade is complete (FadeCount 255), each pass also waits for a retrace.
    if (FadeCount >= 255) WaitRetraceStart();
    PollSound();
    if (!CardPresent()) {
      TypeTextStep(SequenceText, 0);
    } else if (SampleChannel(kBackgroundId) == -1) {
      StartBackground(&background);
      SetChannelVolume(kBackgroundId, SequenceVolume);
    } else if (MixChannels[SampleChannel(kBackgroundId)].volume > kBackgroundVolume) {
      SetChannelVolume(kBackgroundId, kBackgroundVolume);
    }
    // With a card, the story ends on a key, the end of the narration, or its deadline; without a
    // card, it ends on a key or once the whole text is typed.
    if (vpc::DosKbhit()) break;
    if (CardPresent() && (NarrationOver() || vpc::Now() >= end)) break;
    if (!CardPresent() && TextTyped(SequenceText)) break;
  }

  FadeCount = 0;
  SequenceSoundFadeOut();
  for (int i = 0; i < 50; ++i) {
    FadeOutStep();
    WaitFrame();
  }
  StopMusic();
  MusicPlayOnce = 0;
  // A key that ended the story leaves the output muted.
  while (vpc::DosKbhit()) {
    vpc::DosGetch();
    MixChannels[4].volume = 0;
    MasterVolume = 0;
    StopAllSamples();
    PollSound();
  }
  // The saved volumes are put back only with a card; without a card they were never changed.
  if (CardPresent()) {
    MixMode = 0;
    StopAllSamples();
    StopMusic();
    MusicPlayOnce = 0;
    SfxVolume = saved_sfx;
    MusicVolume = saved_music;
  }
  MixMode = 0;
  ScreenOff();
  FadeInterval = saved_interval;
  Mega2Fill = 0;
  MegaFill = 0;
}

void NarratedTextPage() {
  const char* text = SequenceText;
  // The deadline uses MusicTable[0].length, which FeatureScreen sets before calling this.
  const vpc::Nanos end = SampleDeadline(MusicTable[0].length);
  const auto music_on = [&] { return CardPresent() && !NarrationOver() && vpc::Now() < end; };
  // The fade runs until FadeCount reaches 30; after that, each step is paced by a retrace wait.
  const auto fade_or_wait = [] {
    if (FadeCount < kTypingFade) FadeInStepSync();
    else WaitRetraceStart();
  };
  PollSound();
  // First, the text is typed while the music plays; without a card it is typed until done. A key
  // ends this and the next part.
  while (!TextTyped(text) && (!CardPresent() || music_on()) && !vpc::DosKbhit()) {
    fade_or_wait();
    TypeTextStep(text, 1);
  }
  while (music_on() && !vpc::DosKbhit()) fade_or_wait();
  if (CardPresent()) StopMusic();
  // Third, the rest of the text is typed, even after the music has stopped. Only a key cuts this
  // short.
  while (!TextTyped(text) && !vpc::DosKbhit()) {
    PollSound();
    if (FadeCount >= kTypingFade) WaitRetraceStart();
    TypeTextStep(text, 1);
  }
  SequenceSoundFadeOut();
  // Ten more retraces follow, with the sound polled on each, before returning.
  for (int i = 0; i < 10; ++i) {
    WaitRetraceStart();
    PollSound();
  }
}

void FeatureScreen() {
  const int saved_interval = FadeInterval;
  FadeInterval = 300;
  MusicVolume = SequenceVolume;
  SfxVolume = SequenceVolume;
  ScreenOff();
  MixMode = 1;
  // The music's room is bytes 0..1,200,000 of MegaBuffer, and the island picture is placed
  // directly after it.
  ArenaPlace(MegaBuffer, 0, kFeatureMusicRoom);
  std::uint8_t* island = ArenaPlace(MegaBuffer, kIslandAt, kPc640Pixels);
  LoadPc640("ISLAND_0.pc", island);
  InstallMusicIsr();
  std::memset(CurrentPalette, 0, kPaletteBytes);
  SetDacPalette(CurrentPalette);
  FadeCount = 0;
  SequenceText = reinterpret_cast<char*>(Mega2Alloc(2048));
  LoadFont2();
  TextStepCounter = 204;
  BuildText(SequenceText, kFeatureStrings);
  ShowPicture(island, 0);
  ScreenOn();
  if (CardPresent()) {
    std::uint8_t* music = MegaBuffer;
    MusicTable[0].length = static_cast<std::int32_t>(LoadWholeAt("ENDE_ALL.RAW", music, kFeatureMusicRoom));
    SoundOff = 0;
    MixMode = 1;
    FadeInRequest = 1;
    FadeOutRequest = 0;
    MusicPlayOnce = 1;
    StartMusic(&music, MusicTable[0].length);
  }
  TextCharIndex = 0;
  NarratedTextPage();
  SequenceSoundFadeOut();
  FadeOutRetraces(50);
  ScreenOff();
  ReadPendingKeys();
  FadeInterval = saved_interval;
  MegaFill = 0;
  Mega2Fill = 0;
  // On return the volumes are set to the fixed values 41 and 12, not to the values found on entry.
  SfxVolume = 41;
  MusicVolume = 12;
}
