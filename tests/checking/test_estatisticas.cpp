// The hit statistic over test draws: the counting engine against a count
// made bet by bet with the point counting's own rule, and the window driven
// through its button, the text-input dialog and its report.

#include "aleatorio.h"
#include "jogo_em_vigor.h"
#include "caixa_rica.h"
#include "dialogo_modal.h"
#include "entra_texto.h"
#include "impressao.h"
#include "leitor_pdf.h"
#include "memoria.h"
#include "estatistica_testes.h"
#include "estatisticas.h"
#include "falha_alocacao.h"
#include "falha_thread.h"
#include "jogos.h"
#include "pontos.h"
#include "roteiro.h"
#include "texto_numero.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;

namespace {

// Holds the counts of one brute-force run. porTeste has one entry per draw, by points; totGeral is
// their sum; pontuados counts the draws with any counted bet; ultimo is the last draw.
struct Esperado {
    std::vector<std::vector<qint64>> porTeste;  // [teste][pontos], 101 entries
    std::vector<qint64> totGeral = std::vector<qint64>(101, 0);
    qint64 pontuados = 0;
    VetorAleatorio ultimo{};
};

// The statistic as the window's loop states it: draw, count every bet with
// RetPontos2, add up.
Esperado ForcaBruta(const BancoApostas &banco, const Jogo &jogo, double minimo, int testes, unsigned long long semente)
{
    // Seeds first, so the same draws come out as in an engine run seeded the same way. Each draw
    // builds a SorteioPontos and scores every bet with RetPontos.
    RandomizeCom(semente);
    Esperado e;
    for (int t = 0; t < testes; ++t) {
        ::SorteiaVetAleat(e.ultimo, jogo.menorDezena, jogo.maiorDezena, jogo.dezenasSorteio);
        const SorteioPontos sorteio(e.ultimo);
        std::vector<qint64> tot(101, 0);
        for (qint32 g = 0; g < banco.QuantApostas(); ++g) {
            const int p = RetPontos(banco, g, sorteio);
            // minimo is a double, so 2.5 counts scores of 3 and up, and 0 counts every bet.
            if (p >= minimo)
                ++tot[size_t(p)];
        }
        bool pontuou = false;
        for (size_t p = 0; p < tot.size(); ++p)
            if (tot[p] > 0) {
                e.totGeral[p] += tot[p];
                pontuou = true;
            }
        // A draw counts as scored when any score at or above the minimum got a bet. At minimum 0,
        // a non-empty bank scores every draw.
        e.pontuados += pontuou;
        e.porTeste.push_back(tot);
    }
    return e;
}

// A bank of `n` random bets of `k` numbers of the game, with some odd bets
// mixed in: a number twice, a cell that is not two digits.
BancoApostas BancoAleatorio(const Jogo &jogo, qint32 n, int k, unsigned semente, bool estranhas)
{
    // Each bet is the first k numbers of a fresh shuffle of the game's range, sorted, so only the
    // odd bets repeat a number.
    std::mt19937 g(semente);
    BancoApostas banco;
    std::vector<qint16> todos;
    for (int x = jogo.menorDezena; x <= jogo.maiorDezena; ++x)
        todos.push_back(qint16(x));
    for (qint32 i = 0; i < n; ++i) {
        std::shuffle(todos.begin(), todos.end(), g);
        std::vector<qint16> a(todos.begin(), todos.begin() + k);
        std::sort(a.begin(), a.end());
        // The odd bets are i = 5, 102, 199 and so on. Cell 1 copies cell 0, and cell 2 becomes "7"
        // for odd i (such as 5) or "x1" for even i (such as 102).
        if (estranhas && i % 97 == 5) {
            std::vector<QString> c;
            for (qint16 x : a)
                c.push_back(Format(x, 2));
            c[1] = c[0];                                   // repeated: each copy scores
            c[2] = i % 2 ? u"7"_s : u"x1"_s;               // never scores
            banco.AcrescentaTextos(c);
            continue;
        }
        banco.AcrescentaNumeros(a);
    }
    return banco;
}

// The brute force and the engine both start from seed 4242. Every count, the totals, the scored
// draws, the last draw and quantAleat must match.
void ComparaComForcaBruta(const BancoApostas &banco, const Jogo &jogo, double minimo, int testes, int threads,
                          qint64 lote = 0)
{
    const unsigned long long semente = 4242;
    const Esperado e = ForcaBruta(banco, jogo, minimo, testes, semente);

    RandomizeCom(semente);
    VetorAleatorio vet{};
    ParametrosEstatistica p;
    p.menor = jogo.menorDezena;
    p.maior = jogo.maiorDezena;
    p.dezenasSorteio = jogo.dezenasSorteio;
    p.minimo = minimo;
    p.testes = testes;
    OpcoesEstatistica o;
    o.threads = threads;
    o.apostasPorLote = lote;
    // vet receives the last draw, which ForcaBruta leaves in e.ultimo.
    const ResultadoEstatistica r = EstatisticaTestes(banco, p, vet, o);

    ASSERT_EQ(r.testes, testes);
    EXPECT_TRUE(r.concluida);
    for (int t = 0; t < testes; ++t)
        for (int pontos = 0; pontos <= 100; ++pontos)
            ASSERT_EQ(r.Contagem(t, pontos), e.porTeste[size_t(t)][size_t(pontos)])
                << "teste " << t << ", " << pontos << " pontos";
    EXPECT_EQ(r.totGeral, e.totGeral);
    EXPECT_EQ(r.testesPontuados, e.pontuados);
    EXPECT_EQ(vet, e.ultimo);  // the last draw, drawn from the same random numbers
    EXPECT_EQ(r.quantAleat, jogo.dezenasSorteio);
    // The random sequence goes on from the same place.
    const double depois = Rnd();
    RandomizeCom(semente);
    ForcaBruta(BancoApostas(), jogo, minimo, testes, semente);
    EXPECT_EQ(depois, Rnd());
}

}  // namespace

// Runs every game, with odd bets, on one thread. The minimums include 0, a fraction (2.5) and each
// game's default.
TEST(EstatisticaTestes, ContaComoAApostaAApostaEmCadaJogo)
{
    struct Caso {
        QString jogo;
        int k;
        double minimo;
        qint32 apostas;
        int testes;
    } casos[] = {
        {u"MEGA-SENA"_s, 6, 4, 3000, 300},  {u"MEGA-SENA"_s, 9, 0, 500, 40},  {u"DUPLA SENA"_s, 6, 2.5, 2000, 50},
        {u"QUINA"_s, 5, 3, 3000, 300},      {u"QUINA"_s, 7, 1, 800, 30},      {u"LOTOMANIA"_s, 50, 0, 1000, 20},
        {u"LOTOMANIA"_s, 50, 12, 1000, 20}, {u"LOTOFÁCIL"_s, 15, 11, 3000, 300},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.jogo.toStdString() + " minimo " + std::to_string(c.minimo));
        const Jogo *j = JogoPorNome(c.jogo);
        ASSERT_NE(j, nullptr);
        const BancoApostas banco = BancoAleatorio(*j, c.apostas, c.k, 7, true);
        ComparaComForcaBruta(banco, *j, c.minimo, c.testes, 1);
    }
}

// 60 000 bets on six threads must give the brute-force counts.
TEST(EstatisticaTestes, ThreadsNaoMudamAContagem)
{
    // Large enough for the work to be split among threads.
    const Jogo *j = JogoPorNome(u"QUINA"_s);
    ASSERT_NE(j, nullptr);
    const BancoApostas banco = BancoAleatorio(*j, 60000, 5, 11, true);
    ComparaComForcaBruta(banco, *j, 2, 300, 6);
}

TEST(EstatisticaTestes, ThreadQueNaoIniciaNaoMudaAContagem)
{
    // Four parts both where the bank's masks are made and where they are
    // counted: a part left out leaves masks unwritten or a range uncounted.
    const Jogo *j = JogoPorNome(u"QUINA"_s);
    ASSERT_NE(j, nullptr);
    const BancoApostas banco = BancoAleatorio(*j, 80000, 5, 17, true);
    ParametrosEstatistica p;
    p.menor = j->menorDezena;
    p.maior = j->maiorDezena;
    p.dezenasSorteio = j->dezenasSorteio;
    p.minimo = 2;
    p.testes = 300;
    auto roda = [&](int threads) {
        RandomizeCom(99);
        VetorAleatorio vet{};
        OpcoesEstatistica o;
        o.threads = threads;
        return EstatisticaTestes(banco, p, vet, o);
    };
    // The single-thread run is the reference. Each failure case repeats the run on four threads
    // from seed 99.
    const ResultadoEstatistica esperado = roda(1);
    ASSERT_EQ(esperado.testes, p.testes);
    for (const CasoFalhaThread &c : CasosFalhaThread) {
        SCOPED_TRACE(c.nome);
        FalhaThread falha(c.partes);
        ResultadoEstatistica r;
        // A thread that cannot start must not throw. The run must still end with every count,
        // faixas included, equal to the reference.
        ASSERT_NO_THROW(r = roda(4));
        EXPECT_GT(falha.Falhas(), 0);
        EXPECT_TRUE(r.concluida);
        EXPECT_EQ(r.testes, esperado.testes);
        EXPECT_EQ(r.faixas, esperado.faixas);
        EXPECT_EQ(r.porTeste, esperado.porTeste);
        EXPECT_EQ(r.totGeral, esperado.totGeral);
        EXPECT_EQ(r.testesPontuados, esperado.testesPontuados);
    }
}

TEST(EstatisticaTestes, LotesDoBancoNaoMudamAContagem)
{
    // The bank counted a few hundred bets at a time, odd bets falling in several lots.
    for (const QString &nome : {u"MEGA-SENA"_s, u"LOTOMANIA"_s}) {
        SCOPED_TRACE(nome.toStdString());
        const Jogo *j = JogoPorNome(nome);
        ASSERT_NE(j, nullptr);
        // Lotomania bets take 50 numbers and Mega-Sena bets 6. Lots of 333 split the 2500 bets
        // unevenly, since 2500 = 7 × 333 + 169.
        const BancoApostas banco = BancoAleatorio(*j, 2500, j->maiorDezena > 60 ? 50 : 6, 13, true);
        ComparaComForcaBruta(banco, *j, 0, 300, 2, 333);
        ComparaComForcaBruta(banco, *j, j->maiorDezena > 60 ? 12 : 2, 300, 2, 333);
    }
}

TEST(EstatisticaTestes, BancoVazioEZeroTestes)
{
    const Jogo *j = JogoPorNome(u"MEGA-SENA"_s);
    ASSERT_NE(j, nullptr);
    VetorAleatorio vet{};
    ParametrosEstatistica p;
    p.testes = 5;
    p.minimo = 0;
    RandomizeCom(1);
    // An empty bank still gives the 5 draws, none of them scored.
    ResultadoEstatistica r = EstatisticaTestes(BancoApostas(), p, vet);
    EXPECT_EQ(r.testes, 5);
    EXPECT_EQ(r.testesPontuados, 0);
    EXPECT_EQ(vet[6], u"#"_s);  // the draws are made all the same
    // A negative number of draws counts as none, so no per-draw counts are kept.
    p.testes = -3;
    r = EstatisticaTestes(BancoAleatorio(*j, 10, 6, 1, false), p, vet);
    EXPECT_EQ(r.testes, 0);
    EXPECT_TRUE(r.porTeste.empty());
}

// The first progress report sets the flag the engine reads. The run stops before all 2000 draws
// and returns no draws and no counts, marked as unfinished.
TEST(EstatisticaTestes, CancelarParaEntreGrupos)
{
    const Jogo *j = JogoPorNome(u"MEGA-SENA"_s);
    ASSERT_NE(j, nullptr);
    const BancoApostas banco = BancoAleatorio(*j, 100, 6, 3, false);
    VetorAleatorio vet{};
    ParametrosEstatistica p;
    p.testes = 2000;
    bool cancelado = false;
    OpcoesEstatistica o;
    qint32 ouvidos = 0;
    // ouvidos keeps the draw count of that report, which must lie strictly between 0 and 2000.
    o.progresso = [&](qint32 feitos) {
        ouvidos = feitos;
        cancelado = true;
    };
    o.cancelado = &cancelado;
    const ResultadoEstatistica r = EstatisticaTestes(banco, p, vet, o);
    EXPECT_FALSE(r.concluida);
    EXPECT_EQ(r.testes, 0);
    EXPECT_TRUE(r.porTeste.empty());
    EXPECT_GT(ouvidos, 0);
    EXPECT_LT(ouvidos, 2000);
}

// ---- the window ----------------------------------------------------------------------------

namespace {

// The statistics window is opened on the fixture's own Estado, with PerguntaTexto as its question
// function, and driven through its dialog.
class JanelaEstatisticas : public ::testing::Test {
protected:
    // Clears any fixed seed for Randomize at the start of each test.
    void SetUp() override { FixaSementeRandomize(std::nullopt); }
    void TearDown() override
    {
        // Deleting a null pointer does nothing, so TearDown can run again after a loop has already
        // called it.
        delete janela.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void Jogo(const QString &nome)
    {
        jogo = PoeJogoEmVigor(estado, nome);
        ASSERT_NE(jogo, nullptr);
    }

    Estatisticas *Abre()
    {
        janela = new Estatisticas(estado, &PerguntaTexto);
        janela->show();
        QApplication::setActiveWindow(janela);
        QCoreApplication::processEvents();
        return janela;
    }

    // "Iniciar estatística", the dialog answered by `acao`.
    void Inicia(std::function<void(QDialog *)> acao)
    {
        // DialogoModal hands the dialog named EntraTexto to `acao`, and Executado confirms the
        // dialog was reached.
        DialogoModal dialogo(u"EntraTexto"_s, std::move(acao));
        QTest::mouseClick(janela->findChild<QPushButton *>(u"BtnEstatistica"_s), Qt::LeftButton);
        EXPECT_TRUE(dialogo.Executado());
    }
    // Answers with `texto` and OK.
    void Responde(const QString &texto)
    {
        Inicia([texto](QDialog *d) {
            auto *caixa = d->findChild<QLineEdit *>(u"TxtTexto"_s);
            // The dialog offers 100 draws by default.
            EXPECT_EQ(caixa->text(), u"100"_s);
            EXPECT_EQ(d->findChild<QLabel *>(u"LblMensagem"_s)->text(), TextoPerguntaTestes());
            caixa->setText(texto);
            QTest::mouseClick(d->findChild<QPushButton *>(u"BtnOK"_s), Qt::LeftButton);
        });
    }

    // A small random Quina bank in the window, minimum 1, the draws seeded
    // with 77.
    BancoApostas AbreBancoPequeno()
    {
        Jogo(u"QUINA"_s);
        const BancoApostas banco = BancoAleatorio(*jogo, 40, 5, 9, false);
        estado.Banco = banco;
        Abre();
        janela->findChild<QLineEdit *>(u"TxtPontos"_s)->setText(u"1"_s);
        // Seeds after opening, so the next run's draws match ForcaBruta with seed 77.
        RandomizeCom(77);
        return banco;
    }

    QString Relatorio() { return janela->findChild<CaixaRica *>(u"RTFConf"_s)->Texto(); }

    // The report the window's loop writes for these counts, line by line.
    static QString RelatorioEsperado(const Esperado &e, int numTestes)
    {
        // Str puts a blank before numbers that are not negative. So a heading reads "Teste nº 1"
        // and a line "Total de cartelas com  1 pontos:  3", while a draw with no counts reads
        // "Nenhuma pontuação". Only scores 0 to 99 are written.
        QString r;
        for (size_t t = 0; t < e.porTeste.size(); ++t) {
            r += u"Teste nº"_s + Str(double(t + 1)) + u"\r\n"_s;
            bool pontuou = false;
            for (int p = 0; p < 100; ++p)
                if (e.porTeste[t][size_t(p)] > 0) {
                    r += u"Total de cartelas com "_s + Str(p) + u" pontos: "_s + Str(double(e.porTeste[t][size_t(p)]))
                         + u"\r\n"_s;
                    pontuou = true;
                }
            if (!pontuou)
                r += u"Nenhuma pontuação\r\n"_s;
            r += u"\r\n"_s;
        }
        // Unscored draws are numTestes minus the scored ones. The summary shows numTestes as
        // asked, even when no draws were made.
        r += u"Total de testes: "_s + Str(numTestes) + u"\r\nTotal de testes pontuados: "_s + Str(double(e.pontuados))
             + u"\r\nTotal de testes não pontuados: "_s + Str(double(numTestes - e.pontuados))
             + u"\r\n\r\nTotal geral de pontos: \r\n"_s;
        for (int p = 0; p < 100; ++p)
            if (e.totGeral[size_t(p)] > 0)
                r += u"Total de cartelas com "_s + Str(p) + u" pontos: "_s + Str(double(e.totGeral[size_t(p)])) + u"\r\n"_s;
        return r;
    }

    Estado estado;
    // Qualified with :: because the member function Jogo hides the type name inside the class.
    const ::Jogo *jogo = nullptr;
    QPointer<Estatisticas> janela;
};

}  // namespace

TEST_F(JanelaEstatisticas, CarregaTextosEMinimoDoJogo)
{
    struct Caso {
        QString jogo, minimo;
    } casos[] = {{u"MEGA-SENA"_s, u"4"_s}, {u"DUPLA SENA"_s, u"4"_s}, {u"QUINA"_s, u"3"_s},
                 {u"LOTOMANIA"_s, u"0"_s}, {u"LOTOFÁCIL"_s, u"11"_s}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.jogo.toStdString());
        Jogo(c.jogo);
        {
            RoteiroMensagens roteiro;  // no message at load, not even for Dupla Sena
            Abre();
        }
        EXPECT_EQ(janela->windowTitle(), u"Conferência de apostas"_s);
        // Unlike the check window, this one is modal.
        EXPECT_TRUE(janela->isModal());
        EXPECT_EQ(janela->findChild<QLineEdit *>(u"TxtPontos"_s)->text(), c.minimo);
        EXPECT_EQ(janela->findChild<QLabel *>(u"LblTitulo"_s)->text(), u"Estatística de acerto"_s);
        EXPECT_EQ(janela->findChild<QLabel *>(u"Label4"_s)->text(),
                  u"Considerar somente jogos com quantidade de pontos maior ou igual a "_s);
        EXPECT_EQ(janela->findChild<QLabel *>(u"Label5"_s)->text(), u"pontos"_s);
        EXPECT_EQ(janela->findChild<QPushButton *>(u"BtnEstatistica"_s)->text(), u"Iniciar estatística"_s);
        EXPECT_EQ(janela->findChild<QPushButton *>(u"BtnImprimir"_s)->text(), u"  Imprimir"_s);
        // Deletes this game's window before the next case opens another.
        TearDown();
    }
}

// Seven draws at minimum 1 on the seed-77 bank. VetAleat keeps the seventh draw and NumTestes
// keeps the count asked for.
TEST_F(JanelaEstatisticas, RelatorioExatoDeUmBancoPequeno)
{
    const BancoApostas banco = AbreBancoPequeno();
    Responde(u"7"_s);
    const Esperado e = ForcaBruta(banco, *jogo, 1, 7, 77);
    const QString esperado = RelatorioEsperado(e, 7);
    EXPECT_EQ(Relatorio(), esperado);
    EXPECT_TRUE(esperado.startsWith(u"Teste nº 1\r\n"_s));  // U+00BA and the blank of Str
    EXPECT_EQ(estado.VetAleat, e.ultimo);
    EXPECT_EQ(janela->NumTestes(), 7);
    // Headings and totals are bold green, the blank lines plain.
    const DocumentoBanco *doc = janela->findChild<CaixaRica *>(u"RTFConf"_s)->Documento();
    const TrechoFormatado primeira = doc->Linha(0);
    ASSERT_EQ(primeira.corridas.size(), 1u);
    EXPECT_TRUE(primeira.corridas[0].negrito);
    EXPECT_EQ(primeira.corridas[0].cor, CorAnotacao);
}

// Answers are read from the start and rounded half to even: "2,5" stops at the comma for 2, "2.5"
// gives 2, "3.5" gives 4, "abc" 0 and " 5" 5. Answers outside −32768..32767 after rounding are
// refused; 32767.6 rounds to 32768 and is one of them.
TEST_F(JanelaEstatisticas, RespostasDoDialogo)
{
    struct Caso {
        QString resposta;
        int testes;  // -1000: refused
    } casos[] = {
        {u"2,5"_s, 2}, {u"2.5"_s, 2}, {u"3.5"_s, 4}, {u"abc"_s, 0}, {u"-3"_s, -3}, {u" 5"_s, 5},
        {u"40000"_s, -1000}, {u"32767.6"_s, -1000}, {u"1e999"_s, -1000}, {u"-40000"_s, -1000},
    };
    Jogo(u"MEGA-SENA"_s);
    estado.Banco = BancoAleatorio(*jogo, 30, 6, 1, false);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.resposta.toStdString());
        Abre();
        janela->findChild<QLineEdit *>(u"TxtPontos"_s)->setText(u"0"_s);
        RandomizeCom(5);
        // One draw is run first, so a refused answer can be seen to leave that report untouched.
        Responde(u"1"_s);  // an earlier report
        const QString antes = Relatorio();
        RandomizeCom(5);
        {
            RoteiroMensagens roteiro;
            if (c.testes == -1000)
                roteiro.Espera(Mensagens::Estilo::Recusa, u"Quantidade inválida!"_s);
            Responde(c.resposta);
            EXPECT_TRUE(roteiro.Cumprido());
        }
        if (c.testes == -1000) {
            EXPECT_EQ(Relatorio(), antes);
        } else {
            // A count of 0 or below makes no draws. The report is then the summary alone, opening
            // with the count as given.
            const Esperado e = ForcaBruta(estado.Banco, *jogo, 0, std::max(0, c.testes), 5);
            EXPECT_EQ(Relatorio(), RelatorioEsperado(e, c.testes));
            if (c.testes <= 0) {
                EXPECT_TRUE(Relatorio().startsWith(u"Total de testes: "_s + Str(c.testes) + u"\r\n"_s));
            }
        }
        TearDown();
    }
}

TEST_F(JanelaEstatisticas, CancelarNaoMudaNadaFecharOuEscRodamOPadrao)
{
    Jogo(u"LOTOFÁCIL"_s);
    estado.Banco = BancoAleatorio(*jogo, 50, 15, 2, false);
    Abre();
    RandomizeCom(3);
    Responde(u"2"_s);
    const QString antes = Relatorio();
    const VetorAleatorio sorteioAntes = estado.VetAleat;

    // Cancelar: nothing changes, not a number is drawn.
    RandomizeCom(50);
    // This is the first number of seed 50. Rnd still returns it after Cancelar, so no random
    // number was used.
    const double primeiroNumero = Rnd();
    RandomizeCom(50);
    Inicia([](QDialog *d) { QTest::mouseClick(d->findChild<QPushButton *>(u"BtnCancelar"_s), Qt::LeftButton); });
    EXPECT_EQ(Relatorio(), antes);
    EXPECT_EQ(estado.VetAleat, sorteioAntes);
    EXPECT_EQ(Rnd(), primeiroNumero);

    // The close box and Esc keep the default: 100 draws.
    for (int modo = 0; modo < 2; ++modo) {
        SCOPED_TRACE(modo);
        RandomizeCom(8);
        Inicia([modo](QDialog *d) {
            if (modo == 0)
                d->close();
            else
                QTest::keyClick(d, Qt::Key_Escape);
        });
        // Both ways give the default of 100 draws at the Lotofácil minimum of 11.
        const Esperado e = ForcaBruta(estado.Banco, *jogo, 11, 100, 8);
        EXPECT_EQ(Relatorio(), RelatorioEsperado(e, 100));
    }
}

// An empty Dupla Sena bank with three draws: each draw reads "Nenhuma pontuação", all three are
// unscored, and the grand total has only its heading.
TEST_F(JanelaEstatisticas, BancoVazioNenhumaPontuacao)
{
    Jogo(u"DUPLA SENA"_s);
    Abre();
    RandomizeCom(1);
    Responde(u"3"_s);
    EXPECT_EQ(Relatorio(), u"Teste nº 1\r\nNenhuma pontuação\r\n\r\nTeste nº 2\r\nNenhuma pontuação\r\n\r\n"
                           u"Teste nº 3\r\nNenhuma pontuação\r\n\r\nTotal de testes:  3\r\nTotal de testes pontuados:  0\r\n"
                           u"Total de testes não pontuados:  3\r\n\r\nTotal geral de pontos: \r\n"_s);
}

TEST_F(JanelaEstatisticas, ContagensAcimaDe32767SaemExatas)
{
    // 100 draws over 1000 Mega-Sena bets at the minimum 0: about half the
    // bets score 0 in each draw, so the 0-points total passes 32767.
    Jogo(u"MEGA-SENA"_s);
    estado.Banco = BancoAleatorio(*jogo, 1000, 6, 21, false);
    Abre();
    janela->findChild<QLineEdit *>(u"TxtPontos"_s)->setText(u"0"_s);
    RandomizeCom(12);
    Responde(u"100"_s);
    const Esperado e = ForcaBruta(estado.Banco, *jogo, 0, 100, 12);
    ASSERT_GT(e.totGeral[0], 32767);
    // TotGeral keeps the 0-point total past 32767 exactly, and the report prints it in full.
    EXPECT_EQ(janela->TotGeral()[0], e.totGeral[0]);
    EXPECT_TRUE(Relatorio().contains(u"Total geral de pontos: \r\nTotal de cartelas com  0 pontos: "_s
                                     + Str(double(e.totGeral[0])) + u"\r\n"_s));
    EXPECT_EQ(Relatorio(), RelatorioEsperado(e, 100));
}

TEST_F(JanelaEstatisticas, SementeFixaDeRandomizeNaoReiniciaOsSorteios)
{
    // The test draws never reseed: two runs in a row give different draws.
    Jogo(u"MEGA-SENA"_s);
    estado.Banco = BancoAleatorio(*jogo, 200, 6, 4, false);
    Abre();
    janela->findChild<QLineEdit *>(u"TxtPontos"_s)->setText(u"0"_s);
    // A fixed seed set for Randomize does not reach the draws of a run, so the second five draws
    // go on from where the first ended.
    FixaSementeRandomize(99);
    Randomize();
    Responde(u"5"_s);
    const VetorAleatorio primeiro = estado.VetAleat;
    Responde(u"5"_s);
    EXPECT_NE(estado.VetAleat, primeiro);
    // Clears the fixed seed for later tests.
    FixaSementeRandomize(std::nullopt);
}

// Forty draws over 300 bets at minimum 0 fill more than one page.
TEST_F(JanelaEstatisticas, ImprimeORelatorio)
{
    Jogo(u"MEGA-SENA"_s);
    estado.Banco = BancoAleatorio(*jogo, 300, 6, 5, false);
    Abre();
    janela->findChild<QLineEdit *>(u"TxtPontos"_s)->setText(u"0"_s);
    RandomizeCom(31);
    Responde(u"40"_s);
    QTemporaryDir pasta;
    const QString caminho = ImpressoraEmPdf(pasta.filePath(u"estatistica.pdf"_s));
    QTest::mouseClick(janela->findChild<QPushButton *>(u"BtnImprimir"_s), Qt::LeftButton);
    Impressao::RemovePreparador();
    const DocumentoPdf pdf = LePdf(caminho);
    ASSERT_TRUE(pdf.valido);
    EXPECT_GT(pdf.paginas.size(), 1u);
    // Every line of the report, in order; empty lines leave nothing to read.
    EXPECT_EQ(pdf.Pecas(), Relatorio().split(u"\r\n"_s, Qt::SkipEmptyParts));
}

TEST_F(JanelaEstatisticas, FecharDuranteAContagemEsperaOFimDoRelatorio)
{
    // 32 767 draws over 100 000 bets take far longer than one time budget of
    // the event loop, so the close asked for right after OK arrives while the
    // bank is being counted.
    Jogo(u"MEGA-SENA"_s);
    estado.Banco = BancoAleatorio(*jogo, 100000, 6, 5, false);
    Abre();
    RandomizeCom(3);
    bool trabalhavaAoFechar = false;
    bool visivelDepoisDoPedido = false;
    Inicia([&](QDialog *d) {
        // The timer takes the window as its context, so it fires from the event processing during
        // the count and is dropped if the window is already gone.
        QTimer::singleShot(0, janela, [&] {
            trabalhavaAoFechar = janela->Trabalhando();
            janela->close();
            visivelDepoisDoPedido = janela->isVisible();
        });
        // 32767 is the largest count the dialog accepts.
        d->findChild<QLineEdit *>(u"TxtTexto"_s)->setText(u"32767"_s);
        QTest::mouseClick(d->findChild<QPushButton *>(u"BtnOK"_s), Qt::LeftButton);
    });
    ASSERT_FALSE(janela.isNull());
    EXPECT_TRUE(trabalhavaAoFechar);
    EXPECT_TRUE(visivelDepoisDoPedido);  // not closed under the run
    EXPECT_FALSE(janela->isVisible());    // closed once it ended
    // The report was written in full before the window closed.
    EXPECT_TRUE(Relatorio().contains(u"Total de testes:  32767\r\n"_s));
    EXPECT_TRUE(Relatorio().contains(u"Total geral de pontos: \r\n"_s));
}

TEST_F(JanelaEstatisticas, SemMemoriaORelatorioFicaVazioEAJanelaSegue)
{
    const BancoApostas banco = AbreBancoPequeno();
    {
        // The counts of 20 000 draws take well over 64 KiB.
        RoteiroMensagens roteiro;
        roteiro.Espera(Mensagens::Estilo::Recusa, TextoSemMemoria(u"fazer essa estatística"_s));
        // Allocations of 64 KiB fail while this lives. The run must leave the report empty, the
        // box shown and the bank equal to its copy.
        FalhaAlocacao falha(1 << 16);
        Responde(u"20000"_s);
        EXPECT_GT(falha.Falhas(), 0);
        EXPECT_TRUE(roteiro.Cumprido());
    }
    EXPECT_TRUE(Relatorio().isEmpty());
    EXPECT_TRUE(janela->findChild<CaixaRica *>(u"RTFConf"_s)->isVisible());
    EXPECT_EQ(estado.Banco, banco);
    // Memory back, the same request gives the full report.
    RandomizeCom(77);
    Responde(u"7"_s);
    EXPECT_EQ(Relatorio(), RelatorioEsperado(ForcaBruta(banco, *jogo, 1, 7, 77), 7));
}
