#include "aplicacao.h"

#include "memoria.h"
#include "mensagens.h"

#include <new>
#include <stdexcept>
#include <system_error>

using namespace Qt::StringLiterals;

QString TextoFalhaSistema() { return u"O sistema não permitiu\rconcluir esta operação!"_s; }

AplicacaoVarimbo::AplicacaoVarimbo(int &argc, char **argv) : QApplication(argc, argv) {}

bool AplicacaoVarimbo::notify(QObject *destino, QEvent *evento)
{
    try {
        return QApplication::notify(destino, evento);
    } catch (const std::bad_alloc &) {
        Avisa(Falha::Memoria);
    } catch (const std::length_error &) {
        // A container asked to grow past its limit.
        Avisa(Falha::Memoria);
    } catch (const std::system_error &) {
        // A thread, a lock or a file the system refused.
        Avisa(Falha::Sistema);
    }
    return false;
}

void AplicacaoVarimbo::Avisa(Falha falha) noexcept
{
    // One message at a time: a failure while one is posted or up (its own
    // event loop runs through here) is only dropped.
    if (avisando_.exchange(true))
        return;
    // Not shown here: the failing event may be a paint, a timer or a resize,
    // where a modal loop has no place. The message waits for the event loop.
    try {
        QMetaObject::invokeMethod(this, [this, falha] { MostraAviso(falha); }, Qt::QueuedConnection);
    } catch (...) {
        avisando_ = false;  // not even posted: the next failure tries again
    }
}

void AplicacaoVarimbo::MostraAviso(Falha falha)
{
    // The next failure is reported however this one ends, also when the
    // message itself cannot be made.
    struct Libera {
        std::atomic<bool> &avisando;
        ~Libera() { avisando = false; }
    } libera{avisando_};
    try {
        Mensagens::Recusa(nullptr, falha == Falha::Memoria ? TextoSemMemoria() : TextoFalhaSistema());
    } catch (const std::bad_alloc &) {
    } catch (const std::length_error &) {
    } catch (const std::system_error &) {
    }
}
