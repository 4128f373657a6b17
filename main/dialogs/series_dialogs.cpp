#include <QTreeWidget>

#include "base/file.h"
#include "base/path.h"
#include "formats/error_log.h"
#include "main/dialogs/dialog.h"
#include "main/dialogs/dialogs.h"
#include "main/dialogs/series_editor.h"
#include "main/dialogs/widgets.h"
#include "main/person/person.h"
#include "main/reports/report_target.h"
#include "main/runner/processes.h"
#include "main/state/messages.h"

namespace hub {

namespace {

/// The 40 standard series by key and name, one of which is always selected.
class SeriesList {
public:
    SeriesList(QBoxLayout* layout, const ProgramState& state) : state_(state), list_(addColumnList(layout, 2)) {
        list_->setMinimumSize(400, 440);
        fill();
    }

    char key() const { return seriesKeyCharacters[row()]; }
    std::string path() const { return standardSeriesPath(state_, key()); }
    bool exists() const { return base::fileExists(path()); }

    void fill() {
        const int selected = row();
        list_->clear();
        for (const char key : seriesKeyCharacters) {
            const auto series = readSeriesHeader(state_, standardSeriesPath(state_, key));
            const std::string name = series ? series->name(state_.languageIndex()) : "---";
            insertColumnRow(list_, list_->topLevelItemCount(), std::string{key, '\t'} + name);
        }
        list_->setCurrentItem(list_->topLevelItem(selected));
    }

    void pressOnDoubleClick(QPushButton* button) {
        // Queued, because the button may refill the list that is still announcing the click.
        QObject::connect(
            list_, &QTreeWidget::doubleClicked, button, [=] { button->click(); }, Qt::QueuedConnection);
    }

private:
    int row() const { return std::max(list_->currentIndex().row(), 0); }

    const ProgramState& state_;
    QTreeWidget* list_;
};

void giveToPerson(QWidget* parent, ProgramState& state, const std::string& path) {
    std::string question = state.texts[LanguageText::personalCopyQuestion];
    if (const size_t slash = question.find('/'); slash != std::string::npos) {
        question.replace(slash, 1, FormatPersonTitle(state));
    }
    if (!askYesNo(parent, state, question)) return;
    const std::string target = PersonalSeriesFolder(state);
    try {
        const std::string bytes = base::readFile(path);
        // One that is there, or that another program has written since a look, is replaced only after the question.
        if (base::writeFileWhereNone(target, bytes)) return;
        if (base::fileExists(target) && !askYesNo(parent, state, state.texts[LanguageText::replacePersonalQuestion]))
            return;
        base::writeFile(target, bytes);
    } catch (const base::Error& error) {
        reportError(state, state.texts[LanguageText::notCopied] + '\n' + target + '\n' + formats::FileErrorText(error));
    }
}

void printSeries(ProgramState& state, const std::string& path) {
    if (const auto draft = readSeriesDraft(state, path)) {
        printDocument(state, seriesPrintout(state, path, *draft), base::fileNameOf(path));
    }
}

}  // namespace

std::optional<std::string> chooseStandardSeries(QWidget* parent, ProgramState& state) {
    Dialog dialog(parent, state, state.command.title());
    SeriesList list(dialog.body(), state);
    dialog.addButton(state.texts[ButtonText::show], [&] { showSeries(&dialog, state, list.path()); });
    QPushButton* start = dialog.addOk([&] { return list.exists(); });
    start->setText(qText(state.texts[ButtonText::start]));
    list.pressOnDoubleClick(start);
    dialog.addCancel();
    dialog.addHelp();
    return dialog.run() ? std::optional(list.path()) : std::nullopt;
}

bool confirmPersonalSeries(QWidget* parent, ProgramState& state, const std::string& path) {
    const std::string notice = SeriesNoticeText(state, path);
    Dialog dialog(parent, state, state.command.title());
    addText(dialog.body(), FormatPersonTitle(state) + (notice.empty() ? "" : "\n\n" + notice))->setMinimumWidth(460);
    QPushButton* show = dialog.addButton(state.texts[ButtonText::show], [&] { showSeries(&dialog, state, path); });
    QPushButton* start = dialog.addOk();
    start->setText(qText(state.texts[ButtonText::start]));
    for (QPushButton* button : {show, start}) button->setEnabled(notice.empty());
    QPushButton* cancel = dialog.addCancel();
    dialog.addHelp();
    (notice.empty() ? start : cancel)->setFocus();
    return dialog.run();
}

void runSeriesListDialog(QWidget* parent, ProgramState& state) {
    const Texts& texts = state.texts;
    Dialog dialog(parent, state);
    auto* columns = addLayout<QHBoxLayout>(dialog.body());
    SeriesList list(columns, state);
    auto* side = addLayout<QVBoxLayout>(columns);

    QPushButton* change = addButton(side, texts[ButtonText::change], [&] {
        if (editSeries(&dialog, state, list.key())) list.fill();
    });
    change->setDefault(true);
    list.pressOnDoubleClick(change);
    addButton(side, texts[ButtonText::edit], [&] {
        if (list.exists()) dialog.whileBusy([&] { RunProcessAndWait(state, editorCommand(state, list.path())); });
        list.fill();
    });
    addButton(side, texts[LanguageText::print], [&] { printSeries(state, list.path()); });
    if (!state.settings.generalFlags.has(formats::General::Logbook)) {
        addButton(side, texts[LanguageText::personalCopy], [&] {
            if (list.exists()) giveToPerson(&dialog, state, list.path());
        });
    }
    side->addStretch();
    addButton(side, texts[LanguageText::deleteSeries], [&] {
        deleteSeries(state, list.path());
        list.fill();
    });
    dialog.addButton(texts[ButtonText::close], [&] { dialog.accept(); });
    dialog.addHelp();
    dialog.run();
}

}  // namespace hub
