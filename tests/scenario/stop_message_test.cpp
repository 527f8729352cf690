// A fatal stop's message reaches the terminal as the game printed it: the
// program runs over copies of the generated data with one file damaged, and
// what it says on standard error must be the text it printed on standard
// output, line for line. The text screen is 80 columns wide, so a longer
// line fills more than one row there; on the terminal it must stay one line,
// with no word or number cut at the screen's edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scenario/damaged_data_util.h"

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
Streams RunApart(const fs::path& root, const fs::path& out, const std::string& options) {
  const std::string cmd = std::string("timeout -k 10 120 '") + VELDO_BINARY + "' --headless " + options +
                          " --retraces 400 --data '" + root.string() + "' 2>&1 >'" + out.string() + "'";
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

std::string TrimBlankLines(std::string s) {
  const std::size_t first = s.find_first_not_of("\n ");
  if (first == std::string::npos) return "";
  s.erase(0, first);
  s.erase(s.find_last_not_of("\n ") + 1);
  return s;
}

// The message on standard error must be the text the game printed last on
// standard output, with the same line breaks.
void ExpectMessageAsPrinted(const Streams& r) {
  EXPECT_EQ(r.code, 1) << r.err;
  const std::string prefix = "veldoranth: ";
  ASSERT_EQ(r.err.rfind(prefix, 0), 0u) << r.err;
  ASSERT_FALSE(r.err.empty());
  EXPECT_EQ(r.err.back(), '\n');
  const std::string message = r.err.substr(prefix.size(), r.err.size() - prefix.size() - 1);
  const std::string printed = TrimBlankLines(r.out);
  ASSERT_FALSE(message.empty());
  const std::size_t start = printed.size() >= message.size() ? printed.size() - message.size() : 0;
  const bool at_end = printed.size() >= message.size() && printed.compare(start, message.size(), message) == 0;
  const bool whole_lines = start == 0 || printed[start - 1] == '\n';
  EXPECT_TRUE(at_end && whole_lines) << "standard error:\n" << r.err << "standard output:\n" << r.out;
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
  const std::vector<std::pair<const char*, Case>> cases = {
      // the edge inside a number: "needs 177" / "7 bytes"
      {"l1_DTA/ALL.FIL", {"cut to half", damaged::Half, Expect::kStops}},
      // the edge right after a number, the next row starting with a blank
      {"l1_DTA/ALL.FIL", {"one byte short", damaged::OneByteShort, Expect::kStops}},
      // a blank in the screen's last column: "needs " / "43292"
      {"l1_DTA/SAMPLES.fil", {"cut to half", damaged::Half, Expect::kStops}},
      // the edge inside a word: "by" / "tes"
      {"l3_dta/Level4.inc", {"cut to half", damaged::Half, Expect::kStops}},
      // two lines with a blank line between them, each shorter than a row
      {"l1_DTA/ZAVAVUDU.raw",
       {"4,000,000 bytes too long", [](std::string& b) { b.append(4000000, '\0'); }, Expect::kStops}},
      // one short line
      {"l1_DTA/ALL.FIL", {"missing", nullptr, Expect::kStops}},
  };
  for (const auto& [file, damage] : cases) {
    SCOPED_TRACE(std::string(file) + " " + damage.what);
    DataCopy copy;
    ASSERT_TRUE(copy.Damage(file, damage));
    ExpectMessageAsPrinted(RunApart(copy));
  }
}

// The launcher's framed refusal page, drawn row by row with the cursor set
// to each border: standard error holds its 25 rows as the screen shows them,
// none wider than the screen.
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
  ASSERT_EQ(rows.size(), 25u) << r.err;
  const std::string prefix = "veldoranth: ";
  ASSERT_EQ(rows[0].rfind(prefix, 0), 0u) << r.err;
  rows[0].erase(0, prefix.size());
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

}  // namespace
