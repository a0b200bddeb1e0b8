#pragma once

#include <QString>

#include <chrono>

// Qt talks to the session bus, and through it to the accessibility bus, with
// calls that wait 25 s each for an answer, and for the session bus's greeting
// with no bound at all: a bus that takes connections and never answers holds
// the first window back for minutes, and says nothing. These find a silent
// bus within a bound and point Qt at no bus instead, so that it gives up at
// once: the program then runs as it does where there is no bus at all.

// What a bus does when a client greets it.
enum class BusAnswer
{
    Answers,     // it answers the client's first words
    Silent,      // it takes the connection and says nothing within the bound
    Absent,      // nothing takes the connection: a client fails at once anyway
    CannotTell,  // an address that is not a local socket, left to the client
};

// How the bus at `address`, in D-Bus's form (DBUS_SESSION_BUS_ADDRESS's),
// answers within `bound`. As D-Bus clients do, it tries the addresses of a
// list in turn and stops at the first that takes the connection.
BusAnswer bus_answers(const QString& address, std::chrono::milliseconds bound);

// Before the application is built: a silent session bus becomes none.
// Returns whether it did.
bool give_up_silent_session_bus(std::chrono::milliseconds bound);

// Once the application exists, and before the first widget makes Qt look
// for the accessibility bus: a silent accessibility service on the session
// bus becomes none. Returns whether it did.
bool give_up_silent_accessibility_bus(std::chrono::milliseconds bound);
