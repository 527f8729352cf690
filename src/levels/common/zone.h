// The object zone test of the level scripts. A zone is given as left x,
// right x, top y, bottom y of the view position (EdgeXAbsPos, EdgeYAbsPos):
// active while x1 + 6 <= X <= x2 - 6 and y1 + 6 <= Y <= y2 - 6; in an edge
// band when X lies in x1..x1+4 or x2-4..x2, or Y in y1..y1+4 or y2-4..y2
// (each coordinate on its own); elsewhere outside. An object is made and
// run while active and taken away in the band.
#pragma once

enum ObjectZone { kZoneOutside = 0, kZoneActive = 1, kZoneBand = 2 };

int ZoneOf(int x1, int x2, int y1, int y2);

// The zone of an x range alone: any height is inside it.
int ZoneX(int x1, int x2);
