#include "ddraw/signgrove/drive_window.h"

#include "base/text.h"
#include "platform/pointer.h"

namespace signgrove {
namespace {

using ddraw::designWidth;
using ddraw::Place;
using formats::Feedback;
using platform::Point;
using platform::Rect;
using platform::colours::white;

constexpr double textPoints = 14;
constexpr int countdownStart = 5;
constexpr int rightColour = 14;
constexpr int wrongColour = 15;
/// White and yellow are hard to read on the green of the land, so every text stands on a darker plate.
constexpr platform::Colour plateColour{0, 70, 35};

}  // namespace

DriveWindow::DriveWindow(runtime::Session& session, const Alternative& alternative)
    : PlayWindow(session, {.background = countryside, .continueLabel = {500, 430, 100, 32}, .continuePoints = 14}),
      alternative_(alternative),
      scene_(display(), alternative),
      quiz_(ddraw::taskCount(session)),
      answerList_(*this, {.font = view().scale({.pointSize = 18}), .visible = false}),
      okButton_(*this, {.text = "OK", .font = view().scale({.pointSize = 12}), .visible = false}) {
    okButton_.onClick = answerList_.onDoubleClick = [this] { CheckAnswer(); };
}

DriveWindow::~DriveWindow() {
    platform::setPointerVisible(true);
}

void DriveWindow::continueWith(void (DriveWindow::*step)()) {
    afterContinue_ = step;
    offerContinue();
}

void DriveWindow::NextSequence() {
    answerList_.hide();
    if (quiz_.NextSequence()) return StartSequence();
    if (session_.phase.practice) return endPractice();
    ddraw::writeRdatOk(session_, {quiz_.sequenceNumber() - 1, quiz_.progress().lists}, quiz_.sequenceNumber(),
                       [this](runtime::Legend& legend) { quiz_.FinishRunStatistics(legend); });
}

void DriveWindow::endPractice() {
    session_.phase.practice = false;
    quiz_ = Quiz(ddraw::taskCount(session_));
    showNotice(session_.texts.practiceEndText);
    offerCancel();
    continueWith(&DriveWindow::NextSequence);
}

void DriveWindow::StartSequence() {
    if (alternative_.options.has(Option::PersonStarts)) {
        showNotice(base::trimRight(alternative_.sequenceLabel) + " " + std::to_string(quiz_.sequenceNumber()));
        return continueWith(&DriveWindow::startDrive);
    }
    platform::setPointerVisible(false);
    countdown_ = countdownStart;
    showNotice(std::to_string(countdown_));
    countdownTimer_.start(1000);
}

void DriveWindow::countDown() {
    if (countdown_ > 0) return showNotice(std::to_string(--countdown_));
    countdownTimer_.stop();
    startDrive();
}

void DriveWindow::showNotice(const std::string& text) {
    front().FillAll(countryside);
    printOnPlate(text, 205, white);
}

void DriveWindow::printOnPlate(const std::string& text, int top, platform::Colour colour) {
    if (text.empty()) return;
    const platform::Font font{.pointSize = textPoints};
    const int width = std::min(ddraw::RoundHalfEven(front().textWidth(font, text)) + 24, designWidth);
    const Rect plate{(designWidth - width) / 2, top, width, 30};
    front().fill(plate, plateColour);
    front().TextInRect(font, text, plate, colour, Place::Middle);
}

void DriveWindow::startDrive() {
    platform::setPointerVisible(false);
    road_.emplace(MakeSignSequence(alternative_.drives, session_.random), alternative_.driveSpeed);
    startFrames();
}

void DriveWindow::FrameStep() {
    if (road_->FrameStep()) return scene_.DrawRoadFrame(*road_);
    stopFrames();
    platform::setPointerVisible(true);
    NextQuestion();
}

void DriveWindow::NextQuestion() {
    const std::optional<Question> question = quiz_.NextQuestion(road_->drive());
    if (!question) return NextSequence();
    const QuestionBlock& block = alternative_.block(*question);
    front().FillAll(countryside);
    offerCancel();
    if (session_.has(formats::RunMode::ShowTaskNumber)) DrawStatusLines();
    printOnPlate(block.question, 80, white);
    SetUpQuestion(block);
}

void DriveWindow::SetUpQuestion(const QuestionBlock& block) {
    const platform::Font& font = answerList_.font();
    const int width = platform::textWidth(font, base::join(block.options, "\n")) + view().scaleX(20);
    const int height = (static_cast<int>(block.options.size()) + 1) * platform::textHeight(font) + view().scaleY(6);
    const int middle = view().mapX(designWidth / 2);
    const Rect list{middle - width / 2, view().mapY(150), width, height};
    answerList_.setItems(block.options);
    answerList_.setBounds(list);
    answerList_.select(0);
    answerList_.setEnabled(true);
    answerList_.show();
    answerList_.setFocus();
    okButton_.setBounds(
        {middle - view().scaleX(40), list.bottom() + view().scaleY(40), view().scaleX(80), view().scaleY(32)});
    okButton_.show();
}

void DriveWindow::DrawStatusLines() {
    constexpr int right = 635;
    constexpr int margin = 4;
    const platform::Font font{.pointSize = 9};
    std::vector<std::string> lines;
    if (session_.phase.practice) lines.push_back(session_.texts.practiceTitle);
    lines.push_back(alternative_.sequenceLabel + base::format("%d/%d", quiz_.sequenceNumber(), quiz_.taskCount()));
    lines.push_back(alternative_.questionLabel +
                    base::format("%d/%d", quiz_.questionsThisSequence(), questionsPerDrive));

    const int width = ddraw::RoundHalfEven(front().textWidth(font, base::join(lines, "\n"))) + 2 * margin;
    Rect row{right - width, session_.has(formats::General::CancelButton) ? 20 : 3, width, 20};
    for (const std::string& line : lines) {
        front().fill(row, plateColour);
        front().TextInRect(font, line, {row.x, row.y + 3, row.width - margin, row.height - 3}, white, Place::Right);
        row.y += row.height;
    }
}

void DriveWindow::onKey(platform::KeyEvent& key) {
    if (key.code != platform::key::enter) return;
    key.swallow();
    if (!key.repeat) CheckAnswer();
}

void DriveWindow::CheckAnswer() {
    if (!answerList_.usable()) return;
    answerList_.setEnabled(false);
    okButton_.hide();
    const bool right = quiz_.CheckAnswer(answerList_.selected() + 1, static_cast<int>(answerList_.items().size()));
    if (session_.has(Feedback::Solution)) DrawAnswerArrow();
    if (session_.has(right ? Feedback::Praise : Feedback::ErrorText)) {
        printOnPlate(right ? session_.texts.praiseLine : session_.texts.errorLine, 420,
                     alternative_.palette[right ? rightColour : wrongColour]);
    }
    continueWith(&DriveWindow::NextQuestion);
}

void DriveWindow::DrawAnswerArrow() {
    const int rowMiddle = answerList_.rowBounds(quiz_.rightOption() - 1).centre().y;
    const Point tip = view().toDesign({answerList_.bounds().right(), rowMiddle}).rounded() + Point{20, 0};
    std::vector<Point> arrow{{0, 0}, {10, 10}, {10, 4}, {30, 4}, {30, -4}, {10, -4}, {10, -10}};
    for (Point& corner : arrow) corner = corner + tip;
    front().Polygon(arrow, plateColour, alternative_.palette[rightColour]);
}

}  // namespace signgrove
