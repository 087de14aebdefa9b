#pragma once
// The program's application object: the last guard against a failure that a
// job did not catch itself. Each job stops cleanly on its own
// (SemFaltaDeMemoria) and keeps the bank consistent; whatever still reaches
// the event loop (an allocation that failed, a thread the system would not
// start) shows a message and the program goes on.

#include <QApplication>
#include <QString>
#include <atomic>

// The message of a failure the system reported (std::system_error) that
// reached the event loop.
QString TextoFalhaSistema();

class AplicacaoVarimbo : public QApplication {
public:
    // Also starts the threads Qt paints with, kept for the whole run: a paint
    // never waits on a thread the system refuses later.
    AplicacaoVarimbo(int &argc, char **argv);

    bool notify(QObject *destino, QEvent *evento) override;

private:
    enum class Falha { Memoria, Sistema };
    // Posts the message of a failure, to be shown once the failing event has
    // returned; nothing when one is already posted or up.
    void Avisa(Falha falha) noexcept;
    void MostraAviso(Falha falha);

    // A message is posted or up. Set by whichever thread's event failed.
    std::atomic<bool> avisando_{false};
};
