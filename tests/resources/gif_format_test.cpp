// Format facts of the committed map pictures, read from their bytes, and the white
// margins that the index windows leave out of view, read from the decoded pixels.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Checks the committed map pictures in two ways: a small walk over the GIF blocks yields format
// facts, and Qt's decoder yields the pixels. The kPictures table states what is expected, and each
// of its rows runs through the three parameterised tests. The block parser stops at the first
// error and keeps what it had gathered, so a test has to look at the error text or at the size of
// the palette before trusting the rest. The purple line test stands outside the fixture and picks
// its picture by position in the table.
enum class Palette { Any, Greys, GreysAndPurple };

struct Picture {
  const char* file;
  int width;
  int height;
  Palette palette;
  // The window shows columns 0..shownWidth-1 and rows 0..shownHeight-1; the rest must be
  // white margin. Equal to the size where the whole picture is shown (scrolled map).
  int shownWidth;
  int shownHeight;
};

// For KartaTTN5.gif the window shows 940 of 946 columns and 645 of 649 rows, so the last 6 columns
// and the last 4 rows must be white. Keep the order: the purple line test takes entry 3.
constexpr std::array kPictures{
    Picture{"KartaTTN.gif", 1691, 1218, Palette::Any, 1691, 1218},
    Picture{"KartaTTN5.gif", 946, 649, Palette::Greys, 940, 645},
    Picture{"KartaTTN10.gif", 938, 638, Palette::Greys, 933, 631},
    Picture{"KartaTK.gif", 953, 650, Palette::GreysAndPurple, 948, 645},
};

// GoogleTest finds this overload through the argument's namespace and prints the file name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const Picture& p, std::ostream* os) { *os << p.file; }

std::string pathOf(const Picture& p) { return std::string(VELVRA_RESOURCE_DIR) + "/" + p.file; }

// A file that cannot be opened gives an empty vector and no error of its own; parseGif then
// reports that the file ends at byte 0.
std::vector<std::uint8_t> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Rgb {
  int r, g, b;
};

// What the block structure of a GIF file says about it.
struct GifFacts {
  std::string signature;
  int width = 0;
  int height = 0;
  bool globalTable = false;
  int globalEntries = 0;
  std::vector<Rgb> palette;
  int imageCount = 0;
  bool anyInterlaced = false;
  bool anyLocalTable = false;
  bool anyTransparency = false;
  bool reachedTrailer = false;
  std::string error;
};

// One cursor, at, is shared with the lambdas below. The loop is left by a return or by a failed
// need, so falling out of it means that error is set. Bytes after the trailer are not looked at.
GifFacts parseGif(const std::vector<std::uint8_t>& d) {
  GifFacts f;
  std::size_t at = 0;
  // Only checks and records the error; the cursor stays where it is, so callers can read relative
  // to it afterwards.
  auto need = [&](std::size_t n) {
    if (at + n > d.size()) {
      f.error = "file ends inside a block at byte " + std::to_string(at);
      return false;
    }
    return true;
  };
  // Low byte first, without a bounds check: call it only after need has covered both bytes.
  auto u16 = [&](std::size_t i) { return d[i] | (d[i + 1] << 8); };
  // Data comes as a length byte followed by that many bytes, until a length of zero. The bytes 03
  // a b c 00 move the cursor by five.
  auto skipSubBlocks = [&] {
    while (need(1)) {
      const std::size_t n = d[at++];
      if (n == 0) return true;
      if (!need(n)) return false;
      at += n;
    }
    return false;
  };
  if (!need(13)) return f;
  f.signature.assign(d.begin(), d.begin() + 6);
  f.width = u16(6);
  f.height = u16(8);
  const int packed = d[10];
  f.globalTable = (packed & 0x80) != 0;
  at = 13;
  if (f.globalTable) {
    // The low three bits hold a power: 7 gives 2 << 7 = 256 entries, 0 gives 2.
    f.globalEntries = 2 << (packed & 0x07);
    if (!need(3 * static_cast<std::size_t>(f.globalEntries))) return f;
    for (int i = 0; i < f.globalEntries; ++i, at += 3) f.palette.push_back({d[at], d[at + 1], d[at + 2]});
  }
  while (need(1)) {
    const int introducer = d[at++];
    if (introducer == 0x3B) {
      f.reachedTrailer = true;
      return f;
    }
    if (introducer == 0x21) {
      if (!need(1)) return f;
      const int label = d[at++];
      if (label == 0xF9) {
        // The cursor still rests on the block's size byte, so the flags are at at + 1. It is not
        // moved here, because skipSubBlocks must start from that size byte.
        if (!need(6)) return f;
        if ((d[at + 1] & 0x01) != 0) f.anyTransparency = true;
      }
      if (!skipSubBlocks()) return f;
    } else if (introducer == 0x2C) {
      if (!need(9)) return f;
      const int flags = d[at + 8];
      ++f.imageCount;
      if ((flags & 0x40) != 0) f.anyInterlaced = true;
      at += 9;
      if ((flags & 0x80) != 0) {
        f.anyLocalTable = true;
        // Same coding as the global table: 7 in the low bits means 3 * 256 = 768 bytes to step
        // over.
        const std::size_t localBytes = 3 * (std::size_t{2} << (flags & 0x07));
        if (!need(localBytes)) return f;
        at += localBytes;
      }
      if (!need(1)) return f;
      ++at;  // LZW minimum code size
      if (!skipSubBlocks()) return f;
    } else {
      f.error = "unknown block 0x" + QString::number(introducer, 16).toStdString() + " at byte " +
                std::to_string(at - 1);
      return f;
    }
  }
  return f;
}

bool isGrey(const Rgb& c) { return c.r == c.g && c.g == c.b; }

// A colour drawn from the one purple line (128, 0, 128) anti-aliased over greys lies in
// the triangle spanned by black, white and that purple: r == b, and with white share
// g / 255 and purple share (r - g) / 128 the two shares add up to at most one.
constexpr int kPurpleLevel = 128;
bool isPurpleOverGrey(const Rgb& c) {
  if (c.r != c.b || c.g >= c.r) return false;
  // (192, 128, 192) gives 0.502 + 0.5, which passes within the allowance of about 0.012 for
  // rounding; (192, 64, 192) gives 0.251 + 1 and fails.
  const double white = c.g / 255.0;
  const double purple = (c.r - c.g) / double(kPurpleLevel);
  return white + purple <= 1.0 + 1.5 / kPurpleLevel;
}

class PictureFormat : public ::testing::TestWithParam<Picture> {};

TEST_P(PictureFormat, BlockStructureIsOneOpaqueNonInterlacedFrameWith256Colours) {
  const Picture& p = GetParam();
  const auto bytes = readBytes(pathOf(p));
  ASSERT_FALSE(bytes.empty()) << pathOf(p) << " is missing or empty";
  const GifFacts f = parseGif(bytes);
  ASSERT_TRUE(f.error.empty()) << f.error;
  EXPECT_EQ(f.signature, "GIF89a");
  EXPECT_EQ(f.width, p.width);
  EXPECT_EQ(f.height, p.height);
  EXPECT_TRUE(f.globalTable);
  EXPECT_EQ(f.globalEntries, 256);
  EXPECT_EQ(f.imageCount, 1);
  EXPECT_FALSE(f.anyInterlaced);
  EXPECT_FALSE(f.anyLocalTable);
  EXPECT_FALSE(f.anyTransparency);
  EXPECT_TRUE(f.reachedTrailer);
}

TEST_P(PictureFormat, PaletteHoldsOnlyTheStatedColours) {
  const Picture& p = GetParam();
  const GifFacts f = parseGif(readBytes(pathOf(p)));
  // Must stop the test: with an empty palette the loop below would check nothing.
  ASSERT_EQ(f.palette.size(), 256u);
  int purple = 0;
  for (std::size_t i = 0; i < f.palette.size(); ++i) {
    const Rgb& c = f.palette[i];
    switch (p.palette) {
      case Palette::Any:
        break;
      case Palette::Greys:
        EXPECT_TRUE(isGrey(c)) << "entry " << i << ": " << c.r << "," << c.g << "," << c.b;
        break;
      case Palette::GreysAndPurple:
        EXPECT_TRUE(isGrey(c) || isPurpleOverGrey(c)) << "entry " << i << ": " << c.r << "," << c.g << "," << c.b;
        // Greys alone would satisfy the check above, so the entries that are not grey are counted
        // to prove that some purple is there.
        if (!isGrey(c)) ++purple;
        break;
    }
  }
  if (p.palette == Palette::GreysAndPurple) {
    EXPECT_GT(purple, 0) << "the purple line is missing";
  }
}

TEST_P(PictureFormat, DecodesOpaqueAtItsSizeWithOnlyWhiteOutOfView) {
  const Picture& p = GetParam();
  QImage image(QString::fromStdString(pathOf(p)));
  ASSERT_FALSE(image.isNull()) << "Qt cannot read " << pathOf(p);
  EXPECT_EQ(image.width(), p.width);
  EXPECT_EQ(image.height(), p.height);
  EXPECT_FALSE(image.hasAlphaChannel());
  // Has to follow the alpha check, since Format_RGB32 has no alpha channel to report.
  image = image.convertToFormat(QImage::Format_RGB32);
  int notWhite = 0;
  std::optional<std::pair<int, int>> first;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (x < p.shownWidth && y < p.shownHeight) continue;
      if (image.pixel(x, y) != qRgb(255, 255, 255)) {
        ++notWhite;
        if (!first) first = {x, y};
      }
    }
  }
  EXPECT_EQ(notWhite, 0) << "first at " << (first ? first->first : -1) << "," << (first ? first->second : -1);
}

// The purple must be one thin line, not a fill or a tint of the whole sheet grid.
TEST(TkPicture, PurpleCoversOnlyALine) {
  QImage image(QString::fromStdString(pathOf(kPictures[3])));
  ASSERT_FALSE(image.isNull());
  image = image.convertToFormat(QImage::Format_RGB32);
  long long coloured = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (!(c.red() == c.green() && c.green() == c.blue())) ++coloured;
    }
  // At 953 by 650 there are 619450 pixels, so the limits below let through from 620 to 18583
  // coloured ones.
  const double share = double(coloured) / (image.width() * image.height());
  EXPECT_GT(share, 0.001);
  EXPECT_LT(share, 0.03);
}

INSTANTIATE_TEST_SUITE_P(Resources, PictureFormat, ::testing::ValuesIn(kPictures),
                         [](const ::testing::TestParamInfo<Picture>& info) {
                           // GoogleTest does not accept a dot in a test name, so KartaTTN5.gif
                           // becomes KartaTTN5. Stems must differ between rows.
                           std::string name = info.param.file;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
