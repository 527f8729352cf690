/*
 * Sends trace text to the "LPT2" device when TraceDevice names it exactly; otherwise the text goes
 * to TraceStream while it is open, and is dropped when it is not. TraceStatus formats the camera,
 * record step, traced sprite positions and a position line from the game state. LoadSoundList
 * reads names from sound.txt and loads each named file into its own heap block. The interrupt 80h
 * requests are made only while DriverSwitch is 0.
 */
#include "engine/trace.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/extras.h"
#include "engine/game_state.h"
#include "engine/sprites.h"
#include "machine/clock.h"
#include "machine/dos.h"
#include "platform/arena.h"
#include "platform/loaders.h"
#include "platform/realmode.h"

char TraceDevice[kTraceDeviceBytes] = "";
int TraceStream = -1;
int DriverSwitch = 1;
int SoundListCount = 0;

namespace {

constexpr int kSoundListEntries = 50;
constexpr int kSoundNameChars = 14;
std::uint8_t* SoundListBlocks[kSoundListEntries] = {};

void WriteToStream(const std::string& text) {
  if (TraceStream < 0) return;
  vpc::DosWrite(TraceStream, text.data(), static_cast<long>(text.size()));
}

// Opens a printer device, writes the text and closes it again.
void WriteToDevice(const char* device, const std::string& text) {
  const int handle = vpc::DosCreate(device);
  // A device that cannot be created drops the text.
  if (handle < 0) return;
  vpc::DosWrite(handle, text.data(), static_cast<long>(text.size()));
  vpc::DosClose(handle);
}

std::string Number(int n) { return std::to_string(n); }

}  // namespace

void SetTraceDevice(const char* name) {
  // A null name gives an empty name; longer names are cut to fit the buffer.
  std::snprintf(TraceDevice, sizeof TraceDevice, "%s", name != nullptr ? name : "");
}

void TraceWrite(const char* text) {
  if (text == nullptr) return;
  // The comparison is case-sensitive, so "lpt2" writes to the stream.
  if (std::strcmp(TraceDevice, "LPT2") == 0) WriteToDevice("LPT2", text);
  else WriteToStream(text);
}

void TraceStatus() {
  auto write = [](const std::string& s) { TraceWrite(s.c_str()); };
  write("\n\rLEVELPART           : " + Number(LEVELPART));
  // Camera mode 1 prints the bare edge position; other modes add the vehicle offset.
  if (CameraMode == 1) {
    write("\n\rEdgeXAbsPos         : " + Number(EdgeXAbsPos));
    write("\n\rEdgeYAbsPos         : " + Number(EdgeYAbsPos));
  } else {
    write("\n\rEdgeXAbsPos+AddVehX : " + Number(EdgeXAbsPos + AddVehX));
    write("\n\rEdgeYAbsPos+AddVehY : " + Number(EdgeYAbsPos + AddVehY));
  }
  write("\n\rAktRecordStep : " + Number(AktRecordStep));
  if (TracedImage >= 0) {
    const int s = FindSprite(TracedImage);
    if (s < 0) write("\n\rTraced Image not defined.\n\r");
    else
      write("\n\rTraced Image: [" + Number(TracedImage) + "], X: " + Number(SpriteX[s]) + ", Y: " + Number(SpriteY[s]));
  }
  if (TracedExtra >= 0) {
    const int p = FindPlacedExtra(TracedExtra);
    // A missing extra gives -1, which SpriteEntryValid rejects, so it is reported as not defined.
    const int s = p < 0 ? -1 : PlacedExtras[p].sprite;
    if (!SpriteEntryValid(s)) write("\n\rTraced Extra not defined.\n\r");
    else
      write("\n\rTraced Extra: [" + Number(TracedExtra) + "], X: " + Number(SpriteX[s]) + ", Y: " + Number(SpriteY[s]));
  }
  char line[200];
  std::snprintf(line, sizeof line, "\n\rSetPosition( 95244, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d );", HeroAbsX,
                EdgeXAbsPos, EdgeYAbsPos, DisplayOffset, PageFlipCounter, HorFineStep, HorByteOffset, PelPanning,
                PageBase, FineX);
  write(line);
  write("\n\r\n\r\n\r");
}

void TraceNumber(int number) { WriteToStream(Number(number) + "-\n\r"); }

void TraceNumberLpt1(int number) { WriteToDevice("lpt1", Number(number) + "-\n\r"); }

void LoadSoundList() {
  SoundListCount = 0;
  const int handle = vpc::DosOpen("sound.txt", vpc::kDosRead);
  if (handle < 0) return;
  std::string text;
  char buffer[512];
  // Reads in 512-byte pieces until DosRead returns 0 or less.
  for (long n; (n = vpc::DosRead(handle, buffer, sizeof buffer)) > 0;) text.append(buffer, std::size_t(n));
  vpc::DosClose(handle);

  // One name a line; a line without a line feed ends the list.
  char names[kSoundListEntries][kSoundNameChars + 1] = {};
  bool complete[kSoundListEntries] = {};
  std::size_t at = 0;
  int count = 0;
  // At most 50 names, each cut to 14 characters. Example: "a\nb\n" gives "a", "b" and an empty,
  // incomplete third name, so SoundListCount is 3 but only two files load.
  while (count < kSoundListEntries) {
    const std::size_t end = text.find('\n', at);
    const std::string name = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    std::snprintf(names[count], sizeof names[count], "%s", name.c_str());
    complete[count] = end != std::string::npos;
    ++count;
    if (end == std::string::npos) break;
    at = end + 1;
  }
  SoundListCount = count;
  for (int i = 0; i < count; ++i) {
    if (!complete[i]) break;
    const long size = DirectoryFileSize(names[i]);
    // An earlier block in the slot is freed before the slot is reloaded.
    FreeHeapBlock(SoundListBlocks[i]);
    SoundListBlocks[i] = HeapBlockForFile(names[i], size);
    LoadFile(names[i], SoundListBlocks[i], size);
  }
}

void DriverCall80(int n) {
  if (DriverSwitch != 0) return;
  ResidentDriverRequest(0xFFFD, static_cast<std::uint32_t>(n), 0);
}

void DriverStop80() {
  if (DriverSwitch != 0) return;
  ResidentDriverRequest(0xFFFC, 255, 0);
  ResidentDriverRequest(0xFFF8, 0, 0);
  vpc::delay(400);
}

void CloseTraceForFatal() {
  // The stream stays open when it is already closed or the device is "LPT1".
  if (TraceStream < 0 || std::strcmp(TraceDevice, "LPT1") == 0) return;
  vpc::DosClose(TraceStream);
  TraceStream = -1;
}

void TraceEmptyHook() {}

int TraceIdentity(int value) { return value; }

void ResetTraceState() {
  TraceDevice[0] = '\0';
  TraceStream = -1;
  for (std::uint8_t*& block : SoundListBlocks) block = nullptr;
  DriverSwitch = 1;
  SoundListCount = 0;
}
