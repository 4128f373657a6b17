// Pictures that are revealed through their colour table: each index should hold a little of the whole picture.

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "base/random.h"
#include "databuild/drawing/bitmap.h"
#include "formats/palette_bitmap.h"

namespace databuild {
namespace {

constexpr int shownColours = 254;
constexpr int bucketBits = 5;
constexpr int buckets = 1 << 3 * bucketBits;

struct Rgb {
    double r = 0, g = 0, b = 0;
};

int bucketOf(const Rgb& colour) {
    const auto part = [](double value) { return std::clamp(static_cast<int>(value) >> (8 - bucketBits), 0, 31); };
    return part(colour.r) << 2 * bucketBits | part(colour.g) << bucketBits | part(colour.b);
}

/// A light from the upper left: flat areas become soft gradients, and so take many entries of the table.
Rgb shaded(platform::Colour colour, int x, int y, platform::Size size) {
    const double distance = std::hypot(x, y) / std::hypot(size.width, size.height);
    const double light = 1.18 - 0.42 * distance;
    return {std::min(255.0, colour.r * light), std::min(255.0, colour.g * light), std::min(255.0, colour.b * light)};
}

struct Bucket {
    Rgb sum;
    double count = 0;
    Rgb mean() const { return {sum.r / count, sum.g / count, sum.b / count}; }
};

double channel(const Rgb& colour, int axis) {
    return axis == 0 ? colour.r : axis == 1 ? colour.g : colour.b;
}

/// Median cut over the filled buckets: the box with the widest spread, weighted by its pixels, is halved until there
/// are enough boxes; each box's mean is a colour of the table.
std::vector<Rgb> tableColours(const std::vector<Bucket>& filled) {
    std::vector<std::vector<int>> boxes{std::vector<int>(filled.size())};
    std::iota(boxes[0].begin(), boxes[0].end(), 0);
    const auto spread = [&](const std::vector<int>& box, int& widest) {
        double best = -1;
        for (int axis = 0; axis < 3; ++axis) {
            double low = 255, high = 0;
            for (const int i : box) {
                low = std::min(low, channel(filled[i].mean(), axis));
                high = std::max(high, channel(filled[i].mean(), axis));
            }
            if (high - low > best) best = high - low, widest = axis;
        }
        double pixels = 0;
        for (const int i : box) pixels += filled[i].count;
        return box.size() < 2 ? -1.0 : best * std::sqrt(pixels);
    };
    while (static_cast<int>(boxes.size()) < shownColours) {
        int chosen = -1, axis = 0;
        double largest = 0;
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
            int widest = 0;
            if (const double value = spread(boxes[i], widest); value > largest)
                largest = value, chosen = i, axis = widest;
        }
        if (chosen < 0) break;
        std::vector<int>& box = boxes[chosen];
        std::sort(box.begin(), box.end(),
                  [&](int a, int b) { return channel(filled[a].mean(), axis) < channel(filled[b].mean(), axis); });
        double total = 0, half = 0;
        for (const int i : box) total += filled[i].count;
        std::size_t cut = 0;
        while (cut < box.size() - 1 && half + filled[box[cut]].count < total / 2) half += filled[box[cut++]].count;
        cut = std::clamp<std::size_t>(cut, 1, box.size() - 1);
        std::vector<int> upper(box.begin() + static_cast<long>(cut), box.end());
        box.resize(cut);
        boxes.push_back(std::move(upper));
    }
    std::vector<Rgb> colours;
    for (const std::vector<int>& box : boxes) {
        Bucket merged;
        for (const int i : box) {
            merged.sum.r += filled[i].sum.r, merged.sum.g += filled[i].sum.g, merged.sum.b += filled[i].sum.b;
            merged.count += filled[i].count;
        }
        colours.push_back(merged.mean());
    }
    return colours;
}

int nearest(const std::vector<Rgb>& colours, const Rgb& colour) {
    int best = 0;
    double bestDistance = 1e18;
    for (int i = 0; i < static_cast<int>(colours.size()); ++i) {
        const double dr = colours[i].r - colour.r, dg = colours[i].g - colour.g, db = colours[i].b - colour.b;
        if (const double distance = 2 * dr * dr + 4 * dg * dg + 3 * db * db; distance < bestDistance) {
            bestDistance = distance, best = i;
        }
    }
    return best;
}

}  // namespace

void writePaletteBitmap(Output& output, const std::string& name, const platform::Canvas& canvas,
                        platform::Colour background, unsigned seed) {
    const int width = canvas.width(), height = canvas.height();
    const auto isBackground = [&](int x, int y) {
        return platform::Colour::fromPixel(canvas.pixels()[y * width + x]) == background;
    };
    std::vector<Rgb> light(static_cast<std::size_t>(width * height));
    std::vector<Bucket> byBucket(buckets);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (isBackground(x, y)) continue;
            const Rgb colour = shaded(platform::Colour::fromPixel(canvas.pixels()[y * width + x]), x, y, canvas.size());
            light[y * width + x] = colour;
            Bucket& bucket = byBucket[bucketOf(colour)];
            bucket.sum.r += colour.r, bucket.sum.g += colour.g, bucket.sum.b += colour.b;
            bucket.count += 1;
        }
    }
    std::vector<Bucket> filled;
    std::copy_if(byBucket.begin(), byBucket.end(), std::back_inserter(filled),
                 [](const Bucket& b) { return b.count > 0; });
    if (filled.empty()) throw std::runtime_error(name + " shows nothing but its background");
    const std::vector<Rgb> colours = tableColours(filled);

    // Floyd-Steinberg, with the nearest colour of each bucket looked up once.
    std::vector<int> nearestOfBucket(buckets, -1);
    std::vector<int> chosen(static_cast<std::size_t>(width * height), -1);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (isBackground(x, y)) continue;
            const Rgb wanted = light[y * width + x];
            int& cached = nearestOfBucket[bucketOf(wanted)];
            if (cached < 0) cached = nearest(colours, wanted);
            chosen[y * width + x] = cached;
            const Rgb error{wanted.r - colours[cached].r, wanted.g - colours[cached].g, wanted.b - colours[cached].b};
            const auto spread = [&](int dx, int dy, double share) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || nx >= width || ny >= height || isBackground(nx, ny)) return;
                Rgb& next = light[ny * width + nx];
                next = {std::clamp(next.r + error.r * share, 0.0, 255.0),
                        std::clamp(next.g + error.g * share, 0.0, 255.0),
                        std::clamp(next.b + error.b * share, 0.0, 255.0)};
            };
            spread(1, 0, 7.0 / 16), spread(-1, 1, 3.0 / 16), spread(0, 1, 5.0 / 16), spread(1, 1, 1.0 / 16);
        }
    }

    std::vector<int> order(colours.size());
    std::iota(order.begin(), order.end(), 1);
    base::Random random(seed);
    random.shuffle(order);
    std::array<formats::BitmapColour, formats::paletteBitmapColours> table{};
    const formats::BitmapColour behind{background.b, background.g, background.r, 0};
    table.fill(behind);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const auto byte = [](double value) {
            return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0)));
        };
        table[order[i]] = {byte(colours[i].b), byte(colours[i].g), byte(colours[i].r), 0};
    }
    std::vector<std::uint8_t> indexes(chosen.size());
    for (std::size_t i = 0; i < chosen.size(); ++i)
        indexes[i] = chosen[i] < 0 ? 0 : static_cast<std::uint8_t>(order[chosen[i]]);
    output.writeBytes(name, formats::paletteBitmapBytes(formats::makePaletteBitmap(width, height, table, indexes)));
}

}  // namespace databuild
