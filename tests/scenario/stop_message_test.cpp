// What a headless run leaves on the terminal. A fatal stop's message reaches
// standard error as the game printed it: the program runs over copies of the
// generated data with one file damaged, and what it says must be the text it
// printed, line for line. The text screen is 80 columns wide, so a longer
// line fills more than one row there; on the terminal it must stay one line,
// with no word or number cut at the screen's edge. Standard output holds the
// rest of the console's text as a terminal reads it: UTF-8 lines as the
// screen showed them, each page once across both streams.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/run_game.h"
#include "host/options.h"
#include "host/session.h"
#include "machine/text_font.h"
#include "platform/arena.h"
#include "scenario/damaged_data_util.h"
#include "scenario/output_checks.h"

namespace {

using damaged::Case;
using damaged::DataCopy;
using damaged::Expect;
namespace fs = std::filesystem;

struct Streams {
  int code = -1;
  std::string out, err;
};

// Runs the program over the data root with standard output and standard
// error kept apart.
Streams RunApart(const fs::path& root, const fs::path& out, const std::string& options, int retraces = 400) {
  const std::string cmd = std::string("timeout -k 10 120 '") + VELDO_BINARY + "' --headless " + options +
                          " --retraces " + std::to_string(retraces) + " --data '" + root.string() + "' 2>&1 >'" +
                          out.string() + "'";
  Streams r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buffer[4096];
  std::size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) r.err.append(buffer, n);
  const int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = testutil::ReadFile(out);
  return r;
}

Streams RunApart(const DataCopy& copy) {
  return RunApart(copy.root(), copy.dir() / "stdout.txt", "--start-level 3 --sound sb16");
}

// The message on standard error is the text the game printed last, with the
// same line breaks, and standard output does not show it a second time. A
// message of several lines starts on a line of its own under the program's
// name.
void ExpectMessageAsPrinted(const Streams& r, const std::string& printed) {
  EXPECT_EQ(r.code, 1) << r.err;
  EXPECT_EQ(r.err,
            std::string(printed.find('\n') == std::string::npos ? "veldoranth: " : "veldoranth:\n") + printed + "\n");
  EXPECT_EQ(r.out.find(printed), std::string::npos) << "standard output:\n" << r.out;
}

TEST(StopMessage, ALongLineIsOneLineOnStandardError) {
  DataCopy copy;
  ASSERT_TRUE(copy.Damage("l3_dta/pics.fil",
                          {"cut to 255,999 bytes", [](std::string& b) { b.resize(255999); }, Expect::kStops}));
  const Streams r = RunApart(copy);
  EXPECT_EQ(r.code, 1) << r.err;
  EXPECT_EQ(r.err,
            "veldoranth: File too short: pics.fil ends at byte 255999; member 4 of the archive needs 64000 bytes at "
            "offset 192000, 63999 left\n");
}

// Messages of different lengths, cut by the screen's edge at different
// places, and one with line breaks of its own.
TEST(StopMessage, EveryMessageReadsAsThePrintedText) {
  struct Row {
    const char* file;
    Case damage;
    const char* printed;
  };
  const std::vector<Row> rows = {
      // the edge inside a number: "needs 177" / "7 bytes"
      {"l1_DTA/ALL.FIL",
       {"cut to half", damaged::Half, Expect::kStops},
       "File too short: ALL.FIL ends at byte 191790; member 203 of the archive needs 1777 bytes at offset 190778, "
       "1012 left"},
      // the edge right after a number, the next row starting with a blank
      {"l1_DTA/ALL.FIL",
       {"one byte short", damaged::OneByteShort, Expect::kStops},
       "File too short: ALL.FIL ends at byte 383579; member 338 of the archive needs 156 bytes at offset 383424, 155 "
       "left"},
      // a blank in the screen's last column: "needs " / "43292"
      {"l1_DTA/SAMPLES.fil",
       {"cut to half", damaged::Half, Expect::kStops},
       "File too short: SAMPLES.fil ends at byte 909840; member 30 of the archive needs 43292 bytes at offset "
       "890871, 18969 left"},
      // the edge inside a word: "by" / "tes"
      {"l3_dta/Level4.inc",
       {"cut to half", damaged::Half, Expect::kStops},
       "File too short: level4.inc ends at byte 62402; the two map planes need 124800 bytes at offset 4, 62398 left"},
      // two lines with a blank line between them, each shorter than a row
      {"l1_DTA/ZAVAVUDU.raw",
       {"4,000,000 bytes too long", [](std::string& b) { b.append(4000000, '\0'); }, Expect::kStops},
       "MegaBuffer2 OVERFLOW !\n\nZAVAVUDU.raw: 4558592 bytes, larger than the 3100000 bytes the game can hold"},
      // one short line
      {"l1_DTA/ALL.FIL", {"missing", nullptr, Expect::kStops}, "File not found error: ALL.FIL"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.file) + " " + row.damage.what);
    DataCopy copy;
    ASSERT_TRUE(copy.Damage(row.file, row.damage));
    ExpectMessageAsPrinted(RunApart(copy), row.printed);
  }
}

// The launcher's framed refusal page, drawn row by row with the cursor set
// to each border: standard error holds the program's name on a line of its
// own, then the page's 25 rows as the screen shows them, none wider than the
// screen.
TEST(StopMessage, TheLaunchersFramedPageKeepsItsRows) {
  testutil::TempDir dir;
  const Streams r = RunApart(VELDO_TEST_DATA, dir / "stdout.txt", "--no-vesa --sound none");
  EXPECT_EQ(r.code, 1) << r.err;
  std::vector<std::string> rows;
  for (std::size_t at = 0; at < r.err.size();) {
    const std::size_t end = r.err.find('\n', at);
    rows.push_back(r.err.substr(at, end - at));
    at = end == std::string::npos ? r.err.size() : end + 1;
  }
  ASSERT_EQ(rows.size(), 26u) << r.err;
  EXPECT_EQ(rows[0], "veldoranth:");
  rows.erase(rows.begin());
  const auto columns = [](const std::string& utf8) {
    return std::count_if(utf8.begin(), utf8.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  };
  const std::string top = "\u2554" + [] {
    std::string s;
    for (int i = 0; i < 78; ++i) s += "\u2550";
    return s;
  }() + "\u2557";
  EXPECT_EQ(rows[0], top);
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(columns(rows[i]), 80) << "row " << i << ": " << rows[i];
  const auto sentence = std::find_if(rows.begin(), rows.end(), [](const std::string& row) {
    return row.find("Letztere Bedingung ist hier leider nicht erf\u00fcllt.") != std::string::npos;
  });
  ASSERT_NE(sentence, rows.end()) << r.err;
  EXPECT_EQ(sentence->rfind("\u2551 ", 0), 0u) << *sentence;
}

// ---- standard output ----

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

bool ValidUtf8(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const int more = byte < 0x80             ? 0
                     : (byte & 0xE0) == 0xC0 ? 1
                     : (byte & 0xF0) == 0xE0 ? 2
                     : (byte & 0xF8) == 0xF0 ? 3
                                             : -1;
    if (more < 0 || (more == 1 && byte < 0xC2) || i + std::size_t(more) >= text.size()) return false;
    for (int k = 1; k <= more; ++k)
      if ((static_cast<unsigned char>(text[i + std::size_t(k)]) & 0xC0) != 0x80) return false;
    i += std::size_t(more) + 1;
  }
  return true;
}

// Standard output as a terminal reads it: UTF-8, no line wider than the
// screen, and the last line ended, so that standard error starts a line of
// its own.
void ExpectTerminalLines(const std::string& out) {
  EXPECT_TRUE(ValidUtf8(out)) << out;
  for (std::size_t at = 0; at < out.size();) {
    const std::size_t end = std::min(out.find('\n', at), out.size());
    const std::string line = out.substr(at, end - at);
    const auto columns =
        std::count_if(line.begin(), line.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    EXPECT_LE(columns, 80) << line;
    at = end + 1;
  }
  if (!out.empty()) {
    EXPECT_EQ(out.back(), '\n');
  }
}

long g_heap_limit = -1;

void GameWithLimitedHeap(const host::Options&) {
  SetArenaHeapLimit(g_heap_limit);
  RunGame();
}

// The game run in this process as the program runs it, the heap for its
// arenas limited to `heap` bytes; standard output and error kept apart.
Streams RunWithHeap(long heap, const std::string& option) {
  testutil::TempDir dir;
  std::vector<const char*> argv = {"veldoranth", "--headless", "--sound", "none",
                                   "--retraces", "400",        "--data",  VELDO_TEST_DATA};
  if (!option.empty()) argv.push_back(option.c_str());
  const host::Options options = host::ParseOptions(int(argv.size()), argv.data(), "", VELDO_TEST_DATA);
  std::fflush(stdout);
  const int saved_out = dup(1), saved_err = dup(2);
  FILE* out = std::fopen((dir / "out.txt").c_str(), "w");
  FILE* err = std::fopen((dir / "err.txt").c_str(), "w");
  dup2(fileno(out), 1);
  dup2(fileno(err), 2);
  g_heap_limit = heap;
  Streams r;
  r.code = host::Run(options, GameWithLimitedHeap);
  SetArenaHeapLimit(-1);
  std::fflush(stdout);
  dup2(saved_out, 1);
  dup2(saved_err, 2);
  close(saved_out);
  close(saved_err);
  std::fclose(out);
  std::fclose(err);
  r.out = testutil::ReadFile(dir / "out.txt");
  r.err = testutil::ReadFile(dir / "err.txt");
  return r;
}

// The launcher's refusal pages, drawn with the cursor set to each place: the
// page is the stop's message on standard error and is not shown on standard
// output as well, which reads as terminal lines.
TEST(HeadlessOutput, ARefusalPageIsShownOnceAcrossBothStreams) {
  testutil::TempDir dir;
  struct Row {
    const char* what;
    std::function<Streams()> run;
    const char* sentence;
  };
  const std::vector<Row> rows = {
      {"no VESA, the program run as it is",
       [&] { return RunApart(VELDO_TEST_DATA, dir / "stdout.txt", "--no-vesa --sound none"); },
       "Letztere Bedingung ist hier leider nicht erf\u00fcllt."},
      {"memory for one arena only", [] { return RunWithHeap(4000000, ""); },
       "Erstere Bedingung ist hier leider nicht erf\u00fcllt."},
      {"neither memory nor VESA", [] { return RunWithHeap(1000000, "--no-vesa"); },
       "Diese Bedingungen sind hier leider beide nicht erf\u00fcllt."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const Streams r = row.run();
    EXPECT_EQ(r.code, 1) << r.err;
    ExpectTerminalLines(r.out);
    EXPECT_EQ(Count(r.err, row.sentence), 1u) << r.err;
    const std::string both = r.out + r.err;
    for (const std::string& text :
         {std::string(row.sentence), std::string("VELDORANTH - DEMO"), std::string("INSTALLATION ABGEBROCHEN !")})
      EXPECT_EQ(Count(both, text), 1u) << text << "\nstandard output:\n" << r.out;
  }
}

// A run that ends by the launcher's "Ende": the launcher's page, whose menu
// bar moved over every entry, reads on standard output as the screen showed
// it, and the closing lines end the output.
TEST(HeadlessOutput, TheLaunchersPageReadsAsTheScreenShowedItThenTheClosingLinesEndIt) {
  testutil::TempDir dir;
  std::string script;
  for (int i = 0; i < 6; ++i) {
    const std::string key = i < 5 ? "down" : "enter";
    script += std::to_string(300 + 20 * i) + " key down " + key + "\n" + std::to_string(302 + 20 * i) + " key up " +
              key + "\n";
  }
  testutil::WriteFile(dir / "keys.txt", script);
  const Streams r =
      RunApart(VELDO_TEST_DATA, dir / "stdout.txt", "--sound none --script " + scenario::Quoted(dir / "keys.txt"), 800);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  ExpectTerminalLines(r.out);
  const std::string closing =
      "Thank you for playing VELDORANTH ....\n\nORVANE Software\nBeispielweg 1\n00000 Beispielstadt\n";
  ASSERT_GE(r.out.size(), closing.size()) << r.out;
  EXPECT_EQ(r.out.substr(r.out.size() - closing.size()), closing) << r.out;
  for (const char* entry : {"Veldoranth starten", "Anleitung lesen", "Veldoranth auf Festplatte kopieren",
                            "Abgespeicherte Punktzahl lesen", "Soundkarte konfigurieren"}) {
    EXPECT_EQ(Count(r.out, entry), 1u) << entry << "\n" << r.out;
    const std::size_t at = r.out.find(entry);
    if (at == std::string::npos) continue;
    const std::size_t start = r.out.rfind('\n', at) + 1;
    const std::string line = r.out.substr(start, r.out.find('\n', at) - start);
    EXPECT_EQ(line.rfind("\u2551 ", 0), 0u) << "a row inside the frame: " << line;
    EXPECT_EQ(line.substr(line.size() - 4), " \u2551") << line;
  }
}

// Keys pressed and released at the given retraces, as an input script; a
// key after "lshift+" is pressed with Shift held.
std::string KeyScript(const std::vector<std::pair<int, std::string>>& keys) {
  std::string script;
  for (const auto& [at, chord] : keys) {
    const bool shift = chord.rfind("lshift+", 0) == 0;
    const std::string key = shift ? chord.substr(7) : chord;
    const std::string down = std::to_string(at) + " key down ", up = std::to_string(at + 2) + " key up ";
    if (shift) script += down + "lshift\n";
    script += down + key + "\n" + up + key + "\n";
    if (shift) script += up + "lshift\n";
  }
  return script;
}

// The launcher's keys to the installer's folder field on drive D:, the keys
// `edit` typed there, then Enter to take the name and Enter on the page after
// the copying.
std::vector<std::pair<int, std::string>> FolderFieldKeys(const std::vector<std::pair<int, std::string>>& edit) {
  std::vector<std::pair<int, std::string>> keys = {{300, "down"}, {320, "down"}, {340, "enter"}, {500, "enter"}};
  keys.insert(keys.end(), edit.begin(), edit.end());
  keys.insert(keys.end(), {{1000, "enter"}, {2600, "enter"}});
  return keys;
}

// The rows of the installer's folder field (the drive and the name typed),
// in the order standard output holds them.
std::vector<std::string> FolderFieldRows(const std::vector<std::string>& rows) {
  std::vector<std::string> field;
  for (const std::string& row : rows)
    if (row.rfind("D:\\", 0) == 0) field.push_back(row);
  return field;
}

// The text between a row's frame sides, without the blanks around it.
std::string InsideFrame(std::string line) {
  for (const std::string side : {"\u2551", " "}) {
    while (line.rfind(side, 0) == 0) line.erase(0, side.size());
    while (line.size() >= side.size() && line.compare(line.size() - side.size(), side.size(), side) == 0)
      line.erase(line.size() - side.size());
  }
  return line;
}

// The rows of the launcher's pages inside the frame, in the order standard
// output holds them, blank ones left out.
std::vector<std::string> FramedRows(const std::string& out) {
  std::vector<std::string> rows;
  for (std::size_t at = 0; at < out.size();) {
    const std::size_t end = std::min(out.find('\n', at), out.size());
    const std::string row = InsideFrame(out.substr(at, end - at));
    if (!row.empty()) rows.push_back(row);
    at = end + 1;
  }
  return rows;
}

// The words of a line, one blank between each.
std::string Words(const std::string& line) {
  std::string words;
  for (std::size_t at = line.find_first_not_of(' '); at != std::string::npos; at = line.find_first_not_of(' ', at)) {
    const std::size_t end = std::min(line.find(' ', at), line.size());
    words += (words.empty() ? "" : " ") + line.substr(at, end - at);
    at = end;
  }
  return words;
}

// The manual's pages from the given top lines, as the viewer shows them in
// its window (22 rows, the text's tabs as blanks), found whole and in order
// among the rows of standard output; blank rows are left out.
void ExpectManualPages(const std::vector<std::string>& rows, const std::vector<int>& tops) {
  const std::string text = testutil::ReadFile(std::filesystem::path(VELDO_TEST_DATA) / "menu_dta" / "anleitun.txt");
  std::vector<std::string> lines;  // in UTF-8, tabs as blanks
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::string line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::replace(line.begin(), line.end(), '\t', ' ');
    lines.push_back(vpc::Cp437ToUtf8(line));
    at = end + 1;
  }
  std::vector<std::string> words;
  for (const std::string& row : rows) words.push_back(Words(row));
  auto from = words.begin();
  for (const int top : tops) {
    std::vector<std::string> page;
    for (int i = top; i < top + 22 && i < int(lines.size()); ++i)
      if (!Words(lines[std::size_t(i)]).empty()) page.push_back(Words(lines[std::size_t(i)]));
    ASSERT_FALSE(page.empty());
    const auto at = std::search(from, words.end(), page.begin(), page.end());
    EXPECT_NE(at, words.end()) << "the page from line " << top << " is not whole, in order";
    if (at != words.end()) from = at + std::ptrdiff_t(page.size());
  }
}

// A row of the launcher's frame with nothing inside.
const std::string kBlankFramedRow = "\u2551" + std::string(78, ' ') + "\u2551";

// The lines of standard output after the first that holds `from` and
// before the next that holds `to`.
std::vector<std::string> LinesBetween(const std::string& out, const std::string& from, const std::string& to) {
  const std::vector<std::string> lines = testutil::Lines(out);
  const auto holds = [](const std::string& text) {
    return [&text](const std::string& line) { return line.find(text) != std::string::npos; };
  };
  const auto first = std::find_if(lines.begin(), lines.end(), holds(from));
  if (first == lines.end()) return {"(no line holds " + from + ")"};
  const auto last = std::find_if(first + 1, lines.end(), holds(to));
  if (last == lines.end()) return {"(no line after it holds " + to + ")"};
  return {first + 1, last};
}

// Ways through the launcher whose pages are drawn within a retrace, by the
// teletype or straight into the text screen: standard output holds each row
// as a retrace showed it (a row of the frame inside a page is no empty
// line), and each page whole.
TEST(HeadlessOutput, ThePagesOfTheLauncherComeAsTheScreenShowedThem) {
  testutil::TempDir dir;
  fs::create_directories(dir / "d");
  const std::string drive_d = "--drive D=" + scenario::Quoted(dir / "d") + ":100";
  struct Row {
    const char* what;
    std::vector<std::pair<int, std::string>> keys;
    std::string options;
    int retraces;
    // Given standard output and its rows inside the frame.
    std::function<void(const std::string& out, const std::vector<std::string>& rows)> check;
  };
  const std::vector<Row> rows = {
      {"copying to a hard disk: the six progress lines are drawn within one retrace, the longer ones a column "
       "further left",
       {{300, "down"}, {320, "down"}, {340, "enter"}, {500, "enter"}, {700, "enter"}, {2500, "enter"}},
       drive_d,
       3000,
       [](const std::string&, const std::vector<std::string>& rows) {
         const std::vector<std::string> drawn = {"Kopiervorgang kann bis zu 5 min. dauern. Bitte warten.",
                                                 "Kopiervorgang zu 0% beendet",
                                                 "Kopiervorgang zu 8% beendet",
                                                 "Kopiervorgang zu 15% beendet",
                                                 "Kopiervorgang zu 45% beendet",
                                                 "Kopiervorgang zu 70% beendet",
                                                 "Kopiervorgang zu 100% beendet",
                                                 "Kopiervorgang beendet"};
         std::size_t copying = 0;
         for (const std::string& row : rows) {
           if (row.find("opiervorgang") == std::string::npos) continue;
           ++copying;
           EXPECT_NE(std::find(drawn.begin(), drawn.end(), row), drawn.end()) << "a row never drawn: " << row;
         }
         EXPECT_GE(copying, 2u);
         EXPECT_NE(std::find(rows.begin(), rows.end(), "Kopiervorgang beendet"), rows.end());
       }},
      {"the installer's folder field: two Backspaces and an M typed, each shown by retraces; every row the field "
       "showed, the one a Backspace left too, and the name made",
       FolderFieldKeys({{700, "backspace"}, {740, "backspace"}, {800, "lshift+m"}}), drive_d, 3000,
       [](const std::string&, const std::vector<std::string>& rows) {
         EXPECT_EQ(FolderFieldRows(rows),
                   std::vector<std::string>({"D:\\VELDDEMO", "D:\\VELDDEM", "D:\\VELDDE", "D:\\VELDDEM"}));
         EXPECT_NE(std::find(rows.begin(), rows.end(), "VELDORANTH nach D:\\VELDDEM kopieren"), rows.end());
       }},
      {"the installer's folder field: d, d, two Backspaces and d; a row typing added to comes as typing left it",
       FolderFieldKeys({{700, "d"}, {740, "d"}, {800, "backspace"}, {840, "backspace"}, {900, "d"}}), drive_d, 3000,
       [](const std::string&, const std::vector<std::string>& rows) {
         EXPECT_EQ(FolderFieldRows(rows),
                   std::vector<std::string>({"D:\\VELDDEMOdd", "D:\\VELDDEMOd", "D:\\VELDDEMO", "D:\\VELDDEMOd"}));
       }},
      {"the competition notes: three pages, the last two with a Weiter bar drawn again at the same place",
       {{300, "enter"}, {700, "x"}, {900, "enter"}},
       "",
       1100,
       [](const std::string&, const std::vector<std::string>& rows) {
         const auto weiter = std::count(rows.begin(), rows.end(), std::string("Weiter"));
         EXPECT_EQ(weiter, 2) << "a Weiter bar on the second and the third page";
         ASSERT_FALSE(rows.empty());
         EXPECT_EQ(rows.back(), "Weiter") << "the last page the screen showed ends with its bar";
       }},
      {"the manual: its first page, a page further on, a line further on, each drawn into the text screen",
       {{300, "down"}, {320, "enter"}, {500, "pgdn"}, {600, "down"}, {700, "esc"}},
       "",
       800,
       [](const std::string&, const std::vector<std::string>& rows) {
         ExpectManualPages(rows, {0, 20, 21});
         EXPECT_EQ(std::count(rows.begin(), rows.end(), std::string("Zur\u00fcck mit ESCAPE")), 1)
             << "the viewer's frame once, with its first page";
       }},
      {"reading the score with no disk: the error page, cleared from row 8 on, comes from there; the launcher's "
       "page again",
       {{300, "down"}, {320, "down"}, {340, "down"}, {360, "enter"}, {500, "enter"}, {700, "enter"}},
       "",
       800,
       [](const std::string& out, const std::vector<std::string>&) {
         // The reading page down to its last row (22), then the error page
         // from the first row it cleared (8) down to its message (9).
         EXPECT_EQ(LinesBetween(out, "Score lesen", "FEHLER !"), std::vector<std::string>(6, kBlankFramedRow));
         EXPECT_EQ(LinesBetween(out, "FEHLER !", "Score kann von der Diskette"),
                   std::vector<std::string>(2, kBlankFramedRow));
         // The error page's bar down to its last row, then the launcher's
         // page from the sound card's row (5), the rows below it as they
         // show.
         EXPECT_EQ(LinesBetween(out, "   Hauptmen\u00fc   ", "Bitte w\u00e4hlen Sie"),
                   std::vector<std::string>(
                       {kBlankFramedRow, kBlankFramedRow, kBlankFramedRow, kBlankFramedRow,
                        "\u2551         Gew\u00e4hlte Soundkarte: Keine Soundkarte" + std::string(32, ' ') + "\u2551",
                        kBlankFramedRow, kBlankFramedRow, kBlankFramedRow, kBlankFramedRow, kBlankFramedRow}));
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    testutil::WriteFile(dir / "keys.txt", KeyScript(row.keys));
    const Streams r =
        RunApart(VELDO_TEST_DATA, dir / "stdout.txt",
                 "--sound none " + row.options + " --script " + scenario::Quoted(dir / "keys.txt"), row.retraces);
    EXPECT_EQ(r.code, 0) << r.err;
    ExpectTerminalLines(r.out);
    const std::vector<std::string> lines = testutil::Lines(r.out);
    for (std::size_t k = 1; k + 1 < lines.size(); ++k)
      if (lines[k].empty() && lines[k - 1].rfind("\u2551", 0) == 0 && lines[k + 1].rfind("\u2551", 0) == 0)
        ADD_FAILURE() << "an empty line between rows of the frame, line " << k + 1;
    row.check(r.out, FramedRows(r.out));
    if (HasFailure()) ADD_FAILURE() << "standard output:\n" << r.out;
  }
}

}  // namespace
