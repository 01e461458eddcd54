/*
 * Checks the bytes of a font against the reads stb_truetype will make and returns the first fault
 * as text, or an empty string when it finds none. One FontCheck runs its stages in a fixed order,
 * and each leaves facts the next ones rely on: the directory gives the tables, the tables give the
 * glyph count and location format, and those bound the character map, outlines and kerning. The
 * raw readers check no bounds, so a range must be tested before it is read. A failing stage stores
 * its message and returns false, which ends the run.
 */
#include "platform/ui/font_file.h"

#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

namespace vz::font_file {
namespace {

using Offset = std::uint64_t;  // wide enough that no sum of file fields wraps

// A composite glyph draws its parts by recursion, and its points are the sum of theirs.
constexpr int kDeepestParts = 16;
constexpr Offset kMostPoints = Offset{1} << 17;  // every simple glyph fits; bombs do not

// Packs four characters in the byte order the file uses, so a tag compares directly with U32:
// "cmap" gives 0x636D6170. The casts through unsigned char keep a character above 127 from
// spreading its sign bit over the other bytes.
constexpr std::uint32_t Tag(const char* t) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(t[0])) << 24 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(t[1])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(t[2])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(t[3]));
}

// A directory entry with its offset counted from the start of the file, also inside a font
// collection. Offset 0 means absent, whatever the length says.
struct Table {
  Offset at = 0;
  Offset length = 0;
  bool present() const { return at != 0; }  // as stb_truetype has it
};

// Walks what stb_truetype will read, in the order it reads it; the first fault is kept.
class FontCheck {
 public:
  // Keeps a view, not a copy: the bytes must outlive the check.
  explicit FontCheck(std::span<const unsigned char> bytes) : b_(bytes) {}

  // The && chain is the order of dependence as well as the early exit; moving a stage ahead of one
  // whose fields it reads would check against zeros.
  std::string Run() {
    if (Directory() && Tables() && Metrics() && CharacterMap() && Glyphs() && Kerning()) return {};
    return problem_;
  }

 private:
  // --- reading ---------------------------------------------------------------------------
  bool Has(Offset at, Offset n) const { return at <= b_.size() && n <= b_.size() - at; }
  // Big-endian, as font files are. There is no bounds check here or in S16 and U32, so the caller
  // must have covered the bytes with Need or NeedGlyph.
  std::uint16_t U16(Offset at) const { return static_cast<std::uint16_t>(b_[at] << 8 | b_[at + 1]); }
  std::int16_t S16(Offset at) const { return static_cast<std::int16_t>(U16(at)); }
  std::uint32_t U32(Offset at) const { return static_cast<std::uint32_t>(U16(at)) << 16 | U16(at + 2); }

  // Returns false so that a check can end in `return Fail(...)` or `test || Fail(...)`.
  bool Fail(std::string why) {
    problem_ = std::move(why);
    return false;
  }
  // The limit is the end of the file, not of the table that holds the range.
  bool Need(Offset at, Offset n, const std::string& what) {
    return Has(at, n) || Fail(what + " runs past the end of the file");
  }
  // `at` and `end` are file offsets, and `end` is where this glyph's own data stops. The test `at
  // <= end` must come first, because the unsigned `end - at` would wrap.
  bool NeedGlyph(Offset glyph, Offset at, Offset n, Offset end) {
    return (at <= end && n <= end - at) || Fail("glyph " + std::to_string(glyph) + " runs past its end");
  }
  // Valid indices are 0 to numGlyphs_ - 1, so Metrics must have set the count before this is used.
  bool NeedGlyphIndex(Offset glyph, const std::string& where) {
    return glyph < numGlyphs_ ||
           Fail(where + " names glyph " + std::to_string(glyph) + " of " + std::to_string(numGlyphs_));
  }

  // --- the table directory -----------------------------------------------------------------
  bool Directory() {
    // Sixteen bytes cover both kinds of header: the tag of a single font, and the tag, version,
    // font count and first font offset of a collection.
    if (!Need(0, 16, "the file header")) return false;
    const std::uint32_t tag = U32(0);
    if (tag == Tag("ttcf")) {
      const std::uint32_t version = U32(4);
      if ((version != 0x00010000 && version != 0x00020000) || static_cast<std::int32_t>(U32(8)) < 1) {
        return Fail("not a TrueType font");
      }
      // Only the first font of a collection is checked, matching the index 0 that Font::Load asks
      // for. For a single font fontStart_ stays 0.
      fontStart_ = U32(12);
    } else if (tag != 0x31000000 && tag != Tag("typ1") && tag != Tag("OTTO") && tag != 0x00010000 &&
               tag != Tag("true")) {
      return Fail("not a TrueType font");
    }
    if (!Need(fontStart_, 12, "the table directory")) return false;
    tableCount_ = U16(fontStart_ + 4);
    // The directory is 12 bytes of header followed by 16 bytes per table; once this passes, Find
    // may read any record without further tests.
    return Need(fontStart_ + 12, Offset{16} * tableCount_, "the table directory");
  }

  // The first record of the tag, as stb_truetype looks it up.
  bool Find(const char* tag, Table& table) {
    for (Offset i = 0; i < tableCount_; ++i) {
      const Offset record = fontStart_ + 12 + 16 * i;
      if (U32(record) != Tag(tag)) continue;
      // A record holds tag, checksum, offset and length, four bytes each, hence the reads at 8 and
      // 12.
      table = {U32(record + 8), U32(record + 12)};
      return !table.present() || Need(table.at, table.length, std::string("the '") + tag + "' table");
    }
    // A missing tag is no fault here: Tables decides which ones are required, and 'kern' and
    // 'GPOS' may be absent.
    table = {};
    return true;
  }

  bool Tables() {
    for (auto [tag, table] : {std::pair{"cmap", &cmap_},
                              {"head", &head_},
                              {"hhea", &hhea_},
                              {"hmtx", &hmtx_},
                              {"maxp", &maxp_},
                              {"loca", &loca_},
                              {"glyf", &glyf_},
                              {"kern", &kern_},
                              {"GPOS", &gpos_}}) {
      if (!Find(tag, *table)) return false;
    }
    if (!glyf_.present()) return Fail("its outlines are not TrueType (no 'glyf' table)");
    // The minimum lengths cover the fixed fields read later, such as the metrics count at byte 34
    // of 'hhea', which needs 36. Those of 'hmtx' and 'loca' depend on the glyph count, so they are
    // 0 here and Metrics tests the real sizes.
    for (auto [tag, table, least] : {std::tuple{"cmap", &cmap_, 4},
                                     {"head", &head_, 54},
                                     {"hhea", &hhea_, 36},
                                     {"hmtx", &hmtx_, 0},
                                     {"maxp", &maxp_, 6},
                                     {"loca", &loca_, 0}}) {
      if (!table->present()) return Fail(std::string("it has no '") + tag + "' table");
      if (table->length < static_cast<Offset>(least)) return Fail(std::string("its '") + tag + "' table is short");
    }
    return true;
  }

  // --- sizes -------------------------------------------------------------------------------
  bool Metrics() {
    const std::uint16_t unitsPerEm = U16(head_.at + 18);
    if (unitsPerEm < 16 || unitsPerEm > 16384)
      return Fail("its units per em (" + std::to_string(unitsPerEm) + ") are out of range");
    longLoca_ = U16(head_.at + 50);
    if (longLoca_ > 1) return Fail("its glyph locations have an unknown format");
    numGlyphs_ = U16(maxp_.at + 4);
    if (numGlyphs_ == 0) return Fail("it has no glyphs");
    // The first longMetrics glyphs take 4 bytes each and the rest 2, sharing the last advance.
    // With 100 glyphs and 10 long metrics the table needs 40 + 180 = 220 bytes. The count may not
    // exceed the glyphs, or the subtraction below would wrap.
    const Offset longMetrics = U16(hhea_.at + 34);
    if (longMetrics == 0 || longMetrics > numGlyphs_) return Fail("its horizontal metrics count is out of range");
    if (hmtx_.length < 4 * longMetrics + 2 * (numGlyphs_ - longMetrics)) return Fail("its 'hmtx' table is short");
    // One location more than there are glyphs, since a glyph ends where the next begins: 100
    // glyphs need 202 bytes in the short form, 404 in the long one.
    if (loca_.length < (numGlyphs_ + 1) * (longLoca_ ? 4 : 2)) return Fail("its 'loca' table is short");
    return true;
  }

  // --- the character map -------------------------------------------------------------------
  bool CharacterMap() {
    const Offset records = U16(cmap_.at + 2);
    if (cmap_.length < 4 + 8 * records) return Fail("its 'cmap' table is short");
    Offset map = 0;
    for (Offset i = 0; i < records; ++i) {  // the last Unicode map wins, as stb_truetype has it
      const Offset record = cmap_.at + 4 + 8 * i;
      const std::uint16_t platform = U16(record);
      const std::uint16_t encoding = U16(record + 2);
      // Platform 0 is Unicode; platform 3 is Windows, where encoding 1 covers the basic plane and
      // 10 the full range. Other records are passed over without a look at their offsets.
      if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))) map = cmap_.at + U32(record + 4);
    }
    if (map == 0) return Fail("it maps no Unicode characters");
    if (!Need(map, 2, "the character map")) return false;
    switch (const std::uint16_t format = U16(map)) {
      case 0: return ByteMap(map);
      case 4: return SegmentMap(map);
      case 6: return TrimmedMap(map);
      case 12:
      case 13: return GroupMap(map, format == 13);
      default: return Fail("its character map has format " + std::to_string(format) + ", which is not read");
    }
  }

  // The stored length counts the 6 header bytes, so a length of 6 or less holds no entries and the
  // loop does not run.
  bool ByteMap(Offset map) {
    if (!Need(map, 6, "the character map")) return false;
    const Offset end = U16(map + 2);
    if (end > 6 && !Need(map, end, "the character map")) return false;
    for (Offset at = map + 6; at < map + end; ++at) {
      if (!NeedGlyphIndex(b_[at], "the character map")) return false;
    }
    return true;
  }

  // The first character code, at byte 6, needs no check: it shifts which characters use the
  // entries, not where the entries lie.
  bool TrimmedMap(Offset map) {
    if (!Need(map, 10, "the character map")) return false;
    const Offset count = U16(map + 8);
    if (!Need(map + 10, 2 * count, "the character map")) return false;
    for (Offset i = 0; i < count; ++i) {
      if (!NeedGlyphIndex(U16(map + 10 + 2 * i), "the character map")) return false;
    }
    return true;
  }

  bool SegmentMap(Offset map) {
    if (!Need(map, 14, "the character map")) return false;
    // The field holds twice the segment count.
    const Offset segments = U16(map + 6) >> 1;
    if (segments == 0) return Fail("its character map has no segments");
    // The binary search trusts these: they must be the ones the segment count implies.
    Offset power = 1, log = 0;
    while (power * 2 <= segments) power *= 2, ++log;
    // For 5 segments the largest power of two is 4 and its logarithm 2, so the fields must read 8,
    // 2 and 10 - 8 = 2.
    if (U16(map + 8) != 2 * power || U16(map + 10) != log || U16(map + 12) != 2 * segments - 2 * power) {
      return Fail("its character map's search fields do not match its segments");
    }
    // Fourteen bytes of header, four arrays of 2 bytes per segment, and 2 bytes of padding after
    // the first array. The padding is why the offsets below start at 14 for the last codes but at
    // 16 for the others.
    if (!Need(map, 16 + 8 * segments, "the character map")) return false;
    Offset listed = 0;
    for (Offset i = 0; i < segments; ++i) {
      const Offset last = U16(map + 14 + 2 * i);
      const Offset first = U16(map + 16 + 2 * segments + 2 * i);
      const Offset delta = U16(map + 16 + 4 * segments + 2 * i);
      const Offset rangeAt = map + 16 + 6 * segments + 2 * i;
      const Offset range = U16(rangeAt);
      if (first > last) continue;  // never matches
      const Offset count = last - first + 1;
      // Without a range offset the glyph is code plus delta, modulo 65536, and rises along the
      // segment, so testing the highest is enough. Codes 10 to 20 with delta 65533 give glyphs 7
      // to 17. A segment that wraps passes through 0xFFFF, which is refused because there are at
      // most 65535 glyphs.
      if (range == 0) {
        const Offset low = (first + delta) & 0xFFFF;
        const Offset high = low + count - 1 > 0xFFFF ? 0xFFFF : low + count - 1;
        if (!NeedGlyphIndex(high, "the character map")) return false;
        continue;
      }
      // Segments that list their glyphs are walked entry by entry. There are only 65536 codes, so
      // a larger total means overlap, and stopping there bounds the work.
      listed += count;
      if (listed > 0x10000) return Fail("its character map's segments overlap");
      // The range offset counts from the position of its own field, not from the start of the map.
      if (!Need(rangeAt + range, 2 * count, "the character map")) return false;
      for (Offset k = 0; k < count; ++k) {
        if (!NeedGlyphIndex(U16(rangeAt + range + 2 * k), "the character map")) return false;
      }
    }
    return true;
  }

  bool GroupMap(Offset map, bool oneGlyphAGroup) {
    if (!Need(map, 16, "the character map")) return false;
    const Offset groups = U32(map + 12);
    if (!Need(map + 16, 12 * groups, "the character map")) return false;
    for (Offset i = 0; i < groups; ++i) {
      const Offset group = map + 16 + 12 * i;
      const Offset first = U32(group), last = U32(group + 4), glyph = U32(group + 8);
      if (first > last) continue;
      // Format 13 gives the whole group one glyph; format 12 counts up from the first, so the last
      // is the highest. Codes 65 to 90 starting at glyph 36 reach 61. The 64-bit sum cannot wrap.
      if (!NeedGlyphIndex(oneGlyphAGroup ? glyph : glyph + (last - first), "the character map")) return false;
    }
    return true;
  }

  // --- outlines ----------------------------------------------------------------------------
  Offset Location(Offset glyph) const {
    // The short form stores half the offset: 150 stands for byte 300 of 'glyf'.
    return longLoca_ ? U32(loca_.at + 4 * glyph) : Offset{U16(loca_.at + 2 * glyph)} * 2;
  }

  // Two passes, because a composite may name a glyph that comes later: the first checks each
  // glyph's bytes and fills points_ and parts_, the second adds up the parts.
  bool Glyphs() {
    points_.assign(numGlyphs_, 0);
    parts_.assign(numGlyphs_, {});
    for (Offset g = 0; g < numGlyphs_; ++g) {
      const Offset from = Location(g), to = Location(g + 1);
      if (from > to || to > glyf_.length) return Fail("glyph " + std::to_string(g) + " lies outside the 'glyf' table");
      // Equal locations mean a glyph without an outline, such as a space. It keeps 0 points and no
      // parts.
      if (from == to) continue;
      if (!Glyph(g, glyf_.at + from, glyf_.at + to)) return false;
    }
    // 0 is not visited, 1 is being counted, 2 is finished. The marks are shared by the whole loop,
    // so a part used by many glyphs is totalled once.
    std::vector<int> state(numGlyphs_, 0);
    for (Offset g = 0; g < numGlyphs_; ++g) {
      if (!CountPoints(g, state, 0)) return false;
    }
    return true;
  }

  bool Glyph(Offset g, Offset at, Offset end) {
    // The glyph header is 10 bytes: the contour count and the bounding box. A negative count marks
    // a composite, and zero leaves nothing more to check.
    if (!NeedGlyph(g, at, 10, end)) return false;
    const std::int16_t contours = S16(at);
    if (contours > 0) return SimpleGlyph(g, at, end, static_cast<Offset>(contours));
    if (contours < 0) return CompositeGlyph(g, at + 10, end);
    return true;
  }

  bool SimpleGlyph(Offset g, Offset at, Offset end, Offset contours) {
    if (!NeedGlyph(g, at + 10, 2 * contours + 2, end)) return false;
    Offset previous = 0;
    for (Offset c = 0; c < contours; ++c) {
      const Offset last = U16(at + 10 + 2 * c);
      // Each contour stores the index of its last point. Strictly rising indices mean that no
      // contour is empty and that the final one, plus 1, is the number of points.
      if (c > 0 && last <= previous) return Fail("glyph " + std::to_string(g) + " has contours out of order");
      previous = last;
    }
    const Offset n = previous + 1;
    // Skips the contour ends, the instruction length and the instructions. The result may lie
    // beyond the glyph; the NeedGlyph calls that follow catch that before a read.
    Offset p = at + 12 + 2 * contours + U16(at + 10 + 2 * contours);
    flags_.assign(n, 0);
    for (Offset i = 0; i < n;) {
      if (!NeedGlyph(g, p, 1, end)) return false;
      const unsigned char flag = b_[p++];
      Offset repeat = 0;
      // Bit 8 says a repeat count follows, on top of the point itself: a count of 3 sets four
      // points. The `i < n` test below cuts off a repeat that runs past the last point.
      if (flag & 8) {
        if (!NeedGlyph(g, p, 1, end)) return false;
        repeat = b_[p++];
      }
      for (Offset k = 0; k <= repeat && i < n; ++k) flags_[i++] = flag;
    }
    Offset coordinates = 0;
    // Adds up the bytes of the x and then the y coordinate: one byte if short, none if it repeats
    // the previous value, otherwise two. A point with flag 1 takes 4 bytes, one with flag 49 (1 +
    // 16 + 32) takes none.
    for (unsigned char flag : flags_) {
      coordinates += (flag & 2) ? 1 : ((flag & 16) ? 0 : 2);
      coordinates += (flag & 4) ? 1 : ((flag & 32) ? 0 : 2);
    }
    if (!NeedGlyph(g, p, coordinates, end)) return false;
    // A contour that starts off the curve is closed through its next point, which the
    // last contour's single point does not have.
    const Offset lastStart = contours > 1 ? U16(at + 10 + 2 * (contours - 2)) + 1 : 0;
    if (lastStart == n - 1 && !(flags_[n - 1] & 1)) {
      return Fail("glyph " + std::to_string(g) + " ends on a lone off-curve point");
    }
    // Two more per contour than the stored points, as room for the vertices that open and close
    // it.
    points_[g] = n + 2 * contours;
    return true;
  }

  bool CompositeGlyph(Offset g, Offset p, Offset end) {
    for (bool more = true; more;) {
      if (!NeedGlyph(g, p, 4, end)) return false;
      const std::uint16_t flags = U16(p);
      const Offset part = U16(p + 2);
      p += 4;
      if (!(flags & 2)) return Fail("glyph " + std::to_string(g) + " places a part by point numbers");
      // The two offsets take 4 bytes as words or 2 as bytes, then an optional scale adds 2, 4 or 8
      // for one factor, two factors or a full matrix. Flags 1, 2 and 64 together give 4 + 4 = 8.
      Offset size = (flags & 1) ? 4 : 2;
      if (flags & 8) {
        size += 2;
      } else if (flags & 64) {
        size += 4;
      } else if (flags & 128) {
        size += 8;
      }
      if (!NeedGlyph(g, p, size, end) || !NeedGlyphIndex(part, "glyph " + std::to_string(g))) return false;
      p += size;
      parts_[g].push_back(part);
      // Bit 32 announces another part. The loop must end, since each round moves `p` on by at
      // least 6 bytes towards `end`.
      more = flags & 32;
    }
    return true;
  }

  // The points a glyph draws with its parts; a part made of itself never ends.
  bool CountPoints(Offset g, std::vector<int>& state, int depth) {
    if (state[g] == 2) return true;
    if (state[g] == 1) return Fail("glyph " + std::to_string(g) + " is made of itself");
    if (depth > kDeepestParts) return Fail("glyph " + std::to_string(g) + " nests its parts too deep");
    // Marked before the parts are visited, so a chain that leads back here meets state 1 instead
    // of recursing for ever.
    state[g] = 1;
    for (Offset part : parts_[g]) {
      if (!CountPoints(part, state, depth + 1)) return false;
      points_[g] += points_[part];
      // Tested after each addition, so a total stops growing early. Nesting multiplies: a
      // 100-point glyph drawn ten times, and that ten times over, passes the limit at the fourth
      // level with 1,000,000 points.
      if (points_[g] > kMostPoints) return Fail("glyph " + std::to_string(g) + " has too many points");
    }
    state[g] = 2;
    return true;
  }

  // --- kerning: stb_truetype reads GPOS when there is one, else kern -------------------------
  bool Kerning() {
    if (gpos_.present()) return PairPositions();
    if (!kern_.present()) return true;
    if (!Need(kern_.at, 4, "the 'kern' table") || U16(kern_.at + 2) < 1) return true;
    if (!Need(kern_.at, 10, "the 'kern' table") || U16(kern_.at + 8) != 1) return true;
    // The left glyph of a pair goes into the upper 16 bits of a 32-bit search key; an index above
    // 32767 would reach the sign bit.
    if (numGlyphs_ > 0x8000) return Fail("its 'kern' table is read only for up to 32768 glyphs");
    // Eighteen bytes of headers and 6 per pair, so 100 pairs need 618.
    return Need(kern_.at, 18 + 6 * Offset{U16(kern_.at + 10)}, "the 'kern' table");
  }

  bool PairPositions() {
    const Offset gpos = gpos_.at;
    if (!Need(gpos, 4, "the 'GPOS' table") || U16(gpos) != 1 || U16(gpos + 2) != 0) return true;
    if (!Need(gpos, 10, "the 'GPOS' table")) return false;
    // Offsets are relative to the structure that holds them: the list to the table, a lookup to
    // the list, a subtable to its lookup.
    const Offset list = gpos + U16(gpos + 8);
    if (!Need(list, 2, "the 'GPOS' lookups")) return false;
    const Offset lookups = U16(list);
    if (!Need(list + 2, 2 * lookups, "the 'GPOS' lookups")) return false;
    for (Offset i = 0; i < lookups; ++i) {
      const Offset lookup = list + U16(list + 2 + 2 * i);
      if (!Need(lookup, 6, "a 'GPOS' lookup")) return false;
      if (U16(lookup) != 2) continue;  // only pair adjustments are read
      const Offset subtables = U16(lookup + 4);
      if (!Need(lookup + 6, 2 * subtables, "a 'GPOS' lookup")) return false;
      for (Offset s = 0; s < subtables; ++s) {
        if (!PairSubtable(lookup + U16(lookup + 6 + 2 * s))) return false;
      }
    }
    return true;
  }

  bool PairSubtable(Offset table) {
    if (!Need(table, 8, "a 'GPOS' pair table")) return false;
    // Stays -1 when the coverage table names no glyph, and the subtable is then accepted without a
    // look at its pairs.
    std::int64_t lastCovered = -1;
    if (!Coverage(table + U16(table + 2), lastCovered)) return false;
    if (lastCovered < 0 || U16(table + 4) != 4 || U16(table + 6) != 0) return true;  // never read further
    const std::uint16_t format = U16(table);
    if (format == 1) {
      const Offset covered = static_cast<Offset>(lastCovered) + 1;
      if (!Need(table, 10 + 2 * covered, "a 'GPOS' pair table")) return false;
      // Room is needed for an offset per covered glyph, but only sets within the stored count are
      // followed: 5 covered glyphs and a count of 3 need 20 bytes and lead to 3 sets.
      const Offset sets = U16(table + 8) < covered ? U16(table + 8) : covered;
      for (Offset k = 0; k < sets; ++k) {
        const Offset set = table + U16(table + 10 + 2 * k);
        if (!Need(set, 2, "a 'GPOS' pair set") || !Need(set + 2, 4 * Offset{U16(set)}, "a 'GPOS' pair set")) {
          return false;
        }
      }
      return true;
    }
    if (format != 2) return true;
    if (!Need(table, 16, "a 'GPOS' class pair table")) return false;
    if (!ClassDefinition(table + U16(table + 8)) || !ClassDefinition(table + U16(table + 10))) return false;
    // One 2-byte advance for each pair of classes: 10 first and 20 second classes need 400 bytes
    // after the header.
    return Need(table + 16, 2 * Offset{U16(table + 12)} * U16(table + 14), "a 'GPOS' class pair table");
  }

  bool Coverage(Offset at, std::int64_t& lastIndex) {
    if (!Need(at, 4, "a 'GPOS' coverage table")) return false;
    const Offset count = U16(at + 2);
    // Format 1 lists glyphs one by one, so the highest index is the count less one; an empty list
    // gives -1.
    if (U16(at) == 1) {
      lastIndex = static_cast<std::int64_t>(count) - 1;
      return Need(at + 4, 2 * count, "a 'GPOS' coverage table");
    }
    if (U16(at) != 2) return true;
    if (!Need(at + 4, 6 * count, "a 'GPOS' coverage table")) return false;
    for (Offset r = 0; r < count; ++r) {
      const Offset range = at + 4 + 6 * r;
      if (U16(range) > U16(range + 2)) continue;
      // A range holds first glyph, last glyph and the index of the first. Glyphs 20 to 29 starting
      // at index 5 end at 14. Ranges need not be in order, so the maximum is kept.
      const std::int64_t last = std::int64_t{U16(range + 4)} + U16(range + 2) - U16(range);
      if (last > lastIndex) lastIndex = last;
    }
    return true;
  }

  // Format 1 stores 2 bytes per glyph, format 2 stores 6 per range of glyphs. Only the extent is
  // tested; the class values themselves are not read.
  bool ClassDefinition(Offset at) {
    if (!Need(at, 2, "a 'GPOS' class table")) return false;
    if (U16(at) == 1) {
      return Need(at, 6, "a 'GPOS' class table") && Need(at + 6, 2 * Offset{U16(at + 4)}, "a 'GPOS' class table");
    }
    if (U16(at) == 2) {
      return Need(at, 4, "a 'GPOS' class table") && Need(at + 4, 6 * Offset{U16(at + 2)}, "a 'GPOS' class table");
    }
    return true;
  }

  std::span<const unsigned char> b_;
  std::string problem_;
  Offset fontStart_ = 0;
  Offset tableCount_ = 0;
  Table cmap_, head_, hhea_, hmtx_, maxp_, loca_, glyf_, kern_, gpos_;
  // Between 1 and 65535 once Metrics has passed. Held as Offset so that size sums are done in 64
  // bits.
  Offset numGlyphs_ = 0;
  int longLoca_ = 0;
  // Scratch space for one simple glyph's expanded flags, refilled by each SimpleGlyph call.
  std::vector<unsigned char> flags_;
  // Indexed by glyph. A composite's entry is 0 until CountPoints has added its parts.
  std::vector<Offset> points_;
  std::vector<std::vector<Offset>> parts_;
};

}  // namespace

// Each call starts from a fresh FontCheck, so nothing carries over between fonts. Font::Load calls
// it before stb_truetype sees the data.
std::string Problem(std::span<const unsigned char> bytes) { return FontCheck(bytes).Run(); }

}  // namespace vz::font_file
