/*
 * Reduces counted colors to a few representative ones by repeatedly cutting a box of color space
 * in two. The constructor sorts the pixels into a coarse histogram and turns it into cumulative
 * sums, after which the sums are only read. quantize() starts with one box around everything and
 * keeps splitting the box with the largest variance, each time at the cut that split() finds best
 * on the three axes. The mean color of each box that holds pixels is the result.
 */
#include "core/quantize/wu_quantizer.h"

#include "core/scheme/js_math.h"

#include <algorithm>
#include <array>

namespace huelark {
namespace {

constexpr int kIndexBits = 5;
// 32 levels per channel plus a border at index 0. The border stays zero, so a box whose exclusive
// lower bound is 0 subtracts nothing.
constexpr int kSide = (1 << kIndexBits) + 1;
constexpr int kCells = kSide * kSide * kSide;

constexpr int cellIndex(int r, int g, int b)
{
    // The shifts and sums equal r * 33 * 33 + g * 33 + b, so (1, 2, 3) gives 1089 + 66 + 3 = 1158.
    return (r << (2 * kIndexBits)) + (r << (kIndexBits + 1)) + r + (g << kIndexBits) + g + b;
}

enum class Axis { Red, Green, Blue };

// A box of cells: lower bounds exclusive, upper inclusive.
struct Box {
    int r0 = 0, r1 = 0, g0 = 0, g1 = 0, b0 = 0, b1 = 0;
    // Number of cells, set by split(). A box of one cell cannot be cut further.
    int volume = 0;
};

// Cumulative moments: each cell holds the sums over every cell at or below
// it on all three axes, so a box's sum is eight reads. Sums of counts and
// channels are integers far below 2^53, exact as doubles; the split
// criteria square them as doubles.
struct Moments {
    std::vector<double> weight = std::vector<double>(kCells);
    std::vector<double> red = std::vector<double>(kCells);
    std::vector<double> green = std::vector<double>(kCells);
    std::vector<double> blue = std::vector<double>(kCells);
    // Count times the sum of the three squared channels, needed for the variance.
    std::vector<double> squares = std::vector<double>(kCells);
};

// Adds and subtracts the eight corners so that everything outside the box cancels out. On a single
// axis, levels 3 to 5 would be m[5] - m[2].
double volumeOf(const Box &c, const std::vector<double> &m)
{
    return m[cellIndex(c.r1, c.g1, c.b1)] - m[cellIndex(c.r1, c.g1, c.b0)] - m[cellIndex(c.r1, c.g0, c.b1)]
        + m[cellIndex(c.r1, c.g0, c.b0)] - m[cellIndex(c.r0, c.g1, c.b1)] + m[cellIndex(c.r0, c.g1, c.b0)]
        + m[cellIndex(c.r0, c.g0, c.b1)] - m[cellIndex(c.r0, c.g0, c.b0)];
}

// The part of a box's sum on its lower face along the axis (with sign).
double bottomOf(const Box &c, Axis axis, const std::vector<double> &m)
{
    // These are the terms of volumeOf() that use the lower bound of the axis. They do not depend
    // on the cut position, so bestCut() reads them once per axis.
    switch (axis) {
    case Axis::Red:
        return -m[cellIndex(c.r0, c.g1, c.b1)] + m[cellIndex(c.r0, c.g1, c.b0)]
            + m[cellIndex(c.r0, c.g0, c.b1)] - m[cellIndex(c.r0, c.g0, c.b0)];
    case Axis::Green:
        return -m[cellIndex(c.r1, c.g0, c.b1)] + m[cellIndex(c.r1, c.g0, c.b0)]
            + m[cellIndex(c.r0, c.g0, c.b1)] - m[cellIndex(c.r0, c.g0, c.b0)];
    case Axis::Blue:
        return -m[cellIndex(c.r1, c.g1, c.b0)] + m[cellIndex(c.r1, c.g0, c.b0)]
            + m[cellIndex(c.r0, c.g1, c.b0)] - m[cellIndex(c.r0, c.g0, c.b0)];
    }
    return 0.0;
}

// The rest of the sum of the box cut at position along the axis.
double topOf(const Box &c, Axis axis, int position, const std::vector<double> &m)
{
    // Added to bottomOf(), this gives the sum of the box with its upper bound on the axis replaced
    // by position.
    switch (axis) {
    case Axis::Red:
        return m[cellIndex(position, c.g1, c.b1)] - m[cellIndex(position, c.g1, c.b0)]
            - m[cellIndex(position, c.g0, c.b1)] + m[cellIndex(position, c.g0, c.b0)];
    case Axis::Green:
        return m[cellIndex(c.r1, position, c.b1)] - m[cellIndex(c.r1, position, c.b0)]
            - m[cellIndex(c.r0, position, c.b1)] + m[cellIndex(c.r0, position, c.b0)];
    case Axis::Blue:
        return m[cellIndex(c.r1, c.g1, position)] - m[cellIndex(c.r1, c.g0, position)]
            - m[cellIndex(c.r0, c.g1, position)] + m[cellIndex(c.r0, c.g0, position)];
    }
    return 0.0;
}

struct Cut {
    // Stays -1 when no cut leaves pixels on both sides with a gain above zero.
    int position = -1;
    double gain = 0.0;
};

class WuQuantizer {
public:
    explicit WuQuantizer(const PixelCounts &pixels)
    {
        // The order matters: accumulate() works in place on the finished histogram.
        fillHistogram(pixels);
        accumulate();
    }

    std::vector<Argb> quantize(int maxColors)
    {
        // Needs maxColors of at least 1, since the first box is written unconditionally.
        // wuQuantize() ensures this.
        std::vector<Box> boxes(static_cast<std::size_t>(maxColors));
        boxes[0] = { 0, kSide - 1, 0, kSide - 1, 0, kSide - 1, 0 };
        std::vector<double> variances(static_cast<std::size_t>(maxColors), 0.0);
        int made = maxColors;
        int next = 0;
        for (int i = 1; i < maxColors; ++i) {
            if (split(boxes[next], boxes[i])) {
                // A box of one cell gets 0 even if its pixels differ, so it is not chosen for a
                // split it cannot make.
                variances[next] = boxes[next].volume > 1 ? variance(boxes[next]) : 0.0;
                variances[i] = boxes[i].volume > 1 ? variance(boxes[i]) : 0.0;
            } else {
                // Zero keeps this box from being picked again, and stepping i back lets another
                // box use the same slot. If the very first split fails, i returns to 0, no
                // variance is left and made becomes 1.
                variances[next] = 0.0;
                --i;
            }
            next = 0;
            double largest = variances[0];
            for (int j = 1; j <= i; ++j) {
                // The strict comparison gives ties to the lower index.
                if (variances[j] > largest) {
                    largest = variances[j];
                    next = j;
                }
            }
            if (largest <= 0.0) {
                // Boxes 0 to i are in use. A slot whose split failed is already excluded because i
                // was stepped back.
                made = i + 1;
                break;
            }
        }

        std::vector<Argb> colors;
        for (int i = 0; i < made; ++i) {
            const Box &box = boxes[i];
            const double weight = volumeOf(box, m_moments.weight);
            // Without pixels the only box has no weight, so the result is empty and nothing is
            // divided by zero.
            if (weight <= 0.0)
                continue;
            const auto mean
                = [&](const std::vector<double> &m) { return int(jsRound(volumeOf(box, m) / weight)); };
            colors.push_back(argbFromRgb(mean(m_moments.red), mean(m_moments.green), mean(m_moments.blue)));
        }
        return colors;
    }

private:
    void fillHistogram(const PixelCounts &pixels)
    {
        constexpr int shift = 8 - kIndexBits;
        for (std::size_t i = 0; i < pixels.colors.size(); ++i) {
            const Argb pixel = pixels.colors[i];
            const double count = pixels.counts[i];
            const int red = redFromArgb(pixel);
            const int green = greenFromArgb(pixel);
            const int blue = blueFromArgb(pixel);
            // Dropping three bits and adding 1 keeps clear of the zero border: channel value 200
            // lands at 26 and 255 at 32. Alpha plays no part.
            const int cell = cellIndex((red >> shift) + 1, (green >> shift) + 1, (blue >> shift) + 1);
            m_moments.weight[cell] += count;
            // Sums use the full channel values, so a box's mean is finer than the cell grid.
            m_moments.red[cell] += count * red;
            m_moments.green[cell] += count * green;
            m_moments.blue[cell] += count * blue;
            m_moments.squares[cell] += count * (red * red + green * green + blue * blue);
        }
    }

    void accumulate()
    {
        // Slices must go upward in r, because each cell adds the finished total of the slice
        // below. line sums the current row along b, and area sums the rows of this slice up to g.
        for (int r = 1; r < kSide; ++r) {
            std::array<double, kSide> area {}, areaRed {}, areaGreen {}, areaBlue {}, areaSquares {};
            for (int g = 1; g < kSide; ++g) {
                double line = 0.0, lineRed = 0.0, lineGreen = 0.0, lineBlue = 0.0, lineSquares = 0.0;
                for (int b = 1; b < kSide; ++b) {
                    const int cell = cellIndex(r, g, b);
                    const int below = cellIndex(r - 1, g, b);
                    // The raw histogram values must be read here, before the cell is overwritten
                    // with its cumulative sum.
                    line += m_moments.weight[cell];
                    lineRed += m_moments.red[cell];
                    lineGreen += m_moments.green[cell];
                    lineBlue += m_moments.blue[cell];
                    lineSquares += m_moments.squares[cell];
                    area[b] += line;
                    areaRed[b] += lineRed;
                    areaGreen[b] += lineGreen;
                    areaBlue[b] += lineBlue;
                    areaSquares[b] += lineSquares;
                    m_moments.weight[cell] = m_moments.weight[below] + area[b];
                    m_moments.red[cell] = m_moments.red[below] + areaRed[b];
                    m_moments.green[cell] = m_moments.green[below] + areaGreen[b];
                    m_moments.blue[cell] = m_moments.blue[below] + areaBlue[b];
                    m_moments.squares[cell] = m_moments.squares[below] + areaSquares[b];
                }
            }
        }
    }

    double variance(const Box &box) const
    {
        const double dr = volumeOf(box, m_moments.red);
        const double dg = volumeOf(box, m_moments.green);
        const double db = volumeOf(box, m_moments.blue);
        const double xx = volumeOf(box, m_moments.squares);
        const double hypotenuse = dr * dr + dg * dg + db * db;
        // The summed squared deviation from the mean, not divided by the weight, so populous boxes
        // weigh more. One channel with values 0 and 10 once each gives 100 - 100 / 2 = 50. The box
        // must hold pixels, which split() guarantees for both halves.
        return xx - hypotenuse / volumeOf(box, m_moments.weight);
    }

    // The cut along one axis that leaves the two halves' squared means
    // largest (the least variance left).
    Cut bestCut(const Box &box, Axis axis, int first, int last, const std::array<double, 4> &whole) const
    {
        const double bottomRed = bottomOf(box, axis, m_moments.red);
        const double bottomGreen = bottomOf(box, axis, m_moments.green);
        const double bottomBlue = bottomOf(box, axis, m_moments.blue);
        const double bottomWeight = bottomOf(box, axis, m_moments.weight);
        Cut best;
        // Position i is the last level of the lower half, and last itself is left out because the
        // upper half would be empty. With one level on this axis the loop does not run.
        for (int i = first; i < last; ++i) {
            double halfRed = bottomRed + topOf(box, axis, i, m_moments.red);
            double halfGreen = bottomGreen + topOf(box, axis, i, m_moments.green);
            double halfBlue = bottomBlue + topOf(box, axis, i, m_moments.blue);
            double halfWeight = bottomWeight + topOf(box, axis, i, m_moments.weight);
            // A cut with all pixels on one side separates nothing and would divide by zero.
            if (halfWeight == 0.0)
                continue;
            double gain = (halfRed * halfRed + halfGreen * halfGreen + halfBlue * halfBlue) / halfWeight;
            halfRed = whole[0] - halfRed;
            halfGreen = whole[1] - halfGreen;
            halfBlue = whole[2] - halfBlue;
            halfWeight = whole[3] - halfWeight;
            if (halfWeight == 0.0)
                continue;
            // The sum of squares is the same for every cut, so only these terms need comparing.
            // For values 0, 10, 10, cutting after the 0 gives 0 + 400 / 2 = 200, while cutting
            // between the tens gives 50 + 100 = 150.
            gain += (halfRed * halfRed + halfGreen * halfGreen + halfBlue * halfBlue) / halfWeight;
            if (gain > best.gain) {
                best.gain = gain;
                best.position = i;
            }
        }
        return best;
    }

    // Splits one into one and two along the best axis; false when the box
    // cannot be split.
    bool split(Box &one, Box &two) const
    {
        // bestCut() reads these by index as red, green, blue and weight.
        const std::array<double, 4> whole = { volumeOf(one, m_moments.red), volumeOf(one, m_moments.green),
            volumeOf(one, m_moments.blue), volumeOf(one, m_moments.weight) };
        const Cut red = bestCut(one, Axis::Red, one.r0 + 1, one.r1, whole);
        const Cut green = bestCut(one, Axis::Green, one.g0 + 1, one.g1, whole);
        const Cut blue = bestCut(one, Axis::Blue, one.b0 + 1, one.b1, whole);

        // The second box takes the upper half, so it needs the old upper bounds before one of them
        // is lowered in the first box.
        two.r1 = one.r1;
        two.g1 = one.g1;
        two.b1 = one.b1;
        if (red.gain >= green.gain && red.gain >= blue.gain) {
            // Testing only red is enough. Red wins ties, so another axis gets its turn only with a
            // gain above zero, which always comes with a position.
            if (red.position < 0)
                return false;
            one.r1 = red.position;
            // The cut level belongs to the first box: cutting 0 to 32 at 12 gives levels 1 to 12
            // and 13 to 32.
            two.r0 = one.r1;
            two.g0 = one.g0;
            two.b0 = one.b0;
        } else if (green.gain >= red.gain && green.gain >= blue.gain) {
            one.g1 = green.position;
            two.r0 = one.r0;
            two.g0 = one.g1;
            two.b0 = one.b0;
        } else {
            one.b1 = blue.position;
            two.r0 = one.r0;
            two.g0 = one.g0;
            two.b0 = one.b1;
        }
        one.volume = (one.r1 - one.r0) * (one.g1 - one.g0) * (one.b1 - one.b0);
        two.volume = (two.r1 - two.r0) * (two.g1 - two.g0) * (two.b1 - two.b0);
        return true;
    }

    Moments m_moments;
};

} // namespace

std::vector<Argb> wuQuantize(const PixelCounts &pixels, int maxColors)
{
    // Zero or negative limits count as 1.
    return WuQuantizer(pixels).quantize(std::max(maxColors, 1));
}

} // namespace huelark
