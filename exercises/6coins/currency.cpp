#include "exercises/6coins/currency.h"

#include "base/error.h"
#include "base/number.h"
#include "base/text.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/require.h"
#include "vector/vec_file.h"

namespace coins {
namespace {

using runtime::require;

std::vector<int> readPurse(base::FieldReader& file, int length, int maxKind) {
    std::vector<int> purse;
    for (int i = 0; i < length; ++i) {
        const int kind = file.integer();
        require(kind >= 0 && kind <= maxKind, "A purse holds a kind of piece that the money file has no picture of");
        purse.push_back(kind);
    }
    return purse;
}

}  // namespace

int Currency::value(int kind) const {
    return base::at(values, kind);
}

Currency readCurrency(base::FieldReader& file, base::Random& random, int maxKind) {
    const vec::VecFile pictures = vec::fngrafin(file, random, {}, vec::loaders::arithmetic);
    const int count = pictures.lastIndex() + 1;
    require(count > 0 && count <= mostPictures, "A money file holds 1 to 43 pictures");
    if (maxKind < 0 || maxKind >= count) maxKind = count - 1;
    if (maxKind >= mostKinds) throw base::Error(base::ErrorCode::SubscriptOutOfRange, "kind of piece");
    Currency currency{.header = pictures.header};
    for (int kind = 0; kind <= maxKind; ++kind) currency.pictures.push_back(pictures.picture(kind));

    runtime::lweg(file, 2);
    for (int kind = 0; kind <= maxKind; ++kind) {
        const int value = file.integer();
        const double radius = file.number();
        require(value > 0, "Every piece of money has a value above 0");
        require(kind == 0 || value > currency.values.back(), "The kinds of pieces ascend in value");
        require(radius > 0, "Every piece of money has a radius above 0");
        currency.values.push_back(value);
        currency.radii.push_back(radius);
    }
    currency.text = base::trim(file.text());
    currency.textFirst = file.number() != 0;
    currency.amountUnit = file.number();
    currency.decimals = file.integer();
    const int purseLength = file.integer();
    require(currency.decimals >= 0 && currency.decimals <= 4, "A currency has 0 to 4 decimals");
    require(purseLength >= 1 && purseLength <= longestPurse, "A purse holds 1 to 30 pieces");
    currency.purseA = readPurse(file, purseLength, maxKind);
    currency.purseB = readPurse(file, purseLength, maxKind);
    return currency;
}

std::string numberText(long amount, int decimals) {
    std::string digits = std::to_string(amount);
    while (std::ssize(digits) <= decimals) digits.insert(0, "0");
    if (decimals > 0) digits.insert(digits.size() - static_cast<size_t>(decimals), ".");
    return digits;
}

std::string amountText(const Currency& currency, long amount, int pad) {
    if (currency.textFirst)
        return currency.text + std::string(static_cast<size_t>(pad + 1), ' ') + numberText(amount, currency.decimals);
    return (pad != 0 ? " " : "") + numberText(amount, currency.decimals) + " " + currency.text;
}

}  // namespace coins
