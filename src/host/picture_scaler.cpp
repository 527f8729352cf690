#include "host/picture_scaler.h"

#include <algorithm>
#include <cstring>

namespace host {
namespace {

// p and q mixed, q weighing f/128, each channel rounded down (two channels
// at once in one 32-bit word: no sum reaches the next channel's bits).
inline std::uint32_t Blend(std::uint32_t p, std::uint32_t q, std::uint32_t f) {
  const std::uint32_t g = 128 - f;
  const std::uint32_t rb = (((p & 0xFF00FFu) * g + (q & 0xFF00FFu) * f) >> 7) & 0xFF00FFu;
  const std::uint32_t gg = (((p & 0x00FF00u) * g + (q & 0x00FF00u) * f) >> 7) & 0x00FF00u;
  return rb | gg;
}

// The rows a and b mixed into dst, b weighing f/128, channel by channel
// (bytes: the compiler takes many at once).
void BlendRows(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t f, std::uint32_t* dst, std::size_t n) {
  const auto* pa = reinterpret_cast<const std::uint8_t*>(a);
  const auto* pb = reinterpret_cast<const std::uint8_t*>(b);
  auto* out = reinterpret_cast<std::uint8_t*>(dst);
  const std::uint16_t wb = std::uint16_t(f), wa = std::uint16_t(128 - f);
  for (std::size_t i = 0; i < n * 4; ++i) out[i] = std::uint8_t((pa[i] * wa + pb[i] * wb) >> 7);
}

// Each of n pixels k times.
template <int K>
void Repeat(const std::uint32_t* in, int n, std::uint32_t* out) {
  for (int p = 0; p < n; ++p, out += K)
    for (int j = 0; j < K; ++j) out[j] = in[p];
}

}  // namespace

ScaleFactors WholeScale(int picture_w, int picture_h, int area_w, int area_h) {
  ScaleFactors k;
  if (picture_w > 0) k.x = std::max(1, area_w / picture_w);
  if (picture_h > 0) k.y = std::max(1, area_h / picture_h);
  return k;
}

// The picture enlarged `factor` times (pixels repeated) and sampled linearly
// at the centres of `area` pixels, in 16.16 fixed point with 7-bit weights;
// pixels before the first centre or past the last take the edge's colour.
std::vector<PictureScaler::Tap> PictureScaler::LinearTaps(int picture, int factor, int area) {
  std::vector<Tap> taps(static_cast<std::size_t>(area));
  const std::int64_t big = std::int64_t(picture) * factor;  // the enlarged picture
  const std::int64_t step = (big << 16) / area;
  std::int64_t at = (step + 1) / 2 - 0x8000;  // the first centre
  for (Tap& t : taps) {
    if (at < 0) {
      t = {0, 0, 0};
    } else if ((at >> 16) > big - 2) {
      t = {picture - 1, picture - 1, 0};
    } else {
      const std::int64_t i = at >> 16;
      t.a = int(i / factor);
      t.b = int((i + 1) / factor);
      t.f = t.a == t.b ? 0 : int((at >> 9) & 127);
      if (t.f == 0) t.b = t.a;
    }
    at += step;
  }
  return taps;
}

// Each area pixel takes the picture pixel under its centre.
std::vector<PictureScaler::Tap> PictureScaler::NearestTaps(int picture, int area) {
  std::vector<Tap> taps(static_cast<std::size_t>(area));
  const std::uint64_t step = (std::uint64_t(picture) << 16) / std::uint64_t(area);
  std::uint64_t at = step / 2;
  for (Tap& t : taps) {
    const int i = std::min(int(at >> 16), picture - 1);
    t = {i, i, 0};
    at += step;
  }
  return taps;
}

void PictureScaler::Across(const std::uint32_t* in, int pw, std::uint32_t* out) const {
  switch (repeat_) {
    case 2: Repeat<2>(in, pw, out); return;
    case 3: Repeat<3>(in, pw, out); return;
    case 4: Repeat<4>(in, pw, out); return;
    case 5: Repeat<5>(in, pw, out); return;
    case 6: Repeat<6>(in, pw, out); return;
    default: break;
  }
  for (std::size_t x = 0; x < from_.size(); ++x) out[x] = in[from_[x]];
  for (const Mix& m : mixes_) out[m.x] = Blend(in[m.tap.a], in[m.tap.b], std::uint32_t(m.tap.f));
}

PictureScaler::Band PictureScaler::Draw(const vpc::Frame& picture, const std::vector<std::uint8_t>& changed, bool all,
                                        bool nearest, int area_w, int area_h, std::uint8_t* out, int pitch) {
  Band band;
  const int pw = picture.width, ph = picture.height;
  if (pw <= 0 || ph <= 0 || area_w <= 0 || area_h <= 0 || out == nullptr ||
      picture.rgb.size() < std::size_t(pw) * std::size_t(ph))
    return band;
  if (pw != picture_w_ || ph != picture_h_ || area_w != area_w_ || area_h != area_h_ || nearest != nearest_) {
    picture_w_ = pw;
    picture_h_ = ph;
    area_w_ = area_w;
    area_h_ = area_h;
    nearest_ = nearest;
    std::vector<Tap> across;
    if (nearest) {
      across = NearestTaps(pw, area_w);
      down_ = NearestTaps(ph, area_h);
    } else {
      const ScaleFactors k = WholeScale(pw, ph, area_w, area_h);
      across = LinearTaps(pw, k.x, area_w);
      down_ = LinearTaps(ph, k.y, area_h);
    }
    from_.resize(across.size());
    mixes_.clear();
    for (std::size_t x = 0; x < across.size(); ++x) {
      from_[x] = across[x].a;
      if (across[x].f != 0) mixes_.push_back({int(x), across[x]});
    }
    // A width a whole multiple of the picture's with no pixel mixed: each
    // picture pixel repeated that many times.
    repeat_ = 0;
    if (mixes_.empty() && area_w % pw == 0) {
      const int k = area_w / pw;
      bool plain = true;
      for (int x = 0; x < area_w && plain; ++x) plain = from_[std::size_t(x)] == x / k;
      if (plain) repeat_ = k;
    }
    all = true;
  }
  if (changed.size() < std::size_t(ph)) all = true;

  // The picture rows scaled across, made when an output row first needs
  // them: output rows go down the picture, so two at a time suffice.
  const std::size_t w = std::size_t(area_w);
  for (auto& line : lines_) {
    line.row = -1;
    line.pixels.resize(w);
  }
  auto picture_row = [&](int r) { return &picture.rgb[std::size_t(r) * std::size_t(pw)]; };
  auto scaled = [&](int r) -> const std::uint32_t* {
    for (Line& line : lines_)
      if (line.row == r) return line.pixels.data();
    Line& line = lines_[0].row < lines_[1].row ? lines_[0] : lines_[1];
    line.row = r;
    Across(picture_row(r), pw, line.pixels.data());
    return line.pixels.data();
  };
  for (int y = 0; y < area_h; ++y) {
    const Tap& t = down_[std::size_t(y)];
    if (!all && !changed[std::size_t(t.a)] && !changed[std::size_t(t.b)]) continue;
    std::uint32_t* dst = reinterpret_cast<std::uint32_t*>(out + std::ptrdiff_t(y) * pitch);
    if (t.f == 0) {
      std::memcpy(dst, scaled(t.a), w * 4);
    } else {
      const std::uint32_t* b = scaled(t.b);
      const std::uint32_t* a = scaled(t.a);  // still made: only two rows are ever asked for at once
      BlendRows(a, b, std::uint32_t(t.f), dst, w);
    }
    if (band.Empty()) band.first = y;
    band.end = y + 1;
  }
  return band;
}

}  // namespace host
