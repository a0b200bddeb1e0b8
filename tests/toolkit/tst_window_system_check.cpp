#include "support/private_session.h"
#include "toolkit/window_system_check.h"

#include <QGuiApplication>
#include <QTest>

#include <optional>

// The message handler that holds Qt's messages while the window system
// starts, and tells of its failing in one line.

namespace {

// Keeps what reaches the handler that was there before the check's.
struct Recorder
{
    static inline QStringList seen;
    // Logs again on receiving this, as a handler that forwards may.
    static inline QString echo_on;

    static void handler(QtMsgType, const QMessageLogContext&, const QString& text)
    {
        seen << text;
        if (!echo_on.isEmpty() && text == echo_on)
            qWarning("echo of %s", qPrintable(text));
    }
};

} // namespace

class TestWindowSystemCheck : public QObject
{
    Q_OBJECT

private slots:
    void held_messages_reach_the_usual_handler_once_data();
    void held_messages_reach_the_usual_handler_once();
    void a_usual_handler_that_logs_is_not_called_again();
    void a_message_after_the_application_has_gone_is_passed_on();
};

void TestWindowSystemCheck::held_messages_reach_the_usual_handler_once_data()
{
    QTest::addColumn<int>("checks");
    QTest::newRow("one check") << 1;
    // The second finds the first one's handler installed: that one must not
    // become the handler that messages are passed on to.
    QTest::newRow("a second check while the first runs") << 2;
}

void TestWindowSystemCheck::held_messages_reach_the_usual_handler_once()
{
    QFETCH(int, checks);

    Recorder::seen.clear();
    const QtMessageHandler test_log = qInstallMessageHandler(Recorder::handler);
    {
        std::optional<WindowSystemCheck> first(std::in_place, QStringLiteral("test"));
        std::optional<WindowSystemCheck> second;
        if (checks == 2)
            second.emplace(QStringLiteral("test"));
        qWarning("while starting");
        qDebug("also while starting");
        QCOMPARE(Recorder::seen, QStringList());
        if (second)
            second->end();
        first->end();
        qWarning("once started");
        QCOMPARE(Recorder::seen,
                 QStringList({"while starting", "also while starting", "once started"}));
    }
    // Gone, the checks leave the handler they found.
    qWarning("after the checks");
    qInstallMessageHandler(test_log);
    QCOMPARE(Recorder::seen.value(3), QString("after the checks"));
}

void TestWindowSystemCheck::a_usual_handler_that_logs_is_not_called_again()
{
    Recorder::seen.clear();
    Recorder::echo_on = QStringLiteral("forwarded");
    const QtMessageHandler test_log = qInstallMessageHandler(Recorder::handler);
    {
        WindowSystemCheck check(QStringLiteral("test"));
        check.end();
        // The echo goes straight to stderr, not round again.
        qWarning("forwarded");
    }
    qInstallMessageHandler(test_log);
    Recorder::echo_on.clear();
    QCOMPARE(Recorder::seen, QStringList{"forwarded"});
}

void TestWindowSystemCheck::a_message_after_the_application_has_gone_is_passed_on()
{
    // Qt frees its X connection with the application, while the check that
    // watched it for breaking may live on; freed memory reads as garbage in
    // this test's runs, which a check still looking at it takes for a broken
    // connection, and ends the test with its line.
    const PrivateSession x11({"on_x11.sh", "-wm", "none"});
    QByteArray display = QByteArray::fromStdString(x11.value("DISPLAY"));
    Recorder::seen.clear();
    const QtMessageHandler test_log = qInstallMessageHandler(Recorder::handler);
    {
        WindowSystemCheck check(QStringLiteral("test"));
        {
            char program[] = "test";
            char platform_option[] = "-platform";
            char xcb[] = "xcb";
            char display_option[] = "-display";
            char* argv[] = {program, platform_option, xcb, display_option, display.data(), nullptr};
            int argc = 5;
            const QGuiApplication application(argc, argv);
            QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
            check.end();
        }
        qWarning("after the application");
    }
    qInstallMessageHandler(test_log);
    QCOMPARE(Recorder::seen.value(Recorder::seen.size() - 1), QStringLiteral("after the application"));
}

// Without an application of its own: one test makes and ends one.
QTEST_APPLESS_MAIN(TestWindowSystemCheck)
#include "tst_window_system_check.moc"
