#include <QButtonGroup>
#include <algorithm>

#include "formats/text_file.h"
#include "main/dialogs/dialog.h"
#include "main/dialogs/dialogs.h"
#include "main/dialogs/widgets.h"
#include "main/runner/processes.h"
#include "main/state/languages.h"
#include "main/state/messages.h"
#include "main/state/settings.h"

namespace hub {

namespace {

using formats::General;

constexpr int maxPasswordLength = 20;
constexpr int maxLockSetNameLength = 19;
constexpr int locksPerSet = 8;

QLineEdit* addPasswordEdit(QFormLayout* form, const std::string& label) {
    QLineEdit* edit = addEdit(form, label);
    edit->setEchoMode(QLineEdit::Password);
    edit->setMaxLength(maxPasswordLength);
    edit->setMinimumWidth(220);
    return edit;
}

bool runWithOkAndCancel(Dialog& dialog, const std::function<bool()>& mayClose = {}) {
    dialog.addOk(mayClose);
    dialog.addCancel();
    return dialog.run();
}

bool knowsPassword(QWidget* parent, ProgramState& state) {
    const std::string& word = state.texts[MenuText::password];
    Dialog dialog(parent, state, word);
    const QLineEdit* password = addPasswordEdit(addLayout<QFormLayout>(dialog.body()), word);
    return runWithOkAndCancel(dialog) && textOf(password) == state.settings.settingsPassword;
}

void changePassword(QWidget* parent, ProgramState& state) {
    Dialog dialog(parent, state, state.texts[MenuText::password]);
    auto* form = addLayout<QFormLayout>(dialog.body());
    QLineEdit* first = addPasswordEdit(form, state.texts[LanguageText::newPassword]);
    QLineEdit* second = addPasswordEdit(form, state.texts[LanguageText::repeatPassword]);
    // A character that the settings file cannot hold would lock the user out at the next start.
    const auto isSound = [&] {
        // Named, since the field shows none of them.
        const std::string lacking = base::namedCharacters(base::unstorable(textOf(first), state.codePage()));
        if (lacking.empty() && first->text() == second->text()) return true;
        showMessage(state, lacking.empty()
                               ? state.texts[LanguageText::passwordsDiffer]
                               : base::replace(state.texts[LanguageText::passwordUnstorable], "%", lacking));
        first->clear();
        second->clear();
        first->setFocus();
        return false;
    };
    if (runWithOkAndCancel(dialog, isSound)) state.settings.settingsPassword = textOf(first);
}

void editMenuLocks(QWidget* parent, ProgramState& state, const Menu& menu, int& lockWord) {
    constexpr size_t lockableItems = 20;
    Dialog dialog(parent, state, withoutMnemonic(menu.title));
    std::vector<QCheckBox*> boxes;
    for (size_t item = 0; item < std::min(menu.items.size(), lockableItems); ++item) {
        boxes.push_back(addCheckBox(dialog.body(), menu.items[item].caption, base::isBitSet(lockWord, item)));
    }
    if (!runWithOkAndCancel(dialog)) return;
    base::Flags<size_t> locks(lockWord);
    for (size_t item = 0; item < std::min<size_t>(menu.items.size(), 32); ++item) {
        locks.set(item, item < boxes.size() && boxes[item]->isChecked());
    }
    lockWord = locks.word();
}

void chooseProgramVersions(QWidget* parent, ProgramState& state) {
    using enum LanguageText;
    Dialog dialog(parent, state, state.texts[externalPrograms]);
    addText(dialog.body(), state.texts[useCurrentVersion])->setMinimumWidth(300);
    FlagBoxes boxes;
    int bit = 0;
    for (auto name : {intakeProgram, browserProgram, charterProgram, adminProgram, porterProgram, chooserProgram}) {
        boxes.add(dialog.body(), state.texts[name], state.settings.toolFlags, static_cast<formats::Tool>(bit++));
    }
    if (runWithOkAndCancel(dialog)) boxes.store();
}

std::string colourDepthCaption(const ProgramState& state) {
    return germanOrEnglish(state, "Farbtiefe", "Bit-depth");
}

void chooseColourDepth(QWidget* parent, ProgramState& state, int& bitsPerPixel) {
    constexpr std::array depths{8, 16, 32};
    Dialog dialog(parent, state, "DirectX");
    const int current = bitsPerPixel == 8 ? 0 : bitsPerPixel == 32 ? 2 : 1;
    const QButtonGroup* buttons =
        addRadioButtons(addGroup(dialog.body(), colourDepthCaption(state)), {"8 bit", "16 bit", "32 bit"}, current);
    if (runWithOkAndCancel(dialog)) bitsPerPixel = depths.at(buttons->checkedId());
}

struct CancelKey {
    std::string caption;
    int modifier;
    int scanCode;
};

std::vector<CancelKey> cancelKeys(const Texts& texts) {
    constexpr int keyCount = 5;
    std::vector<CancelKey> keys;
    for (int key = 0; key < keyCount; ++key) {
        formats::Tokens fields(texts[MenuText::firstCancelKey + key], ",;");
        keys.push_back({fields.text(), fields.integer(), fields.integer()});
    }
    return keys;
}

/// The password and the program versions take effect at once; everything else waits for OK.
class OptionsDialog : public Dialog {
public:
    OptionsDialog(QWidget* parent, ProgramState& state)
        : Dialog(parent, state),
          settings_(state.settings),
          cancelKeys_(cancelKeys(texts_)),
          locks_(settings_.menuLockMasks),
          standardLockSetName_(settings_.standardLockSetName),
          bitsPerPixel_(settings_.bitsPerPixel) {
        auto* columns = addLayout<QHBoxLayout>(body());
        columns->setSpacing(20);
        auto* left = addLayout<QVBoxLayout>(columns);
        left->setSpacing(6);
        addSwitches(left);
        addCancelKey(left);
        left->addStretch();
        addTools(left);
        addLocks(addGroup(columns, texts_[LanguageText::menuLocks]));
        addOk();
        addCancel();
        addHelp();
    }

    void store() {
        settings_.standardLockSetName = standardLockSetName_;
        settings_.lockSetName = textOf(lockSetName_);
        settings_.menuLockMasks = locks_;
        settings_.bitsPerPixel = bitsPerPixel_;
        if (cancelKey_->currentIndex() >= 0) {
            const CancelKey& key = cancelKeys_.at(cancelKey_->currentIndex());
            settings_.cancelKeyModifier = key.modifier;
            settings_.cancelKeyScanCode = key.scanCode;
        }
        boxes_.store();
        if (settings_.generalFlags.has(General::MenuHelpLine)) CheckMenuHelpTable(state_);
        WriteVvor(state_);
    }

private:
    void addSwitches(QBoxLayout* layout) {
        const auto addGeneral = [&](MenuText caption, General bit) {
            boxes_.add(layout, texts_[caption], settings_.generalFlags, bit);
        };
        boxes_.add(layout, texts_[MenuText::preferCurrentPrograms], settings_.runModeFlags,
                   formats::RunMode::PreferCurrentProgram);
        boxes_.add(layout, "DIRECTX", settings_.runModeFlags, formats::RunMode::AllowFullScreenPrograms);
        addGeneral(MenuText::askMedication, General::AskMedication);
        addGeneral(MenuText::startWithoutMenu, General::StartWithoutMenu);
        addGeneral(MenuText::showHelpLine, General::MenuHelpLine);
        addGeneral(MenuText::maskPersonCode, General::MaskPersonCode);
        boxes_.add(layout, texts_[LanguageText::warnWithoutPerson], settings_.feedbackFlags,
                   formats::Feedback::WarnOfDefaultPerson);
        addGeneral(MenuText::lockTables, General::LockTables);
        addGeneral(MenuText::showCancelButton, General::CancelButton);
    }

    void addCancelKey(QBoxLayout* layout) {
        std::vector<std::string> captions;
        int current = -1;
        for (const CancelKey& key : cancelKeys_) {
            if (key.modifier == settings_.cancelKeyModifier && key.scanCode == settings_.cancelKeyScanCode) {
                current = static_cast<int>(captions.size());
            }
            captions.push_back(key.caption);
        }
        cancelKey_ = addCombo(addLayout<QFormLayout>(layout), texts_[MenuText::cancelKey], captions, current);
    }

    void addTools(QBoxLayout* layout) {
        auto* row = addLayout<QHBoxLayout>(layout);
        hub::addButton(row, texts_[MenuText::changePassword], [this] { changePassword(this, state_); });
        hub::addButton(row, texts_[LanguageText::externalPrograms], [this] { chooseProgramVersions(this, state_); });
        row = addLayout<QHBoxLayout>(layout);
        hub::addButton(row, "Tuning", [this] {
            whileBusy([&] { RunProcessAndWait(state_, suiteCommand(state_, "SPEEDCAL.EXE", {state_.vvorDirectory})); });
        });
        hub::addButton(row, colourDepthCaption(state_), [this] { chooseColourDepth(this, state_, bitsPerPixel_); });
    }

    void addLocks(QBoxLayout* layout) {
        constexpr int lockableMenus = 10;
        const std::vector<Menu>& menus = state_.menu.menus;
        // The last menu is the help menu, which stays open to everyone.
        for (int menu = 0; menu < std::min<int>(std::ssize(menus) - 1, lockableMenus); ++menu) {
            hub::addButton(layout, withoutMnemonic(menus[menu].title),
                           [this, menu] { editMenuLocks(this, state_, state_.menu.menus[menu], locks_[menu]); });
        }
        lockSetName_ = addEdit(addLayout<QFormLayout>(layout), texts_[MenuText::lockSet], settings_.lockSetName);
        lockSetName_->setMaxLength(maxLockSetNameLength);
        showStoredForm(lockSetName_, state_.codePage());
        layout->addStretch();
        hub::addButton(layout, texts_[ButtonText::clearLocks], [this] {
            std::fill_n(locks_.begin(), locksPerSet, 0);
            lockSetName_->clear();
        });
        hub::addButton(layout, texts_[ButtonText::standard], [this] {
            std::copy_n(locks_.begin() + locksPerSet, locksPerSet, locks_.begin());
            lockSetName_->setText(qText(standardLockSetName_));
        });
        hub::addButton(layout, texts_[ButtonText::storeAsStandard], [this] {
            std::copy_n(locks_.begin(), locksPerSet, locks_.begin() + locksPerSet);
            standardLockSetName_ = textOf(lockSetName_);
        });
    }

    formats::VvorSettings& settings_;
    const std::vector<CancelKey> cancelKeys_;
    std::array<int, 2 * locksPerSet> locks_;
    std::string standardLockSetName_;
    int bitsPerPixel_;
    FlagBoxes boxes_;
    QComboBox* cancelKey_ = nullptr;
    QLineEdit* lockSetName_ = nullptr;
};

}  // namespace

bool runOptionsDialog(QWidget* parent, ProgramState& state) {
    if (!knowsPassword(parent, state)) return false;
    OptionsDialog dialog(parent, state);
    if (!dialog.run()) return false;
    dialog.store();
    return true;
}

}  // namespace hub
