#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/field_reader.h"
#include "base/random.h"
#include "vector/picture.h"

namespace vec {

/// A picture of a file.
struct VecObject {
    Picture picture;
    /// What follows the "*" of its closing line.
    std::string name;
    /// Its place in the file, from 0.
    int number = 0;
};

/// The pictures loaded from one file.
struct VecFile {
    /// The header's options: what follows the count, with any continuation lines.
    std::string header;
    std::vector<VecObject> objects;

    int lastIndex() const { return static_cast<int>(objects.size()) - 1; }
    /// Throws SubscriptOutOfRange.
    const Picture& picture(int index) const { return base::at(objects, index).picture; }
};

/// The ways in which programs load picture files differently.
struct Loader {
    /// Asking for more pictures is an error.
    int capacity = 601;
    /// A random number is drawn for each picture even without thinning, which shifts the run's later draws.
    bool drawsPerPicture = true;
    /// The count is what stands before the first blank, which must be there.
    bool countEndsAtBlank = false;
    /// With countEndsAtBlank: a line without a blank is the count as a whole.
    bool countMayFillLine = false;
    /// Loading to the end fills the count's pictures and this many more: what follows them, or empty ones.
    int beyondCount = 0;
};

namespace loaders {

inline constexpr Loader standard{};
inline constexpr Loader arithmetic{.capacity = 201, .countEndsAtBlank = true};
inline constexpr Loader memorise{.capacity = 202};
inline constexpr Loader archive{.capacity = 121, .drawsPerPicture = false};
/// 6hue's letters: loading to the end gives one empty picture after the last letter.
inline constexpr Loader colourWords{.capacity = 101, .countEndsAtBlank = true, .beyondCount = 1};
/// 6chain: the pictures of a sequence, taken in the file's order.
inline constexpr Loader sequence{.capacity = 201, .drawsPerPicture = false};
/// The count before the first blank, as for the arithmetic pictures, and the pictures in the file's order, so that
/// loading them leaves the run's draws as they were: drag arithmetic, maps and solids.
inline constexpr Loader countedInOrder{.capacity = 201, .drawsPerPicture = false, .countEndsAtBlank = true};
/// The picture viewer: every picture of a file in order, the count before the first blank or the whole first line.
inline constexpr Loader viewer{
    .capacity = 201, .drawsPerPicture = false, .countEndsAtBlank = true, .countMayFillLine = true};

}  // namespace loaders

/// Which pictures of a file are wanted.
struct Selection {
    static constexpr int toEnd = -1;

    int first = 0;
    int last = toEnd;
    /// When positive, a longer range is thinned at random to this many pictures, spread over it.
    int thinTo = 0;
};

/// Pictures that the file lacks come out empty. Throws base::Error when the file is missing, ends within its header
/// or before the first picture wanted, or when too many are wanted.
VecFile fngrafin(std::string_view path, base::Random& random, const Selection& selection = {},
                 const Loader& loader = loaders::standard, base::CodePage page = base::CodePage::Oem850);
VecFile fngrafin(base::FieldReader& lines, base::Random& random, const Selection& selection = {},
                 const Loader& loader = loaders::standard);

/// The options of a header that begins with `firstLine`; item files have the same header.
std::string readHeaderOptions(std::string_view firstLine, base::FieldReader& lines);

}  // namespace vec
