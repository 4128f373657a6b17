#pragma once

#include "exercises/6coins/money.h"
#include "exercises/6coins/parameters.h"
#include "runtime/run/tally.h"

namespace runtime {
struct Session;
}  // namespace runtime

namespace coins {

/// Plays the tasks of the phase on the form that the alternative selects.
runtime::Tally playMoney(runtime::Session& session, const Parameters& parameters, Money& money);

runtime::Tally playHighLow(runtime::Session& session, const Parameters& parameters, Money& money);
runtime::Tally playSort(runtime::Session& session, const Parameters& parameters, Money& money);
runtime::Tally playChange(runtime::Session& session, const Parameters& parameters, Money& money);
runtime::Tally playEnough(runtime::Session& session, const Parameters& parameters, Money& money);
runtime::Tally playSum(runtime::Session& session, const Parameters& parameters, Money& money);
runtime::Tally playLay(runtime::Session& session, const Parameters& parameters, Money& money);
runtime::Tally playGive(runtime::Session& session, const Parameters& parameters, Money& money);

}  // namespace coins
