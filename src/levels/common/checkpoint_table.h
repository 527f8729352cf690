// A level's checkpoints as a table, a row a checkpoint: the part it lies in,
// the box the hero arrives in, the marker's place and art in the map, and
// the cells the marker flashes over. Each level keeps its own table; the
// row type and the arrival test are shared.
#pragma once
#include "engine/marker_angel.h"

// The part of a checkpoint that no part matches: a number without one.
constexpr int kNoCheckpoint = 0;
// The part of a checkpoint that the level tests in every part.
constexpr int kEveryPart = -1;

// Arrival: the view position (with hero_place, the hero's place: the view
// position plus AddVehX, AddVehY) strictly inside the box.
struct ArrivalBox {
  int x_low, x_high, y_low, y_high;
  bool hero_place = false;
};
bool Arrived(const ArrivalBox& box);

// The marker's art on its sheet: the block tile + 20 * tile_row starts it.
struct MarkerArt {
  int tile, tile_row;
};
constexpr int MarkerArtBlock(const MarkerArt& art) { return art.tile + 20 * art.tile_row; }

// A row of a checkpoint table; Art is MarkerArt unless a level's markers
// have looks of their own.
template <typename Art = MarkerArt>
struct CheckpointRow {
  int part;
  ArrivalBox box;
  int column, row;  // the marker's top-left cell
  Art art;
  MarkerCells flash = {};  // none for a level whose markers do not flash
};

// The marker's looks in the map. Its art holds, three blocks high, the left
// column, the middle column idle, the right column and the middle column
// touched, side by side.
enum MarkerLook { kMarkerIdle = 1, kMarkerTouched = 3 };
// The middle column in that look.
void WriteMarkerMiddle(int column, int row, int sheet, int art_block, MarkerLook look);
// The final look, row by row: left, middle touched, right.
void WriteMarkerFinal(int column, int row, int sheet, int art_block);
