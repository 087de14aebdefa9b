#include "aplicacao.h"

#include "memoria.h"
#include "mensagens.h"

#include <QThreadPool>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <system_error>

using namespace Qt::StringLiterals;

QString TextoFalhaSistema() { return u"O sistema não permitiu\rconcluir esta operação!"_s; }

namespace {

// Qt's raster painter splits large fills and image conversions over the
// global thread pool and waits for every piece. A pool thread the system
// refuses to start (too little address space, too many threads) is never
// reported back: its piece is never done and the paint waits forever, then
// the pool's own end at exit does. So the pool's threads start here, while
// the program is young, and stay for the whole run: no paint needs a new one.
void MantemLinhasDePintura()
{
    QThreadPool *pool = QThreadPool::globalInstance();
    pool->setExpiryTimeout(-1);
    const int linhas = pool->maxThreadCount();
    // Each piece holds its thread until all have one, so every piece gets a
    // thread of its own. A thread that does not start is waited for only a
    // moment.
    struct Encontro {
        std::mutex m;
        std::condition_variable cv;
        int chegaram = 0;
    };
    const auto encontro = std::make_shared<Encontro>();
    const auto prazo = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    const auto todas = [encontro, linhas] { return encontro->chegaram >= linhas; };
    for (int i = 0; i < linhas; ++i)
        pool->start([encontro, prazo, todas] {
            std::unique_lock trava(encontro->m);
            ++encontro->chegaram;
            encontro->cv.notify_all();
            encontro->cv.wait_until(trava, prazo, todas);
        });
    std::unique_lock trava(encontro->m);
    encontro->cv.wait_until(trava, prazo, todas);
}

}  // namespace

AplicacaoVarimbo::AplicacaoVarimbo(int &argc, char **argv) : QApplication(argc, argv) { MantemLinhasDePintura(); }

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
