#pragma once
// A deadline for every test, so that no test hangs.
//
// When a test has not ended at its deadline (VARIMBO_PRAZO_TESTE seconds,
// 180 unless set; 0 turns it off) it fails with its name, and every window
// left open is closed: a dialog is rejected and any other window closed, as
// their close boxes would, and a window that stays open is hidden (which
// ends the dialog's modal loop). The deadline is a timer of the main thread,
// so it fires inside any nested event loop that processes events (a dialog's
// exec(), a job that lets events run); until the test ends, a window that
// opens afterwards is hidden as soon as it shows. At the end of every test a
// window left open is hidden.
//
// A test that stops processing events (a loop that never returns to the
// event loop) cannot be reached that way: past the deadline and a grace
// period (VARIMBO_GRACA_TESTE seconds, 60 unless set) a watchdog thread
// writes the test's name and ends the program with exit code 1, so ctest
// reports the failure at once.

#include <QStringList>
#include <chrono>

class QWidget;

namespace PrazoTeste {

// The deadline and the grace period in force for every test.
std::chrono::milliseconds Prazo();
std::chrono::milliseconds Graca();

// Sets the deadline of the test under way anew, from now (the watchdog's
// too, `graca` later). For the tests of this mechanism.
void Redefine(std::chrono::milliseconds prazo, std::chrono::milliseconds graca);

// Closes every visible top-level window, the modal ones first (as said
// above), and gives the object name of each, in the order closed.
QStringList FechaJanelas();

}  // namespace PrazoTeste

// Installs the deadline for every test while it lives: one, in main, after
// the application object and before the tests run.
class PrazoDosTestes {
public:
    PrazoDosTestes();
    ~PrazoDosTestes();
    PrazoDosTestes(const PrazoDosTestes &) = delete;
    PrazoDosTestes &operator=(const PrazoDosTestes &) = delete;
};
