// Format facts of the committed icons, read from the files' own bytes, and Qt's reading
// of them. A regenerated icon that drifts from these facts fails here.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// Parses the committed icons by hand and holds the result against stated sizes, depths, colours,
// transparency and details of the drawing, then against Qt's own decoding. parseIco turns a file
// name into IconImage values with the top row first, and the tests read pixels through colour and
// clear. A wrong header field is recorded as a failure while parsing goes on, but data that cannot
// be read on yields nullopt, so callers assert the result before they use it. The last test parses
// nothing and runs the icon tool as a separate process instead.
const std::string kResources = VELVRA_RESOURCE_DIR;

// The 16-colour palette of Windows icons.
const std::set<QRgb> kStandard16 = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

// The index and transparent vectors run in parallel, with width * height entries each; pixel (x,
// y) is entry y * width + x, so (3, 2) in a 16-pixel image is entry 35.
struct IconImage {
    int width = 0;
    int height = 0;
    int bits = 0;
    std::vector<QRgb> palette;
    std::vector<int> index;         // top row first
    std::vector<bool> transparent;  // top row first, from the AND mask

    // Gives the stored colour even where the mask hides the pixel; ask clear first if only drawn
    // pixels matter. The at calls throw on a bad position instead of reading past the end.
    QRgb colour(int x, int y) const { return palette.at(index.at(y * width + x)); }
    bool clear(int x, int y) const { return transparent.at(y * width + x); }
    // Collects what drawn pixels use: a palette entry that appears nowhere, or only under the
    // mask, is left out.
    std::set<QRgb> opaqueColours() const {
        std::set<QRgb> used;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (!clear(x, y)) used.insert(colour(x, y));
        return used;
    }
    int transparentCount() const {
        return static_cast<int>(std::count(transparent.begin(), transparent.end(), true));
    }
};

// A file that cannot be opened gives an empty vector, which parseIco reports as missing or too
// short.
std::vector<std::uint8_t> readAll(const std::string& name) {
    QFile file(QString::fromStdString(kResources + "/" + name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

// Low byte first, so 28 00 in hex reads as 40. Past the end, at throws and GoogleTest fails the
// test.
unsigned u16(const std::vector<std::uint8_t>& b, std::size_t at) { return b.at(at) | b.at(at + 1) << 8; }
std::uint32_t u32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return u16(b, at) | static_cast<std::uint32_t>(u16(b, at + 2)) << 16;
}
// Bytes in one row, padded to a multiple of four: 16 bits take 4 bytes, 48 bits take 8.
std::size_t stride(int bitsPerRow) { return static_cast<std::size_t>((bitsPerRow + 31) / 32 * 4); }

// Reads an ICO file of uncompressed BMP images (the only kind this program ships),
// checking the directory against each image's own header as it goes.
std::optional<std::vector<IconImage>> parseIco(const std::string& name) {
    const auto b = readAll(name);
    if (b.size() < 6) {
        ADD_FAILURE() << name << ": missing or too short";
        return std::nullopt;
    }
    EXPECT_EQ(u16(b, 0), 0u) << name << ": reserved word";
    EXPECT_EQ(u16(b, 2), 1u) << name << ": not an icon (type 1)";
    const unsigned count = u16(b, 4);
    std::vector<IconImage> images;
    // The first image must start right behind the directory, at 6 + 16 = 22 for one image and at 6
    // + 96 = 102 for six.
    std::size_t expectedOffset = 6 + 16 * count;
    for (unsigned i = 0; i < count; ++i) {
        SCOPED_TRACE(name + " image " + std::to_string(i));
        const std::size_t e = 6 + 16 * i;
        if (b.size() < e + 16) {
            ADD_FAILURE() << "directory cut short";
            return std::nullopt;
        }
        IconImage img;
        // One byte cannot hold 256, so the format writes that size as 0.
        img.width = b[e] == 0 ? 256 : b[e];
        img.height = b[e + 1] == 0 ? 256 : b[e + 1];
        const unsigned colourCount = b[e + 2];
        EXPECT_EQ(b[e + 3], 0) << "reserved byte";
        EXPECT_EQ(u16(b, e + 4), 1u) << "planes";
        img.bits = static_cast<int>(u16(b, e + 6));
        const std::uint32_t bytes = u32(b, e + 8);
        const std::uint32_t offset = u32(b, e + 12);
        EXPECT_EQ(offset, expectedOffset) << "images follow the directory and each other without gaps";
        // The sum is formed in std::size_t so that, where that type has 64 bits, two large 32-bit
        // values cannot wrap to a small one. At least 40 bytes are needed for the header fields
        // read below.
        if (offset + std::size_t{bytes} > b.size() || bytes < 40) {
            ADD_FAILURE() << "image data outside the file";
            return std::nullopt;
        }
        // Continues from the offset found, not the one expected, so that a single gap is reported
        // once and not again for each later image.
        expectedOffset = offset + std::size_t{bytes};

        // The BMP header inside: its height counts the colour image and the mask.
        const std::size_t h = offset;
        EXPECT_EQ(u32(b, h), 40u) << "BITMAPINFOHEADER size";
        EXPECT_EQ(static_cast<std::int32_t>(u32(b, h + 4)), img.width) << "BMP width";
        EXPECT_EQ(static_cast<std::int32_t>(u32(b, h + 8)), 2 * img.height) << "BMP height (image and mask)";
        EXPECT_EQ(u16(b, h + 12), 1u) << "BMP planes";
        EXPECT_EQ(static_cast<int>(u16(b, h + 14)), img.bits) << "BMP depth against the directory";
        EXPECT_EQ(u32(b, h + 16), 0u) << "compression";
        // The pixel loop below unpacks half-byte and whole-byte indices and nothing else, so
        // another depth has to stop here.
        if (img.bits != 4 && img.bits != 8) {
            ADD_FAILURE() << "depth " << img.bits << " is neither 4 nor 8";
            return std::nullopt;
        }
        // 256 colours do not fit into the one-byte count, hence 0 for the 8-bit images.
        EXPECT_EQ(colourCount, img.bits == 4 ? 16u : 0u) << "directory colour count";
        const std::uint32_t used = u32(b, h + 32);
        // Zero in the header means the full palette, 16 or 256 entries by depth. Any other count
        // is followed even if the next check fails, because the position of the rows depends on
        // it.
        const std::size_t paletteSize = used ? used : 1u << img.bits;
        EXPECT_EQ(paletteSize, std::size_t{1} << img.bits) << "full palette";

        // Both strides are padded separately. A 32-pixel image at 8 bits takes 40 + 1024 + 32 * 32
        // + 32 * 4 = 2216 bytes, and a 16-pixel one at 4 bits takes 40 + 64 + 16 * 8 + 16 * 4 =
        // 296.
        const std::size_t xorStride = stride(img.width * img.bits);
        const std::size_t andStride = stride(img.width);
        const std::size_t paletteAt = h + 40;
        const std::size_t xorAt = paletteAt + 4 * paletteSize;
        const std::size_t andAt = xorAt + xorStride * static_cast<std::size_t>(img.height);
        const std::size_t end = andAt + andStride * static_cast<std::size_t>(img.height);
        EXPECT_EQ(end - offset, bytes) << "entry size is header, palette, image and AND mask";
        // The loops below index b without checks, so this test must come before them.
        if (end > b.size()) {
            ADD_FAILURE() << "image rows outside the file";
            return std::nullopt;
        }
        for (std::size_t p = 0; p < paletteSize; ++p) {
            const std::size_t at = paletteAt + 4 * p;
            // Entries are stored as blue, green, red and a fourth byte that is ignored here; qRgb
            // sets the alpha to 255.
            img.palette.push_back(qRgb(b[at + 2], b[at + 1], b[at]));
        }
        for (int y = 0; y < img.height; ++y) {
            const std::size_t row = static_cast<std::size_t>(img.height - 1 - y);  // stored bottom row first
            for (int x = 0; x < img.width; ++x) {
                const std::uint8_t byte =
                    b[xorAt + row * xorStride + static_cast<std::size_t>(x * img.bits / 8)];
                // At 4 bits two pixels share a byte, the left one in the high half: x = 5 lies in
                // byte 5 * 4 / 8 = 2, low half.
                const int index = img.bits == 8 ? byte : (x % 2 == 0 ? byte >> 4 : byte & 0x0F);
                if (static_cast<std::size_t>(index) >= paletteSize)
                    ADD_FAILURE() << "pixel index beyond the palette";
                // After the failure is recorded, the index is clamped so that a later colour call
                // still finds an entry.
                img.index.push_back(std::min(index, static_cast<int>(paletteSize) - 1));
                const std::uint8_t mask = b[andAt + row * andStride + static_cast<std::size_t>(x / 8)];
                // One bit per pixel with the leftmost in the top bit: x = 10 is in byte 1, shifted
                // down by 7 - 2 = 5.
                img.transparent.push_back(((mask >> (7 - x % 8)) & 1) != 0);
            }
        }
        images.push_back(std::move(img));
    }
    // By now expectedOffset stands at the end of the last image, or behind the directory if there
    // are none.
    EXPECT_EQ(expectedOffset, b.size()) << name << ": nothing after the last image";
    return images;
}

// A single size serves for width and height, so the stated images are square.
struct Stated {
    int size;
    int bits;
};

struct IconCase {
    const char* file;
    std::vector<Stated> images;
    bool opaque;  // no transparent pixel at all; otherwise a transparent ground
};

// The images are listed in file order and compared by position. The colour test further down takes
// the first image of help.ico as a 16-colour one.
const std::vector<IconCase> kIcons = {
    {"main.ico", {{32, 8}}, true},
    {"map.ico", {{16, 4}}, true},
    {"help.ico", {{16, 4}, {32, 4}, {48, 4}, {16, 8}, {32, 8}, {48, 8}}, false},
};

TEST(IconFormat, ImageCountSizesAndDepthsAsStated) {
    for (const auto& icon : kIcons) {
        SCOPED_TRACE(icon.file);
        const auto images = parseIco(icon.file);
        ASSERT_TRUE(images);
        // Must stop the test, since the loop below uses one index for both lists.
        ASSERT_EQ(images->size(), icon.images.size());
        for (std::size_t i = 0; i < images->size(); ++i) {
            EXPECT_EQ((*images)[i].width, icon.images[i].size) << "image " << i;
            EXPECT_EQ((*images)[i].height, icon.images[i].size) << "image " << i;
            EXPECT_EQ((*images)[i].bits, icon.images[i].bits) << "image " << i;
        }
    }
}

TEST(IconFormat, SixteenColourImagesUseOnlyTheStandardPalette) {
    int checked = 0;
    for (const auto& icon : kIcons) {
        const auto images = parseIco(icon.file);
        ASSERT_TRUE(images) << icon.file;
        for (std::size_t i = 0; i < images->size(); ++i) {
            const auto& img = (*images)[i];
            if (img.bits != 4) continue;
            ++checked;
            for (std::size_t p = 0; p < img.palette.size(); ++p)
                EXPECT_TRUE(kStandard16.count(img.palette[p]))
                    << icon.file << " image " << i << " entry " << p << " is #" << std::hex
                    << (img.palette[p] & 0xFFFFFF);
        }
    }
    // Without this count the test would pass if no 4-bit image were found at all.
    EXPECT_EQ(checked, 4) << "map.ico and the three 16-colour images of help.ico";
}

TEST(IconFormat, TransparencyAsStated) {
    for (const auto& icon : kIcons) {
        const auto images = parseIco(icon.file);
        ASSERT_TRUE(images) << icon.file;
        for (std::size_t i = 0; i < images->size(); ++i) {
            SCOPED_TRACE(std::string(icon.file) + " image " + std::to_string(i));
            const auto& img = (*images)[i];
            // The last column and also the last row, which holds because the icons are square.
            const int n = img.width - 1;
            if (icon.opaque) {
                EXPECT_EQ(img.transparentCount(), 0);
                continue;
            }
            // Ground around the book: the corners and the border clear, the middle drawn.
            for (const auto& [x, y] : {std::pair{0, 0}, {n, 0}, {0, n}, {n, n}})
                EXPECT_TRUE(img.clear(x, y)) << x << "," << y;
            EXPECT_FALSE(img.clear(img.width / 2, img.height / 2));
            // The limits are a quarter and three quarters of the area: for 16 by 16 pixels, more
            // than 64 and fewer than 192 clear ones.
            EXPECT_GT(img.transparentCount(), img.width * img.height / 4);
            EXPECT_LT(img.transparentCount(), img.width * img.height * 3 / 4);
            // Under a set mask bit the colour image must be black, or the old AND/XOR
            // drawing would tint the desktop behind the icon.
            for (int y = 0; y < img.height; ++y)
                for (int x = 0; x < img.width; ++x)
                    if (img.clear(x, y)) {
                        ASSERT_EQ(img.colour(x, y), qRgb(0, 0, 0)) << x << "," << y;
                    }
        }
    }
}

TEST(IconDrawing, MainIconFrameAndColoursAsDesigned) {
    const auto images = parseIco("main.ico");
    ASSERT_TRUE(images && images->size() == 1);
    const auto& img = images->front();
    const QRgb ground = qRgb(51, 0, 51);
    const std::set<QRgb> figure = {qRgb(255, 153, 0), qRgb(255, 102, 0), qRgb(255, 51, 0), qRgb(204, 51, 0)};
    // Listed from the outside in, so that the position in the array equals the distance from the
    // edge.
    const QRgb rings[3] = {qRgb(0, 0, 0), qRgb(153, 0, 153), qRgb(102, 0, 102)};

    std::set<QRgb> allowed = figure;
    allowed.insert(std::begin(rings), std::end(rings));
    allowed.insert(ground);
    const auto used = img.opaqueColours();
    // Checked in both directions: no drawn colour outside the allowed set, and no figure colour or
    // ground missing from the picture.
    for (QRgb c : used) EXPECT_TRUE(allowed.count(c)) << "colour #" << std::hex << (c & 0xFFFFFF);
    for (QRgb c : figure) EXPECT_TRUE(used.count(c)) << "figure colour #" << std::hex << (c & 0xFFFFFF);
    EXPECT_TRUE(used.count(ground));

    // Each ring of the frame is its colour all round, except where the figure runs over it.
    for (int k = 0; k < 3; ++k) {
        int own = 0, figureOver = 0, total = 0;
        for (int y = k; y < 32 - k; ++y)
            for (int x = k; x < 32 - k; ++x) {
                // The distance to the nearest edge selects the ring: (1, 5) belongs to ring 1. The
                // rings hold 124, 116 and 108 pixels, so the figure may cover at most 30, 28 and
                // 26 of them.
                if (std::min({x, y, 31 - x, 31 - y}) != k) continue;
                ++total;
                if (img.colour(x, y) == rings[k])
                    ++own;
                else if (figure.count(img.colour(x, y)))
                    ++figureOver;
            }
        SCOPED_TRACE("ring " + std::to_string(k));
        EXPECT_EQ(own + figureOver, total) << "only the ring's colour or the figure";
        EXPECT_GT(figureOver, 0) << "the figure runs over the frame";
        EXPECT_LT(figureOver, total / 4) << "in a few places only";
    }
    // The figure covers most of the square inside the frame.
    int covered = 0;
    // Columns and rows 3 to 28 are what the three rings leave, 26 * 26 = 676 pixels; more than 338
    // must show the figure.
    for (int y = 3; y < 29; ++y)
        for (int x = 3; x < 29; ++x) covered += figure.count(img.colour(x, y)) ? 1 : 0;
    EXPECT_GT(covered, 26 * 26 / 2);
}

TEST(IconDrawing, MapAndHelpIconsHoldTheirDescribedColours) {
    struct Want {
        const char* file;
        std::vector<QRgb> colours;
    };
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255), yellow = qRgb(255, 255, 0);
    const std::vector<Want> wants = {
        // cactus green in black, yellow ground, olive speckles, grey stone, cyan sky
        {"map.ico",
         {qRgb(0, 128, 0), black, yellow, qRgb(128, 128, 0), qRgb(128, 128, 128), white, qRgb(0, 255, 255)}},
        // magenta cover, yellow question mark, white and light grey pages, black outline
        {"help.ico", {qRgb(255, 0, 255), yellow, white, qRgb(192, 192, 192), black}},
    };
    for (const auto& want : wants) {
        const auto images = parseIco(want.file);
        ASSERT_TRUE(images) << want.file;
        const auto& first = images->front();  // the 16-colour image
        const auto used = first.opaqueColours();
        // Only presence among the drawn pixels is asked for; further colours do not fail here.
        for (QRgb c : want.colours)
            EXPECT_TRUE(used.count(c)) << want.file << " lacks #" << std::hex << (c & 0xFFFFFF);
    }
}

TEST(IconDrawing, MapIconCactusSkyAndSunAsDescribed) {
    const auto images = parseIco("map.ico");
    ASSERT_TRUE(images && images->size() == 1);
    const auto& map = images->front();
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255), yellow = qRgb(255, 255, 0);
    const QRgb cyan = qRgb(0, 255, 255), green = qRgb(0, 128, 0), lime = qRgb(0, 255, 0);
    // Outside the grid everything counts as black, so a cactus pixel at the edge passes as
    // outlined. It also keeps x = 16 from reading the first pixel of the next row.
    auto at = [&](int x, int y) { return x < 0 || y < 0 || x > 15 || y > 15 ? black : map.colour(x, y); };

    // The cactus is outlined: green touches only green or black.
    int cactus = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            if (at(x, y) != green && at(x, y) != lime) continue;
            ++cactus;
            // Only the four direct neighbours are looked at; a diagonal one may have any colour.
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const QRgb n = at(x + dx, y + dy);
                EXPECT_TRUE(n == green || n == lime || n == black)
                    << "cactus at " << x << "," << y << " not outlined";
            }
        }
    EXPECT_GT(cactus, 12);
    // The sky along the top row is a chequer of cyan and white, left of the sun.
    for (int x = 0; x + 1 < 8; ++x) {
        EXPECT_TRUE(at(x, 0) == cyan || at(x, 0) == white) << x;
        EXPECT_NE(at(x, 0), at(x + 1, 0)) << x;
    }
    // The sun at the upper right: yellow and white chequered inside a black frame.
    int chequered = 0, framed = 0;
    for (int y = 0; y < 7; ++y)
        for (int x = 9; x < 16; ++x) {
            if (at(x, y) != yellow) continue;
            // Counts a yellow pixel when both its right and its lower neighbour are white.
            chequered += at(x + 1, y) == white && at(x, y + 1) == white ? 1 : 0;
            // Counts a yellow pixel with black directly left or right of it; in column 15 the
            // outside already reads as black.
            framed += at(x + 1, y) == black || at(x - 1, y) == black ? 1 : 0;
        }
    EXPECT_GE(chequered, 3);
    EXPECT_GE(framed, 2);
    // The ground along the bottom row is yellow with olive speckles.
    std::set<QRgb> bottom;
    for (int x = 0; x < 16; ++x) bottom.insert(at(x, 15));
    // Equality of sets demands that both colours occur and that no third one does.
    EXPECT_EQ(bottom, (std::set<QRgb>{yellow, qRgb(128, 128, 0)}));
}

TEST(IconFormat, QtReadsEveryImageAsTheBytesSay) {
    for (const auto& icon : kIcons) {
        SCOPED_TRACE(icon.file);
        const auto images = parseIco(icon.file);
        ASSERT_TRUE(images);
        QImageReader reader(QString::fromStdString(kResources + "/" + icon.file));
        ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
        // Must hold before the loop, which uses Qt's image number as the position in our own list.
        ASSERT_EQ(reader.imageCount(), static_cast<int>(images->size()));
        for (int i = 0; i < reader.imageCount(); ++i) {
            SCOPED_TRACE("image " + std::to_string(i));
            ASSERT_TRUE(reader.jumpToImage(i));
            // Brings 4-bit and 8-bit images to one form with alpha. A failed read gives a null
            // image, which stays null through the conversion and is caught by the next check.
            const QImage qt = reader.read().convertToFormat(QImage::Format_ARGB32);
            ASSERT_FALSE(qt.isNull()) << reader.errorString().toStdString();
            const auto& ours = (*images)[static_cast<std::size_t>(i)];
            ASSERT_EQ(qt.size(), QSize(ours.width, ours.height));
            int mismatches = 0;
            for (int y = 0; y < ours.height; ++y)
                for (int x = 0; x < ours.width; ++x) {
                    const QRgb seen = qt.pixel(x, y);
                    // For a clear pixel only the alpha counts, whatever colour the decoder leaves
                    // there; a drawn one must match in colour and be fully opaque.
                    const bool same =
                        ours.clear(x, y) ? qAlpha(seen) == 0 : seen == (ours.colour(x, y) | 0xFF000000u);
                    mismatches += same ? 0 : 1;
                }
            EXPECT_EQ(mismatches, 0);
        }
    }
}

// The icons are written from the pixel art in tools/icons/: a change to either alone fails.
TEST(IconSources, CommittedIconsMatchTheirPixelArt) {
    const QString python = QStandardPaths::findExecutable("python3");
    // Without python3 the test is skipped, so a passing run there says nothing about the pixel
    // art.
    if (python.isEmpty()) GTEST_SKIP() << "python3 is not installed: the icon tool cannot be run";
    QProcess tool;
    // The script is found relative to the resource directory, so that directory must stay beside
    // tools.
    tool.start(python, {QString::fromStdString(kResources + "/../tools/icons/make_icons.py"), "--check"});
    // This is false after 60 seconds without an end, and also when the process could not be
    // started.
    ASSERT_TRUE(tool.waitForFinished(60000)) << "the icon tool did not finish";
    // The exit code below has a meaning only if the process ended normally and did not crash.
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
}

}  // namespace
