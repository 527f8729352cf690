// The sprite table and the sprite services. Every moving thing of the
// playfield except the hero is an entry of SpriteTable: parallel arrays of
// kSpriteEntries entries indexed by one entry number. The entries in use always occupy
// 0 .. SpriteCount - 1 without gaps; only keys are stable, entry numbers change
// whenever an entry before them is removed.
//
// Removal is deferred: KillSprite marks an entry, the draw passes skip it and
// count, and ReapKilledSprites removes it once both display pages are clean.
// Every removal renumbers the entries behind it and fixes the entry numbers
// kept by PlacedExtras and HeroShots.
#pragma once
#include <cstdint>

#include "engine/game_state.h"
#include "platform/sprite_draw.h"

// The table's room. The busiest level holds a little over 100 sprites at
// its peak; CreateSprite stops the program only far beyond that, and the
// entries above its limit take what is appended without its test (placed
// extras, hero shots, explosions). Nothing but the stop reads the limit.
constexpr int kSpriteEntries = SpriteTableEntries;  // 240
constexpr int kCreateSpriteLimit = 200;             // CreateSprite stops the program here
constexpr int kNoSpriteEntry = 255;                 // RemoveSpriteAt: no entry
constexpr int kTemporaryKey = 20000;                // keys from here on are temporary
constexpr int kHeroShotLastKey = 20999;

// ---- SpriteTable ----
extern int SpriteCount;
// The most entries in use at once since the table was last emptied by
// ResetSpriteTable; kept for measurement, the game never reads it.
extern int SpriteCountPeak;
extern int SpriteKeys[kSpriteEntries];
extern int SpriteX[kSpriteEntries];       // left edge, 2-pixel units
extern int SpriteFineX[kSpriteEntries];   // pixel within the unit pair, 0..3
extern int SpriteY[kSpriteEntries];       // top edge, lines
extern int SpriteWidth[kSpriteEntries];   // pixels
extern int SpriteHeight[kSpriteEntries];  // lines
extern std::uint8_t* SpriteImage[kSpriteEntries];
extern std::uint8_t* SpriteImage2[kSpriteEntries];  // drawn 16 pixels right; null = none
extern std::uint8_t SpriteSizeClass[kSpriteEntries];
extern int SpriteTick[kSpriteEntries];
extern int SpriteRemoval[kSpriteEntries];             // -1 alive; 0 requested; counts draw passes; 2 = done
extern int SpriteExplosionTick[kSpriteEntries];       // -1 or the 32x32 explosion's tick
extern int SpriteSmallExplosionTick[kSpriteEntries];  // -1 or the 16x16 explosion's tick
extern int SpriteLayer[kSpriteEntries];               // 1 back pass (acts as wall/floor), 0 front pass
extern int SpriteTargetable[kSpriteEntries];
extern int SpriteClipRow[kSpriteEntries][2];             // -1 = none
extern int SpriteDrawnAt[kSpriteEntries][2];             // video offset of the last draw per page
extern std::uint8_t SpritePageFlags[kSpriteEntries][2];  // 1 = nothing to erase on that page
// SpriteHalfHidden[entry][page][image] lives in platform/sprite_draw.h.

// Size classes: which blitter draws the sprite.
enum SpriteSizeClassValue : std::uint8_t {
  kSizeOther = 0,
  kSize8x5 = 1,
  kSize16x16 = 2,
  kSize32x32 = 3,
  kSize16x22 = 4,  // 16x22 and 16x24
  kSize20x40 = 5,
};
std::uint8_t SpriteSizeClassFor(int width, int height);

// ---- services ----
// 0 = created, 1 = refused (width x height above 1024). With
// kCreateSpriteLimit entries in use the program stops ("Too many Sprites.").
int CreateSprite(std::uint8_t* image, std::uint8_t* image2, int key, int width, int height, int x, int y,
                 int targetable);
// Appends an entry as CreateSprite fills it, without the limit's test and
// the area test (placed extras, hero shots, explosions of destroyed sprites),
// but never beyond the table: one entry more takes the same fatal stop.
// Returns the new entry number.
int AppendSprite(std::uint8_t* image, std::uint8_t* image2, int key, int width, int height, int x, int y,
                 int targetable, std::uint8_t size_class);
// The fatal stop of the table's limit: the count, then the keys of the
// entries below kCreateSpriteLimit in rows that fit the text screen, no key
// split over two rows.
[[noreturn]] void SpriteLimitStop();

int FindSprite(int key);  // first entry with the key, or -1
// The first entry below the temporary keys whose box holds the shot point
// (x in 2-pixel units, y in lines; the shot counts 4 wide and 4 high), or -1.
int SpriteAtShotPoint(int x, int y);
void KillSprite(int key);      // deferred removal of the first entry with the key
int SpriteOffScreen(int key);  // 1 off screen (or absent), 0 on screen
int SpriteIndexOffScreen(int entry);
int ExplodeAtSpriteIfVisible(int key);  // 0 exploded, 1 absent or off screen
int SpriteMissesHero(int key);          // 0 touches the hero, 1 does not or is absent
int IsNotHeroShot(int entry);
int SpriteAliveOrAbsent(int key);
void AnimateSprite(int key, int ticks, int frames, int first_slot, int loop, int dx, int dy);
void AnimateSpriteSymmetric(int key, int ticks, int frames, int first_slot, int loop, int dx, int dy);
void AnimateExtra(int kind, int ticks, int frames, int first_image, int loop, int dx, int dy);
void MoveSpriteX(int entry, int pixels);  // -1 (or any entry not in use) changes nothing
void SpawnExplosion(int x, int y, int key);
void SpawnSmallExplosion(int x, int y, int key);
void EraseSpriteBothPages(int entry);
void RemoveSpriteAt(int entry);  // at once; 255 = none
void ReapKilledSprites();

// Requests the removal of an entry as KillSprite does (once).
void RequestSpriteRemoval(int entry);

// ---- checked access by entry number ----
// True when the entry number names an entry in use.
bool SpriteEntryValid(int entry);
// The field of an entry in use; for any other entry number (such as the -1
// of FindSprite for an absent key) a scratch value that reads 0 and whose
// writes go nowhere.
int& SpriteField(int (&field)[kSpriteEntries], int entry);
std::uint8_t*& SpriteField(std::uint8_t* (&field)[kSpriteEntries], int entry);
int& SpriteField(int (&field)[kSpriteEntries][2], int entry, int which);

// Empty table, every field cleared.
void ResetSpriteTable();
