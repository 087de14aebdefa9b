// Cases of the bank check, through the real windows, offscreen: from
// "Iniciar conferência" to the report shown, with the memory the report adds.

#include "apoio_bench.h"
#include "registro_bench.h"

#include "caixa_rica.h"
#include "conf_apostas.h"
#include "documento_banco.h"
#include "estado.h"
#include "mascaras_apostas.h"
#include "mensagens.h"
#include "pontos.h"
#include "texto_numero.h"
#include "varimbo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

using namespace Qt::StringLiterals;

namespace {

qint64 HeapEmUso() { return qint64(mallinfo2().uordblks) + qint64(mallinfo2().hblkhd); }

struct Medida {
    double msAteRelatorio = 0;  // from the click to the report shown and painted
    qint64 msAteFim = 0;        // scrolling to the last line and painting it
    double msMotor = 0;         // the check's counting alone, on the same bank and result
    double msMotorUma = 0;      // the same on one thread
    double msLaco = 0;          // the plain bit-mask loop, on the same bank and result
    double msLacoNaHora = 0;    // the same with the masks made as it goes
    qint64 listadas = 0;
    qint64 heapExtra = 0;       // bytes still held once the report is shown
    qint64 picoExtraKb = 0;     // peak resident growth during the check
    std::vector<qint64> totais;
};

// The state and window of a case, built once per process: the banks are
// large and the runs measure the check only. Never destroyed, like the
// application the window lives in: a window deleted by the static
// destructors at exit would outlive the parts of Qt it still needs.
struct Cenario {
    Estado estado;
    std::unique_ptr<Varimbo> janela;
    // The masks of every bet, made once, for the plain loop.
    std::vector<std::uint64_t> baixas, altas;
};

Cenario &CenarioDe(Cenario *&c, QAction *(Varimbo::*jogo), const std::function<void(BancoApostas &)> &enche)
{
    if (!c) {
        c = new Cenario;
        c->janela = std::make_unique<Varimbo>(c->estado);
        c->janela->show();
        ((*c->janela).*jogo)->trigger();
        enche(c->estado.Banco);
        const qint64 n = c->estado.Banco.QuantApostas();
        c->baixas.resize(size_t(n));
        if (c->estado.MaiorDezena >= 64)
            c->altas.resize(size_t(n));
        std::vector<qint64> estranhas;
        MascarasApostas(c->estado.Banco, 0, n, c->baixas.data(), c->altas.empty() ? nullptr : c->altas.data(),
                        estranhas);
        if (!estranhas.empty())
            throw std::runtime_error("o banco do caso tem apostas fora do comum");
    }
    return *c;
}

double Ms(const QElapsedTimer &relogio) { return double(relogio.nsecsElapsed()) / 1e6; }

void Anota(ResultadoConferencia &r, qint64 g, int p, qint64 limite)
{
    if (p >= limite) {
        ++r.totais[size_t(p)];
        r.listadas.Acrescenta(qint32(g), quint16(p));
    }
}

// The plain bit-mask loop the check is measured against: every bet's mask
// made beforehand, one thread, each bet's points a population count, the
// bets that reach `limite` counted by points and kept as the check keeps
// them.
VARIMBO_COM_POPCNT
ResultadoConferencia LacoSimples(const Cenario &c, MascaraNumeros resultado, qint64 limite)
{
    ResultadoConferencia r;
    const qint64 n = qint64(c.baixas.size());
    const std::uint64_t *baixas = c.baixas.data();
    const std::uint64_t *altas = c.altas.empty() ? nullptr : c.altas.data();
    for (qint64 g = 0; g < n; ++g)
        Anota(r, g,
              std::popcount(baixas[g] & resultado.baixa) + (altas ? std::popcount(altas[g] & resultado.alta) : 0),
              limite);
    return r;
}

// The same loop with each bet's mask made from its cells as it goes, by the
// mask builder of the test-draw statistic, on one thread.
VARIMBO_COM_POPCNT
ResultadoConferencia LacoMascarasNaHora(const BancoApostas &banco, MascaraNumeros resultado, qint64 limite)
{
    ResultadoConferencia r;
    constexpr qint64 Bloco = 2048;
    std::vector<std::uint64_t> baixas(Bloco), altas(Bloco);
    std::vector<qint64> estranhas;
    const qint64 n = banco.QuantApostas();
    for (qint64 b0 = 0; b0 < n; b0 += Bloco) {
        const qint64 q = std::min(Bloco, n - b0);
        MascarasApostas(banco, b0, q, baixas.data(), altas.data(), estranhas);
        for (qint64 i = 0; i < q; ++i)
            Anota(r, b0 + i,
                  std::popcount(baixas[size_t(i)] & resultado.baixa) + std::popcount(altas[size_t(i)] & resultado.alta),
                  limite);
    }
    if (!estranhas.empty())
        throw std::runtime_error("o banco do caso tem apostas fora do comum");
    return r;
}

// Runs the check of the main window's bank against the numbers `resultado`
// (card indices), with the game's default minimum; then the check's counting
// alone and the plain loop on the same bank and result, which must count
// the same.
Medida Confere(Cenario &c, const std::vector<int> &resultado)
{
    Varimbo &janela = *c.janela;
    for (int i : resultado)
        janela.MarcaNumero(i);
    janela.AtualizaEscolhidos();
    janela.BtnConferir->click();
    ConfApostas *conf = janela.JanelaConferencia();
    if (!conf)
        throw std::runtime_error("a janela de conferência não abriu");
    QCoreApplication::processEvents();
    CaixaRica *rtf = conf->RTFConf;

    malloc_trim(0);
    const qint64 heapAntes = HeapEmUso();
    const qint64 rssAntes = StatusKb("VmRSS");
    ZeraPico();
    QElapsedTimer relogio;
    relogio.start();
    conf->BtnIniciar->click();
    rtf->viewport()->repaint();
    Medida m;
    m.msAteRelatorio = Ms(relogio);
    relogio.restart();
    rtf->RolaParaLinha(rtf->Documento()->QuantLinhas() - 1);
    rtf->viewport()->repaint();
    m.msAteFim = relogio.elapsed();
    m.picoExtraKb = StatusKb("VmHWM") - rssAntes;
    m.heapExtra = HeapEmUso() - heapAntes;
    if (!rtf->isVisible() || rtf->verticalScrollBar()->value() != rtf->verticalScrollBar()->maximum())
        throw std::runtime_error("o relatório não ficou visível no fim");
    m.totais = conf->TotPontos();
    for (qint64 t : m.totais)
        m.listadas += t;
    const double minimo = conf->MinimoPontos();
    conf->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    janela.LimpaNumeros();

    std::vector<QString> textos;
    MascaraNumeros mascara;
    for (int i : resultado) {
        textos.push_back(Format(qint16(c.estado.MenorDezena + i), 2));
        PoeBit(mascara, c.estado.MenorDezena + i);
    }
    const SorteioPontos sorteio(textos);
    relogio.restart();
    const ResultadoConferencia motor = ConfereBanco(c.estado.Banco, sorteio, minimo);
    m.msMotor = Ms(relogio);
    OpcoesConferencia umaThread;
    umaThread.threads = 1;
    relogio.restart();
    const ResultadoConferencia motorUma = ConfereBanco(c.estado.Banco, sorteio, minimo, umaThread);
    m.msMotorUma = Ms(relogio);
    relogio.restart();
    const ResultadoConferencia laco = LacoSimples(c, mascara, PontosMinimos(minimo));
    m.msLaco = Ms(relogio);
    relogio.restart();
    const ResultadoConferencia naHora = LacoMascarasNaHora(c.estado.Banco, mascara, PontosMinimos(minimo));
    m.msLacoNaHora = Ms(relogio);
    for (const ResultadoConferencia *x : {&motor, &motorUma, &laco, &naHora}) {
        if (x->listadas.Tamanho() != m.listadas)
            throw std::runtime_error("a contagem sozinha ou um laço de máscaras não contou como a janela");
        for (size_t p = 0; p < std::max(m.totais.size(), x->totais.size()); ++p)
            if ((p < x->totais.size() ? x->totais[p] : 0) != (p < m.totais.size() ? m.totais[p] : 0))
                throw std::runtime_error("a contagem sozinha ou um laço de máscaras não contou como a janela");
    }
    return m;
}

// x with `casas` decimals and a decimal point, whatever the locale the
// application put the C library in.
std::string Decimal(double x, int casas)
{
    char t[64];
    const auto fim = std::to_chars(t, t + sizeof t, x, std::chars_format::fixed, casas).ptr;
    return std::string(t, fim);
}

double Mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t meio = v.size() / 2;
    return v.empty() ? 0.0 : v.size() % 2 ? v[meio] : (v[meio - 1] + v[meio]) / 2;
}

// The note of the last run, its times the medians over the runs of the case
// so far (`anteriores` keeps them), so that the last note of a case gives
// the medians of all its runs.
std::string Nota(const Medida &m, qint32 apostas, std::vector<Medida> &anteriores)
{
    anteriores.push_back(m);
    const auto mediana = [&anteriores](double Medida::*campo) {
        std::vector<double> v;
        for (const Medida &x : anteriores)
            v.push_back(x.*campo);
        return Mediana(v);
    };
    const double relatorio = mediana(&Medida::msAteRelatorio), motor = mediana(&Medida::msMotor),
                 motorUma = mediana(&Medida::msMotorUma), laco = mediana(&Medida::msLaco),
                 naHora = mediana(&Medida::msLacoNaHora);
    const double porListada = m.listadas ? double(m.heapExtra) / double(m.listadas) : 0.0;
    return std::to_string(apostas) + " apostas, " + std::to_string(m.listadas) + " listadas; medianas de "
           + std::to_string(anteriores.size()) + " execuções: ao relatório " + Decimal(relatorio, 1)
           + " ms, contagem sozinha " + Decimal(motor, 1) + " ms (numa thread " + Decimal(motorUma, 1)
           + " ms), laço simples de máscaras " + Decimal(laco, 1) + " ms, relatório / laço "
           + Decimal(relatorio / std::max(laco, 0.001), 2) + "x, contagem / laço "
           + Decimal(motor / std::max(laco, 0.001), 2) + "x; com as máscaras feitas na hora " + Decimal(naHora, 1)
           + " ms, relatório / esse laço " + Decimal(relatorio / std::max(naHora, 0.001), 2) + "x; à última linha " + std::to_string(m.msAteFim)
           + " ms; memória a mais: " + Decimal(double(m.heapExtra) / 1048576.0, 1) + " MB retidos ("
           + Decimal(porListada, 2) + " bytes por listada), pico +" + Decimal(double(m.picoExtraKb) / 1024.0, 1)
           + " MB";
}

std::string ConferenciaLotofacil13()
{
    GaranteAplicacao();
    static Cenario *cenario = nullptr;
    static std::vector<Medida> medidas;
    Cenario &c = CenarioDe(cenario, &Varimbo::MenuLotoFacil, [](BancoApostas &b) { Subconjuntos(b, 25, 13, 5200300); });
    if (c.estado.QuantApostas() != 5200300)
        throw std::runtime_error("banco errado");
    const Medida m = Confere(c, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    if (m.totais[11] != 61425 || m.totais[12] != 4550 || m.totais[13] != 105 || m.listadas != 66080)
        throw std::runtime_error("contagens erradas");
    return Nota(m, c.estado.QuantApostas(), medidas);
}

std::string ConferenciaLotomania1M()
{
    GaranteAplicacao();
    static Cenario *cenario = nullptr;
    static std::vector<Medida> medidas;
    Cenario &c = CenarioDe(cenario, &Varimbo::MenuLotomania, [](BancoApostas &b) {
        std::mt19937 gerador(20261215);
        std::vector<qint16> todos(100);
        for (int i = 0; i < 100; ++i)
            todos[size_t(i)] = qint16(i);
        b.Reserva(1000000, 50);
        for (int k = 0; k < 1000000; ++k) {
            std::shuffle(todos.begin(), todos.end(), gerador);
            std::vector<qint16> a(todos.begin(), todos.begin() + 50);
            std::sort(a.begin(), a.end());
            b.AcrescentaNumeros(a);
        }
    });
    std::vector<int> resultado;
    for (int i = 0; i < 20; ++i)
        resultado.push_back(i * 5);
    const Medida m = Confere(c, resultado);
    if (m.listadas != 1000000)
        throw std::runtime_error("nem toda aposta foi listada");
    return Nota(m, c.estado.QuantApostas(), medidas);
}

std::string ConferenciaMegaSena50M()
{
    GaranteAplicacao();
    static Cenario *cenario = nullptr;
    static std::vector<Medida> medidas;
    Cenario &c = CenarioDe(cenario, &Varimbo::MenuMegaSena, [](BancoApostas &b) { Subconjuntos(b, 60, 6, 50063860); });
    if (c.estado.QuantApostas() != 50063860)
        throw std::runtime_error("banco errado");
    const Medida m = Confere(c, {0, 1, 2, 3, 4, 5});
    // 4 points: C(6,4)·C(54,2); 5: C(6,5)·54; 6: one.
    if (m.totais[4] != 21465 || m.totais[5] != 324 || m.totais[6] != 1)
        throw std::runtime_error("contagens erradas");
    return Nota(m, c.estado.QuantApostas(), medidas);
}

const bool registrados[] = {
    RegistraCasoBench({"conferencia-lotofacil-13",
                       "Conferência: fechamento da Lotofácil em \"13\" (5 200 300) contra 01-15, mínimo 11, até o relatório",
                       5, ConferenciaLotofacil13}),
    RegistraCasoBench({"conferencia-lotomania-1m",
                       "Conferência: 1 000 000 apostas de 50 números da Lotomania, mínimo 0 (todas listadas), até o relatório",
                       5, ConferenciaLotomania1M}),
    RegistraCasoBench({"conferencia-mega-sena-50m",
                       "Conferência: fechamento da Mega-Sena (50 063 860) contra 01-06, mínimo 4, até o relatório", 3,
                       ConferenciaMegaSena50M}),
};

}  // namespace
