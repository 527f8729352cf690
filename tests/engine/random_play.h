// Seeded random play for runs of the whole program: a key script in which
// the hero walks either way or stands, jumps, ducks, now and then switches
// weapons and fires often. The same seed gives the same script on every
// platform (the draws are taken straight from std::mt19937).
#pragma once
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace randomplay {

using Events = std::vector<std::pair<int, std::string>>;

// The key events of a run of `retraces` retraces, in playing order.
inline Events RandomKeys(std::uint32_t seed, int retraces) {
  std::mt19937 rng(seed);
  const auto draw = [&rng](int n) { return int(rng() % std::uint32_t(n)); };
  Events events;
  const auto tap = [&](int at, const char* key, int held) {
    events.push_back({at, std::string("key down ") + key});
    events.push_back({at + held, std::string("key up ") + key});
  };
  const char* walking = nullptr;
  for (int at = 60 + draw(60); at < retraces; at += 6 + draw(30)) {
    const int what = draw(16);
    if (what < 3) {  // walk the other way, on, or stand
      if (walking) events.push_back({at, std::string("key up ") + walking});
      const int way = draw(5);
      walking = way < 2 ? "right" : way < 4 ? "left" : nullptr;
      if (walking) events.push_back({at, std::string("key down ") + walking});
    } else if (what < 6) {
      tap(at, "space", 4 + draw(30));
    } else if (what < 7) {
      tap(at, "down", 10 + draw(40));
    } else if (what < 8 && draw(4) == 0) {
      tap(at, "lalt", 3);
    } else {
      tap(at, "lctrl", 2 + draw(6));
    }
  }
  std::stable_sort(events.begin(), events.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  return events;
}

// Writes the events as a script file ("retrace what" lines); false when the
// file cannot be written.
inline bool WriteScript(const std::string& path, const Events& events) {
  std::ofstream file(path);
  for (const auto& [at, what] : events) file << at << " " << what << "\n";
  return bool(file);
}

}  // namespace randomplay
