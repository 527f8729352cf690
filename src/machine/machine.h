// The virtual PC as a whole: its configuration and its lifetime.
//
// One machine exists at a time. Constructing a Machine switches it on (memory
// cleared, BIOS data area set up, devices reset, default vectors installed);
// destroying it switches it off. Tests make a fresh one per case.
#pragma once
#include <map>
#include <string>

#include "machine/types.h"

namespace vpc {

struct DriveSpec {
  std::string folder;         // host folder backing the drive
  std::uint64_t size_mb = 0;  // reported size; 0 = from the host file system
  bool read_only = false;     // files can be read but not created, written or deleted
};

enum class SoundCardType { kNone, kSb, kSbPro, kSb16 };

struct MachineConfig {
  // Drives: the program's drive (C:) is the data root; more by letter.
  std::string data_root;
  char program_drive = 'C';
  std::map<char, DriveSpec> extra_drives;

  // Video.
  bool vesa_present = true;
  std::string text_font;  // PSF font file for the text screen; empty = default

  // Sound Blaster family.
  SoundCardType sound = SoundCardType::kSb16;
  u16 sb_port = 0x220;
  int sb_irq = 5;
  int sb_dma = 1;

  // Floppy image for drive A: (empty = no disk).
  std::string floppy_image;
  bool floppy_readonly = false;
};

class Machine {
 public:
  explicit Machine(const MachineConfig& config);
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;
  const MachineConfig& config() const { return config_; }

 private:
  MachineConfig config_;
};

// The configuration of the machine that is switched on.
const MachineConfig& CurrentConfig();
bool MachineOn();

// What the host is told about. The host registers one sink; the machine calls
// it, never the other way round.
class HostSink {
 public:
  virtual ~HostSink() = default;
  // At the start of every vertical retrace (frame n counted from 1).
  virtual void OnRetrace(std::uint64_t n) { (void)n; }
  // Sound output: unsigned 8-bit samples, interleaved when stereo.
  virtual void OnAudio(const u8* data, std::size_t count, int channels, int rate) {
    (void)data;
    (void)count;
    (void)channels;
    (void)rate;
  }
  // The console's text as a terminal shows it, the one way what the program
  // prints reaches the host: UTF-8 lines, the text screen's rows as a
  // retrace showed them, each handed over once, just before the screen loses
  // some of that text (text written over it, a scroll, a clear, a new mode)
  // or at the end of the run (EndConsoleText). A page the program clears and
  // draws again comes again, whole; a line printed line by line comes whole,
  // as it stands, when it leaves the screen before a retrace showed it. Text
  // printed while no text mode shows it comes as printed, and a mode set ends
  // a line left open.
  virtual void OnConsoleText(const std::string& utf8) { (void)utf8; }
};
void SetHostSink(HostSink* sink);
HostSink* GetHostSink();

}  // namespace vpc
