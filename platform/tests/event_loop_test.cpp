#include <gmock/gmock.h>

#include <stdexcept>

#include "platform/application.h"
#include "platform/message_box.h"
#include "platform/tests/recording_form.h"
#include "platform/timer.h"
#include "testing/player.h"

namespace platform {
namespace {

using test::Player;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

TEST(Activation, ComesOnceAfterTheHandlerThatCausedIt) {
    Log log;
    Player player([&] {
        RecordingForm task(log, "task"), pause(log, "pause"), end(log, "end");
        pause.onKey = [&](KeyEvent&) { pause.close(); };
        task.onKey = [&](KeyEvent& event) {
            if (event.code == 'P') {
                pause.showModal();
                pause.showModal();
            } else {
                end.show();
            }
            wait(1);
            log.push_back("handler returns");
        };
        task.showModal();
    });
    EXPECT_THAT(take(log), ElementsAre("task paint", "task activate"));

    player.keyDown('P');
    player.keyDown('A');
    player.keyDown('B');
    player.wait(1);
    EXPECT_THAT(take(log), ElementsAre("task down 80", "pause paint", "pause activate", "pause down 65",
                                       "pause activate", "pause down 66", "handler returns", "task activate"));

    player.keyDown('E');
    player.wait(1);
    EXPECT_THAT(take(log), ElementsAre("task down 69", "end paint", "handler returns", "end activate"));
}

TEST(MessageBox, StopsTimersAndActivatesNothing) {
    Log log;
    int ticks = 0;
    Player player([&] {
        RecordingForm form(log, "form");
        Timer timer([&] { ++ticks; });
        timer.start(1000);
        form.onKey = [&](KeyEvent&) { messageBox("Disk full", "Fehler"); };
        form.showModal();
    });
    player.press('M');
    take(log);
    player.wait(10);
    EXPECT_EQ(player.messageBox(), "Fehler\nDisk full");
    EXPECT_EQ(ticks, 0);

    player.press(key::enter);
    EXPECT_FALSE(player.messageBox());
    EXPECT_THAT(log, IsEmpty());
}

TEST(Timers, KeepTheirGridThroughSlowHandlersAndNeverFireWithoutAnInterval) {
    std::vector<double> times;
    Player player([&] {
        const double start = now();
        Timer off([] { ADD_FAILURE() << "interval 0 fired"; });
        Timer timer([&] {
            times.push_back(now() - start);
            // The second tick serves events through two more ticks' time.
            times.size() == 2 ? wait(0.25) : hold(0.03);
        });
        off.start(0);
        timer.start(100);
        wait(0.65);
    });
    ASSERT_TRUE(player.waitForEnd());
    EXPECT_THAT(times, Pointwise(DoubleNear(1e-6), {0.1, 0.2, 0.45, 0.5, 0.6}));
}

TEST(Waits, NestAndEndNoEarlierThanAsked) {
    Log log;
    Player player([&] {
        Timer inner([&] {
            wait(3);
            log.push_back("inner");
        });
        inner.startOnce(1000);
        wait(2);
        log.push_back("outer");
    });
    ASSERT_TRUE(player.waitForEnd());
    EXPECT_THAT(log, ElementsAre("inner", "outer"));
    EXPECT_DOUBLE_EQ(player.elapsed(), 4);
}

TEST(Frames, ArePacedWithoutDriftAndLeaveInputWaitingWithItsArrivalTime) {
    Log log;
    double arrival = 0;
    Player player([&] {
        const double start = now();
        RecordingForm form(log, "form");
        form.onKey = [&](KeyEvent&) { arrival = inputTime() - start; };
        form.show();
        for (int frame = 0; frame < 600; ++frame) {
            showFrame();
            hold(0.005);
        }
        EXPECT_EQ(arrival, 0);
        processEvents();
    });
    player.wait(2.5);
    player.press('A');
    ASSERT_TRUE(player.waitForEnd());
    EXPECT_NEAR(player.elapsed(), 10.005, 1e-6);
    EXPECT_DOUBLE_EQ(arrival, 2.5);
}

TEST(Ending, UnwindsFromATimerInsideAWaitInsideAModalForm) {
    Log log;
    Player player([&] {
        RecordingForm outer(log, "outer"), inner(log, "inner");
        Timer timer([] { endProgram(3); });
        outer.onKey = [&](KeyEvent&) {
            try {
                inner.showModal();
            } catch (const std::exception&) {
            }
            ADD_FAILURE() << "went on after the end";
        };
        inner.onKey = [&](KeyEvent&) {
            timer.start(500);
            wait(60);
        };
        outer.showModal();
    });
    player.type("ab");
    ASSERT_TRUE(player.waitForEnd(1));
    EXPECT_EQ(player.exitCode(), 3);
}

TEST(Ending, AnErrorInAHandlerCanBeReportedFromWhereItIsCaught) {
    Log log;
    Player player([&] {
        try {
            RecordingForm form(log, "form");
            form.onKey = [](KeyEvent&) { throw std::runtime_error("broken"); };
            form.showModal();
        } catch (const std::exception& error) {
            messageBox(error.what(), "Fehler");
        }
    });
    player.press('A');
    EXPECT_EQ(player.messageBox(), "Fehler\nbroken");
    player.click("OK");
    EXPECT_TRUE(player.ended());
}

TEST(Clock, TheVirtualDateRunsAcrossMidnight) {
    Player player([] { wait(100); }, {.startTime = "2026-12-31 23:59:30"});
    player.wait(45);
    EXPECT_EQ(localTime().tm_year + 1900, 2027);
    EXPECT_EQ(localTime().tm_sec, 15);
}

}  // namespace
}  // namespace platform
