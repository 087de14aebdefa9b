/*
 * Helpers the benchmark window cases share. GaranteAplicacao must run before any window is built:
 * it creates the single application and routes every message box to a scripted responder. That
 * responder records refusals in ultimaRecusa, which UltimaRecusa reads. AoAbrir polls for a named
 * modal dialog, so a case can act inside a dialog that a click opens modally. The memory helpers
 * read and reset the process's /proc counters, and Subconjuntos fills a bank without the combiner.
 */
#include "apoio_bench.h"
#include "aplicacao.h"

#include "banco_apostas.h"
#include "caixa_rica.h"
#include "documento_banco.h"
#include "estado.h"
#include "jogo_em_vigor.h"
#include "mensagens.h"
#include "varimbo.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QTimer>
#include <cstdlib>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
// Written only by the responder installed in GaranteAplicacao, and cleared at each call of it.
QString ultimaRecusa;
}  // namespace

void GaranteAplicacao()
{
    // Static because QApplication keeps references to argc and argv for as long as it lives.
    static int argc = 1;
    static char nome[] = "varimbo_bench";
    static char *argv[] = {nome, nullptr};
    if (!QApplication::instance()) {
        // Set only when the environment names no platform, so a run can still ask for a visible
        // one.
        if (!std::getenv("QT_QPA_PLATFORM"))
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        new AplicacaoVarimbo(argc, argv);
    }
    // Clearing here keeps a refusal from an earlier case out of the next case's result.
    ultimaRecusa.clear();
    Mensagens::InstalaRespondedor([](const Mensagens::Pedido &p) {
        if (p.estilo == Mensagens::Estilo::Recusa)
            ultimaRecusa = p.texto;
        // Both kinds of question get "No"; every other style, refusals included, gets OK, so no
        // box waits for input.
        return p.estilo == Mensagens::Estilo::SimNao || p.estilo == Mensagens::Estilo::SimNaoCancelar
                   ? Mensagens::Resposta::Nao
                   : Mensagens::Resposta::Ok;
    });
}

const QString &UltimaRecusa() { return ultimaRecusa; }

void AoAbrir(const QString &nome, std::function<void(QDialog *)> acao)
{
    auto *relogio = new QTimer;
    relogio->setInterval(1);
    QObject::connect(relogio, &QTimer::timeout, [relogio, nome, acao] {
        // Both the name and the visibility are checked, so neither another modal box nor this
        // dialog before it shows sets off acao.
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!d || d->objectName() != nome || !d->isVisible())
            return;
        // Stopped before acao runs, so event loops that acao opens cannot fire this handler again
        // for the same dialog.
        relogio->stop();
        relogio->deleteLater();
        acao(d);
    });
    relogio->start();
}

void PreparaFechamentoLotofacil13(Varimbo &janela)
{
    janela.show();
    janela.MenuLotoFacil->trigger();
    janela.CmbFecha->setCurrentText(u"13"_s);
}

void MostraOFim(Varimbo &janela)
{
    CaixaRica *banco = janela.TxtBanco;
    // Pending events are handled first, so the line count and viewport reflect the finished bank.
    QCoreApplication::processEvents();
    banco->RolaParaLinha(banco->Documento()->QuantLinhas() - 1);
    banco->viewport()->repaint();
    if (!banco->isVisible())
        throw std::runtime_error("a exibição do banco não ficou visível");
}

qint64 StatusKb(const char *campo)
{
    QFile f(u"/proc/self/status"_s);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // The colon is appended so the key matches only the whole field name; e.g. "VmRSS:   1234 kB"
    // gives "1234 kB" after trimming, and then 1234.
    const QByteArray chave = QByteArray(campo) + ':';
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith(chave))
            return l.mid(chave.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

void ZeraPico()
{
    // Writing 5 to clear_refs resets VmHWM to the current resident size; if the file cannot be
    // opened, nothing happens.
    QFile f(u"/proc/self/clear_refs"_s);
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

void DefineJogo(Estado &estado, const QString &nome)
{
    if (!PoeJogoEmVigor(estado, nome))
        throw std::runtime_error("jogo desconhecido");
}

void Subconjuntos(BancoApostas &banco, int n, int k, qint64 quantos)
{
    banco.Reserva(quantos, k);
    // Starts from 1,2,…,k, the smallest subset.
    std::vector<qint16> a(static_cast<size_t>(k));
    for (int i = 0; i < k; ++i)
        a[size_t(i)] = qint16(i + 1);
    for (qint64 feitos = 0; feitos < quantos; ++feitos) {
        banco.AcrescentaNumeros(a);
        int i = k - 1;
        // Finds the rightmost position below its maximum n-(k-1-i); e.g. n=5, k=3, {1,4,5}:
        // positions 2 and 1 are at 5 and 4, so position 0 goes to 2 and the result is {2,3,4}.
        while (i >= 0 && a[size_t(i)] == n - (k - 1 - i))
            --i;
        // The last subset {n-k+1..n} ends the loop even when quantos asks for more.
        if (i < 0)
            break;
        ++a[size_t(i)];
        for (int j = i + 1; j < k; ++j)
            a[size_t(j)] = qint16(a[size_t(j) - 1] + 1);
    }
}
