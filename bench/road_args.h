// The command line of the main-road benchmarks: first the bench's own
// numbers, each optional and in order, then options passed on to the program
// (from the first argument that starts with '-' and is no number). --help
// anywhere prints the bench's usage; a number that is not one or is out of
// its range, a negative one too, is refused.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace roadbench {

// One of the bench's numbers.
struct BenchNumber {
  const char* name;  // as the usage writes it, e.g. "RETRACES"
  long low, high;    // the range it must lie in
  bool whole;        // whole numbers only
  double* value;     // holds the default; set when the number is given
};

// Reads the bench's numbers from the leading arguments (those before the
// first one that starts with '-' and is no number) and returns the rest, for
// the program. Ends the bench with code 0 after printing `usage` for --help or
// -h, and with code 2 after refusing a number.
inline std::vector<std::string> ParseBenchArguments(int argc, char** argv, const char* bench, const char* usage,
                                                    const std::vector<BenchNumber>& numbers) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::fputs(usage, stdout);
      std::exit(0);
    }
  }
  int next = 1;
  for (const BenchNumber& n : numbers) {
    if (next >= argc) break;
    const char* word = argv[next];
    char* end = nullptr;
    const double v = std::strtod(word, &end);
    const bool number = end != word && *end == '\0';
    // An option for the program starts with '-' and is no number; a
    // negative number is the bench's own, and refused below.
    if (word[0] == '-' && !number) break;
    ++next;
    if (!number || !(v >= double(n.low) && v <= double(n.high)) || (n.whole && v != double(long(v)))) {
      std::fprintf(stderr, "%s: %s must be a %snumber from %ld to %ld, not '%s'\n", bench, n.name,
                   n.whole ? "whole " : "", n.low, n.high, word);
      std::exit(2);
    }
    *n.value = v;
  }
  return std::vector<std::string>(argv + next, argv + argc);
}

}  // namespace roadbench
