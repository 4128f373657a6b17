#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

/// "MEIN": the counts of earlier yes and no answers to each opinion statement, one 8-byte record for each statement of
/// the questionnaire's list, numbered from 1 in list order. Bytes 0-1 hold the no count and bytes 4-5 the yes count,
/// signed 16-bit little-endian; the other four bytes mean nothing to us but are written back as they were read.
namespace formats {

inline constexpr std::string_view opinionFileName = "MEIN";
inline constexpr int opinionRecordSize = 8;
/// A stored count stops here rather than wrapping round.
inline constexpr int mostOpinionCount = 32767;

struct OpinionRecord {
    int noCount = 0;
    int yesCount = 0;
    /// Bytes 2-3 and 6-7, kept for writing back.
    std::array<unsigned char, 4> spare{};

    /// The share of yes answers in whole per cent, halves to even; 0 when nobody has answered.
    int yesPercent() const;
    /// Adds one answer, stopping at mostOpinionCount.
    void add(bool yes);

    friend bool operator==(const OpinionRecord&, const OpinionRecord&) = default;
};

/// Record `number` (from 1). A record beyond the end of the file, or of a missing file, holds two zero counts, like
/// the zero records with which the file is set up.
OpinionRecord readOpinion(std::string_view path, int number);
/// Writes record `number` (from 1), creating the file and extending it as needed.
void writeOpinion(std::string_view path, int number, const OpinionRecord& record);

/// Writes records 1 to the number of `records`, keeping those behind them, and replaces the file in one step.
void writeOpinions(std::string_view path, const std::vector<OpinionRecord>& records);

/// Replaces the file with `count` zero records.
void writeZeroOpinions(std::string_view path, int count);
/// Replaces the file with one record for each pair: the first value the no count, the second the yes count.
void writeOpinionPairs(std::string_view path, const std::vector<std::pair<int, int>>& pairs);

/// The bytes of a record, and a record from its bytes.
std::array<unsigned char, opinionRecordSize> opinionBytes(const OpinionRecord& record);
OpinionRecord opinionFromBytes(std::string_view bytes);

}  // namespace formats
