// Cases of the text views as assistive technology reads them: the accessible
// interface over the bank display of the Lotofácil closing at "13"
// (5 200 300 bet lines), asked for its length and for lines in its middle.

#include "apoio_bench.h"
#include "registro_bench.h"

#include "caixa_rica.h"
#include "controles.h"
#include "documento_banco.h"
#include "estado.h"
#include "varimbo.h"

#include <QAccessible>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <charconv>
#include <stdexcept>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Microseconds a call of `f` takes, on average over `vezes` calls.
template <typename F>
double Microssegundos(int vezes, F f)
{
    QElapsedTimer relogio;
    relogio.start();
    for (int i = 0; i < vezes; ++i)
        f(i);
    // The average includes the cost of calling f through the loop; nanoseconds are divided by 1000
    // and then by vezes.
    return double(relogio.nsecsElapsed()) / 1000.0 / vezes;
}

std::string Decimal(double v)
{
    char b[32];
    // to_chars ignores the locale, so the decimal point is always a dot; two decimals of a timing
    // fit easily in 32 bytes.
    const auto r = std::to_chars(b, b + sizeof b, v, std::chars_format::fixed, 2);
    return std::string(b, r.ptr);
}

std::string ExibicaoLotofacil13()
{
    GaranteAplicacao();
    Estado estado;
    Varimbo janela(estado);
    PreparaFechamentoLotofacil13(janela);
    // Armed before the click, because Fechar opens the Combinacoes dialog modally; the timer then
    // presses its BtnIniciar from inside that dialog's loop.
    AoAbrir(u"Combinacoes"_s, [](QDialog *d) { d->findChild<QPushButton *>(u"BtnIniciar"_s)->click(); });
    janela.BtnFechar->click();
    MostraOFim(janela);
    if (estado.QuantApostas() != 5200300)
        throw std::runtime_error("contagem errada");

    // The peak is reset after the display is complete, so pico counts only what the accessibility
    // calls add on top.
    ZeraPico();
    const qint64 residente = StatusKb("VmRSS");
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(janela.TxtBanco);
    QAccessibleTextInterface *t = i ? i->textInterface() : nullptr;
    if (!t)
        throw std::runtime_error("a exibição não tem interface de texto");

    // The first calls, then many: each one alone, nothing kept between them.
    int n = 0;
    // The first call is timed alone, so any one-time setup cost shows apart from the later
    // averages.
    const double primeiraContagem = Microssegundos(1, [&](int) { n = t->characterCount(); });
    const int meio = n / 2;
    int a = 0, z = 0;
    QString linha;
    const double primeiraLinha =
        Microssegundos(1, [&](int) { linha = t->textAtOffset(meio, QAccessible::LineBoundary, &a, &z); });
    int soma = 0;
    const double contagem = Microssegundos(10000, [&](int) { soma += t->characterCount(); });
    const double linhas = Microssegundos(10000, [&](int k) {
        // Each call moves 37 characters further on from the middle, so each query lands on a
        // different place; e.g. call 2 asks for meio+74.
        soma += t->textAtOffset(meio + 37 * k, QAccessible::LineBoundary, &a, &z).size();
    });
    const double palavras = Microssegundos(10000, [&](int k) {
        soma += t->textAtOffset(meio + 37 * k, QAccessible::WordBoundary, &a, &z).size();
    });
    const qint64 pico = StatusKb("VmHWM") - residente;
    // A zero soma means every call returned empty text, and a middle line that does not end in
    // CRLF means the line boundary left out its break.
    if (soma == 0 || !linha.endsWith(u"\r\n"_s))
        throw std::runtime_error("resposta errada");
    return std::to_string(n) + " caracteres; characterCount " + Decimal(primeiraContagem) + " µs a primeira, "
           + Decimal(contagem) + " µs cada; linha no meio (textAtOffset LineBoundary) " + Decimal(primeiraLinha)
           + " µs a primeira, " + Decimal(linhas) + " µs cada; palavra " + Decimal(palavras)
           + " µs cada; memória além da exibição: +" + std::to_string(pico) + " kB";
}

// Registration happens during static initialization; the array only holds the values the calls
// return.
const bool registrados[] = {
    RegistraCasoBench({"acessivel-banco-lotofacil-13",
                       "Acessibilidade: characterCount e textAtOffset por linha no meio da exibição do fechamento da "
                       "Lotofácil em \"13\" (5 200 300 apostas)",
                       3, ExibicaoLotofacil13}),
};

}  // namespace
