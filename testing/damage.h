#pragma once

#include <array>
#include <functional>
#include <set>
#include <string>

#include "base/random.h"
#include "testing/installation.h"

namespace test {

/// The files of the installation, by their names in it, that are read while `run` runs.
std::set<std::string> filesReadDuring(const Installation& installation, const std::function<void()>& run);

enum class Damage { Missing, Empty, CutShort, Garbled };
inline constexpr std::array everyDamage{Damage::Missing, Damage::Empty, Damage::CutShort, Damage::Garbled};

/// Returns what was done, for a failure's message.
std::string damageFile(const Installation& installation, const std::string& name, Damage damage, base::Random& random);

/// Finds the files that `run` reads, and repeats it for each of them with each damage. Every run gets a new
/// installation, which `prepare`, if given, has set up.
void forEachDamagedFile(const std::function<void(Installation&)>& prepare,
                        const std::function<void(const Installation&, int round)>& run);

/// The two ways in which a table comes to hold fewer records than its header counts: the header counts one more
/// record than the file holds before its end mark, or the file ends inside its last record.
enum class TableDamage { CountsOneMore, CutInLastRecord };
inline constexpr std::array everyTableDamage{TableDamage::CountsOneMore, TableDamage::CutInLastRecord};
std::string nameOf(TableDamage damage);
/// The bytes of a whole table, damaged so; a table cut inside its last record must hold at least one.
std::string damageTable(std::string bytes, TableDamage damage);

/// How often the tests that play at random do so, each time with other seeds: VELMORA_ROUNDS, or 1.
int rounds();

}  // namespace test
