#include "platform/block_map.h"

#include <cstring>

#include "platform/arena.h"
#include "platform/checked_read.h"
#include "platform/fatal.h"
#include "platform/loaders.h"
#include "platform/logo_mode.h"

BlockMapPlanes BlockMap;

namespace {

constexpr std::uint8_t kNoSheet = 255;

struct MapHeader {
  int width;
  int height;
  long blocks;  // up to 65535 x 65535
};

// Reads the size and makes sure the file holds both planes.
MapHeader ReadHeader(DataFile& file) {
  std::uint8_t bytes[4];
  ReadDataBytes(file, bytes, 4, "the map size");
  MapHeader header;
  header.width = bytes[0] << 8 | bytes[1];
  header.height = bytes[2] << 8 | bytes[3];
  header.blocks = long(header.width) * long(header.height);
  long planes = 2L * header.blocks;
  if (planes > DataFileLeft(file)) StopFileTooShort(file, planes, "the two map planes", WhatNumber::kPlural);
  return header;
}

void ReadPlanes(DataFile& file, const MapHeader& header) {
  ReadDataBytes(file, BlockMap.sheet_plane, header.blocks, "the sheet plane");
  ReadDataBytes(file, BlockMap.tile_plane, header.blocks, "the tile plane");
  CloseDataFile(file);
  for (long i = 0; i < header.blocks; ++i) {
    if (BlockMap.sheet_plane[i] == kNoSheet) BlockMap.sheet_plane[i] = 0;
  }
}

// Bytes each plane can take: what LoadMapNew took, and never more than the
// blocks that hold the planes.
long PlaneRoom() {
  long room = BlockMap.plane_bytes;
  for (const std::uint8_t* plane : {BlockMap.sheet_plane, BlockMap.tile_plane}) {
    std::span<std::uint8_t> block = BlockSpan(plane);
    if ((!block.empty() || InArena(plane)) && long(block.size()) < room) room = long(block.size());
  }
  return room;
}

}  // namespace

int LoadMapNew(const char* name) {
  DataFile file;
  if (!OpenDataFile(file, name)) return 0;
  MapHeader header = ReadHeader(file);
  BlockMap.width = header.width;
  BlockMap.height = header.height;
  // Planes larger than the arena can hold stop the program naming the map.
  BlockMap.sheet_plane = MegaBlockForFile(name, header.blocks);
  BlockMap.tile_plane = MegaBlockForFile(name, header.blocks);
  BlockMap.plane_bytes = int(header.blocks);
  BlockMap.sized_by = name;
  std::memset(BlockMap.tile_plane, 0, std::size_t(header.blocks));
  ReadPlanes(file, header);
  return header.height;
}

int LoadMap(const char* name) {
  DataFile file;
  if (!OpenDataFile(file, name)) return 0;
  if (!BlockMap.sheet_plane || !BlockMap.tile_plane) {
    CloseDataFile(file);
    OutOfMemoryStop();
  }
  MapHeader header = ReadHeader(file);
  long room = PlaneRoom();
  if (header.blocks > room) {
    CloseDataFile(file);
    // Either header may be the damaged one: both maps are named.
    FatalStop("\n\rMap %s too large: %d x %d blocks, the planes hold %ld (sized by %s)\n\r", name, header.width,
              header.height, room, BlockMap.sized_by.c_str());
  }
  BlockMap.width = header.width;
  BlockMap.height = header.height;
  std::memset(BlockMap.tile_plane, 0xFF, std::size_t(header.blocks));
  ReadPlanes(file, header);
  return header.height;
}

void ResetBlockMap() { BlockMap = BlockMapPlanes{}; }
