#include "main/windows/result_panels.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "base/text.h"
#include "formats/text_file.h"
#include "main/person/person.h"
#include "main/results/definitions.h"
#include "main/windows/screen_layout.h"
#include "platform/qt/image.h"

namespace hub {

namespace {

using formats::ColouredWindow;
using platform::qt::toQString;

bool typed(const QKeyEvent& event, const std::string& character) {
    return !character.empty() && base::equalsIgnoringCase(event.text().toStdString(), character);
}

/// Lines are padded for fixed columns, which only leaves holes in proportional type.
std::string singleSpaced(const std::string& line) {
    return toQString(line).simplified().toStdString();
}

std::string currentResultLine(const ProgramState& state) {
    return state.texts[MenuText::currentResult] + base::format(": %.4f", state.run.general.score);
}

/// A table in the middle of the body.
QGridLayout& addGrid(QBoxLayout& body, int columnGap) {
    auto* row = new QHBoxLayout;
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(columnGap);
    grid->setVerticalSpacing(0);
    row->addStretch();
    row->addLayout(grid);
    row->addStretch();
    body.addLayout(row);
    return *grid;
}

}  // namespace

FeedbackPanel::FeedbackPanel(QWidget* area, const ProgramState& state, const FeedbackPage& page,
                             std::function<void(bool)> onAnswer)
    : Panel(area, state.settings, state.settings.windowColour(ColouredWindow::Feedback), ""),
      texts_(state.texts),
      asks_(!page.question.empty()),
      onAnswer_(std::move(onAnswer)) {
    const ScreenLayout screen(state.settings);
    body().setSpacing(screen.y(4));
    body().addStretch(2);
    emphasised(addLine(page.heading));
    addLine("");
    for (const std::string& line : page.lines) addLine(singleSpaced(line));
    body().addStretch(3);

    buttonRow().setContentsMargins(screen.x(10), 0, screen.x(10), screen.y(24));
    buttonRow().addStretch();
    if (asks_) {
        buttonRow().addWidget(plainLabel(page.question));
        setFocusProxy(addButton(texts_.yesWord, [this] { onAnswer_(true); }));
        addButton(texts_.noWord, [this] { onAnswer_(false); });
    } else {
        setFocusProxy(addButton(texts_[ButtonText::goOn], [this] { onAnswer_(false); }));
    }
    buttonRow().addStretch();
    for (QPushButton* button : findChildren<QPushButton*>()) button->setMinimumSize(screen.size(60, 30));
    present(screen.size(640, 480));
}

void FeedbackPanel::keyPressEvent(QKeyEvent* event) {
    if (asks_ && typed(*event, texts_.yesKey())) return onAnswer_(true);
    if (asks_ ? typed(*event, texts_.noKey()) : event->key() == Qt::Key_Escape) return onAnswer_(false);
    Panel::keyPressEvent(event);
}

NormPanel::NormPanel(QWidget* area, ProgramState& state, Occasion occasion, std::function<void()> onClose)
    : Panel(area, state.settings, formats::white,
            state.exerciseName(state.alternative.exerciseNumber) + "     " + state.alternative.title()),
      onClose_(std::move(onClose)) {
    const ScreenLayout screen(state.settings);
    const NormPage page = buildNormPage(state, occasion);
    if (occasion == Occasion::AfterRun) emphasised(addLine(currentResultLine(state)));
    body().addStretch();
    QGridLayout& grid = addGrid(body(), screen.x(20));
    for (int row = 0; row < std::ssize(page.rows); ++row) {
        for (int column = 0; column < std::ssize(page.rows[row]); ++column) {
            QLabel* cell = plainLabel(page.rows[row][column], column == 0 ? Qt::AlignLeft : Qt::AlignRight);
            grid.addWidget(row == 0 ? emphasised(cell) : cell, row, column);
        }
    }
    body().addStretch();
    for (const std::string& note : page.notes) addLine(note);
    body().addStretch();
    // Outside a series Escape or a click beside it closes it too, but a button shows that it can be closed at all.
    buttonRow().addStretch();
    setFocusProxy(
        addButton(state.series.active ? state.texts[ResultText::goOn] : state.texts[ButtonText::close], onClose_));
    buttonRow().addStretch();
    present(state.series.active ? screen.size(640, 480) : screen.size(620, 300));
}

void NormPanel::keyPressEvent(QKeyEvent* event) {
    event->key() == Qt::Key_Escape ? onClose_() : Panel::keyPressEvent(event);
}

HistoryPanel::HistoryPanel(QWidget* area, ProgramState& state, const std::string& title, const ValueHistory& history,
                           Occasion occasion, std::function<void()> onClose)
    : Panel(area, state.settings, state.settings.windowColour(ColouredWindow::ValueHistory), title),
      texts_(state.texts),
      entries_(history.entries),
      pageCount_(history.pageCount()),
      pageNumber_(plainLabel("")),
      onClose_(std::move(onClose)) {
    addTopLine(state, history, occasion);
    addTable();
    addSummary(state, history);
    buttonRow().addStretch();
    if (pageCount_ > 1) {
        addButton(texts_[ResultText::previousPage], [this] { turnTo(page_ - 1); });
        setFocusProxy(addButton(texts_[ResultText::nextPage], [this] { turnTo(page_ + 1); }));
    }
    QPushButton* close = addButton(texts_[ButtonText::goOn], onClose_);
    if (pageCount_ == 1) setFocusProxy(close);
    buttonRow().addStretch();
    turnTo(0);
    present(ScreenLayout(state.settings).size(640, 480));
}

void HistoryPanel::addTopLine(const ProgramState& state, const ValueHistory& history, Occasion occasion) {
    auto* line = new QHBoxLayout;
    line->setContentsMargins(body().contentsMargins());
    if (occasion == Occasion::AfterRun) {
        const bool record = history.isRecord(state.run.general.score);
        line->addWidget(
            emphasised(plainLabel(currentResultLine(state) + (record ? "     " + texts_[MenuText::bestSoFar] : ""))));
    }
    line->addStretch();
    line->addWidget(pageNumber_);
    body().addLayout(line);
    // A practice has several clients; the shared file cannot say whose a value is, the person's own file can.
    if (history.personal) addLine(texts_[MenuText::reportPerson] + ' ' + FormatPersonTitle(state));
}

void HistoryPanel::addTable() {
    constexpr int rows = ValueHistory::entriesPerPage / 2;
    constexpr int columnsPerHalf = 4;
    const int gap = fontMetrics().height();
    QGridLayout& grid = addGrid(body(), gap);
    const auto cell = [&](const std::string& text, int row, int half, int column) {
        QLabel* label = plainLabel(text, column == 2 ? Qt::AlignRight : Qt::AlignLeft);
        grid.addWidget(label, row, half * columnsPerHalf + column);
        return label;
    };
    const int places = std::min(static_cast<int>(entries_.size()), ValueHistory::entriesPerPage);
    for (int place = 0; place < places; ++place) {
        const int half = place / rows;
        const int row = place % rows + 1;
        if (row == 1) {
            formats::Tokens headings(texts_[MenuText::historyColumns], ", ");
            for (int column = 0; column < 3; ++column) emphasised(cell(headings.text(), 0, half, column));
        }
        cells_.push_back({cell("", row, half, 0), cell("", row, half, 1), cell("", row, half, 2)});
    }
    if (places > rows) grid.setColumnMinimumWidth(columnsPerHalf - 1, 2 * gap);
}

void HistoryPanel::addSummary(ProgramState& state, const ValueHistory& history) {
    body().addStretch();
    emphasised(addLine(entries_.size() == 1 ? texts_[MenuText::onlyOneValue]
                                            : texts_[MenuText::mean] + base::format("  %.4f     ", history.mean) +
                                                  texts_[MenuText::best] + base::format("  %.4f", history.best)));
    const ResultDefinition definition = ReadGwDefinition(state, state.alternative.definitionRecord);
    addLine(definition.titleLine);
    addLine(definition.hintLine);
}

void HistoryPanel::turnTo(int page) {
    if (page < 0 || page >= pageCount_) return QApplication::beep();
    page_ = page;
    if (pageCount_ > 1) pageNumber_->setText(toQString(base::format("page %d/%d", page + 1, pageCount_)));
    size_t index = static_cast<size_t>(page) * ValueHistory::entriesPerPage;
    for (const auto& [date, time, value] : cells_) {
        const ValueHistory::Entry entry = index < entries_.size() ? entries_[index++] : ValueHistory::Entry{};
        date->setText(toQString(entry.date));
        time->setText(toQString(entry.time));
        value->setText(toQString(entry.valueText));
    }
}

void HistoryPanel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Escape || event->text() == toQString(base::left(texts_[ButtonText::goOn], 1))) return onClose_();
    if (pageCount_ > 1 && key == Qt::Key_PageUp) return turnTo(page_ - 1);
    if (pageCount_ > 1 && key == Qt::Key_PageDown) return turnTo(page_ + 1);
    Panel::keyPressEvent(event);
}

}  // namespace hub
