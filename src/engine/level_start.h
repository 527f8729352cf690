// Level start, part start and hero placement: StartLevel builds the level
// StartLevelNumber from nothing (video mode, common data, the level's images,
// block map and tile sheets, status bar, init hook, first frame);
// StartLevelPart starts a new part (or a handed-over level whose data the
// caller loaded) without touching the video mode or the pictures;
// SetPosition stores a view position; TeleportHero moves the hero to a new
// view position with a fade out and in.
#pragma once

void StartLevel();
void StartLevelPart();
// The eleven view values in order: ViewOrigin (95244 in every call),
// HeroAbsX, EdgeXAbsPos, EdgeYAbsPos, DisplayOffset, PageFlipCounter,
// HorFineStep, HorByteOffset, PelPanning, PageBase, FineX. Nothing is drawn.
void SetPosition(int view_origin, int hero_x, int edge_x, int edge_y, int display_offset, int page_flip_counter,
                 int hor_fine_step, int hor_byte_offset, int pel_panning, int page_base, int fine_x);
// The first ten of those values (FineX becomes 1).
void TeleportHero(int view_origin, int hero_x, int edge_x, int edge_y, int display_offset, int page_flip_counter,
                  int hor_fine_step, int hor_byte_offset, int pel_panning, int page_base);

// Shared steps of the level start, the part start, the teleport and the
// restart after a death.
// The view's follow state after a redraw: HeroSpeedX, VerticalTarget and the
// three walk counters 0, CameraLead 0, ScrollSpeed 1.
void ResetViewFollow();
// The sprite table, the placed extras and the hero shots emptied.
void EmptySpriteTables();
