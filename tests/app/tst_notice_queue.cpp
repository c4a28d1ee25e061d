/*
 * Drives a queue that shows one notice at a time and moves on when its time ends, it is dismissed
 * or its action is pressed. Most tests step a manual clock, so deadlines can be checked to the
 * millisecond without waiting; one uses the real clock to see the queue wake by itself. Notices
 * come in as C++ structs, as plain texts or from JavaScript with options. The clock is declared
 * before the queue that is built on it, so it also outlives it.
 */
#include "app/notices/notice_queue.h"
#include "app/platform/monotonic_clock.h"
#include "manual_clock.h"
#include "message_log.h"

#include <QJSEngine>
#include <QSignalSpy>
#include <QTest>

using huelark::ManualClock;
using huelark::NoticeQueue;

namespace {

// The default of a minute keeps a notice up in tests that move the clock less than that, so only
// dismissing or pressing ends it.
NoticeQueue::Notice notice(const QString &text, int durationMs = 60000)
{
    NoticeQueue::Notice result;
    result.text = text;
    result.durationMs = durationMs;
    return result;
}

} // namespace

class TestNoticeQueue : public QObject {
    Q_OBJECT

private slots:
    void showsOneAtATimeInTheOrderRaised()
    {
        ManualClock clock;
        NoticeQueue queue(clock);
        QSignalSpy changed(&queue, &NoticeQueue::currentChanged);
        QVERIFY(!queue.showing());
        QCOMPARE(queue.text(), QString());

        queue.show(notice("first"));
        auto second = notice("second");
        second.actionLabel = "Undo";
        queue.show(second);
        queue.show(notice("third"));
        // Only the first notice changes what shows. The other two just join the queue and must not
        // signal.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(queue.text(), "first");
        // The shown notice is not counted as pending: three raised, one showing, two waiting.
        QCOMPARE(queue.pendingCount(), 2);

        queue.dismiss();
        QCOMPARE(queue.text(), "second");
        QCOMPARE(queue.actionLabel(), "Undo");
        queue.dismiss();
        QCOMPARE(queue.text(), "third");
        // The label of the second notice must not linger on the third, which has none.
        QCOMPARE(queue.actionLabel(), QString());
        queue.dismiss();
        QVERIFY(!queue.showing());
        // One change for the first showing and one for each of three dismissals, the last of which
        // empties the queue.
        QCOMPARE(changed.count(), 4);
        queue.dismiss(); // nothing left: no change
        QCOMPARE(changed.count(), 4);
    }

    void eachNoticeEndsAfterItsOwnDuration()
    {
        // Each one must start its own deadline for the queue to reach the last.
        ManualClock clock;
        NoticeQueue queue(clock);
        queue.show(notice("first", 1000));
        queue.show(notice("second", 3000));
        queue.show(notice("last"));
        // The first runs from 0 to 1000. The second starts its 3000 only then and ends at 4000, so
        // steps of 999, 1, 2999 and 1 land on either side of both deadlines.
        clock.advanceBy(999);
        QCOMPARE(queue.text(), "first");
        clock.advanceBy(1);
        QCOMPARE(queue.text(), "second");
        clock.advanceBy(2999);
        QCOMPARE(queue.text(), "second");
        clock.advanceBy(1);
        QCOMPARE(queue.text(), "last");
        QCOMPARE(queue.pendingCount(), 0);
    }

    void aNoticeShowsUntilItsDurationIsOverExactly_data()
    {
        QTest::addColumn<QString>("raised");
        QTest::addColumn<int>("durationMs");
        // The durations are taken from the class, so the test follows when they are changed.
        QTest::newRow("plain") << "plain" << NoticeQueue::defaultDuration;
        QTest::newRow("long") << "long" << NoticeQueue::pathDuration;
        QTest::newRow("screen's own duration") << "script" << 5000;
    }

    void aNoticeShowsUntilItsDurationIsOverExactly()
    {
        QFETCH(QString, raised);
        QFETCH(int, durationMs);
        ManualClock clock;
        NoticeQueue queue(clock);
        QJSEngine engine;
        clock.advanceBy(12345); // deadlines count from the showing, not from zero
        if (raised == "plain")
            queue.show(QStringLiteral("notice"));
        else if (raised == "long")
            queue.showLong(QStringLiteral("notice"));
        else
            queue.show(QStringLiteral("notice"), engine.evaluate("({ duration: 5000 })"));
        // Created after the notice is up, so the spy counts its ending alone.
        QSignalSpy changed(&queue, &NoticeQueue::currentChanged);
        // One millisecond short of the duration the notice still shows; on the exact millisecond
        // it is gone.
        clock.advanceBy(durationMs - 1);
        QVERIFY(queue.showing());
        QCOMPARE(changed.count(), 0);
        clock.advanceBy(1);
        QVERIFY(!queue.showing());
        QCOMPARE(changed.count(), 1);
    }

    void theProgramsClockEndsANoticeByItself()
    {
        // No one steps this clock: the queue's own wake-up must look again.
        huelark::MonotonicClock clock;
        NoticeQueue queue(clock);
        queue.show(notice("short", 1));
        const double shownAt = clock.now();
        QVERIFY(queue.showing());
        // QTRY_VERIFY runs the event loop while it waits. A plain wait would block the timer
        // events that a wake-up needs.
        QTRY_VERIFY(!queue.showing());
        QVERIFY(clock.now() - shownAt >= 1);
    }

    void anActionRunsOnlyWhenPressedWhileItsNoticeShows_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<int>("runs");
        QTest::newRow("pressed") << "press" << 1;
        QTest::newRow("expired, then pressed") << "expire" << 0;
        QTest::newRow("dismissed, then pressed") << "dismiss" << 0;
    }

    void anActionRunsOnlyWhenPressedWhileItsNoticeShows()
    {
        QFETCH(QString, ending);
        QFETCH(int, runs);
        ManualClock clock;
        NoticeQueue queue(clock);
        int ran = 0;
        // Only the expiring row gets the short time of 1 ms, so in the others the clock plays no
        // part.
        auto withAction = notice("Palette deleted", ending == "expire" ? 1 : 60000);
        withAction.actionLabel = "Cancel";
        withAction.action = [&ran] { ++ran; };
        queue.show(withAction);
        // A second notice without an action gives a late press something to land on. If the first
        // one's action were still tied to the button, it would run here.
        queue.show(notice("next"));

        if (ending == "expire")
            clock.advanceBy(1);
        else if (ending == "dismiss")
            queue.dismiss();
        queue.pressAction(); // presses whatever shows now
        QCOMPARE(ran, runs);
        // After a real press "next" has moved up. After expiry or dismissal the press has ended
        // "next" itself, and the queue is empty.
        QVERIFY(!queue.showing() || queue.text() == "next");
        // In the "press" row this one ends "next", and the count must stay at 1: an action runs
        // once.
        queue.pressAction();
        QCOMPARE(ran, runs);
    }

    void screensRaiseNoticesWithJavaScriptOptions()
    {
        ManualClock clock;
        NoticeQueue queue(clock);
        QJSEngine engine;
        // The queue lives on the stack and has no parent, so the engine would otherwise take
        // ownership and could delete it when collecting garbage.
        QJSEngine::setObjectOwnership(&queue, QJSEngine::CppOwnership);
        engine.globalObject().setProperty("notices", engine.newQObject(&queue));
        const QJSValue result = engine.evaluate(R"(
            var pressed = [];
            notices.show("plain");
            notices.show("Deleted", { duration: 5000, actionLabel: "Cancel",
                                      action: function() { pressed.push(notices.text); } });
        )");
        // An exception in the script comes back as the result instead of being thrown in C++, so
        // without this check a typo would show up only as a puzzling failure further down.
        QVERIFY2(!result.isError(), qPrintable(result.toString()));
        QCOMPARE(queue.text(), "plain");
        queue.pressAction(); // no action: just ends it
        QCOMPARE(queue.text(), "Deleted");
        QCOMPARE(queue.actionLabel(), "Cancel");
        queue.pressAction();
        QCOMPARE(engine.evaluate("pressed.length").toInt(), 1);
        QVERIFY(!queue.showing());
    }

    void aFailingScriptActionIsLoggedAndTheQueueGoesOn()
    {
        ManualClock clock;
        NoticeQueue queue(clock);
        QJSEngine engine;
        QJSEngine::setObjectOwnership(&queue, QJSEngine::CppOwnership);
        engine.globalObject().setProperty("notices", engine.newQObject(&queue));
        engine.evaluate(
            R"(notices.show("bad", { actionLabel: "Go", action: function() { throw new Error("boom"); } });
                           notices.show("after");)");
        MessageLog log;
        // The press runs the throwing function. The error has to end in the log, once and with its
        // message, while the notice still leaves and "after" moves up.
        queue.pressAction();
        QCOMPARE(log.lines().size(), 1);
        QVERIFY(log.lines().front().contains("boom"));
        QCOMPARE(queue.text(), "after");
    }

    void whileHeldNoticesWaitAndTheShownOneGoesBack()
    {
        ManualClock clock;
        NoticeQueue queue(clock);
        QSignalSpy held(&queue, &NoticeQueue::heldChanged);
        queue.show(notice("shown before the hold", 1000));
        clock.advanceBy(600);
        // Holding takes the shown notice off the screen and puts it back at the head of the queue,
        // so with the one raised next two are pending.
        queue.setHeld(true);
        QVERIFY(!queue.showing());
        queue.show(notice("raised during the hold"));
        QCOMPARE(queue.pendingCount(), 2);
        clock.advanceBy(5000); // no time runs out while held
        QCOMPARE(queue.pendingCount(), 2);

        queue.setHeld(false);
        QCOMPARE(held.count(), 2);
        // Shown in full again, from the release.
        QCOMPARE(queue.text(), "shown before the hold");
        // 600 of its 1000 ms had passed before the hold. Were only the remaining 400 granted, the
        // notice would be gone by now.
        clock.advanceBy(999);
        QCOMPARE(queue.text(), "shown before the hold");
        clock.advanceBy(1);
        QCOMPARE(queue.text(), "raised during the hold");
    }

    void aPersistentNoticeOutlastsTimeAndMakesWayForLaterOnes()
    {
        ManualClock clock;
        NoticeQueue queue(clock);
        auto offer = notice("offer", 1000);
        offer.persistent = true;
        offer.actionLabel = "Recover";
        int pressed = 0;
        offer.action = [&pressed] { ++pressed; };
        queue.show(offer);
        // An hour against a duration of 1000 ms: for a persistent notice the duration doesn't
        // count.
        clock.advanceBy(3'600'000);
        QCOMPARE(queue.text(), "offer");
        QVERIFY(queue.persistent());

        // The later notice doesn't wait behind the offer, which would block the queue for good. It
        // takes its place at once and the offer returns afterwards.
        queue.show(notice("later", 500));
        QCOMPARE(queue.text(), "later");
        QVERIFY(!queue.persistent());
        clock.advanceBy(500);
        QCOMPARE(queue.text(), "offer"); // back, with its action intact
        queue.pressAction();
        QCOMPARE(pressed, 1);
        QVERIFY(!queue.showing());

        queue.show(offer);
        // Dismissing ends even a persistent notice, and without running its action: the count
        // stays at 1 from the press before.
        queue.dismiss();
        QVERIFY(!queue.showing());
        QCOMPARE(pressed, 1);
    }
};

QTEST_GUILESS_MAIN(TestNoticeQueue)
#include "tst_notice_queue.moc"
