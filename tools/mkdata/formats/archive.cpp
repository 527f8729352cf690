/*
 * Joins archive members end to end, and cuts an archive back into members of sizes the caller
 * supplies. For example, sizes {3, 5} over an 8-byte archive give bytes 0..2 and 3..7.
 */
#include "tools/mkdata/formats/archive.h"

namespace formats {

Bytes BuildArchive(const std::vector<Bytes>& members) {
  Bytes out;
  std::size_t total = 0;
  for (const Bytes& m : members) total += m.size();
  out.reserve(total);
  for (const Bytes& m : members) Append(out, m);
  return out;
}

std::vector<Bytes> SplitArchive(const Bytes& archive, const std::vector<std::size_t>& sizes, const std::string& name) {
  std::size_t total = 0;
  for (std::size_t s : sizes) total += s;
  // Checking the sum before slicing keeps every slice inside the archive, so a 9-byte archive for
  // sizes {3, 5} fails here.
  if (total != archive.size())
    Fail(name, "is " + std::to_string(archive.size()) + " bytes, its " + std::to_string(sizes.size()) +
                   " members add up to " + std::to_string(total));
  std::vector<Bytes> out;
  std::size_t at = 0;
  for (std::size_t s : sizes) {
    out.emplace_back(archive.begin() + static_cast<std::ptrdiff_t>(at),
                     archive.begin() + static_cast<std::ptrdiff_t>(at + s));
    at += s;
  }
  return out;
}

}  // namespace formats
