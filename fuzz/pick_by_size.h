// For the targets that feed one input to one of several files: the file
// whose generated size is nearest the input's, ties broken by the input's
// first byte. Every generated file is then a seed for itself, and a mutant
// of it stays on files of its size and kind.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzz {

inline std::size_t PickBySize(const std::vector<std::uintmax_t>& sizes, const std::uint8_t* data, std::size_t size) {
  const auto distance = [size](std::uintmax_t s) { return s > size ? s - size : size - s; };
  std::uintmax_t best = distance(sizes.front());
  for (std::uintmax_t s : sizes) best = std::min(best, distance(s));
  std::vector<std::size_t> nearest;
  for (std::size_t i = 0; i < sizes.size(); ++i)
    if (distance(sizes[i]) == best) nearest.push_back(i);
  return nearest[size > 0 ? data[0] % nearest.size() : 0];
}

}  // namespace fuzz
