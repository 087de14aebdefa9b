#pragma once
// The program's application object: the last guard against an allocation
// failure that a job did not catch itself. Each job stops cleanly on its own
// (SemFaltaDeMemoria) and keeps the bank consistent; whatever still reaches
// the event loop shows the memory message and the program goes on.

#include <QApplication>

class AplicacaoVarimbo : public QApplication {
public:
    AplicacaoVarimbo(int &argc, char **argv);

    bool notify(QObject *destino, QEvent *evento) override;
};
