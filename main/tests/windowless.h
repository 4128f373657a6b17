#pragma once

#include <deque>
#include <functional>

#include "base/text.h"
#include "main/person/person.h"
#include "main/results/feedback.h"
#include "main/runner/exercise_run.h"

namespace hub {

/// A session without windows. What it asks of them is noted, and every feedback is read at once.
class Windowless : private Desktop {
public:
    /// Thrown where the program would end on the spot.
    struct Ended {
        int exitCode;
    };

    Windowless(ProcessRunner& runner, const std::string& vvorDirectory)
        : host_(runner, messages), state{.host = host_, .vvorDirectory = vvorDirectory} {}

    /// Runs what has been scheduled until nothing is left.
    void settle() {
        while (!steps_.empty()) {
            const auto step = steps_.front();
            steps_.pop_front();
            step();
        }
    }

private:
    struct NotingHost : Host {
        NotingHost(ProcessRunner& runner, std::vector<std::string>& messages) : runner(runner), messages(messages) {}
        int runAndWait(const platform::Command& command) override { return runner.runAndWait(command); }
        void start(const platform::Command& command) override { runner.start(command); }
        void showMessage(const std::string& text, const std::string&) override {
            messages.push_back(text);
            if (onMessage) onMessage(text);
        }
        void abort(int exitCode) override { throw Ended{exitCode}; }
        ProcessRunner& runner;
        std::vector<std::string>& messages;
        std::function<void(const std::string&)> onMessage;
    } host_;

public:
    /// Called with each message while it is on screen; it may end the program there by throwing.
    void whileMessageShows(std::function<void(const std::string& text)> shown) { host_.onMessage = std::move(shown); }

    ProgramState state;
    formats::VvorSettings& settings = state.settings;
    Session session{state, *this, base::Random(7)};

    std::vector<std::string> messages;
    std::vector<std::string> questions;
    /// For the questions in turn; any further one gets a yes.
    std::deque<bool> answers;
    /// "feedback", "menu", "last command", "closing text: ..." and "closed".
    std::vector<std::string> shown;
    std::vector<FeedbackPage> feedbackPages;

private:
    bool confirm(const std::string& message, const std::string&) override {
        questions.push_back(message);
        if (answers.empty()) return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    bool confirmWithoutPerson(const std::string& message, const std::string&) override { return confirm(message, ""); }
    bool confirmStandardSeries(const std::string& message) override { return confirm(message, ""); }
    bool askPersonCode() override { return confirm("code", "") && ReadPersonCodeFile(state, "K12"); }
    void schedule(int, std::function<void()> step) override { steps_.push_back(std::move(step)); }
    void repeatLastCommand() override { shown.emplace_back("last command"); }
    void closeStartPicture() override {}
    void closeLists() override {}
    void showMenu() override { shown.emplace_back("menu"); }
    void showClosingText(const std::vector<std::string>& lines) override {
        shown.push_back("closing text: " + base::join(lines, "/"));
    }
    void showFeedback(const FeedbackPage& page) override {
        feedbackPages.push_back(page);
        shown.emplace_back("feedback");
        steps_.emplace_back([this] { continueAfterResults(session); });
    }
    void close() override { shown.emplace_back("closed"); }

    std::deque<std::function<void()>> steps_;
};

}  // namespace hub
