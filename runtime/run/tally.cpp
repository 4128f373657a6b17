#include "runtime/run/tally.h"

#include <algorithm>

#include "base/number.h"

namespace runtime {

Counts::Counts(std::initializer_list<std::pair<Counter, double>> counts) {
    for (const auto& [counter, count] : counts) values_[counter] += count;
}

double Counts::operator[](Counter counter) const {
    const auto found = values_.find(counter);
    return found == values_.end() ? 0 : found->second;
}

Counts& Counts::operator+=(const Counts& other) {
    for (const auto& [counter, count] : other.values_) values_[counter] += count;
    return *this;
}

Totals& Totals::operator+=(const Totals& other) {
    right += other.right;
    wrong += other.wrong;
    seconds += other.seconds;
    points += other.points;
    helps += other.helps;
    tasks += other.tasks;
    counts += other.counts;
    return *this;
}

int halfTask(int taskCount) {
    return base::toInt(taskCount / 2.0);
}

std::optional<double> meanOver(double sum, double count) {
    return count > 0 ? std::optional(sum / count) : std::nullopt;
}

std::optional<double> meanOfHalves(std::optional<double> first, std::optional<double> second) {
    if (first && second) return (*first + *second) / 2;
    return first ? first : second;
}

int blockSize(int taskCount) {
    return std::max(1, (taskCount + formats::maxStoredTasks - 1) / formats::maxStoredTasks);
}

void Tally::add(const Totals& task) {
    all_ += task;
    (all_.tasks <= halfTask_ ? halves_.first : halves_.second) += task;
}

std::optional<Tally::Halves> Tally::halves() const {
    if (halves_.first.tasks == 0 || halves_.second.tasks == 0) return std::nullopt;
    return halves_;
}

void Tally::store(formats::GeneralResultRecord& general, int answersPerTask) const {
    const auto meanTime = [&](const Totals& part) { return part.seconds / (part.tasks * answersPerTask); };
    general.rightCount = all_.right;
    general.wrongCount = all_.wrong;
    if (all_.tasks > 0) general.meanTime = std::min(meanTime(all_), longestStoredTime);
    if (all_.right > 0) general.timePerRight = std::min(all_.seconds / all_.right, longestStoredTime);
    if (const auto both = halves()) {
        general.firstHalfWrongCount = both->first.wrong;
        general.firstHalfTime = std::min(meanTime(both->first), longestStoredTime);
        general.secondHalfTime = std::min(meanTime(both->second), longestStoredTime);
    }
}

void Tally::storeMeanPoints(formats::GeneralResultRecord& general, double factor) const {
    const auto mean = [&](const Totals& part) { return part.points * factor / part.tasks; };
    if (all_.tasks > 0) general.score = mean(all_);
    if (const auto both = halves()) {
        general.firstHalfScore = mean(both->first);
        general.secondHalfScore = mean(both->second);
    }
}

}  // namespace runtime
