// Cases of the bank listing, its printing and the bet-by-bet viewer, through
// the real windows, offscreen.

#include "apoio_bench.h"
#include "registro_bench.h"

#include "caixa_editavel.h"
#include "caixa_rica.h"
#include "estado.h"
#include "impressao.h"
#include "jogo_a_jogo.h"
#include "jogos.h"
#include "mensagens.h"
#include "rel_banco.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdlib>
#include <ctime>
#include <malloc.h>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// The game and the texts the listing's header shows.
void DefineJogoListagem(Estado &estado, const QString &nome)
{
    DefineJogo(estado, nome);
    estado.DescricaoBanco = u"15/12/2026 09:00:00: Banco de teste\r\n"_s;
    estado.DezenasEscolhidas = u"01 02 03 "_s;
    estado.NomeArquivoBanco = u"/tmp/banco.Apo"_s;
}

Estado &EstadoDe(std::unique_ptr<Estado> &e, const QString &jogo, int n, int k, qint64 quantos)
{
    if (!e) {
        e = std::make_unique<Estado>();
        DefineJogoListagem(*e, jogo);
        Subconjuntos(e->Banco, n, k, quantos);
    }
    return *e;
}

// Opens the listing window on the bank: from the command to the listing
// built and painted. Notes the time, the memory it adds and how it is shown.
std::string AbreListagem(Estado &estado)
{
    GaranteAplicacao();
    malloc_trim(0);
    const qint64 rssAntes = StatusKb("VmRSS");
    ZeraPico();
    QElapsedTimer relogio;
    relogio.start();
    auto janela = std::make_unique<RelBanco>(estado);
    janela->show();
    janela->Form_Activate();
    QCoreApplication::processEvents();
    janela->RTFRel()->repaint();
    const qint64 ms = relogio.elapsed();
    const qint64 picoKb = StatusKb("VmHWM") - rssAntes;
    if (!janela->ListagemFeita() || !janela->RTFRel()->isVisible())
        throw std::runtime_error("a listagem não foi mostrada");
    // A font change of the whole listing.
    relogio.restart();
    janela->CmbTamanho->setCurrentIndex(janela->CmbTamanho->findText(u"12"_s));
    janela->CmbTamanho_Click();
    janela->RTFRel()->repaint();
    const qint64 msFonte = relogio.elapsed();
    std::string edicao;
    if (auto *caixa = qobject_cast<CaixaEditavel *>(janela->RTFRel())) {
        // A line broken in the middle of the listing.
        relogio.restart();
        caixa->DefineCursor({caixa->Conteudo().QuantLinhas() / 2, 10});
        caixa->Insere(u"\n");
        caixa->repaint();
        edicao = "; quebra de linha no meio " + std::to_string(relogio.nsecsElapsed() / 1000) + " µs";
    }
    const std::string modo = janela->SomenteLeitura() ? "somente leitura (vista virtual)" : "editável";
    janela.reset();
    return std::to_string(estado.QuantApostas()) + " apostas, " + modo + "; aberta e mostrada em "
           + std::to_string(ms) + " ms, pico +" + std::to_string(picoKb / 1024) + " MB além do banco; troca de tamanho "
           + std::to_string(msFonte) + " ms" + edicao;
}

// 1 000 004 bets: 250 001 rows holding a bet, the smallest read-only listing.
std::string MegaSena1M()
{
    static std::unique_ptr<Estado> e;
    return AbreListagem(EstadoDe(e, u"MEGA-SENA"_s, 60, 6, RelBanco::LimiteLinhasEditaveis * 4 + 4));
}

std::string MegaSenaMaiorEditavel()
{
    // 1 000 000 bets: 250 000 rows holding a bet, the largest listing that
    // stays editable.
    static std::unique_ptr<Estado> e;
    return AbreListagem(EstadoDe(e, u"MEGA-SENA"_s, 60, 6, RelBanco::LimiteLinhasEditaveis * 4));
}

std::string Lotofacil13()
{
    static std::unique_ptr<Estado> e;
    return AbreListagem(EstadoDe(e, u"LOTOFÁCIL"_s, 25, 13, 5200300));
}

// Prints a listing to a PDF file: lines a second, memory while printing.
std::string Imprime(Estado &estado)
{
    GaranteAplicacao();
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(u"listagem.pdf"_s);
    Impressao::InstalaPreparador([caminho](QPrinter &p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(caminho);
        return true;
    });
    RelBanco janela(estado);
    janela.show();
    janela.Form_Activate();
    QCoreApplication::processEvents();
    qint64 linhas = 0;
    if (auto *caixa = qobject_cast<CaixaEditavel *>(janela.RTFRel()))
        linhas = caixa->Conteudo().QuantLinhas();
    else if (auto *caixa = qobject_cast<CaixaRica *>(janela.RTFRel()))
        linhas = caixa->Documento()->QuantLinhas();
    malloc_trim(0);
    const qint64 rssAntes = StatusKb("VmRSS");
    ZeraPico();
    timespec cpuAntes{}, cpuDepois{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuAntes);
    QElapsedTimer relogio;
    relogio.start();
    janela.BtnImprimir_Click();
    const qint64 ms = std::max<qint64>(1, relogio.elapsed());
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuDepois);
    const qint64 msCpu = std::max<qint64>(1, (cpuDepois.tv_sec - cpuAntes.tv_sec) * 1000
                                                 + (cpuDepois.tv_nsec - cpuAntes.tv_nsec) / 1000000);
    const qint64 picoKb = StatusKb("VmHWM") - rssAntes;
    Impressao::RemovePreparador();
    const qint64 bytes = QFileInfo(caminho).size();
    if (bytes <= 0)
        throw std::runtime_error("o PDF não foi escrito");
    // The processor time too: on a busy machine the clock on the wall says
    // more about the other programs than about the printing.
    return std::to_string(linhas) + " linhas em " + std::to_string(ms) + " ms: " + std::to_string(linhas * 1000 / ms)
           + " linhas por segundo (" + std::to_string(linhas * 1000 / msCpu) + " por segundo de processador); PDF de "
           + std::to_string(bytes / 1048576) + " MB; pico +" + std::to_string(picoKb / 1024) + " MB";
}

// A printing case over the first `quantos` k-subsets of 1..n, the bank made
// at its first run and kept for the next ones.
std::function<std::string()> CasoImpressao(QString jogo, int n, int k, qint64 quantos)
{
    auto e = std::make_shared<std::unique_ptr<Estado>>();
    return [=] { return Imprime(EstadoDe(*e, jogo, n, k, quantos)); };
}

// The viewer: time per press at the start and at the end of the bank.
std::string Visor(Estado &estado)
{
    GaranteAplicacao();
    JogoAJogo visor(estado);
    visor.show();
    QCoreApplication::processEvents();
    constexpr int Toques = 2000;
    QElapsedTimer relogio;
    relogio.start();
    for (int i = 0; i < Toques; ++i)
        visor.BtnDescer->click();
    const qint64 nsInicio = relogio.nsecsElapsed() / Toques;
    relogio.restart();
    for (int i = 0; i < Toques; ++i)
        visor.BtnSubir->click();
    const qint64 nsSubir = relogio.nsecsElapsed() / Toques;
    if (visor.TxtSeq->text() != u"000001"_s)
        throw std::runtime_error("o visor não voltou ao começo");
    return std::to_string(estado.QuantApostas()) + " apostas: " + std::to_string(nsInicio / 1000) + " µs por descida, "
           + std::to_string(nsSubir / 1000) + " µs por subida";
}

std::string VisorMegaSena50M()
{
    static std::unique_ptr<Estado> e;
    return Visor(EstadoDe(e, u"MEGA-SENA"_s, 60, 6, 50063860));
}

std::string VisorMegaSena2010()
{
    static std::unique_ptr<Estado> e;
    return Visor(EstadoDe(e, u"MEGA-SENA"_s, 60, 6, 2010));
}

const bool registrados[] = {
    RegistraCasoBench({"listagem-mega-sena-1m", "Listagem: 1 000 004 apostas da Mega-Sena (250 001 linhas, somente leitura), aberta e mostrada", 5,
                       MegaSena1M}),
    RegistraCasoBench({"listagem-mega-sena-editavel",
                       "Listagem: 1 000 000 apostas da Mega-Sena (250 000 linhas, a maior editável), aberta e mostrada", 5,
                       MegaSenaMaiorEditavel}),
    RegistraCasoBench({"listagem-lotofacil-13",
                       "Listagem: fechamento da Lotofácil em \"13\" (5 200 300 apostas), aberta e mostrada", 5,
                       Lotofacil13}),
    RegistraCasoBench({"impressao-listagem-100k", "Impressão em PDF da listagem de 100 000 apostas da Mega-Sena", 3,
                       CasoImpressao(u"MEGA-SENA"_s, 60, 6, 100000)}),
    RegistraCasoBench({"impressao-listagem-1m",
                       "Impressão em PDF da listagem de 1 000 004 apostas da Mega-Sena (vista virtual)", 1,
                       CasoImpressao(u"MEGA-SENA"_s, 60, 6, 1000004)}),
    RegistraCasoBench({"impressao-lotofacil-13",
                       "Impressão em PDF da listagem do fechamento da Lotofácil em \"13\": as primeiras 1 000 000 apostas "
                       "(500 001 linhas de apostas, vista virtual)", 1, CasoImpressao(u"LOTOFÁCIL"_s, 25, 13, 1000000)}),
    RegistraCasoBench({"impressao-lotofacil-13-completo",
                       "Impressão em PDF da listagem do fechamento da Lotofácil em \"13\" inteiro (5 200 300 apostas, "
                       "2 600 151 linhas de apostas)", 1, CasoImpressao(u"LOTOFÁCIL"_s, 25, 13, 5200300)}),
    RegistraCasoBench({"visor-mega-sena-50m", "Jogo a jogo: toques sobre o fechamento da Mega-Sena (50 063 860)", 5,
                       VisorMegaSena50M}),
    RegistraCasoBench({"visor-mega-sena-2010", "Jogo a jogo: os mesmos toques sobre 2 010 apostas", 5, VisorMegaSena2010}),
};

}  // namespace
