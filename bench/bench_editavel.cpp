// Cases of the editable listing: a very long line pasted in it, and a very
// large paste, through the real listing window, offscreen.

#include "apoio_bench.h"
#include "registro_bench.h"

#include "caixa_editavel.h"
#include "estado.h"
#include "rel_banco.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <malloc.h>
#include <memory>
#include <stdexcept>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// The listing window of a small Mega-Sena bank, shown, its box editable.
struct Listagem {
    Listagem()
    {
        GaranteAplicacao();
        if (!estado) {
            estado = std::make_unique<Estado>();
            DefineJogo(*estado, u"MEGA-SENA"_s);
            Subconjuntos(estado->Banco, 60, 6, 1000);
        }
        janela = std::make_unique<RelBanco>(*estado);
        janela->show();
        janela->Form_Activate();
        QCoreApplication::processEvents();
        caixa = qobject_cast<CaixaEditavel *>(janela->RTFRel());
        if (!caixa)
            throw std::runtime_error("a listagem não ficou editável");
        caixa->setFocus();
    }
    void Tecla(int tecla, Qt::KeyboardModifiers modificadores = {}, const QString &texto = {})
    {
        QKeyEvent aperto(QEvent::KeyPress, tecla, modificadores, texto);
        QApplication::sendEvent(caixa, &aperto);
        QKeyEvent solta(QEvent::KeyRelease, tecla, modificadores, texto);
        QApplication::sendEvent(caixa, &solta);
    }
    // A key and the repaint after it.
    void TeclaEPinta(int tecla, Qt::KeyboardModifiers modificadores = {}, const QString &texto = {})
    {
        Tecla(tecla, modificadores, texto);
        caixa->viewport()->repaint();
    }
    static inline std::unique_ptr<Estado> estado;
    std::unique_ptr<RelBanco> janela;
    CaixaEditavel *caixa = nullptr;
};

std::string Ms(qint64 ns)
{
    return std::to_string(ns / 1000000) + "." + std::to_string(ns / 100000 % 10) + " ms";
}

// Nanoseconds `passo` takes.
template <typename F>
qint64 Ns(F passo)
{
    QElapsedTimer relogio;
    relogio.start();
    passo();
    return relogio.nsecsElapsed();
}

// A line of 1 000 000 characters (listing rows run together) pasted at the
// end of the listing; then a repaint where it ends, 10 letters typed there,
// the caret to its start and a repaint there, and 10 letters typed there.
std::string LinhaLonga()
{
    Listagem l;
    CaixaEditavel &c = *l.caixa;
    QString linha;
    linha.reserve(1000000);
    while (linha.size() < 1000000)
        linha += u"0001)  01 02 03 04 05 06     "_s;
    linha.truncate(1000000);
    QGuiApplication::clipboard()->setText(linha);
    const qint64 linhaNova = c.Conteudo().QuantLinhas() - 1;
    c.DefineCursor(c.Conteudo().Fim());
    const auto dezVezes = [&l](int tecla, const QString &texto) {
        for (int i = 0; i < 10; ++i)
            l.TeclaEPinta(tecla, {}, texto);
    };
    const qint64 nsColar = Ns([&] { l.TeclaEPinta(Qt::Key_V, Qt::ControlModifier); });
    const qint64 nsPintura = Ns([&] { c.viewport()->repaint(); });
    const qint64 nsTeclasFim = Ns([&] { dezVezes(Qt::Key_X, u"x"_s); });
    const qint64 nsInicio = Ns([&] { l.TeclaEPinta(Qt::Key_Home); });
    const qint64 nsTeclasInicio = Ns([&] { dezVezes(Qt::Key_Y, u"y"_s); });
    if (c.Conteudo().TamanhoLinha(linhaNova) != 1000020 || !c.Conteudo().Linha(linhaNova).startsWith(u"yyyyyyyyyy0001)"_s))
        throw std::runtime_error("a linha longa não recebeu o que foi digitado");
    return "colada e pintada em " + Ms(nsColar) + "; repintura " + Ms(nsPintura) + "; 10 teclas no fim "
           + Ms(nsTeclasFim) + "; Home " + Ms(nsInicio) + "; 10 teclas no início " + Ms(nsTeclasInicio);
}

// 1 000 000 lines of 17 characters (19 MB with their breaks) pasted at the
// end of the listing: time, memory, and whether it was taken or refused.
std::string ColaDezenoveMb()
{
    Listagem l;
    CaixaEditavel &c = *l.caixa;
    QString texto;
    texto.reserve(19000000);
    for (int i = 1; i <= 1000000; ++i) {
        texto += QString::number(i).rightJustified(7, u'0');
        texto += u") 01 02 03\r\n"_s;
    }
    if (texto.size() != 19000000)
        throw std::runtime_error("o texto a colar não tem 19 000 000 caracteres");
    QGuiApplication::clipboard()->setText(texto);
    const qint64 linhasAntes = c.Conteudo().QuantLinhas();
    c.DefineCursor(c.Conteudo().Fim());
    malloc_trim(0);
    const qint64 rssAntes = StatusKb("VmRSS");
    ZeraPico();
    const qint64 nsColar = Ns([&] { l.TeclaEPinta(Qt::Key_V, Qt::ControlModifier); });
    const qint64 picoKb = StatusKb("VmHWM") - rssAntes;
    const qint64 nsIrEVoltar = Ns([&] {
        l.TeclaEPinta(Qt::Key_Home, Qt::ControlModifier);
        l.TeclaEPinta(Qt::Key_End, Qt::ControlModifier);
    });
    const qint64 linhasDepois = c.Conteudo().QuantLinhas();
    // Twice as much (2 000 000 lines, 38 MB), past the limit of a paste.
    QGuiApplication::clipboard()->setText(texto + texto);
    const QString recusaAntes = UltimaRecusa();
    const qint64 nsDobro = Ns([&] { l.Tecla(Qt::Key_V, Qt::ControlModifier); });
    const bool dobroRecusado = c.Conteudo().QuantLinhas() == linhasDepois && UltimaRecusa() != recusaAntes;
    std::string resultado = linhasDepois == linhasAntes + 1000000 ? "aceita"
                            : linhasDepois == linhasAntes          ? "recusada"
                                                                   : "PARCIAL";
    if (!recusaAntes.isEmpty())
        resultado += " com a mensagem \"" + recusaAntes.simplified().toStdString() + "\"";
    return "colagem " + resultado + " em " + Ms(nsColar) + ", pico +" + std::to_string(picoKb / 1024)
           + " MB; Ctrl+Home e Ctrl+End " + Ms(nsIrEVoltar) + "; o dobro " + (dobroRecusado ? "recusado" : "ACEITO")
           + " em " + Ms(nsDobro);
}

const bool registrados[] = {
    RegistraCasoBench({"editavel-linha-longa",
                       "Listagem editável: uma linha de 1 000 000 caracteres colada no fim, repintada, e 10 teclas "
                       "digitadas no fim e no início dela", 3, LinhaLonga}),
    RegistraCasoBench({"editavel-colar-19mb",
                       "Listagem editável: colagem de 1 000 000 linhas (19 MB) no fim de uma listagem de 1 000 apostas, e "
                       "do dobro, além do limite de uma colagem", 3,
                       ColaDezenoveMb}),
};

}  // namespace
