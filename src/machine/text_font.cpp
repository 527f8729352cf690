/*
 * Turns a PSF console font file into a TextFont indexed by code page 437, and converts code page
 * 437 text to UTF-8. LoadTextFont reads the whole file with ReadWhole and picks ParsePsf1 or
 * ParsePsf2 by its leading bytes. The parser fills a Parsed record whose glyph pointer points into
 * the read buffer and whose by_unicode map holds the first glyph for each code point. LoadTextFont
 * then copies one byte per glyph row into the TextFont, finding each character through kCp437 when
 * the font has a Unicode table and by position otherwise.
 */
#include "machine/text_font.h"

#include <zlib.h>

#include <cstring>
#include <map>
#include <vector>

namespace vpc {
namespace {

// Unicode code points of the code page 437 characters. Code 0 stays blank.
constexpr u16 kCp437[256] = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 18
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  // 20
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,  // 28
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 30
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  // 38
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  // 40
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,  // 48
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,  // 50
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,  // 58
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  // 60
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,  // 68
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,  // 70
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,  // 78
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
};

// Cap of 4 << 20 = 4194304 bytes on the inflated data. The check runs after each append, so up to
// one 16 KB read past the cap is collected before the file is refused.
constexpr std::size_t kMaxFontFile = 4u << 20;

// Reads the whole file, inflating it when it is gzip-compressed (zlib reads
// plain files unchanged).
bool ReadWhole(const std::string& path, std::vector<u8>* out, std::string* error) {
  // A null handle means the file could not be opened; every later exit must gzclose the handle.
  gzFile f = gzopen(path.c_str(), "rb");
  if (!f) {
    *error = "cannot open the font file '" + path + "'";
    return false;
  }
  out->clear();
  u8 buf[16384];
  for (;;) {
    int n = gzread(f, buf, sizeof buf);
    if (n < 0) {
      *error = "the font file '" + path + "' is corrupt (cannot be decompressed)";
      gzclose(f);
      return false;
    }
    if (n == 0) break;
    out->insert(out->end(), buf, buf + n);
    if (out->size() > kMaxFontFile) {
      *error = "the font file '" + path + "' is too large for a console font";
      gzclose(f);
      return false;
    }
  }
  // A compressed file that ends before its stream does reads as a short
  // file; zlib tells only when it is closed.
  if (gzclose(f) != Z_OK) {
    *error = "the font file '" + path + "' is corrupt (its compressed data ends early)";
    return false;
  }
  return true;
}

// Assembles four bytes little-endian, as the PSF2 header stores its fields: bytes 20 00 00 00 give
// 32.
u32 Le32(const u8* p) { return u32(p[0]) | u32(p[1]) << 8 | u32(p[2]) << 16 | u32(p[3]) << 24; }

// glyphs points into the caller's data vector, so it is valid only while that vector lives
// unchanged. Both parsers set row_bytes to 1, so each glyph row is one byte and bytes_per_glyph is
// the stride between glyphs.
struct Parsed {
  u32 count = 0, height = 0, bytes_per_glyph = 0, row_bytes = 1;
  const u8* glyphs = nullptr;
  std::map<u32, u32> by_unicode;  // code point -> first glyph carrying it
  bool has_table = false;
};

// emplace leaves an existing key alone, so when several glyphs list one code point, the glyph seen
// first keeps it.
void Note(Parsed* p, u32 code, u32 glyph) {
  p->by_unicode.emplace(code, glyph);  // the first glyph wins
}

// PSF1 has a 4-byte header with mode in byte 2 and height in byte 3. With mode bit 0 clear and
// height 16, 256 glyphs end at 4 + 256 * 16 = 4100.
bool ParsePsf1(const std::vector<u8>& d, Parsed* p, std::string* fault) {
  if (d.size() < 4) return *fault = "its header is cut short", false;
  u8 mode = d[2];
  p->count = (mode & 1) ? 512 : 256;
  p->height = d[3];
  p->bytes_per_glyph = p->height;
  p->row_bytes = 1;
  std::size_t glyph_end = 4 + std::size_t(p->count) * p->bytes_per_glyph;
  if (p->height == 0) return *fault = "its glyph height is 0", false;
  if (d.size() < glyph_end) return *fault = "it is shorter than its glyphs", false;
  p->glyphs = d.data() + 4;
  // The table holds, per glyph, 16-bit little-endian codes ended by FFFFh; codes after an FFFEh
  // are sequences and are not noted. A table that ends early leaves the remaining glyphs unmapped.
  if (mode & 6) {  // Unicode table: per glyph 16-bit codes up to FFFFh
    p->has_table = true;
    std::size_t i = glyph_end;
    for (u32 g = 0; g < p->count && i + 1 < d.size(); ++g) {
      bool in_sequence = false;
      while (i + 1 < d.size()) {
        u32 c = d[i] | (u32(d[i + 1]) << 8);
        i += 2;
        if (c == 0xFFFF) break;
        if (c == 0xFFFE) in_sequence = true;
        else if (!in_sequence) Note(p, c, g);
      }
    }
  }
  return true;
}

// The header size, flags, count, bytes per glyph, height and width are little-endian at offsets 8
// to 28. For example, header 32 and 256 glyphs of 16 bytes end at 32 + 4096 = 4128.
bool ParsePsf2(const std::vector<u8>& d, Parsed* p, std::string* fault) {
  if (d.size() < 32) return *fault = "its header is cut short", false;
  u32 header = Le32(&d[8]);
  u32 flags = Le32(&d[12]);
  p->count = Le32(&d[16]);
  p->bytes_per_glyph = Le32(&d[20]);
  p->height = Le32(&d[24]);
  u32 width = Le32(&d[28]);
  if (width == 0 || width > 8) return *fault = "its glyphs are not 1 to 8 pixels wide", false;
  if (p->height == 0 || p->count == 0) return *fault = "it holds no glyphs", false;
  if (header < 32 || header > d.size()) return *fault = "its header size is invalid", false;
  p->row_bytes = 1;
  // The caps of 4096 bytes per glyph and 65536 glyphs keep count * bytes_per_glyph at most 2^28,
  // so glyph_end cannot overflow.
  if (std::size_t(p->height) * p->row_bytes > p->bytes_per_glyph || p->bytes_per_glyph > 4096 ||
      p->count > 65536)
    return *fault = "its glyph size does not match its height", false;
  std::size_t glyph_end = std::size_t(header) + std::size_t(p->count) * p->bytes_per_glyph;
  if (d.size() < glyph_end) return *fault = "it is shorter than its glyphs", false;
  p->glyphs = d.data() + header;
  if (flags & 1) {  // Unicode table: per glyph UTF-8 strings up to FFh
    p->has_table = true;
    std::size_t i = glyph_end;
    for (u32 g = 0; g < p->count && i < d.size(); ++g) {
      bool in_sequence = false;
      while (i < d.size()) {
        u8 b = d[i];
        if (b == 0xFF) {
          ++i;
          break;
        }
        if (b == 0xFE) {
          in_sequence = true;
          ++i;
          continue;
        }
        // The lead byte gives the number of continuation bytes. For example, E2 94 80 gives ((2 <<
        // 6 | 14h) << 6) | 0 = 2500h.
        u32 c = 0;
        int more = 0;
        if (b < 0x80) c = b;
        else if ((b & 0xE0) == 0xC0) c = b & 0x1F, more = 1;
        else if ((b & 0xF0) == 0xE0) c = b & 0x0F, more = 2;
        else if ((b & 0xF8) == 0xF0) c = b & 0x07, more = 3;
        else c = 0xFFFFFFFF;  // stray continuation byte: skipped
        ++i;
        for (; more > 0 && i < d.size() && (d[i] & 0xC0) == 0x80; --more, ++i) c = (c << 6) | (d[i] & 0x3F);
        // If a character is cut off by a non-continuation byte or by the end of the data, more
        // stays above 0 and the character is not noted. The interrupting byte is then read as the
        // next lead byte.
        if (!in_sequence && c != 0xFFFFFFFF && more == 0) Note(p, c, g);
      }
    }
  }
  return true;
}

}  // namespace

// Byte 0 becomes a space and 20h to 7Fh stay as they are; every other byte takes its kCp437 entry.
// The code point is then written as UTF-8 in one to three bytes, and three suffice since the table
// holds 16-bit values. For example, 2500h gives E2 94 80.
std::string Cp437ToUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    const u8 byte = u8(ch);
    const u32 c = byte == 0 ? 0x20 : byte < 0x80 && byte >= 0x20 ? byte : kCp437[byte];
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xE0 | (c >> 12));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

const char* DefaultTextFontPath() { return "/usr/share/consolefonts/default8x16.psf.gz"; }

bool LoadTextFont(const std::string& path, TextFont* font, std::string* error) {
  std::vector<u8> data;
  if (!ReadWhole(path, &data, error)) return false;
  Parsed p;
  std::string fault;
  bool ok;
  // 36h 04h selects PSF1 and 72h B5h 4Ah 86h selects PSF2.
  if (data.size() >= 2 && data[0] == 0x36 && data[1] == 0x04) {
    ok = ParsePsf1(data, &p, &fault);
  } else if (data.size() >= 4 && data[0] == 0x72 && data[1] == 0xB5 && data[2] == 0x4A && data[3] == 0x86) {
    ok = ParsePsf2(data, &p, &fault);
  } else {
    ok = false;
    fault = "it is not a PSF console font";
  }
  // TextFont holds 32 rows per glyph, so taller fonts are refused rather than cut.
  if (ok && p.height > 32) {
    ok = false;
    fault = "its glyphs are taller than 32 rows";
  }
  if (!ok) {
    *error = "the font file '" + path + "' is unusable: " + fault;
    return false;
  }
  TextFont f;
  f.height = int(p.height);
  // The loop starts at 1 so character 0 keeps its zeroed glyph. A character that is missing from
  // the table, or whose position is past count (as for 80h and up in a 128-glyph font), stays
  // blank.
  for (int c = 1; c < 256; ++c) {
    u32 g = u32(c);
    if (p.has_table) {
      auto it = p.by_unicode.find(kCp437[c]);
      if (it == p.by_unicode.end()) continue;  // no such glyph: blank
      g = it->second;
    }
    if (g >= p.count) continue;
    const u8* src = p.glyphs + std::size_t(g) * p.bytes_per_glyph;
    // Rows from height to 31 stay zero; *font is written only after everything succeeded.
    for (u32 r = 0; r < p.height; ++r) f.glyphs[c][r] = src[r * p.row_bytes];
  }
  *font = f;
  return true;
}

}  // namespace vpc
