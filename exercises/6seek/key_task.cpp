#include "exercises/6seek/key_task.h"

#include "base/number.h"
#include "base/text.h"
#include "formats/text_file.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/require.h"
#include "runtime/run/session.h"

namespace seek {
namespace {

constexpr char upSign = 24;
constexpr char downSign = 25;
constexpr int maxItems = 100;
/// The settings' switch that chooses the second list of an alternative that has one.
constexpr formats::General variantSwitch{2};

KeyItem readItem(base::FieldReader& fields, std::string text, base::CodePage page) {
    KeyItem item{.text = base::encode(text, page)};
    fields.number();
    fields.number();
    item.key1 = base::toInt16(fields.number());
    item.key2 = base::toInt16(fields.number());
    item.modifiers = formats::fntonum(fields.text());
    if (!item.text.empty() && item.text.back() == upSign) {
        item.text.pop_back();
        item.upMark = true;
    }
    if (!item.text.empty() && item.text.back() == downSign) {
        item.text.pop_back();
        item.downMark = true;
    }
    if (item.key2 == 0) item.key2 = item.key1;
    return item;
}

}  // namespace

bool KeyItem::matches(int code, int held, bool shiftMatters) const {
    const int wanted = shiftMatters ? modifiers : modifiers | 1;
    if (!shiftMatters) held |= 1;
    return (code == key1 || code == key2) && held == wanted;
}

KeyTaskParameters readKeyTaskParameters(runtime::Session& session, const Common& common, base::FieldReader& fields) {
    KeyTaskParameters parameters{.options = base::Flags<KeyTaskOption>(common.optionBits)};
    parameters.penaltySeconds = base::toInt16(fields.number());
    fields.number();
    fields.number();
    fields.number();
    if (parameters.has(KeyTaskOption::Shrinking)) {
        parameters.pictureFile = fields.text();
        parameters.firstPicture = base::toInt16(fields.number());
        parameters.lastPicture = base::toInt16(fields.number());
        parameters.turn = fields.number();
    }
    const int paletteLineOffset = base::toInt16(fields.number());
    if (parameters.has(KeyTaskOption::ItemList)) {
        if (parameters.has(KeyTaskOption::SecondList) && session.has(variantSwitch)) {
            runtime::lweg(fields, 2);
            parameters.secondList = true;
        }
        // A list that ends with the file keeps its last item.
        while (!fields.atEnd() && static_cast<int>(parameters.items.size()) < maxItems) {
            std::string text = fields.text();
            if (text.starts_with("**")) break;
            parameters.items.push_back(readItem(fields, std::move(text), session.codePage()));
        }
    }
    // With one item, the next could never differ from the last.
    runtime::require(parameters.has(KeyTaskOption::Shrinking) || parameters.items.size() >= 2,
                     "the key task needs an item list of at least two items");
    usePalette(session, common, paletteLineOffset);
    return parameters;
}

}  // namespace seek
