#include <algorithm>

#include "formats/gxx.h"
#include "main/dialogs/dialog.h"
#include "main/dialogs/dialogs.h"
#include "main/dialogs/option_texts.h"
#include "main/dialogs/widgets.h"
#include "main/state/messages.h"

namespace hub {

namespace {

using formats::CodeList;
using formats::Output;
using formats::RunMode;
using formats::VariantMode;

constexpr int bitsKeptByStandard = 0x6000;

/// The items of the list of comparisons.
enum Comparison { SharedHistory, OwnHistory, Norms, NoComparison };

Comparison comparisonOf(base::Flags<RunMode> flags) {
    if (!flags.has(RunMode::AskToCompare)) return NoComparison;
    if (!flags.has(RunMode::CompareWithHistory)) return Norms;
    return flags.has(RunMode::OwnHistory) ? OwnHistory : SharedHistory;
}

class RunModesDialog : public Dialog {
public:
    RunModesDialog(QWidget* parent, ProgramState& state)
        : Dialog(parent, state),
          draft_(state.settings),
          wording_(ReadRunModeTexts(state)),
          gxxPath_(state.settings.exchangeFile(formats::gxxFileName)),
          gxx_(readOrEnd(state, [&] { return formats::readGXX(gxxPath_); })) {
        addBoxes();
        body()->addSpacing(8);
        addChoices();
        showChoices();
        addButton(texts_[ButtonText::standard], [this] { showStandard(); });
        addOk();
        addCancel();
        addHelp();
    }

    void store() {
        boxes_.store();
        auto& flags = draft_.runModeFlags;
        const int comparison = comparison_->currentIndex();
        flags.set(RunMode::AskToCompare, comparison != NoComparison);
        flags.set(RunMode::CompareWithHistory, comparison == SharedHistory || comparison == OwnHistory);
        flags.set(RunMode::OwnHistory, comparison == OwnHistory);
        flags.set(RunMode::QuarterFewerTasks, base::isBitSet(quartersFewer_->currentIndex(), 0));
        flags.set(RunMode::HalfFewerTasks, base::isBitSet(quartersFewer_->currentIndex(), 1));
        draft_.runModeSelection = static_cast<VariantMode>(variant_->currentIndex() + 1);
        state_.settings = draft_;
        storeCodeLists();
    }

private:
    /// The captions' numbers. Those before AfterPractice belong to the first bits of the run mode, in their order.
    enum Caption {
        AfterPractice = 5,
        Demonstration,
        SeedFromClock,
        TaskNumber,
        ToolOption,
        Variant,
        Comparing,
        TaskCount,
        FirstCodeList,
    };

    void addBoxes() {
        const auto add = [&](int caption, auto& word, auto bit) {
            boxes_.add(body(), wording_.captions[caption], word, bit);
        };
        for (int bit = 0; bit < AfterPractice; ++bit) add(bit, draft_.runModeFlags, static_cast<RunMode>(bit));
        add(Demonstration, draft_.runModeFlags, RunMode::OfferDemonstration);
        add(SeedFromClock, draft_.runModeFlags, RunMode::SeedFromClock);
        add(TaskNumber, draft_.runModeFlags, RunMode::ShowTaskNumber);
        add(ToolOption, draft_.generalFlags, formats::General::ToolOption);
        add(AfterPractice, draft_.runModeFlags2, formats::RunMode2::ChoiceAfterPractice);
    }

    void addChoices() {
        auto* form = addLayout<QFormLayout>(body());
        variant_ = addCombo(form, wording_.captions[Variant], wording_.variants);
        comparison_ = addCombo(form, wording_.captions[Comparing], wording_.comparisons);
        quartersFewer_ = addCombo(form, wording_.captions[TaskCount], wording_.taskCounts);
        for (int list = 0; list < std::ssize(codeLists_); ++list) {
            codeLists_[list] =
                addCombo(form, wording_.captions[FirstCodeList + list], gxx_.codes(static_cast<CodeList>(list)));
        }
    }

    void showChoices() {
        const VariantMode mode = draft_.runModeSelection;
        const bool known = mode >= VariantMode::InTurn && mode <= VariantMode::Second;
        variant_->setCurrentIndex(static_cast<int>(known ? mode : VariantMode::First) - 1);
        const auto flags = draft_.runModeFlags;
        comparison_->setCurrentIndex(comparisonOf(flags));
        quartersFewer_->setCurrentIndex(flags.has(RunMode::QuarterFewerTasks) + 2 * flags.has(RunMode::HalfFewerTasks));
    }

    void showStandard() {
        boxes_.store();
        draft_.runModeFlags = standardKeeping(formats::standardRunMode, draft_.runModeFlags, bitsKeptByStandard);
        draft_.runModeSelection = VariantMode::InTurn;
        boxes_.show();
        showChoices();
    }

    void storeCodeLists() {
        for (int list = 0; list < std::ssize(codeLists_); ++list) {
            std::vector<std::string> codes = gxx_.codes(static_cast<CodeList>(list));
            if (codes.empty()) continue;
            const auto chosen = codes.begin() + codeLists_[list]->currentIndex();
            std::rotate(codes.begin(), chosen, chosen + 1);
            gxx_.setCodes(static_cast<CodeList>(list), codes);
        }
        try {
            formats::writeGXX(gxxPath_, gxx_);
        } catch (const base::Error& error) {
            fatalError(state_, fileOpenError(error));
        }
    }

    formats::VvorSettings draft_;
    const RunModeTexts wording_;
    const std::string gxxPath_;
    formats::Gxx gxx_;
    FlagBoxes boxes_;
    QComboBox* variant_ = nullptr;
    QComboBox* comparison_ = nullptr;
    QComboBox* quartersFewer_ = nullptr;
    std::array<QComboBox*, 3> codeLists_{};
};

}  // namespace

bool runRunModesDialog(QWidget* parent, ProgramState& state) {
    RunModesDialog dialog(parent, state);
    if (!dialog.run()) return false;
    dialog.store();
    return true;
}

bool runOutputOptionsDialog(QWidget* parent, ProgramState& state) {
    using enum Output;
    constexpr int tagCaption = -2;
    const NumberedCaptions captions = ReadOutputOptionTexts(state);
    base::Flags<Output> flags = state.settings.outputFlags;

    Dialog dialog(parent, state);
    FlagBoxes boxes;
    const auto addBoxes = [&](std::initializer_list<Output> bits) {
        for (const Output bit : bits) boxes.add(dialog.body(), captions[static_cast<int>(bit)], flags, bit);
        dialog.body()->addSpacing(10);
    };
    addBoxes({GwRecord, EwRecord, EwRecordWhenCancelled, SwRecords, CodeInsteadOfName});
    addBoxes({CommonHistory, PersonalHistory});
    addBoxes({Report, ReportDetails, ReportLists, ReportNorms, ReportFormFeed});
    addBoxes({ToolOption});
    QLineEdit* tag = addEdit(addLayout<QFormLayout>(dialog.body()), captions[tagCaption], state.settings.outputTag);
    tag->setMaxLength(1);
    showStoredForm(tag, state.codePage());
    tag->setMaximumWidth(40);
    dialog.addButton(state.texts[ButtonText::standard], [&] {
        boxes.store();
        flags = standardKeeping(formats::standardOutput, flags, bitsKeptByStandard);
        boxes.show();
    });
    dialog.addOk();
    dialog.addCancel();
    dialog.addHelp();
    if (!dialog.run()) return false;

    flags = {};
    boxes.store();
    state.settings.outputFlags = flags;
    state.settings.outputTag = textOf(tag);
    return true;
}

}  // namespace hub
