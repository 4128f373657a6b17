// What the platform layer costs by itself: a program with one form and a text.
#include "bench/start_up.h"

namespace bench {
namespace {

const Group group("platform", [](Bench& bench) { reportStartUp(bench, "one form", {BENCH_FORM}, 1.5); });

}  // namespace
}  // namespace bench
