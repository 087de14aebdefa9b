#include "aplicacao.h"

#include "memoria.h"
#include "mensagens.h"

AplicacaoVarimbo::AplicacaoVarimbo(int &argc, char **argv) : QApplication(argc, argv) {}

bool AplicacaoVarimbo::notify(QObject *destino, QEvent *evento)
{
    bool entregue = false;
    if (SemFaltaDeMemoria([&] { entregue = QApplication::notify(destino, evento); }))
        return entregue;
    // One message at a time: a failure while it is up (its own event loop
    // runs through here) is only dropped.
    static bool avisando = false;
    if (!avisando) {
        avisando = true;
        Mensagens::Recusa(nullptr, TextoSemMemoria());
        avisando = false;
    }
    return false;
}
