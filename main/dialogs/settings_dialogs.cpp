#include <QButtonGroup>
#include <QColorDialog>
#include <algorithm>

#include "base/file.h"
#include "base/path.h"
#include "formats/language.h"
#include "main/dialogs/dialog.h"
#include "main/dialogs/dialogs.h"
#include "main/dialogs/widgets.h"
#include "main/menu/menu_file.h"
#include "main/person/person.h"
#include "main/state/languages.h"
#include "main/state/messages.h"

namespace hub {

namespace {

using formats::Path;

QColor toQt(formats::Rgb colour) {
    return {colour.red, colour.green, colour.blue};
}

/// The colours are pale, like the dialog itself, so a swatch has a dark line on every side: a sunken frame's light
/// edges would vanish, and the swatch would seem to run off the dialog.
void paintSwatch(QLabel& swatch, const QColor& colour) {
    QPalette palette = swatch.palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, QColor(96, 96, 96));
    swatch.setPalette(palette);
}

void addColourRow(Dialog& dialog, const std::string& window, formats::Rgb& colour) {
    auto* swatch = new QLabel;
    swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
    swatch->setAutoFillBackground(true);
    paintSwatch(*swatch, toQt(colour));
    auto* row = addLayout<QHBoxLayout>(dialog.body());
    addButton(row, window, [&dialog, &colour, window, swatch] {
        const QColor chosen = QColorDialog::getColor(toQt(colour), &dialog, qText(window));
        // The windows' texts are black.
        if (!chosen.isValid() || chosen.rgb() == qRgb(0, 0, 0)) return;
        colour = {static_cast<uchar>(chosen.red()), static_cast<uchar>(chosen.green()),
                  static_cast<uchar>(chosen.blue())};
        paintSwatch(*swatch, chosen);
    })->setMinimumWidth(180);
    swatch->setMinimumWidth(180);
    row->addWidget(swatch);
}

QButtonGroup* addLanguages(QBoxLayout* layout, const std::string& title, const std::string& current,
                           const std::function<std::string(std::string_view)>& fileOf) {
    const std::vector<std::string> codes(formats::languageCodes.begin(), formats::languageCodes.end());
    QBoxLayout* column = addGroup(layout, title);
    column->parentWidget()->setMinimumWidth(190);
    QButtonGroup* buttons = addRadioButtons(column, codes, languageIndex(current) - 1);
    for (int id = 0; id < std::ssize(codes); ++id) buttons->button(id)->setEnabled(base::fileExists(fileOf(codes[id])));
    return buttons;
}

/// True when another language than `code` is checked.
bool takeLanguage(const QButtonGroup* buttons, std::string& code) {
    if (buttons->checkedId() < 0 || formats::languageCodes.at(buttons->checkedId()) == code) return false;
    code = formats::languageCodes.at(buttons->checkedId());
    return true;
}

std::string asFolder(const std::string& text) {
    return base::withSeparator(base::trim(text));
}

std::string normalisedPath(Path which, const std::string& text, const std::string& resultsFolder) {
    if (which <= Path::Exchange) return asFolder(text);
    if (which != Path::ReportTarget) return base::trim(text);
    const std::string pattern = base::replace(base::trim(text), "*.*", "*");
    if (pattern != "*") return pattern;
    const std::string results = asFolder(resultsFolder);
    return results + formats::reportsFolderName(results) + "\\*";
}

// A path takes any letter as it is typed: one that the code page lacks is named when OK is pressed, rather than
// dropped or changed, which would leave a path to another folder.
QLineEdit* addPathEdit(QFormLayout* form, const std::string& label, const std::string& path,
                       const std::function<std::string(const std::string&)>& normalise) {
    QLineEdit* edit = addEdit(form, label, path);
    edit->setMinimumWidth(440);
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [=] { edit->setText(qText(normalise(textOf(edit)))); });
    return edit;
}

void movePersonFile(ProgramState& state, const std::string& oldPath) {
    try {
        base::removeFile(oldPath);
    } catch (const base::Error&) {
        LogError(state, state.texts[LanguageText::notDeleted] + ' ' + oldPath);
    }
    WritePDat(state);
}

}  // namespace

bool runColoursDialog(QWidget* parent, ProgramState& state) {
    const Texts& texts = state.texts;
    const std::array windows{texts[LanguageText::mainWindowColour],
                             texts[LanguageText::boardColour],
                             texts[LanguageText::alternativesColour],
                             texts[LanguageText::themesColour],
                             texts[MenuText::feedback],
                             texts[MenuText::valueHistory]};
    auto colours = state.settings.windowColours;
    Dialog dialog(parent, state);
    for (size_t i = 0; i < colours.size(); ++i) addColourRow(dialog, windows[i], colours[i]);
    dialog.addOk();
    dialog.addCancel();
    dialog.addHelp();
    if (!dialog.run()) return false;
    state.settings.windowColours = colours;
    return true;
}

bool runFeedbackDialog(QWidget* parent, ProgramState& state) {
    using formats::Feedback;
    constexpr int bitsWithoutBox = 0x7800;
    auto& flags = state.settings.feedbackFlags;
    Dialog dialog(parent, state);
    FlagBoxes boxes;
    for (int bit = 0; bit <= static_cast<int>(Feedback::FinalComparison); ++bit) {
        boxes.add(dialog.body(), state.texts[MenuText::firstFeedbackOption + bit], flags, static_cast<Feedback>(bit));
    }
    dialog.addButton(state.texts[ButtonText::standard], [&] {
        flags = standardKeeping(formats::standardFeedback, flags, bitsWithoutBox);
        boxes.show();
    });
    dialog.addOk();
    dialog.addCancel();
    dialog.addHelp();
    if (!dialog.run()) return false;
    boxes.store();
    return true;
}

bool runLanguageDialog(QWidget* parent, ProgramState& state) {
    formats::VvorSettings& settings = state.settings;
    Dialog dialog(parent, state);
    auto* columns = addLayout<QHBoxLayout>(dialog.body());
    const QButtonGroup* program = addLanguages(columns, state.texts[LanguageText::programLanguage],
                                               settings.languageCode, std::bind_front(menuFilePath, std::cref(state)));
    const QButtonGroup* help = addLanguages(columns, state.texts[LanguageText::helpLanguage], settings.helpLanguage,
                                            std::bind_front(helpFilePath, std::cref(state)));
    dialog.addOk();
    dialog.addCancel();
    dialog.addHelp()->hide();  // F1 only
    if (!dialog.run()) return false;
    const bool programChanged = takeLanguage(program, settings.languageCode);
    return takeLanguage(help, settings.helpLanguage) || programChanged;
}

bool runPathsDialog(QWidget* parent, ProgramState& state) {
    formats::VvorSettings& settings = state.settings;
    Dialog dialog(parent, state);
    auto* form = addLayout<QFormLayout>(dialog.body());
    std::vector<QLineEdit*> edits;
    QLineEdit* soundBase = nullptr;
    const auto normalise = [&](Path which, const std::string& text) {
        return normalisedPath(which, text, textOf(edits.at(static_cast<size_t>(Path::Results))));
    };
    for (int line = 0; line <= static_cast<int>(Path::ReportTarget); ++line) {
        const auto which = static_cast<Path>(line);
        const std::string& label = state.texts[MenuText::firstPathLabel + line];
        edits.push_back(addPathEdit(form, label, settings.path(which), std::bind_front(normalise, which)));
        if (which == Path::Sounds) soundBase = addPathEdit(form, label + "  User", settings.soundBaseDir, asFolder);
    }
    // Each path is checked as it would be stored.
    const auto stored = [&](const QLineEdit* edit) {
        const auto line = std::ranges::find(edits, edit) - edits.begin();
        return edit == soundBase ? asFolder(textOf(edit)) : normalise(static_cast<Path>(line), textOf(edit));
    };
    dialog.addOk([&] {
        std::vector<QLineEdit*> fields = edits;
        fields.push_back(soundBase);
        for (QLineEdit* field : fields) {
            // The editor's line is a command, whose quotes hold a program's path with blanks together.
            const bool command = field == edits.at(static_cast<size_t>(Path::Editor));
            const auto spelling = command ? formats::PathSpelling::CommandLine : formats::PathSpelling::Suite;
            if (isStorablePath(state, stored(field), settings.codePage(), spelling, dialog.windowTitle().toStdString()))
                continue;
            field->setFocus();
            return false;
        }
        return true;
    });
    dialog.addCancel();
    dialog.addHelp();
    if (!dialog.run()) return false;

    const std::string personFile = settings.exchangeFile(formats::personFileName);
    for (size_t line = 0; line < edits.size(); ++line) {
        settings.paths[line] = stored(edits[line]);
    }
    settings.soundBaseDir = stored(soundBase);
    if (settings.exchangeFile(formats::personFileName) != personFile) movePersonFile(state, personFile);
    return true;
}

}  // namespace hub
