// The water path of the tower in part 3: 98 records of (column, row, tile
// when empty, tile when filled), all on sheet 0, in the order the water runs.
// The level and the generator of its map both read it.
#pragma once

namespace level4 {

constexpr int kPathRecordCount = 98;

struct PathRecord {
  int column, row, empty, filled;
};

// Straight runs of the path: records first..last from (c0, r0) to (c1, r1).
struct PathRun {
  int first, last, c0, r0, c1, r1, empty, filled;
};
constexpr PathRun kPathRuns[] = {
    {0, 0, 185, 38, 185, 38, 146, 166},   {1, 1, 185, 39, 185, 39, 147, 167},   {2, 4, 184, 39, 182, 39, 145, 165},
    {5, 5, 181, 39, 181, 39, 129, 89},    {6, 15, 181, 40, 181, 49, 146, 166},  {16, 16, 181, 50, 181, 50, 148, 168},
    {17, 17, 183, 50, 183, 50, 145, 165}, {18, 18, 184, 50, 184, 50, 147, 167}, {19, 19, 184, 49, 184, 49, 146, 166},
    {20, 20, 184, 48, 184, 48, 109, 69},  {21, 21, 183, 48, 183, 48, 145, 165}, {22, 22, 182, 48, 182, 48, 129, 89},
    {23, 30, 182, 49, 182, 56, 146, 166}, {31, 31, 182, 57, 182, 57, 148, 168}, {32, 34, 183, 57, 185, 57, 145, 165},
    {35, 35, 186, 57, 186, 57, 147, 167}, {36, 37, 186, 56, 186, 55, 146, 166}, {38, 38, 186, 54, 186, 54, 109, 69},
    {39, 39, 185, 54, 185, 54, 145, 165}, {40, 40, 184, 54, 184, 54, 129, 89},  {41, 42, 184, 55, 184, 56, 146, 166},
    {43, 49, 184, 58, 184, 64, 146, 166}, {50, 50, 184, 65, 184, 65, 147, 167}, {51, 57, 183, 65, 177, 65, 145, 165},
    {58, 58, 176, 65, 176, 65, 129, 89},  {59, 61, 176, 66, 176, 68, 146, 166}, {62, 62, 176, 69, 176, 69, 148, 168},
    {63, 67, 177, 69, 181, 69, 145, 165}, {68, 68, 182, 69, 182, 69, 147, 167}, {69, 69, 182, 68, 182, 68, 146, 166},
    {70, 70, 182, 67, 182, 67, 109, 69},  {71, 75, 181, 67, 177, 67, 145, 165}, {76, 81, 175, 67, 170, 67, 145, 165},
    {82, 82, 169, 67, 169, 67, 129, 89},  {83, 84, 169, 68, 169, 69, 146, 166}, {85, 85, 169, 70, 169, 70, 147, 167},
    {86, 95, 168, 70, 159, 70, 145, 165}, {96, 96, 158, 70, 158, 70, 148, 168}, {97, 97, 158, 69, 158, 69, 146, 166},
};

constexpr int PathSign(int v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

struct PathRecords {
  PathRecord r[kPathRecordCount];
};
constexpr PathRecords MakePathRecords() {
  PathRecords t{};
  for (const PathRun& run : kPathRuns) {
    const int dc = PathSign(run.c1 - run.c0), dr = PathSign(run.r1 - run.r0);
    for (int i = run.first; i <= run.last; ++i) {
      const int k = i - run.first;
      t.r[i] = {run.c0 + dc * k, run.r0 + dr * k, run.empty, run.filled};
    }
  }
  return t;
}
inline constexpr PathRecords kPathRecords = MakePathRecords();

}  // namespace level4
