// Seeded random play for runs of the whole program: a key script in which
// the hero walks either way or stands, jumps, ducks, now and then switches
// weapons and fires, each as often as the mix weighs it. The same seed gives
// the same script on every platform (the draws are taken straight from
// std::mt19937), and a longer run of a seed begins as the shorter one.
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

// How often each kind of key comes: an action every 6 to 5 + `gap`
// retraces, drawn by the weights; a turn walks right, left or stands by its
// own weights; a duck holds Down for 10 to 9 + `duck_hold` retraces.
struct Mix {
  int turn = 3, jump = 3, duck = 1, weapon = 1, fire = 8;
  int right = 2, left = 2, stand = 1;
  int duck_hold = 40, gap = 30;
  // When above 0, Ctrl is besides tapped every `rapid_fire` to
  // 2 * `rapid_fire` - 1 retraces all through the run.
  int rapid_fire = 0;
};

// Play that wanders both ways and jumps often.
constexpr Mix kWander{};

// Play that keeps firing: Ctrl every 6 to 11 retraces besides the moves,
// which walk either way, jump (under water: swim up) and duck (dive) about
// as often, so that under water the hero drifts down past what he shoots.
constexpr Mix kFireOften{.turn = 2, .jump = 2, .duck = 2, .weapon = 0, .fire = 4, .gap = 20, .rapid_fire = 6};

// The key events of a run of `retraces` retraces, in playing order.
inline Events RandomKeys(std::uint32_t seed, int retraces, const Mix& mix = kWander) {
  std::mt19937 rng(seed);
  const auto draw = [&rng](int n) { return int(rng() % std::uint32_t(n)); };
  Events events;
  const auto tap = [&](int at, const char* key, int held) {
    events.push_back({at, std::string("key down ") + key});
    events.push_back({at + held, std::string("key up ") + key});
  };
  const char* walking = nullptr;
  const int actions = mix.turn + mix.jump + mix.duck + mix.weapon + mix.fire;
  for (int at = 60 + draw(60); at < retraces; at += 6 + draw(mix.gap)) {
    const int what = draw(actions);
    if (what < mix.turn) {  // walk the other way, on, or stand
      if (walking) events.push_back({at, std::string("key up ") + walking});
      const int way = draw(mix.right + mix.left + mix.stand);
      walking = way < mix.right ? "right" : way < mix.right + mix.left ? "left" : nullptr;
      if (walking) events.push_back({at, std::string("key down ") + walking});
    } else if (what < mix.turn + mix.jump) {
      tap(at, "space", 4 + draw(30));
    } else if (what < mix.turn + mix.jump + mix.duck) {
      tap(at, "down", 10 + draw(mix.duck_hold));
    } else if (what < mix.turn + mix.jump + mix.duck + mix.weapon && draw(4) == 0) {
      tap(at, "lalt", 3);
    } else {
      tap(at, "lctrl", 2 + draw(6));
    }
  }
  // The fire stream draws from a generator of its own, so that the moves
  // of a run do not depend on its length.
  std::mt19937 fire_rng(seed ^ 0x9e3779b9u);
  if (mix.rapid_fire > 0)
    for (int at = 60 + int(fire_rng() % 60u); at < retraces;
         at += mix.rapid_fire + int(fire_rng() % std::uint32_t(mix.rapid_fire)))
      tap(at, "lctrl", 2);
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
