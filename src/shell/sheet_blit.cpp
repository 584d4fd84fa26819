#include "shell/sheet_blit.h"

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define VELMORANTH_AVX2 1
#endif

#include "shell/main_loop.h"

namespace {

struct SheetRun {
  uint16_t start;
  uint16_t length;
  uint8_t opaque;  // every pixel of the run has alpha 255
  uint8_t gaps;    // clear pixels lie between its visible ones
};

// A long opaque piece is copied on its own; shorter pieces are blended as one run with their
// neighbours, across a gap of up to MERGED_GAP clear pixels (blending a clear pixel leaves the
// target as it is, and costs less than starting another run).
enum { LONG_OPAQUE_RUN = 8, MERGED_GAP = 4 };

struct SheetInfo {
  int width, height;
  uint32_t* rowFirstRun;  // height + 1 indices into runs
  SheetRun* runs;
  int16_t* rowLeft;   // first visible column of a row, width when the row is clear
  int16_t* rowRight;  // last visible column, -1 when the row is clear
  // Per row and per 8 columns, the first run (counted from the row's first) that ends past the
  // group's first column: a cell far along a wide sheet starts at its own runs.
  uint16_t* firstRunFrom;
  int buckets;  // per row
  bool opaque;
  // How much dearer the runs are than SDL's blit per pixel of a rectangle, by the cost rule
  // below (1/256 of a hundredth of a nanosecond); at or below 0 the runs are never dearer.
  int64_t runsExtraPerPixel;
};

struct RegistryEntry {
  SDL_Surface* sheet;  // NULL: never used
  // A tombstone keeps its pointer, so that a lookup probes on past it.
  bool removed;
  SheetInfo info;
};

enum { REGISTRY_SLOTS = 2048, REGISTRY_BITS = 11 };
RegistryEntry registry[REGISTRY_SLOTS];
int registryUsed = 0;     // live entries
int registryRemoved = 0;  // tombstones
uint32_t registryGeneration = 1;
SheetBlitMode blitMode = SHEET_BLIT_BY_RULE;

unsigned slotOf(const SDL_Surface* sheet) {
  uint64_t h = uint64_t(reinterpret_cast<uintptr_t>(sheet)) * 0x9E3779B97F4A7C15ull;
  return unsigned(h >> (64 - REGISTRY_BITS));
}

RegistryEntry* findEntry(const SDL_Surface* sheet) {
  if (sheet == nullptr || registryUsed == 0) return nullptr;
  for (unsigned i = slotOf(sheet), n = 0; n < REGISTRY_SLOTS; i = (i + 1) & (REGISTRY_SLOTS - 1), ++n) {
    RegistryEntry& e = registry[i];
    if (e.sheet == sheet && !e.removed) return &e;
    if (e.sheet == nullptr && !e.removed) return nullptr;
  }
  return nullptr;
}

void freeInfo(SheetInfo& info) {
  delete[] info.rowFirstRun;
  delete[] info.runs;
  delete[] info.rowLeft;
  delete[] info.rowRight;
  delete[] info.firstRunFrom;
  info = SheetInfo{};
}

// Re-inserts the live entries so that tombstones do not pile up over many registrations.
void compactRegistry() {
  static RegistryEntry live[REGISTRY_SLOTS];
  int count = 0;
  for (RegistryEntry& e : registry)
    if (e.sheet != nullptr && !e.removed) live[count++] = e;
  for (RegistryEntry& e : registry) e = RegistryEntry{};
  for (int k = 0; k < count; ++k) {
    unsigned i = slotOf(live[k].sheet);
    while (registry[i].sheet != nullptr) i = (i + 1) & (REGISTRY_SLOTS - 1);
    registry[i] = live[k];
  }
  registryRemoved = 0;
}

// ---- pixels ----

uint32_t* pixelRow(SDL_Surface* surface, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + size_t(y) * surface->pitch);
}

// Whether a sheet is drawn by SDL through its per-pixel alpha and nothing else.
bool blendsByPixelAlphaOnly(const SDL_Surface* sheet) {
  const SDL_PixelFormat* f = sheet->format;
  return (sheet->flags & SDL_SRCALPHA) != 0 && (sheet->flags & (SDL_SRCCOLORKEY | SDL_RLEACCEL)) == 0 &&
         f->BytesPerPixel == 4 && f->Amask != 0 && f->Ashift % 8 == 0 && f->Aloss == 0 && f->alpha == 255;
}

// SDL's blend of one source pixel with alpha a (0 < a < 255) over a target pixel of the same
// channel layout: every byte becomes (s * a >> 8) + (d * (255 - a) >> 8), the alpha byte
// taking a * 255 >> 8 as its source part. Two bytes at a time in 16-bit lanes; no lane carries
// into the next, as each part stays below 256 and their sum below 255.
inline uint32_t blendPixel(uint32_t s, uint32_t d, unsigned alphaShift) {
  const uint32_t a = (s >> alphaShift) & 0xff, rest = 255 - a;
  uint32_t sp = ((((s & 0x00ff00ffu) * a) >> 8) & 0x00ff00ffu) | ((((s >> 8) & 0x00ff00ffu) * a) & 0xff00ff00u);
  const uint32_t dp =
      ((((d & 0x00ff00ffu) * rest) >> 8) & 0x00ff00ffu) | ((((d >> 8) & 0x00ff00ffu) * rest) & 0xff00ff00u);
  sp = (sp & ~(uint32_t(0xff) << alphaShift)) | ((a * 255) >> 8) << alphaShift;
  return sp + dp;
}

// A short opaque run: a call to memcpy costs more than the copy.
inline void copyFew(const uint32_t* s, uint32_t* d, int n) {
  int i = 0;
#ifdef __SSE2__
  if (n >= 4) {
    const __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + n - 4));
    for (; i + 4 < n; i += 4)
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + n - 4), last);
    return;
  }
#endif
  for (; i < n; ++i) d[i] = s[i];
}

// A few pixels one by one.
inline void blendFew(const uint32_t* s, uint32_t* d, int n, unsigned alphaShift) {
  for (int i = 0; i < n; ++i) {
    const uint32_t a = (s[i] >> alphaShift) & 0xff;
    if (a == 255) d[i] = s[i];
    else if (a != 0) d[i] = blendPixel(s[i], d[i], alphaShift);
  }
}

#ifdef __SSE2__
// Four source pixels over four target pixels, each as blendPixel (or a copy, or nothing) would.
inline __m128i blend4(__m128i sv, __m128i dv, __m128i alphaShift, __m128i alphaLane) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i full16 = _mm_set1_epi16(255);
  const __m128i full32 = _mm_set1_epi32(255);
  const __m128i a32 = _mm_and_si128(_mm_srl_epi32(sv, alphaShift), full32);
  const __m128i clear = _mm_cmpeq_epi32(a32, zero);
  const __m128i opaque = _mm_cmpeq_epi32(a32, full32);
  const __m128i a16 = _mm_or_si128(a32, _mm_slli_epi32(a32, 16));
  const __m128i aLow = _mm_unpacklo_epi32(a16, a16), aHigh = _mm_unpackhi_epi32(a16, a16);
  const __m128i mLow = _mm_or_si128(_mm_andnot_si128(alphaLane, aLow), _mm_and_si128(alphaLane, full16));
  const __m128i mHigh = _mm_or_si128(_mm_andnot_si128(alphaLane, aHigh), _mm_and_si128(alphaLane, full16));
  const __m128i low =
      _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(sv, zero), mLow), 8),
                    _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(dv, zero), _mm_sub_epi16(full16, aLow)), 8));
  const __m128i high =
      _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(sv, zero), mHigh), 8),
                    _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(dv, zero), _mm_sub_epi16(full16, aHigh)), 8));
  __m128i out = _mm_packus_epi16(low, high);
  out = _mm_or_si128(_mm_and_si128(opaque, sv), _mm_andnot_si128(opaque, out));
  return _mm_or_si128(_mm_and_si128(clear, dv), _mm_andnot_si128(clear, out));
}
#endif

#ifdef VELMORANTH_AVX2
// blend4 on eight pixels: each 128-bit half unpacks, multiplies and packs on its own, as blend4.
__attribute__((target("avx2"))) inline __m256i blend8(__m256i sv, __m256i dv, __m128i alphaShift, __m256i alphaLane) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i full16 = _mm256_set1_epi16(255);
  const __m256i full32 = _mm256_set1_epi32(255);
  const __m256i a32 = _mm256_and_si256(_mm256_srl_epi32(sv, alphaShift), full32);
  const __m256i clear = _mm256_cmpeq_epi32(a32, zero);
  const __m256i opaque = _mm256_cmpeq_epi32(a32, full32);
  const __m256i a16 = _mm256_or_si256(a32, _mm256_slli_epi32(a32, 16));
  const __m256i aLow = _mm256_unpacklo_epi32(a16, a16), aHigh = _mm256_unpackhi_epi32(a16, a16);
  const __m256i mLow = _mm256_or_si256(_mm256_andnot_si256(alphaLane, aLow), _mm256_and_si256(alphaLane, full16));
  const __m256i mHigh = _mm256_or_si256(_mm256_andnot_si256(alphaLane, aHigh), _mm256_and_si256(alphaLane, full16));
  const __m256i low = _mm256_add_epi16(
      _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(sv, zero), mLow), 8),
      _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(dv, zero), _mm256_sub_epi16(full16, aLow)), 8));
  const __m256i high = _mm256_add_epi16(
      _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(sv, zero), mHigh), 8),
      _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(dv, zero), _mm256_sub_epi16(full16, aHigh)), 8));
  __m256i out = _mm256_packus_epi16(low, high);
  out = _mm256_or_si256(_mm256_and_si256(opaque, sv), _mm256_andnot_si256(opaque, out));
  return _mm256_or_si256(_mm256_and_si256(clear, dv), _mm256_andnot_si256(clear, out));
}

// A run of eight pixels or more, eight at a time, its last eight stored last as below.
__attribute__((target("avx2"))) void blendSpan8(const uint32_t* s, uint32_t* d, int n, unsigned alphaShift) {
  const short l0 = short(alphaShift == 0 ? -1 : 0), l1 = short(alphaShift == 8 ? -1 : 0);
  const short l2 = short(alphaShift == 16 ? -1 : 0), l3 = short(alphaShift == 24 ? -1 : 0);
  const __m256i alphaLane = _mm256_set_epi16(l3, l2, l1, l0, l3, l2, l1, l0, l3, l2, l1, l0, l3, l2, l1, l0);
  const __m128i shift = _mm_cvtsi32_si128(int(alphaShift));
  const __m256i last = blend8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + n - 8)),
                              _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + n - 8)), shift, alphaLane);
  for (int i = 0; i + 8 < n; i += 8)
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i),
                        blend8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i)),
                               _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i)), shift, alphaLane));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + n - 8), last);
}

bool hasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif

// A run of pixels of any alpha over the target: alpha 0 leaves the target, 255 copies the
// pixel, anything between blends. Eight or four pixels at a time where the processor has
// AVX2 or SSE2, the same sums; a run's last eight or four are worked out from the target as it
// was and stored last, so that a short tail needs no pixel-by-pixel loop.
void blendSpan(const uint32_t* s, uint32_t* d, int n, unsigned alphaShift) {
  int i = 0;
#ifdef VELMORANTH_AVX2
  if (n >= 8 && hasAvx2()) {
    blendSpan8(s, d, n, alphaShift);
    return;
  }
#endif
#ifdef __SSE2__
  if (n >= 4) {
    // The alpha byte's 16-bit lane in each of the two pixels an unpacked half holds.
    const short l0 = short(alphaShift == 0 ? -1 : 0), l1 = short(alphaShift == 8 ? -1 : 0);
    const short l2 = short(alphaShift == 16 ? -1 : 0), l3 = short(alphaShift == 24 ? -1 : 0);
    const __m128i alphaLane = _mm_set_epi16(l3, l2, l1, l0, l3, l2, l1, l0);
    const __m128i shift = _mm_cvtsi32_si128(int(alphaShift));
    const __m128i* const lastAt = reinterpret_cast<const __m128i*>(d + n - 4);
    const __m128i last =
        blend4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + n - 4)), _mm_loadu_si128(lastAt), shift, alphaLane);
    for (; i + 4 < n; i += 4)
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i),
                       blend4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)),
                              _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i)), shift, alphaLane));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + n - 4), last);
    return;
  }
#endif
  blendFew(s + i, d + i, n - i, alphaShift);
}

enum { RUN_BUCKET_SHIFT = 3 };

// The first run of a row that may reach column x or beyond.
inline uint32_t firstRunAt(const SheetInfo& info, int row, int x) {
  return info.rowFirstRun[row] + info.firstRunFrom[size_t(row) * size_t(info.buckets) + size_t(x >> RUN_BUCKET_SHIFT)];
}

void drawRunsRow(const SheetInfo& info, const uint32_t* sheetRow, int row, int sx, int width, uint32_t* target,
                 unsigned alphaShift) {
  const int end = sx + width;
  for (uint32_t k = firstRunAt(info, row, sx); k < info.rowFirstRun[row + 1]; ++k) {
    const SheetRun& run = info.runs[k];
    if (run.start >= end) break;
    int x0 = run.start > sx ? run.start : sx;
    int x1 = run.start + run.length < end ? run.start + run.length : end;
    if (x0 >= x1) continue;
    uint32_t* d = target + (x0 - sx);
    const uint32_t* s = sheetRow + x0;
    const int n = x1 - x0;
    if (run.opaque && n >= LONG_OPAQUE_RUN) {
      std::memcpy(d, s, size_t(n) * 4);
    } else if (run.opaque) {
      copyFew(s, d, n);
    } else if (n < 4) {
      blendFew(s, d, n, alphaShift);
    } else {
      blendSpan(s, d, n, alphaShift);
    }
  }
}

// Draws the already clipped rectangle (sx, sy, w, h) of a registered sheet at (dx, dy).
void drawRuns(const SheetInfo& info, SDL_Surface* sheet, int sx, int sy, int w, int h, SDL_Surface* target, int dx,
              int dy) {
  bool lock = SDL_MUSTLOCK(target);
  if (lock && SDL_LockSurface(target) != 0) return;
  const unsigned alphaShift = sheet->format->Ashift;
  for (int j = 0; j < h; ++j) {
    const int row = sy + j;
    if (info.rowRight[row] < sx || info.rowLeft[row] >= sx + w) continue;
    drawRunsRow(info, pixelRow(sheet, row), row, sx, w, pixelRow(target, dy + j) + dx, alphaShift);
  }
  if (lock) SDL_UnlockSurface(target);
}

// ---- whether the runs reproduce SDL's blend for a pair of formats ----

struct FormatPair {
  Uint8 sheetBytes, targetBytes;
  Uint32 sheetMasks[4], targetMasks[4];
  bool agrees;
};
enum { CALIBRATED_PAIRS = 8 };
FormatPair calibrated[CALIBRATED_PAIRS];
int calibratedCount = 0;

void masksOf(const SDL_PixelFormat* f, Uint32 (&masks)[4]) {
  masks[0] = f->Rmask;
  masks[1] = f->Gmask;
  masks[2] = f->Bmask;
  masks[3] = f->Amask;
}

inline bool sameMasks(const Uint32 (&masks)[4], const SDL_PixelFormat* f) {
  return masks[0] == f->Rmask && masks[1] == f->Gmask && masks[2] == f->Bmask && masks[3] == f->Amask;
}

// Asked on every blit: plain compares, the pair found last first.
const FormatPair* findPair(const SDL_Surface* sheet, const SDL_Surface* target) {
  static int lastFound = 0;
  const SDL_PixelFormat* sf = sheet->format;
  const SDL_PixelFormat* tf = target->format;
  for (int n = 0; n < calibratedCount; ++n) {
    const int i = (lastFound + n) % calibratedCount;
    const FormatPair& p = calibrated[i];
    if (p.sheetBytes == sf->BytesPerPixel && p.targetBytes == tf->BytesPerPixel && sameMasks(p.sheetMasks, sf) &&
        sameMasks(p.targetMasks, tf)) {
      lastFound = i;
      return &p;
    }
  }
  return nullptr;
}

bool runsAgreeWith(const SDL_Surface* sheet, const SDL_Surface* target) {
  const FormatPair* p = findPair(sheet, target);
  return p != nullptr && p->agrees;
}

// Every alpha over a spread of channel values, blended once by SDL and once here.
bool calibrate(SDL_Surface* sheet, SDL_Surface* target) {
  const SDL_PixelFormat* sf = sheet->format;
  const SDL_PixelFormat* tf = target->format;
  if (!blendsByPixelAlphaOnly(sheet) || tf->BytesPerPixel != 4 || sf->Rmask != tf->Rmask || sf->Gmask != tf->Gmask ||
      sf->Bmask != tf->Bmask || (tf->Amask != 0 && tf->Amask != sf->Amask))
    return false;
  enum { W = 256, H = 48 };
  SDL_Surface* source = SDL_CreateRGBSurface(SDL_SWSURFACE, W, H, 32, sf->Rmask, sf->Gmask, sf->Bmask, sf->Amask);
  SDL_Surface* blended = SDL_CreateRGBSurface(SDL_SWSURFACE, W, H, 32, tf->Rmask, tf->Gmask, tf->Bmask, tf->Amask);
  SDL_Surface* mine = SDL_CreateRGBSurface(SDL_SWSURFACE, W, H, 32, tf->Rmask, tf->Gmask, tf->Bmask, tf->Amask);
  bool agrees = source != nullptr && blended != nullptr && mine != nullptr && !SDL_MUSTLOCK(source) &&
                !SDL_MUSTLOCK(blended) && !SDL_MUSTLOCK(mine);
  if (agrees) {
    SDL_SetAlpha(source, SDL_SRCALPHA, 255);
    const unsigned alphaShift = sf->Ashift;
    for (int y = 0; y < H; ++y) {
      uint32_t* s = pixelRow(source, y);
      uint32_t* b = pixelRow(blended, y);
      uint32_t* m = pixelRow(mine, y);
      for (int x = 0; x < W; ++x) {
        uint32_t colour = uint32_t(x * 131 + y * 977) * 2654435761u;
        uint32_t under = uint32_t(x * 71 + y * 419 + 5) * 2246822519u;
        s[x] = (colour & ~(uint32_t(0xff) << alphaShift)) | uint32_t(x) << alphaShift;
        b[x] = m[x] = under;
      }
      blendSpan(s, m, W, alphaShift);
    }
    SDL_Rect at = {0, 0, 0, 0};
    agrees = SDL_UpperBlit(source, nullptr, blended, &at) == 0;
    for (int y = 0; agrees && y < H; ++y) agrees = std::memcmp(pixelRow(blended, y), pixelRow(mine, y), W * 4) == 0;
  }
  SDL_FreeSurface(source);
  SDL_FreeSurface(blended);
  SDL_FreeSurface(mine);
  return agrees;
}

void calibrateFor(SDL_Surface* sheet, SDL_Surface* target) {
  if (target == nullptr || findPair(sheet, target) != nullptr || calibratedCount == CALIBRATED_PAIRS) return;
  FormatPair& p = calibrated[calibratedCount];
  p.sheetBytes = sheet->format->BytesPerPixel;
  p.targetBytes = target->format->BytesPerPixel;
  masksOf(sheet->format, p.sheetMasks);
  masksOf(target->format, p.targetMasks);
  p.agrees = calibrate(sheet, target);
  ++calibratedCount;
}

// ---- analysis ----

// The choice of path, by a fixed rule from the sheet, never by a clock. What one blit of a
// rectangle costs, in hundredths of a nanosecond, as measured here for both paths over every
// blit of the frame benchmarks (a 2.7 GHz x86-64 with AVX2, SDL 1.2 over SDL 2):
//   SDL's blit:  7100 a call + 190 a row + 55 a pixel + 32 an opaque pixel + 140 a translucent one
//   the runs:    4800 a call +  60 a row + 908 a run + 46 a blended pixel (copies cost next to nothing)
// A sheet's runs, blended and opaque pixels are spread evenly over its area, so the runs pay off
// for a w x h rectangle while w * h * (extra cost per pixel) <= 2300 + 130 * h: always where the
// extra is not above 0 (opaque tiles, sprites, glows, haze, speckle, sparse particles), below a
// cut-off of rectangle size for sheets of lone dots too far apart to share a run.
// clang-format off
enum {
  SDL_PER_PIXEL = 55, SDL_PER_OPAQUE = 32, SDL_PER_TRANSLUCENT = 140,
  RUNS_PER_RUN = 908, RUNS_PER_BLENDED = 46,
  CALL_SAVING = 7100 - 4800, ROW_SAVING = 190 - 60,
};
// clang-format on

int64_t runsExtraPerPixel(const SheetInfo& info, int64_t opaquePixels, int64_t translucentPixels) {
  int64_t blended = 0;
  const uint32_t runs = info.rowFirstRun[info.height];
  for (uint32_t k = 0; k < runs; ++k)
    if (!info.runs[k].opaque) blended += info.runs[k].length;
  const int64_t area = int64_t(info.width) * info.height;
  const int64_t extra = RUNS_PER_RUN * int64_t(runs) + RUNS_PER_BLENDED * blended - SDL_PER_PIXEL * area -
                        SDL_PER_OPAQUE * opaquePixels - SDL_PER_TRANSLUCENT * translucentPixels;
  return extra * 256 / area;
}

// Whether a clipped w x h rectangle of a sheet is drawn by its runs.
inline bool runsPayOff(const SheetInfo& info, int w, int h) {
  return info.runsExtraPerPixel <= 0 ||
         int64_t(w) * h * info.runsExtraPerPixel <= (CALL_SAVING + ROW_SAVING * int64_t(h)) * 256;
}

// The alpha class of a pixel: 0 clear, 1 translucent, 2 opaque.
inline int alphaClass(uint8_t alpha) { return alpha == 0 ? 0 : alpha == 255 ? 2 : 1; }

bool analyse(SDL_Surface* sheet, SheetInfo& info) {
  const int w = sheet->w, h = sheet->h;
  if (w <= 0 || h <= 0 || w > 32767 || h > 32767) return false;
  // The runs of one sheet are gathered here first, then copied to their exact size. The scratch
  // lives only as long as the load, so that nothing a fresh start puts back holds memory.
  SheetRun* gathered = new SheetRun[size_t(w / 2 + 1) * size_t(h)];
  info.width = w;
  info.height = h;
  info.rowFirstRun = new uint32_t[size_t(h) + 1];
  info.rowLeft = new int16_t[size_t(h)];
  info.rowRight = new int16_t[size_t(h)];
  info.opaque = true;
  int64_t opaquePixels = 0, translucentPixels = 0;
  // The alpha byte of each pixel, read in place.
  const int alphaByte = SDL_BYTEORDER == SDL_LIL_ENDIAN ? sheet->format->Ashift / 8 : 3 - sheet->format->Ashift / 8;
  uint32_t k = 0;
  for (int y = 0; y < h; ++y) {
    const uint8_t* alpha = reinterpret_cast<const uint8_t*>(pixelRow(sheet, y)) + alphaByte;
    info.rowFirstRun[y] = k;
    info.rowLeft[y] = int16_t(w);
    info.rowRight[y] = -1;
    int x = 0;
    while (x < w) {
      const int kind = alphaClass(alpha[4 * x]);
      int x1 = x + 1;
      while (x1 < w && alphaClass(alpha[4 * x1]) == kind) ++x1;
      if (kind != 2) info.opaque = false;
      if (kind == 1) translucentPixels += x1 - x;
      if (kind == 2) opaquePixels += x1 - x;
      if (kind != 0) {
        if (info.rowLeft[y] == w) info.rowLeft[y] = int16_t(x);
        info.rowRight[y] = int16_t(x1 - 1);
        const bool longOpaque = kind == 2 && x1 - x >= LONG_OPAQUE_RUN;
        SheetRun* last = k > info.rowFirstRun[y] ? &gathered[k - 1] : nullptr;
        const int gap = last != nullptr ? x - (last->start + last->length) : 0;
        if (last != nullptr && gap <= MERGED_GAP && !longOpaque && !(last->opaque && last->length >= LONG_OPAQUE_RUN)) {
          last->length = uint16_t(x1 - last->start);
          last->opaque = 0;
          if (gap > 0) last->gaps = 1;
        } else {
          gathered[k++] = SheetRun{uint16_t(x), uint16_t(x1 - x), uint8_t(kind == 2), 0};
        }
      }
      x = x1;
    }
  }
  info.rowFirstRun[h] = k;
  info.runs = new SheetRun[k > 0 ? k : 1];
  std::memcpy(info.runs, gathered, size_t(k) * sizeof(SheetRun));
  delete[] gathered;
  info.buckets = ((w - 1) >> RUN_BUCKET_SHIFT) + 1;
  info.firstRunFrom = new uint16_t[size_t(h) * size_t(info.buckets)];
  for (int y = 0; y < h; ++y) {
    uint32_t run = info.rowFirstRun[y];
    for (int b = 0; b < info.buckets; ++b) {
      const int column = b << RUN_BUCKET_SHIFT;
      while (run < info.rowFirstRun[y + 1] && info.runs[run].start + info.runs[run].length <= column) ++run;
      info.firstRunFrom[size_t(y) * size_t(info.buckets) + size_t(b)] = uint16_t(run - info.rowFirstRun[y]);
    }
  }
  info.runsExtraPerPixel = runsExtraPerPixel(info, opaquePixels, translucentPixels);
  return true;
}

}  // namespace

void registerSheet(SDL_Surface* sheet) {
  if (sheet == nullptr || !blendsByPixelAlphaOnly(sheet) || SDL_MUSTLOCK(sheet)) return;
  forgetSheet(sheet);
  if ((registryUsed + registryRemoved + 1) * 4 > REGISTRY_SLOTS * 3) compactRegistry();
  if ((registryUsed + 1) * 4 > REGISTRY_SLOTS * 3) return;  // full: the sheet keeps SDL's blit
  SheetInfo info = {};
  if (!analyse(sheet, info)) {
    freeInfo(info);
    return;
  }
  calibrateFor(sheet, screenSurface);
  unsigned i = slotOf(sheet);
  while (registry[i].sheet != nullptr && !registry[i].removed) i = (i + 1) & (REGISTRY_SLOTS - 1);
  if (registry[i].removed) --registryRemoved;
  registry[i] = RegistryEntry{sheet, false, info};
  ++registryUsed;
  ++sheet->refcount;  // the registry's reference: the address stays this sheet's
  ++registryGeneration;
}

void forgetSheet(SDL_Surface* sheet) {
  RegistryEntry* e = findEntry(sheet);
  if (e == nullptr) return;
  freeInfo(e->info);
  e->removed = true;
  --registryUsed;
  ++registryRemoved;
  ++registryGeneration;
  SDL_FreeSurface(sheet);  // the registry's reference
}

void forgetEverySheet() {
  for (RegistryEntry& e : registry) {
    if (e.sheet != nullptr && !e.removed) {
      freeInfo(e.info);
      SDL_FreeSurface(e.sheet);  // the registry's reference
    }
    e = RegistryEntry{};
  }
  registryUsed = 0;
  registryRemoved = 0;
  ++registryGeneration;
}

bool isSheetRegistered(const SDL_Surface* sheet) { return findEntry(sheet) != nullptr; }

bool isSheetOpaque(const SDL_Surface* sheet) {
  const RegistryEntry* e = findEntry(sheet);
  return e != nullptr && e->info.opaque;
}

bool canDrawRunsOnto(const SDL_Surface* sheet, const SDL_Surface* target) {
  return sheet != nullptr && target != nullptr && findEntry(sheet) != nullptr && blendsByPixelAlphaOnly(sheet) &&
         runsAgreeWith(sheet, target);
}

namespace {

// The path of a clipped, not wholly clear rectangle of a registered sheet, in the mode set.
bool takesRuns(const SheetInfo& info, const SDL_Surface* sheet, const SDL_Surface* target, int w, int h) {
  return blitMode != SHEET_BLIT_PLAIN && (blitMode == SHEET_BLIT_RUNS || runsPayOff(info, w, h)) &&
         runsAgreeWith(sheet, target);
}

}  // namespace

bool drawsRectByRuns(const SDL_Surface* sheet, const SDL_Surface* target, int width, int height) {
  const RegistryEntry* e = target == nullptr ? nullptr : findEntry(sheet);
  return e != nullptr && blendsByPixelAlphaOnly(sheet) && takesRuns(e->info, sheet, target, width, height);
}

namespace {

// Whether any pixel of columns [x0, x1) of a sheet's row is visible.
bool anyVisible(SDL_Surface* sheet, int row, int x0, int x1) {
  const uint32_t* pixels = pixelRow(sheet, row);
  const unsigned alphaShift = sheet->format->Ashift;
  for (int x = x0; x < x1; ++x)
    if ((pixels[x] >> alphaShift) & 0xff) return true;
  return false;
}

bool rectClear(const SheetInfo& info, SDL_Surface* sheet, int x, int y, int w, int h) {
  const int end = x + w;
  for (int row = y; row < y + h; ++row) {
    if (info.rowRight[row] < x || info.rowLeft[row] >= end) continue;
    for (uint32_t k = firstRunAt(info, row, x); k < info.rowFirstRun[row + 1]; ++k) {
      const SheetRun& run = info.runs[k];
      if (run.start >= end) break;
      if (run.start + run.length <= x) continue;
      // A run with gaps may meet the rectangle in clear pixels only.
      if (!run.gaps || anyVisible(sheet, row, run.start > x ? run.start : x,
                                  run.start + run.length < end ? run.start + run.length : end))
        return false;
    }
  }
  return true;
}

// One axis of SDL's clipping of the source rectangle to the sheet.
void clipToSheet(int from, int length, int sheetLength, int& start, int& size, int& at) {
  start = from;
  size = length;
  if (start < 0) {
    size += start;
    at -= start;
    start = 0;
  }
  if (sheetLength - start < size) size = sheetLength - start;
}

// One axis of SDL's clipping of the destination to the target's clip rectangle.
void clipToTarget(int clipStart, int clipLength, int& at, int& size, int& start) {
  const int before = clipStart - at;
  if (before > 0) {
    size -= before;
    at += before;
    start += before;
  }
  const int after = at + size - clipStart - clipLength;
  if (after > 0) size -= after;
}

}  // namespace

bool isSheetRectClear(const SDL_Surface* sheet, int x, int y, int width, int height) {
  const RegistryEntry* e = findEntry(sheet);
  if (e == nullptr || x < 0 || y < 0 || width < 0 || height < 0 || x + width > e->info.width ||
      y + height > e->info.height)
    return false;
  return rectClear(e->info, e->sheet, x, y, width, height);
}

uint32_t sheetRegistryGeneration() { return registryGeneration; }

void setSheetBlitMode(SheetBlitMode mode) { blitMode = mode; }

SDL_Surface* makeComposedPicture(int width, int height, const SDL_PixelFormat* format) {
  return SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, format->BitsPerPixel, format->Rmask, format->Gmask,
                              format->Bmask, format->Amask);
}

void freeComposedPicture(SDL_Surface* picture) {
  if (picture != nullptr) SDL_FreeSurface(picture);
}

int blitSheet(SDL_Surface* sheet, SDL_Rect* source, SDL_Surface* target, SDL_Rect* destination) {
  const RegistryEntry* e = blitMode == SHEET_BLIT_PLAIN || target == nullptr ? nullptr : findEntry(sheet);
  if (e == nullptr || !blendsByPixelAlphaOnly(sheet)) return SDL_UpperBlit(sheet, source, target, destination);

  // SDL's clipping: the source rectangle to the sheet, then the destination to the clip rectangle.
  int dx = destination != nullptr ? destination->x : 0;
  int dy = destination != nullptr ? destination->y : 0;
  int sx = 0, sy = 0, w = sheet->w, h = sheet->h;
  if (source != nullptr) {
    clipToSheet(source->x, source->w, sheet->w, sx, w, dx);
    clipToSheet(source->y, source->h, sheet->h, sy, h, dy);
  }
  const SDL_Rect& clip = target->clip_rect;
  clipToTarget(clip.x, clip.w, dx, w, sx);
  clipToTarget(clip.y, clip.h, dy, h, sy);

  // The runs draw nothing of a clear rectangle by themselves; SDL's blit is spared one.
  const bool drawn = w > 0 && h > 0;
  if (drawn) {
    if (takesRuns(e->info, sheet, target, w, h)) drawRuns(e->info, sheet, sx, sy, w, h, target, dx, dy);
    else if (!rectClear(e->info, sheet, sx, sy, w, h)) return SDL_UpperBlit(sheet, source, target, destination);
  }
  if (destination != nullptr) {
    destination->x = Sint16(dx);
    destination->y = Sint16(dy);
    destination->w = drawn ? Uint16(w) : 0;
    destination->h = drawn ? Uint16(h) : 0;
  }
  return 0;
}
