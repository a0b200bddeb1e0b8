/*
 * Checks bus_answers, which sorts a D-Bus address into Silent, Absent, CannotTell or Answers
 * within BOUND. It also checks give_up_silent_session_bus, which sets DBUS_SESSION_BUS_ADDRESS to
 * disabled: when the session bus it finds is silent. initTestCase fixes three paths in one
 * temporary folder for the object's life. Each test opens listening sockets on these paths, and
 * the rows name them by placeholders replaced before the call. A real bus comes from a private
 * session started for a_real_bus_answers.
 */
#include "support/listening_socket.h"
#include "support/private_session.h"
#include "toolkit/session_bus.h"

#include <QTemporaryDir>
#include <QTest>

#include <optional>

// A bus that takes connections and never answers is found within the bound
// and given up; one that answers, or that a client would give up on at once
// anyway, is left as it is.

namespace {

// Long enough for any bus on a busy machine, short enough for a test.
constexpr std::chrono::milliseconds BOUND{300};

// A path as a D-Bus address holds it: its bytes outside a few safe ones escaped.
QString escaped(const QString& path)
{
    // toPercentEncoding keeps unreserved characters and '/', so "silent, bus" becomes
    // "silent%2C%20bus" and its comma no longer reads as a separator between keys.
    return QString::fromLatin1(path.toLocal8Bit().toPercentEncoding("/"));
}

} // namespace

Q_DECLARE_METATYPE(BusAnswer)

class TestSessionBus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void a_bus_is_heard_as_its_clients_reach_it_data();
    void a_bus_is_heard_as_its_clients_reach_it();
    void a_real_bus_answers();
    void only_a_silent_session_bus_is_given_up_data();
    void only_a_silent_session_bus_is_given_up();

private:
    QTemporaryDir folder_;
    // Where {silent}, {abstract} and {none} in the rows below lead.
    QString silent_;
    QString abstract_;
    QString none_;
};

void TestSessionBus::initTestCase()
{
    QVERIFY(folder_.isValid());
    // A comma and a space in the name, so an address reaches this socket only when escaped.
    silent_ = folder_.filePath(QStringLiteral("silent, bus"));
    abstract_ = folder_.path() + QStringLiteral("/abstract");
    none_ = folder_.filePath(QStringLiteral("none"));
}

void TestSessionBus::a_bus_is_heard_as_its_clients_reach_it_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<BusAnswer>("answer");

    QTest::newRow("takes connections, never answers")
        << "unix:path={silent},guid=0123" << BusAnswer::Silent;
    QTest::newRow("an abstract socket, silent") << "unix:abstract={abstract}" << BusAnswer::Silent;
    QTest::newRow("nothing listens") << "unix:path={none}" << BusAnswer::Absent;
    // Entries are tried in order: a missing socket is passed over and the silent one decides.
    QTest::newRow("a list: nothing, then silent")
        << "unix:path={none};unix:path={silent}" << BusAnswer::Silent;
    // TCP, and a unix:tmpdir address that names no socket, cannot be probed here, so the answer is
    // CannotTell even after a missing unix entry.
    QTest::newRow("a TCP bus is left to its clients")
        << "tcp:host=localhost,port=1" << BusAnswer::CannotTell;
    QTest::newRow("a list: nothing, then TCP")
        << "unix:path={none};tcp:host=localhost,port=1" << BusAnswer::CannotTell;
    QTest::newRow("a server's address names no socket") << "unix:tmpdir=/tmp" << BusAnswer::CannotTell;
    // An empty address reaches no bus, so it is Absent.
    QTest::newRow("no address") << "" << BusAnswer::Absent;
}

void TestSessionBus::a_bus_is_heard_as_its_clients_reach_it()
{
    QFETCH(QString, address);
    QFETCH(BusAnswer, answer);

    // Both sockets live only for this row; the placeholders become real paths, the silent one
    // escaped.
    const ListeningSocket silent(silent_);
    const ListeningSocket abstract(abstract_, true);
    QVERIFY(silent.listening() && abstract.listening());
    address.replace(QStringLiteral("{silent}"), escaped(silent_))
        .replace(QStringLiteral("{abstract}"), abstract_)
        .replace(QStringLiteral("{none}"), none_);
    QCOMPARE(bus_answers(address, BOUND), answer);
}

void TestSessionBus::a_real_bus_answers()
{
    // The bus of a session of its own, as a desktop's programs have one.
    const PrivateSession session({"on_x11.sh", "-wm", "none"});
    const QString address = QString::fromStdString(session.value("DBUS_SESSION_BUS_ADDRESS"));
    QVERIFY2(!address.isEmpty(), "the session has no bus");
    // The private session's own bus must answer within the same bound.
    QCOMPARE(bus_answers(address, BOUND), BusAnswer::Answers);
}

void TestSessionBus::only_a_silent_session_bus_is_given_up_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("runtime_bus_silent");
    QTest::addColumn<QString>("address_after");

    // Only a silent bus is replaced with disabled:; a missing one is left alone, since its clients
    // fail at once.
    QTest::newRow("named and silent") << "unix:path={silent}" << false << "disabled:";
    QTest::newRow("nothing there: clients give up at once")
        << "unix:path={none}" << false << "unix:path={none}";
    // With DBUS_SESSION_BUS_ADDRESS unset, the runtime folder's bus socket decides.
    QTest::newRow("unset: the runtime folder's, silent") << "" << true << "disabled:";
    QTest::newRow("unset, nothing in the runtime folder") << "" << false << "";
    // A named address is judged alone, whatever the runtime folder holds.
    QTest::newRow("named, however silent the runtime folder's")
        << "unix:path={none}" << true << "unix:path={none}";
}

void TestSessionBus::only_a_silent_session_bus_is_given_up()
{
    QFETCH(QString, address);
    QFETCH(bool, runtime_bus_silent);
    QFETCH(QString, address_after);

    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const ListeningSocket silent(silent_);
    // The runtime folder's socket exists only in rows that ask for it; emplace returns the new
    // socket so that its listening can be checked in place.
    std::optional<ListeningSocket> runtime_bus;
    if (runtime_bus_silent)
        QVERIFY(runtime_bus.emplace(runtime.filePath(QStringLiteral("bus"))).listening());
    const auto fill = [&](QString text) {
        return text.replace(QStringLiteral("{silent}"), escaped(silent_))
            .replace(QStringLiteral("{none}"), none_);
    };
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    if (address.isEmpty())
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        qputenv("DBUS_SESSION_BUS_ADDRESS", fill(address).toLocal8Bit());

    // Returns true exactly when the bus is given up.
    QCOMPARE(give_up_silent_session_bus(BOUND), address_after == QLatin1String("disabled:"));
    // An unset variable reads as empty, so the unset row passes by comparing with an empty string.
    QCOMPARE(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), fill(address_after));
}

// No application object: these tests use only sockets and the environment.
QTEST_APPLESS_MAIN(TestSessionBus)
#include "tst_session_bus.moc"
