#pragma once
// Acting on a window at a moment it reaches, not after a fixed time: for work
// that lets events run while it goes on.

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

// Runs `acao` once, from the event loop, as soon as `condicao` holds. The
// poller belongs to `dono` and goes with it (so nothing runs when `dono`
// closes first). When the condition has not held within `prazoMs` the test
// fails and `acao` does not run.
inline void Quando(QObject *dono, std::function<bool()> condicao, std::function<void()> acao,
                   const char *oque, int prazoMs = 60000)
{
    auto *relogio = new QTimer(dono);
    relogio->setInterval(1);
    const QDeadlineTimer prazo(prazoMs);
    QObject::connect(relogio, &QTimer::timeout, relogio, [relogio, condicao, acao, prazo, oque] {
        const bool pronto = condicao();
        if (!pronto && !prazo.hasExpired())
            return;
        relogio->stop();
        relogio->deleteLater();
        if (pronto)
            acao();
        else
            ADD_FAILURE() << oque << ": não aconteceu a tempo";
    });
    relogio->start();
}
