#include "app/notices/notice_queue.h"
#include "message_log.h"

#include <QJSEngine>
#include <QSignalSpy>
#include <QTest>

using huelark::NoticeQueue;

namespace {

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
        NoticeQueue queue;
        QSignalSpy changed(&queue, &NoticeQueue::currentChanged);
        QVERIFY(!queue.showing());
        QCOMPARE(queue.text(), QString());

        queue.show(notice("first"));
        auto second = notice("second");
        second.floating = true;
        second.actionLabel = "Undo";
        queue.show(second);
        queue.show(notice("third"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(queue.text(), "first");
        QCOMPARE(queue.pendingCount(), 2);

        queue.dismiss();
        QCOMPARE(queue.text(), "second");
        QVERIFY(queue.floating());
        QCOMPARE(queue.actionLabel(), "Undo");
        queue.dismiss();
        QCOMPARE(queue.text(), "third");
        QVERIFY(!queue.floating());
        QCOMPARE(queue.actionLabel(), QString());
        queue.dismiss();
        QVERIFY(!queue.showing());
        QCOMPARE(changed.count(), 4);
        queue.dismiss(); // nothing left: no change
        QCOMPARE(changed.count(), 4);
    }

    void eachNoticeEndsAfterItsOwnDuration()
    {
        // Each short one must start its own clock for the queue to reach the last.
        NoticeQueue queue;
        queue.show(notice("first", 1));
        queue.show(notice("second", 1));
        queue.show(notice("last"));
        QTRY_COMPARE(queue.text(), "last");
        QCOMPARE(queue.pendingCount(), 0);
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
        NoticeQueue queue;
        int ran = 0;
        auto withAction = notice("Palette deleted", ending == "expire" ? 1 : 60000);
        withAction.actionLabel = "Cancel";
        withAction.action = [&ran] { ++ran; };
        queue.show(withAction);
        queue.show(notice("next"));

        if (ending == "expire")
            QTRY_COMPARE(queue.text(), "next");
        else if (ending == "dismiss")
            queue.dismiss();
        queue.pressAction(); // presses whatever shows now
        QCOMPARE(ran, runs);
        QVERIFY(!queue.showing() || queue.text() == "next");
        queue.pressAction();
        QCOMPARE(ran, runs);
    }

    void screensRaiseNoticesWithJavaScriptOptions()
    {
        NoticeQueue queue;
        QJSEngine engine;
        QJSEngine::setObjectOwnership(&queue, QJSEngine::CppOwnership);
        engine.globalObject().setProperty("notices", engine.newQObject(&queue));
        const QJSValue result = engine.evaluate(R"(
            var pressed = [];
            notices.show("plain");
            notices.show("Deleted", { duration: 5000, floating: true, actionLabel: "Cancel",
                                      action: function() { pressed.push(notices.text); } });
        )");
        QVERIFY2(!result.isError(), qPrintable(result.toString()));
        QCOMPARE(queue.text(), "plain");
        QVERIFY(!queue.floating());
        queue.pressAction(); // no action: just ends it
        QCOMPARE(queue.text(), "Deleted");
        QVERIFY(queue.floating());
        QCOMPARE(queue.actionLabel(), "Cancel");
        queue.pressAction();
        QCOMPARE(engine.evaluate("pressed.length").toInt(), 1);
        QVERIFY(!queue.showing());
    }

    void aFailingScriptActionIsLoggedAndTheQueueGoesOn()
    {
        NoticeQueue queue;
        QJSEngine engine;
        QJSEngine::setObjectOwnership(&queue, QJSEngine::CppOwnership);
        engine.globalObject().setProperty("notices", engine.newQObject(&queue));
        engine.evaluate(
            R"(notices.show("bad", { actionLabel: "Go", action: function() { throw new Error("boom"); } });
                           notices.show("after");)");
        MessageLog log;
        queue.pressAction();
        QCOMPARE(log.lines().size(), 1);
        QVERIFY(log.lines().front().contains("boom"));
        QCOMPARE(queue.text(), "after");
    }

    void whileHeldNoticesWaitAndTheShownOneGoesBack()
    {
        NoticeQueue queue;
        QSignalSpy held(&queue, &NoticeQueue::heldChanged);
        queue.show(notice("shown before the hold", 1));
        queue.setHeld(true);
        QVERIFY(!queue.showing());
        queue.show(notice("raised during the hold"));
        QCOMPARE(queue.pendingCount(), 2);

        queue.setHeld(false);
        QCOMPARE(held.count(), 2);
        QCOMPARE(queue.text(), "shown before the hold");
        QTRY_COMPARE(queue.text(), "raised during the hold");
    }
};

QTEST_GUILESS_MAIN(TestNoticeQueue)
#include "tst_notice_queue.moc"
