/*
 * Turns argv into Options, checking each value as it is read and throwing UsageError at the first
 * bad one. Each option takes its value through need(), which advances the index past it. A
 * repeated option overwrites the earlier one, except --snapshot, which appends, and --drive, which
 * keys its entry by drive letter. Once the loop ends, and only when --help was not given, the data
 * root is chosen (from --data or by FindDataRoot). It must then be a folder holding l1_DTA, and it
 * is stored as an absolute path.
 */
#include "host/options.h"

#include <charconv>
#include <cstring>
#include <filesystem>

namespace host {
namespace fs = std::filesystem;

namespace {

// A bound of a range, written the way the option takes its value.
std::string InBase(std::int64_t v, int base) {
  // In base 10 an int64 needs at most 20 characters with its sign, and in base 16 at most 17, so
  // 24 characters are enough for both bases the options use.
  char text[24];
  auto [end, ec] = std::to_chars(text, text + sizeof text, v, base);
  return std::string(text, end);
}

// The whole text must be a number in `base`, inside [lo, hi]. For example, "--sb-port 0x220" and
// "--sb-port 220" both give 0x220 (544).
std::int64_t ParseInt(const std::string& option, const std::string& text, std::int64_t lo, std::int64_t hi,
                      int base = 10) {
  std::int64_t v = 0;
  const char* b = text.data();
  const char* e = b + text.size();
  // The prefix is removed only when something follows it. A bare "0x" is left as it is, so
  // from_chars reads just "0", p stops short of e, and the text is refused as not a number.
  if (base == 16 && text.size() > 2 && (text.rfind("0x", 0) == 0 || text.rfind("0X", 0) == 0)) b += 2;
  auto [p, ec] = std::from_chars(b, e, v, base);
  // b == e catches empty text, p != e catches trailing characters as in "12a", and ec catches
  // non-digits and values too large for int64.
  if (ec != std::errc() || p != e || b == e) throw UsageError(option + ": '" + text + "' is not a number");
  if (v < lo || v > hi)
    throw UsageError(option + ": " + text + " is out of range (" + InBase(lo, base) + ".." + InBase(hi, base) + ")");
  return v;
}

}  // namespace

// Names are lowered before comparing, so L1_DTA and l1_Dta both count. Only a folder counts, not a
// file of that name. Filesystem errors go into ec and give false instead of an exception.
bool IsDataRoot(const std::string& dir) {
  std::error_code ec;
  if (dir.empty() || !fs::is_directory(dir, ec)) return false;
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    std::string n = e.path().filename().string();
    for (char& c : n) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (n == "l1_dta" && e.is_directory(ec)) return true;
  }
  return false;
}

// Checks the program's folder first, then its data subfolder, and otherwise returns default_data
// unchecked. An empty program_dir goes straight to default_data.
std::string FindDataRoot(const std::string& program_dir, const std::string& default_data) {
  if (!program_dir.empty()) {
    if (IsDataRoot(program_dir)) return program_dir;
    const std::string beside = (fs::path(program_dir) / "data").string();
    if (IsDataRoot(beside)) return beside;
  }
  return default_data;
}

const char* UsageText() {
  return "usage: veldoranth [options]\n"
         "  --data DIR            data root: the folder holding l1_DTA, l3_dta, menu_dta, ...\n"
         "                        (default: the program's folder or its data/ folder when\n"
         "                        one holds l1_DTA, else the generated set; see below)\n"
         "  --headless            no window and no audio device; never waits for the wall clock\n"
         "  --scale sharp|nearest the window's scaling: whole factors, then smoothly to the\n"
         "                        window (sharp, the default), or pixels repeated (nearest)\n"
         "  --retraces N          stop after N vertical retraces\n"
         "  --snapshot N:FILE     write the screen of retrace N as PNG (repeatable)\n"
         "  --script FILE         play input from a script file\n"
         "  --record FILE         record the player's input as a script file\n"
         "  --wav FILE            write the sound output as a WAV file\n"
         "  --sound TYPE          sound card: none, sb, sbpro, sb16 (default sb16)\n"
         "  --sb-port HEX         sound card port, 210..280 (default 220)\n"
         "  --sb-irq N            sound card interrupt: 2, 3, 5, 7 or 10 (default 5)\n"
         "  --sb-dma N            sound card DMA channel: 0, 1 or 3 (default 1)\n"
         "                        the game finds the card by itself at any port with\n"
         "                        interrupt 2, 3, 5 or 7 and DMA 1; DMA 0 plays only once\n"
         "                        chosen in the launcher's sound-card dialogue; on DMA 3\n"
         "                        or interrupt 10 the game stays silent\n"
         "  --floppy FILE         disk image for drive A: (1.44 MB, 720 KB or 360 KB); a\n"
         "                        missing FILE is made a blank formatted 1.44 MB disk.\n"
         "                        In the window F12 ejects and inserts it again, and an\n"
         "                        image file dropped onto the window goes into A:\n"
         "  --floppy-readonly     the disk in A: is write-protected\n"
         "  --drive X=DIR[:MB]    map drive X: to a host folder, reporting MB megabytes\n"
         "  --text-font FILE      PSF font for the text screen\n"
         "  --no-vesa             the video BIOS offers no VESA extensions\n"
         "  --help                this text\n"
         "developer options:\n"
         "  --start-level N       start level N (1..6) instead of level 3\n"
         "  --start-position P    start the level at its alternative start P: level 1\n"
         "                        has 0..11, level 2 0..2, level 3 0..5, level 4 0..4\n"
         "                        and 6..12, level 5 0..12, level 6 only 0\n"
         "  --formation N         use formation N wherever a level draws one at random\n";
}

Options ParseOptions(int argc, const char* const* argv, const std::string& program_dir,
                     const std::string& default_data) {
  Options o;
  // Moves i onto the value so the main loop skips it. An option given as the last argument has no
  // value and throws.
  auto need = [&](int& i, const std::string& opt) -> std::string {
    if (i + 1 >= argc) throw UsageError(opt + " needs a value");
    return argv[++i];
  };
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // --help does not stop the loop, so the options after it are still checked: "--help --bogus"
    // throws.
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--data") {
      o.machine.data_root = need(i, a);
      o.data_given = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--scale") {
      std::string v = need(i, a);
      if (v == "sharp") o.nearest_scaling = false;
      else if (v == "nearest") o.nearest_scaling = true;
      else throw UsageError("--scale: unknown scaling '" + v + "' (sharp, nearest)");
    } else if (a == "--retraces") {
      // 0 is accepted. The default of -1 in Options cannot be given here.
      o.retraces = ParseInt(a, need(i, a), 0, INT64_MAX);
    } else if (a == "--snapshot") {
      std::string v = need(i, a);
      // The split is at the first colon, so FILE may itself contain colons. "5:a:b.png" means
      // retrace 5 and file "a:b.png".
      auto colon = v.find(':');
      if (colon == std::string::npos || colon + 1 == v.size())
        throw UsageError("--snapshot: expected N:FILE, got '" + v + "'");
      o.snapshots.emplace_back(ParseInt(a, v.substr(0, colon), 1, INT64_MAX), v.substr(colon + 1));
    } else if (a == "--script") {
      o.script = need(i, a);
    } else if (a == "--record") {
      o.record = need(i, a);
    } else if (a == "--wav") {
      o.wav = need(i, a);
    } else if (a == "--sound") {
      std::string v = need(i, a);
      if (v == "none") o.machine.sound = vpc::SoundCardType::kNone;
      else if (v == "sb") o.machine.sound = vpc::SoundCardType::kSb;
      else if (v == "sbpro") o.machine.sound = vpc::SoundCardType::kSbPro;
      else if (v == "sb16") o.machine.sound = vpc::SoundCardType::kSb16;
      else throw UsageError("--sound: unknown card '" + v + "' (none, sb, sbpro, sb16)");
    } else if (a == "--sb-port") {
      // The value is hexadecimal, so "220" means 0x220. The range check alone would let 0x215
      // through, so the multiple-of-0x10 test follows.
      std::int64_t p = ParseInt(a, need(i, a), 0x210, 0x280, 16);
      if (p % 0x10) throw UsageError("--sb-port: must be one of 210, 220, ... 280");
      o.machine.sb_port = vpc::u16(p);
    } else if (a == "--sb-irq") {
      std::int64_t q = ParseInt(a, need(i, a), 2, 10);
      // The range 2..10 is narrowed to the five allowed interrupts, so 4, 6, 8 and 9 are refused
      // here.
      if (q != 2 && q != 3 && q != 5 && q != 7 && q != 10) throw UsageError("--sb-irq: must be 2, 3, 5, 7 or 10");
      o.machine.sb_irq = int(q);
    } else if (a == "--sb-dma") {
      std::int64_t d = ParseInt(a, need(i, a), 0, 3);
      // Inside the range 0..3, only 2 is refused.
      if (d == 2) throw UsageError("--sb-dma: must be 0, 1 or 3");
      o.machine.sb_dma = int(d);
    } else if (a == "--floppy") {
      o.machine.floppy_image = need(i, a);
    } else if (a == "--floppy-readonly") {
      o.machine.floppy_readonly = true;
    } else if (a == "--drive") {
      std::string v = need(i, a);
      // Needs a letter, '=' and at least one more character: "D=x" passes, "D=" and "1=x" do not.
      if (v.size() < 3 || v[1] != '=' || !std::isalpha(static_cast<unsigned char>(v[0])))
        throw UsageError("--drive: expected X=DIR[:MB], got '" + v + "'");
      char letter = char(std::toupper(static_cast<unsigned char>(v[0])));
      if (letter == 'A') throw UsageError("--drive: A: is the floppy drive (use --floppy)");
      // letter is already uppercase. It is compared with the program's drive as that drive stands
      // in the configuration while the options are read.
      if (letter == o.machine.program_drive)
        throw UsageError(std::string("--drive: ") + letter + ": is the program's drive (use --data)");
      std::string rest = v.substr(2);
      vpc::DriveSpec drive;
      // The last colon separates the size, so "E=/srv/dos:500" maps folder /srv/dos and reports
      // 500 MB. Without any colon, size_mb keeps DriveSpec's default.
      auto colon = rest.rfind(':');
      if (colon != std::string::npos) {
        drive.size_mb = std::uint64_t(ParseInt(a, rest.substr(colon + 1), 1, 2000000));
        rest = rest.substr(0, colon);
      }
      std::error_code ec;
      if (rest.empty() || !fs::is_directory(rest, ec)) throw UsageError("--drive: '" + rest + "' is not a folder");
      drive.folder = fs::absolute(rest).string();
      // Giving the same letter again replaces the earlier mapping.
      o.machine.extra_drives[letter] = drive;
    } else if (a == "--text-font") {
      o.machine.text_font = need(i, a);
    } else if (a == "--no-vesa") {
      o.machine.vesa_present = false;
    } else if (a == "--start-level") {
      o.start_level = int(ParseInt(a, need(i, a), 1, 6));
    } else if (a == "--start-position") {
      o.start_position = int(ParseInt(a, need(i, a), 0, 99));
    } else if (a == "--formation") {
      o.formation = int(ParseInt(a, need(i, a), 0, 99));
    } else {
      throw UsageError("unknown option '" + a + "' (see --help)");
    }
  }
  // With --help the data root is neither searched for nor checked, so the help text shows even
  // where no data exists.
  if (o.help) return o;
  if (!o.data_given) o.machine.data_root = FindDataRoot(program_dir, default_data);
  std::error_code ec;
  // The hint about building the data set is shown only when the root was found by FindDataRoot,
  // not when given with --data.
  if (!fs::is_directory(o.machine.data_root, ec))
    throw UsageError("data root '" + o.machine.data_root + "' is not a folder" +
                     (o.data_given ? "" : " (build the project to generate the data set, or give --data DIR)"));
  if (!IsDataRoot(o.machine.data_root))
    throw UsageError(
        "data root '" + o.machine.data_root +
        "' holds no l1_DTA folder: give the folder that holds the game's l1_DTA, l3_dta, menu_dta, ... folders");
  // Stored as an absolute path only after both checks have passed on the path as given.
  o.machine.data_root = fs::absolute(o.machine.data_root).string();
  return o;
}

}  // namespace host
