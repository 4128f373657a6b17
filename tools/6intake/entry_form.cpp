#include "tools/6intake/entry_form.h"

#include <algorithm>

#include "base/text.h"
#include "platform/sound.h"
#include "tools/6intake/message_form.h"

namespace intake {
namespace {

using namespace platform;

// In design pixels.
constexpr int buttonLeft = 504;
// Wide enough for "Abbruch (Esc)" with room to spare at its edges.
constexpr runtime::DesignSize buttonSize{100, 30};
constexpr int buttonStep = 42;
constexpr int usualButtonTop = 192;
/// A text box that reaches beyond this column sends the buttons below itself.
constexpr int roomBesideButtons = 430;
constexpr int loweredButtonTop = 240;
constexpr int choicesTop = 150;
constexpr int textBoxTop = 200;
constexpr int widestTextBox = 620;
constexpr int lineHeight = 15;
constexpr int linesOfShortQuestion = 6;

int questionTop(const Question& question) {
    if (question.type == AnswerType::TextWithList) return 20;
    return std::ssize(question.lines) <= linesOfShortQuestion ? 50 : 15;
}

}  // namespace

EntryForm::EntryForm(runtime::Session& session, Interview& interview)
    : session_(session),
      scale_(session.scale),
      interview_(interview),
      medicationLists_(session, interview.questionnaire()),
      questionLabel_(*this, {.font = scale_.font(pointSize), .align = Alignment::Centre}),
      listCaption_(*this, look({10, 176, 240, 17}, interview.questionnaire().listCaption)),
      listNameLabel_(*this, look({255, 176, 35, 17}, "med_")),
      choices_(*this, look({})),
      answer_(*this, look({})),
      medications_(*this, {.bounds = scale_.mapRect({10, 200, 620, 260}), .font = scale_.font(8.25)}),
      listChooser_(*this, look({290, 175, 81, 21})),
      ok_(*this, look({})),
      back_(*this, look({}, interview.questionnaire().backCaption)),
      cancel_(*this, look({}, interview.questionnaire().cancelCaption)) {
    setTitle(interview.questionnaire().title);
    connectControls();
    anzeigen();
}

Look EntryForm::look(runtime::DesignRect design, std::string text) const {
    return {.bounds = scale_.mapRect(design), .text = std::move(text), .font = scale_.font(pointSize)};
}

void EntryForm::connectControls() {
    ok_.onClick = choices_.onDoubleClick = [this] { goForward(); };
    ok_.clickedByEnter = true;
    back_.onClick = [this] { goBack(); };
    cancel_.onClick = [this] { close(); };
    answer_.onChange = [this] { enableOk(); };
    answer_.onChar = [this](CharEvent& event) { filter(event); };
    listChooser_.onChoose = [this](int row) { chooseMedicationList(row); };
    medications_.onMouseDown = [this](const MouseEvent& event) {
        if (medications_.isOnSelectedRow(event.position)) addMedication();
    };
    // Without a handler, the second press of a double click would add the entry again.
    medications_.onDoubleClick = [this] { answer_.setFocus(); };
    medications_.onKeyDown = [this](KeyEvent& event) {
        if (event.code == key::space && medications_.selected() >= 0) addMedication();
    };
}

void EntryForm::onKeyDown(KeyEvent& event) {
    if (listChooser_.isOpen()) return;
    // Enter is left to the button that has the focus, or else to OK; a held one answers only once.
    Button* button = event.code == key::f5 ? &back_ : event.code == key::escape ? &cancel_ : nullptr;
    if (!button) return;
    event.swallow();
    if (button->usable() && !event.repeat) button->click();
}

void EntryForm::anzeigen() {
    const Question& question = interview_.question();
    const int height = (static_cast<int>(question.lines.size()) + 2) * lineHeight;
    questionLabel_.setBounds(scale_.mapRect({0, questionTop(question), runtime::designWidth, height}));
    questionLabel_.setText(base::join(question.lines, "\n"));

    const bool withList = question.type == AnswerType::TextWithList;
    choices_.setVisible(question.type == AnswerType::Choice);
    answer_.setVisible(question.type != AnswerType::Choice && question.type != AnswerType::None);
    medications_.setVisible(withList);
    listChooser_.setVisible(withList);
    listCaption_.setVisible(withList);
    listNameLabel_.setVisible(withList);
    stackButtons(usualButtonTop);

    if (question.type == AnswerType::Choice) showChoices(question);
    if (question.type == AnswerType::Number) showTextBox(question, textBoxTop, question.maxLength);
    if (question.type == AnswerType::Text) {
        showTextBox(question, textBoxTop, question.maxLength + 1);
        if (answer_.bounds().right() > scale_.mapX(roomBesideButtons)) stackButtons(loweredButtonTop);
    }
    if (withList) showMedications(question);

    ok_.setText(interview_.atLastQuestion() ? interview_.questionnaire().finishCaption : "OK");
    back_.setVisible(interview_.canGoBack());
    enableOk();
}

void EntryForm::showChoices(const Question& question) {
    std::vector<std::string> texts;
    int widest = 0;
    for (const Option& option : question.options) {
        texts.push_back(option.text);
        widest = std::max(widest, textWidth(choices_.font(), option.text));
    }
    choices_.setItems(texts);
    const int width = widest + toPixel(scale_.scaleX(20));
    const int top = toPixel(scale_.mapY(choicesTop));
    const int height =
        std::min(choices_.heightFor(static_cast<int>(texts.size()) + 1), scale_.playArea().bottom() - top);
    choices_.setBounds({(scale_.screen().width - width) / 2, top, width, height});
    choices_.select(interview_.earlierInput().row);
    choices_.setFocus();
}

void EntryForm::showTextBox(const Question& question, int designTop, int widthInLetters) {
    const int widest = toPixel(scale_.scaleX(widestTextBox));
    const int wanted = textWidth(answer_.font(), "W") * widthInLetters;
    const int width = question.maxLength > 0 ? std::min(wanted, widest) : widest;
    const int frame = toPixel(scale_.scaleY(6));
    answer_.setBounds({(scale_.screen().width - width - frame) / 2, toPixel(scale_.mapY(designTop)), width + frame,
                       textHeight(answer_.font()) + frame});
    answer_.setMaxLength(std::max(question.maxLength, 0));
    answer_.setText(interview_.earlierInput().text);
    answer_.setFocus();
}

void EntryForm::showMedications(const Question& question) {
    medications_.setItems(medicationLists_.entriesFor(question));
    listChooser_.setItems(medicationLists_.codes());
    showTextBox(question, 80, question.maxLength);
    placeButtons(120, 160, {400, 160});
}

void EntryForm::placeButtons(int okTop, int backTop, runtime::DesignPoint cancel) {
    ok_.setBounds(scale_.mapRect(runtime::DesignRect::at({buttonLeft, static_cast<double>(okTop)}, buttonSize)));
    back_.setBounds(scale_.mapRect(runtime::DesignRect::at({buttonLeft, static_cast<double>(backTop)}, buttonSize)));
    cancel_.setBounds(scale_.mapRect(runtime::DesignRect::at(cancel, buttonSize)));
}

void EntryForm::stackButtons(int designTop) {
    placeButtons(designTop, designTop + buttonStep, {buttonLeft, static_cast<double>(designTop + 2 * buttonStep)});
}

void EntryForm::enableOk() {
    ok_.setEnabled(!answer_.visible() || !base::trim(answer_.text()).empty());
}

void EntryForm::goForward() {
    if (const auto refusal = interview_.answer({choices_.selected(), answer_.text()})) {
        warn();
        FormMsgBox(scale_, title(), *refusal);
        answer_.setFocus();
    } else if (interview_.finished()) {
        close();
    } else {
        anzeigen();
    }
}

void EntryForm::goBack() {
    interview_.goBack();
    anzeigen();
}

void EntryForm::filter(CharEvent& event) {
    const auto accepted =
        filterCharacter(interview_.question(), event.character, answer_.text().empty(), session_.codePage());
    if (accepted) {
        event.replaceBy(*accepted);
    } else {
        event.swallow();
        warn();
    }
}

void EntryForm::addMedication() {
    const std::string text = answer_.text() + ' ' + medications_.items()[medications_.selected()];
    const int limit = interview_.question().maxLength;
    // Half a name could be taken for another medicine.
    if (limit > 0 && base::length(text) > limit) {
        warn();
    } else {
        answer_.setText(limit > 0 ? base::left(text + ' ', limit) : text + ' ');
    }
    answer_.setFocus();
}

void EntryForm::chooseMedicationList(int row) {
    medications_.setItems(medicationLists_.choose(row));
    listChooser_.setItems(medicationLists_.codes());
    medications_.setFocus();
}

void EntryForm::warn() const {
    playSound(session_.settings.sharedSound("warn.wav"));
}

}  // namespace intake
