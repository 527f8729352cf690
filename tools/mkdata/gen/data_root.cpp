/*
 * Writes one generated file into a named folder below the root folder.
 */
#include "gen/data_root.h"

#include "tools/mkdata/formats/file_io.h"

namespace mkdata {

void DataRoot::Write(const std::string& dir, const std::string& name, const formats::Bytes& bytes) const {
  formats::WriteBinaryFile(root_ / dir / name, bytes);
}

}  // namespace mkdata
