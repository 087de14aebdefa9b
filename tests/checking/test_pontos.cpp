/*
 * Tests the scoring of lottery bets against a draw, the text of the check and total lines, the
 * random test draws, and the bank-wide check with its minimum, progress, cancelling and threads.
 * Bets go into a BancoApostas as texts, numbers or raw two-character cells. A draw list becomes a
 * SorteioPontos, and ConfereBanco turns bank and draw into totals per point count plus the listed
 * bets. Most tests check that result against scoring each bet on its own. RandomizeCom reseeds the
 * generator that SorteiaVetAleat draws from, so draws depend on the calls before them. FalhaThread
 * and LimiteEnderecamento make thread starts fail only while they are in scope.
 */
#include "aleatorio.h"
#include "banco_apostas.h"
#include "documento_banco.h"
#include "falha_thread.h"
#include "jogos.h"
#include "limite_enderecamento.h"
#include "mascaras_apostas.h"
#include "pontos.h"
#include "texto_numero.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <new>
#include <random>
#include <set>
#include <string>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// Copies the Qt list into the std::vector form that SorteioPontos takes.
std::vector<QString> Lista(const QStringList &l)
{
    return std::vector<QString>(l.begin(), l.end());
}

// A bank made of bets given as texts of two-character cells ("01 02 03").
BancoApostas BancoDeTextos(const QStringList &apostas)
{
    BancoApostas banco;
    for (const QString &a : apostas) {
        // QString::split on an empty text gives one empty cell, so the empty case is handled apart
        // and becomes a bet with no cells.
        const QStringList celulas = a.isEmpty() ? QStringList() : a.split(u' ');
        std::vector<QString> c(celulas.begin(), celulas.end());
        banco.AcrescentaTextos(c);
    }
    return banco;
}

// Every 6-subset of 1..10 in lexicographic order: 210 bets.
BancoApostas Seis210()
{
    BancoApostas banco;
    // Walks all 1024 ten-bit masks and keeps those with exactly six bits set, which is C(10,6) =
    // 210. Bit i stands for number i+1, so mask 0b111111 gives the bet 1 2 3 4 5 6.
    for (int m = 0; m < 1 << 10; ++m) {
        if (__builtin_popcount(unsigned(m)) != 6)
            continue;
        std::vector<qint16> aposta;
        for (int i = 0; i < 10; ++i)
            if (m & (1 << i))
                aposta.push_back(qint16(i + 1));
        banco.AcrescentaNumeros(aposta);
    }
    // Masks do not come in lexicographic order of the bets; sort them.
    std::vector<std::vector<qint16>> apostas;
    for (qint32 b = 0; b < banco.QuantApostas(); ++b) {
        std::vector<qint16> a;
        for (qsizetype j = 0; j < banco.Tamanho(b); ++j)
            a.push_back(qint16(banco.Numero(b, j)));
        apostas.push_back(a);
    }
    // Vectors of numbers compare lexicographically, so after the sort bet index 0 is 1..6 and the
    // last is 5..10.
    std::sort(apostas.begin(), apostas.end());
    BancoApostas ordenado;
    for (const auto &a : apostas)
        ordenado.AcrescentaNumeros(a);
    return ordenado;
}

}  // namespace

// RetPontos counts exact two-character text matches between the bet's cells and the draw entries
// before "#". Every copy on either side counts, so "05 05 07" against {05} scores 2. Cells like "
// 5" or "ab" only match an identical entry.
TEST(Pontos, ContaPorIgualdadeExataDeTexto)
{
    struct Caso {
        const char *nome;
        QString aposta;
        QStringList sorteio;
        int pontos;
    } casos[] = {
        {"dois acertos", u"01 02 03 04 05 06"_s, {u"01"_s, u"05"_s, u"33"_s, u"#"_s}, 2},
        {"sorteio vazio", u"01 02 03 04 05 06"_s, {u"#"_s, u"01"_s}, 0},
        {"nada depois do #", u"01 02 03"_s, {u"07"_s, u"#"_s, u"01"_s, u"02"_s}, 0},
        {"número repetido na aposta conta cada cópia", u"05 05 07"_s, {u"05"_s, u"#"_s}, 2},
        {"entrada repetida no sorteio conta cada uma", u"05 07"_s, {u"05"_s, u"05"_s, u"#"_s}, 2},
        {"00 da Lotomania", u"00 10 99"_s, {u"99"_s, u"00"_s, u"#"_s}, 2},
        {"célula que não é de dois dígitos", u"_5 5_ ab 05"_s, {u"05"_s, u"#"_s}, 1},
        {"entrada de um dígito nunca casa", u"05 5_"_s, {u"5"_s, u"#"_s}, 0},
        {"aposta vazia", QString(), {u"01"_s, u"#"_s}, 0},
        {"sem # lê a lista toda", u"01 02"_s, {u"02"_s, u"01"_s}, 2},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Cells are two characters each, "_" standing for a blank.
        QString aposta = c.aposta;
        // After the blank substitution, "_5 5_ ab 05" reads as cells " 5", "5 ", "ab", "05". Only
        // "05" equals a draw entry, giving 1.
        aposta.replace(u'_', u' ');
        BancoApostas banco;
        std::vector<QString> celulas;
        // Cells start every three characters, and i + 1 < size keeps only full two-character
        // cells. An empty text adds a bet with no cells.
        for (qsizetype i = 0; i + 1 < aposta.size(); i += 3)
            celulas.push_back(aposta.mid(i, 2));
        banco.AcrescentaTextos(celulas);
        const std::vector<QString> lista = Lista(c.sorteio);
        // The bet just added is the only one in the bank, so it is index 0.
        EXPECT_EQ(RetPontos(banco, 0, SorteioPontos(lista)), c.pontos);
    }
}

// A check line holds the 1-based bet number in five digits and ")", three blanks, the cells, four
// blanks, then the count. The word is "ponto" for 0 and 1 and "pontos" from 2 up.
TEST(Pontos, LinhaDeConferenciaComQuatroBrancosEPalavraPorPontos)
{
    const BancoApostas banco = BancoDeTextos({u"01 02 03 04 05 06"_s});
    struct Caso {
        int pontos;
        QString fim;
    } casos[] = {
        {0, u"    0 ponto"_s}, {1, u"    1 ponto"_s}, {2, u"    2 pontos"_s}, {3, u"    3 pontos"_s},
        {15, u"    15 pontos"_s},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.pontos);
        EXPECT_EQ(LinhaConferencia(banco, 0, c.pontos, u"\r\n"_s), u"00001)   01 02 03 04 05 06"_s + c.fim + u"\r\n"_s);
    }
    // Without a terminator (Windows XP) the line carries none.
    EXPECT_EQ(LinhaConferencia(banco, 0, 3, QString()), u"00001)   01 02 03 04 05 06    3 pontos"_s);
    // Each cell is followed by a blank, the last one included.
    EXPECT_EQ(RetApostaVetBan(banco, 0), u"01 02 03 04 05 06 "_s);
}

TEST(Pontos, ApostaCemMilTemSeisDigitosVermelhosEOParentesesAzul)
{
    BancoApostas banco;
    const qint16 aposta[] = {1, 2};
    for (int i = 0; i < 100000; ++i)
        banco.AcrescentaNumeros(aposta);
    // Index 99999 is bet 100000: the number grows to six digits rather than being cut to five.
    EXPECT_EQ(LinhaConferencia(banco, 99999, 1, u"\r\n"_s), u"100000)   01 02    1 ponto\r\n"_s);

    DocumentoBanco doc;
    doc.DefineBanco(&banco);
    doc.AcrescentaLinhaConferencia(99998, 2);
    doc.AcrescentaLinhaConferencia(99999, 2);
    // Each line carries its text and colour runs given as start, length and colour.
    const TrechoFormatado cinco = doc.Linha(0), seis = doc.Linha(1);
    EXPECT_EQ(cinco.texto, u"99999)   01 02    2 pontos"_s);
    EXPECT_EQ(seis.texto, u"100000)   01 02    2 pontos"_s);
    // The first run is six characters in both lines. On the five-digit line it covers "99999)"; on
    // the six-digit line it covers only the digits, so ")" falls into the bet-coloured run, which
    // grows from 20 to 21 characters.
    const std::vector<CorridaTexto> esperadoCinco = {{0, 6, CorNumeroAposta, false}, {6, 20, CorAposta, false}};
    const std::vector<CorridaTexto> esperadoSeis = {{0, 6, CorNumeroAposta, false}, {6, 21, CorAposta, false}};
    EXPECT_EQ(cinco.corridas, esperadoCinco);
    EXPECT_EQ(seis.corridas, esperadoSeis);
    EXPECT_EQ(seis.texto.mid(6, 1), u")"_s);
}

TEST(Pontos, LinhaTotalComBrancoAntesDeCadaNumero)
{
    // The point count and the bet count each follow two blanks. Counts well past the 16-bit range,
    // such as 5200300, print in full.
    EXPECT_EQ(LinhaTotal(4, 12, u"\r\n"_s), u"Total de cartelas com  4 pontos:  12\r\n"_s);
    EXPECT_EQ(LinhaTotal(11, 61425, u"\r\n"_s), u"Total de cartelas com  11 pontos:  61425\r\n"_s);
    EXPECT_EQ(LinhaTotal(0, 5200300, QString()), u"Total de cartelas com  0 pontos:  5200300"_s);
}

// TestaRepVAleat compares the number only with the first `count` entries, so v[2] is ignored. A
// count of 0 never finds a repeat.
TEST(Pontos, TestaRepeticaoSoNasEntradasJaSorteadas)
{
    VetorAleatorio v;
    v[0] = u"07"_s;
    v[1] = u"13"_s;
    v[2] = u"44"_s;  // beyond the count: not part of the draw being built
    EXPECT_TRUE(TestaRepVAleat(v, 2, 7));
    EXPECT_TRUE(TestaRepVAleat(v, 2, 13));
    EXPECT_FALSE(TestaRepVAleat(v, 2, 44));
    EXPECT_FALSE(TestaRepVAleat(v, 0, 7));
    v[0] = u"00"_s;
    // "00" matches the number 0, so Lotomania's 00 is seen as already drawn.
    EXPECT_TRUE(TestaRepVAleat(v, 1, 0));
}

// For every game in the table, each draw must return exactly the game's draw size, end with "#" at
// that index, and hold distinct two-digit numbers within the game's range.
TEST(Pontos, SorteioDeTestePorJogo)
{
    struct Caso {
        QString nome;
        qint16 menor, maior, sorteio;
    };
    std::vector<Caso> casos;
    for (const Jogo &j : TabelaJogos())
        casos.push_back({j.nomeJogo, j.menorDezena, j.maiorDezena, j.dezenasSorteio});
    ASSERT_EQ(casos.size(), 5u);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome.toStdString());
        // Reseeding per game makes each game's 400 draws repeatable and independent of the games
        // before it.
        RandomizeCom(20261215);
        std::set<int> vistos;
        VetorAleatorio v;
        for (int t = 0; t < 400; ++t) {
            const qint16 q = SorteiaVetAleat(v, c.menor, c.maior, c.sorteio);
            ASSERT_EQ(q, c.sorteio);
            ASSERT_EQ(v[size_t(q)], u"#"_s);
            std::set<int> desta;
            for (int i = 0; i < q; ++i) {
                const QString &e = v[size_t(i)];
                ASSERT_EQ(e.size(), 2) << e.toStdString();
                bool ok = false;
                const int n = e.toInt(&ok);
                ASSERT_TRUE(ok);
                ASSERT_GE(n, c.menor);
                ASSERT_LE(n, c.maior);
                ASSERT_TRUE(desta.insert(n).second) << "repetido " << n;
                vistos.insert(n);
            }
        }
        // Over 400 draws every number of the game comes out, the ends included.
        EXPECT_EQ(qint64(vistos.size()), qint64(c.maior - c.menor + 1));
        EXPECT_EQ(*vistos.begin(), c.menor);
        EXPECT_EQ(*vistos.rbegin(), c.maior);
    }
    // Lotofácil never draws 00; Lotomania draws both 00 and 99 (above).
    const Jogo *lotofacil = JogoPorNome(u"LOTOFÁCIL"_s);
    ASSERT_NE(lotofacil, nullptr);
    EXPECT_EQ(lotofacil->menorDezena, 1);
}

// The generator is shared state. b draws from where a left it, and reseeding with the same value
// replays a.
TEST(Pontos, SorteioContinuaASequenciaSemReiniciar)
{
    VetorAleatorio a, b, c;
    RandomizeCom(99);
    SorteiaVetAleat(a, 1, 60, 6);
    SorteiaVetAleat(b, 1, 60, 6);
    RandomizeCom(99);
    SorteiaVetAleat(c, 1, 60, 6);
    EXPECT_EQ(a, c);  // same seed, same draw
    EXPECT_NE(a, b);  // the second draw goes on from where the first left the generator
}

// Against 1..6, a bet with k of those numbers holds 6-k of 7..10, so there are C(6,k)·C(4,6-k)
// such bets. That gives 90 for k=4 (15·6), 24 for k=5 (6·4) and 1 for k=6; minimum 4 therefore
// lists 90+24+1 = 115.
TEST(Pontos, ConferenciaDas210ApostasDeUmADez)
{
    const BancoApostas banco = Seis210();
    ASSERT_EQ(banco.QuantApostas(), 210);
    const std::vector<QString> resultado = Lista({u"01"_s, u"02"_s, u"03"_s, u"04"_s, u"05"_s, u"06"_s, u"#"_s});
    const ResultadoConferencia r = ConfereBanco(banco, SorteioPontos(resultado), 4);
    ASSERT_TRUE(r.concluida);
    EXPECT_EQ(r.totais[4], 90);
    EXPECT_EQ(r.totais[5], 24);
    EXPECT_EQ(r.totais[6], 1);
    for (size_t i = 0; i < r.totais.size(); ++i) {
        // Totals below the minimum stay 0: only bets at or above it are counted.
        if (i < 4 || i > 6) {
            EXPECT_EQ(r.totais[i], 0) << i;
        }
    }
    // Line by line: the listed bets in bank order, each with its own count of
    // numbers from 1 to 6, and no bet with 4 or more left out.
    ASSERT_EQ(r.listadas.Tamanho(), 115);
    qint64 k = 0;
    // Rescores every bet by counting its numbers up to 6, and requires the listed bets to follow
    // the bank order with those scores.
    for (qint32 g = 0; g < banco.QuantApostas(); ++g) {
        int acertos = 0;
        for (qsizetype j = 0; j < banco.Tamanho(g); ++j)
            acertos += banco.Numero(g, j) <= 6;
        if (acertos < 4)
            continue;
        ASSERT_LT(k, r.listadas.Tamanho());
        EXPECT_EQ(r.listadas.Aposta(k), g);
        EXPECT_EQ(r.listadas.Pontos(k), acertos);
        ++k;
    }
    EXPECT_EQ(k, r.listadas.Tamanho());
}

// The minimum is a double compared against whole point counts. 3.5 acts as 4, and 0 or below lists
// every bet. 7 exceeds the 6 possible points and lists none, as does 1e300.
TEST(Pontos, MinimoFracionarioEMinimoZero)
{
    const BancoApostas banco = Seis210();
    const std::vector<QString> resultado = Lista({u"01"_s, u"02"_s, u"03"_s, u"04"_s, u"05"_s, u"06"_s, u"#"_s});
    const SorteioPontos s(resultado);
    struct Caso {
        double minimo;
        qint64 listadas;
    } casos[] = {
        {3.0, 115 + 80},  // 3 points: C(6,3)·C(4,3) = 80
        {3.5, 115},       // only 4 and up
        {0.0, 210},
        {-2.0, 210},
        {6.0, 1},
        {7.0, 0},
        {1e300, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.minimo);
        const ResultadoConferencia r = ConfereBanco(banco, s, c.minimo);
        EXPECT_EQ(r.listadas.Tamanho(), c.listadas);
    }
    // With minimum 0 every bet is listed, the ones with 2 points (the fewest
    // possible here: C(6,2)·C(4,4) = 15) included.
    const ResultadoConferencia todos = ConfereBanco(banco, s, 0);
    // With only four numbers outside 1..6, every bet has at least 2 points, so no total exists
    // below 2.
    EXPECT_EQ(todos.totais[2], 15);
    EXPECT_EQ(todos.totais[0], 0);
}

// 40000 and 33000 bets exceed 32767, so totals and the listed count must not be held in 16 bits.
TEST(Pontos, ContadoresPassamDe32767)
{
    BancoApostas banco;
    const qint16 aposta[] = {1, 2, 3, 4, 5, 6};
    const qint16 outra[] = {1, 2, 3, 4, 5, 7};
    for (int i = 0; i < 40000; ++i)
        banco.AcrescentaNumeros(aposta);
    for (int i = 0; i < 33000; ++i)
        banco.AcrescentaNumeros(outra);
    const std::vector<QString> resultado = Lista({u"01"_s, u"02"_s, u"03"_s, u"04"_s, u"05"_s, u"06"_s, u"#"_s});
    const ResultadoConferencia r = ConfereBanco(banco, SorteioPontos(resultado), 4);
    EXPECT_EQ(r.totais[6], 40000);
    EXPECT_EQ(r.totais[5], 33000);
    EXPECT_EQ(r.listadas.Tamanho(), 73000);
}

TEST(Pontos, SoContarProgressoECancelar)
{
    BancoApostas banco;
    const qint16 aposta[] = {1, 2, 3};
    for (int i = 0; i < 200000; ++i)
        banco.AcrescentaNumeros(aposta);
    // Each bet 1 2 3 scores exactly 1 against this draw.
    const std::vector<QString> resultado = Lista({u"01"_s, u"#"_s});
    OpcoesConferencia so;
    // Turning listing off leaves the list empty while the totals are still counted.
    so.listar = false;
    std::vector<qint64> ouvidas;
    // Progress reports the number of bets read so far. The reports never go down and end at the
    // whole bank.
    so.progresso = [&](qint64 lidas) { ouvidas.push_back(lidas); };
    const ResultadoConferencia r = ConfereBanco(banco, SorteioPontos(resultado), 0, so);
    EXPECT_TRUE(r.listadas.Vazia());
    EXPECT_EQ(r.totais[1], 200000);
    ASSERT_FALSE(ouvidas.empty());
    EXPECT_EQ(ouvidas.back(), 200000);
    EXPECT_TRUE(std::is_sorted(ouvidas.begin(), ouvidas.end()));

    bool cancelado = false;
    OpcoesConferencia para;
    para.cancelado = &cancelado;
    // The first progress report sets the flag that ConfereBanco polls, so the run stops early,
    // reports not finished and lists fewer than all bets.
    para.progresso = [&](qint64) { cancelado = true; };
    const ResultadoConferencia c = ConfereBanco(banco, SorteioPontos(resultado), 0, para);
    EXPECT_FALSE(c.concluida);
    EXPECT_LT(c.listadas.Tamanho(), 200000);
}

namespace {

// A random bank of `quantas` bets for numbers menor..maior: bets of 0 to
// `maiorAposta` cells, mostly two-digit numbers of the game, with numbers
// repeated in a bet, numbers from outside the game (00 among them) and cells
// that are not two digits (blanks, one digit, the characters either side of
// the digits, bytes above 127).
BancoApostas BancoAleatorio(std::mt19937 &gerador, qint64 quantas, int menor, int maior, int maiorAposta)
{
    // Odd cells. One-character entries such as "#" are padded with a blank below so that every
    // cell is two bytes.
    static const char *estranhas[] = {"  ", " 5", "5 ", "/0", "0/", ":1", "1:", "#", "ab", "\xC3\xA9", "\x80" "0"};
    auto sorte = [&](int de, int ate) { return std::uniform_int_distribution<int>(de, ate)(gerador); };
    BancoApostas banco;
    std::string celulas;
    for (qint64 b = 0; b < quantas; ++b) {
        // One bet in ten takes any size from 0 to maiorAposta. The rest take 5..20 capped by
        // maiorAposta, e.g. 5..15 when the cap is 15.
        const int tamanho = sorte(0, 9) == 0 ? sorte(0, maiorAposta) : sorte(std::min(5, maiorAposta), std::min(20, maiorAposta));
        celulas.clear();
        for (int c = 0; c < tamanho; ++c) {
            // tipo 0..3 (from the second cell on) repeats an earlier cell. 4..6, and 0..3 on the
            // first cell, picks an odd cell. 7..9 picks any 00..99, possibly outside the game. The
            // rest pick a number of the game.
            const int tipo = sorte(0, 99);
            if (tipo < 4 && c > 0) {
                // Cells sit two bytes apart, so cell i is copied from offset 2·i.
                celulas.append(celulas, size_t(2 * sorte(0, c - 1)), 2);  // a number already in the bet
            } else if (tipo < 7) {
                const char *e = estranhas[sorte(0, int(std::size(estranhas)) - 1)];
                celulas.append(e[0] ? e : " ", 1);
                celulas.append(e[0] && e[1] ? e + 1 : " ", 1);
            } else {
                const int n = tipo < 10 ? sorte(0, 99) : sorte(menor, maior);
                celulas.push_back(char('0' + n / 10));
                celulas.push_back(char('0' + n % 10));
            }
        }
        // The raw bytes go in with the cell count; each cell is read as two bytes.
        banco.Acrescenta(celulas.data(), tamanho);
    }
    return banco;
}

// Checks ConfereBanco against the text form bet by bet: with the minimum 0
// every bet is listed in bank order with the points SorteioPontos gives its
// cells; with the minimum 3 exactly the bets with 3 or more, and the totals.
void ComparaComTexto(const BancoApostas &banco, const SorteioPontos &sorteio, int threads)
{
    OpcoesConferencia opcoes;
    opcoes.threads = threads;
    // With minimum 0, listed position g is bet g, which lets each bet be compared by its index.
    const ResultadoConferencia todas = ConfereBanco(banco, sorteio, 0, opcoes);
    const ResultadoConferencia tres = ConfereBanco(banco, sorteio, 3, opcoes);
    ASSERT_TRUE(todas.concluida);
    ASSERT_EQ(todas.listadas.Tamanho(), banco.QuantApostas());
    // Holds 101 slots for point counts 0..100; only counts of 3 and up are added, matching the
    // minimum-3 run, which reports zero below its minimum.
    std::vector<qint64> totais(101, 0);
    qint64 k = 0;
    for (qint32 g = 0; g < banco.QuantApostas(); ++g) {
        const int p = sorteio.Pontos(banco.Celulas(g));
        ASSERT_EQ(todas.listadas.Aposta(g), g);
        ASSERT_EQ(todas.listadas.Pontos(g), p) << "aposta " << g << ": " << banco.TextoAposta(g).toStdString();
        if (p < 3)
            continue;
        ++totais[size_t(p)];
        ASSERT_LT(k, tres.listadas.Tamanho());
        ASSERT_EQ(tres.listadas.Aposta(k), g);
        ASSERT_EQ(tres.listadas.Pontos(k), p);
        ++k;
    }
    EXPECT_EQ(k, tres.listadas.Tamanho());
    // Pads the expected totals to the length ConfereBanco returned so the two vectors compare
    // equal length.
    totais.resize(std::max(totais.size(), tres.totais.size()), 0);
    EXPECT_EQ(tres.totais, totais);
}

// Checks that `r` counted and listed what `esperado` did: the same totals,
// the same bets in the same order with the same points.
void ComparaConferencias(const ResultadoConferencia &r, const ResultadoConferencia &esperado)
{
    EXPECT_EQ(r.totais, esperado.totais);
    ASSERT_EQ(r.listadas.Tamanho(), esperado.listadas.Tamanho());
    for (qint64 k = 0; k < r.listadas.Tamanho(); ++k) {
        ASSERT_EQ(r.listadas.Aposta(k), esperado.listadas.Aposta(k)) << k;
        ASSERT_EQ(r.listadas.Pontos(k), esperado.listadas.Pontos(k)) << k;
    }
}

}  // namespace

TEST(Pontos, FormaCompactaContaComoATextoEmCadaJogo)
{
    std::mt19937 gerador(20261215);
    for (const Jogo &j : TabelaJogos()) {
        SCOPED_TRACE(j.nomeJogo.toStdString());
        // Bets run up to MaximoNumerosAposta cells, so the compact scoring is exercised at the
        // largest bet size as well.
        const BancoApostas banco = BancoAleatorio(gerador, 5000, j.menorDezena, j.maiorDezena, MaximoNumerosAposta);
        // Test draws of the game, then every number of the game as the
        // result (all 100 of Lotomania, 00 included).
        RandomizeCom(7);
        VetorAleatorio vet;
        for (int t = 0; t < 3; ++t) {
            SorteiaVetAleat(vet, j.menorDezena, j.maiorDezena, j.dezenasSorteio);
            ComparaComTexto(banco, SorteioPontos(vet), 1);
        }
        std::vector<QString> todos;
        for (int n = j.menorDezena; n <= j.maiorDezena; ++n)
            todos.push_back(Format(qint16(n), 2));
        ComparaComTexto(banco, SorteioPontos(todos), 1);
    }
}

// None of these results has "#", so the whole list is read. Repeated entries count twice, and
// entries that are not two characters never match a cell.
TEST(Pontos, FormaCompactaComResultadoQueRepeteOuTemEntradaEstranha)
{
    std::mt19937 gerador(5);
    const BancoApostas banco = BancoAleatorio(gerador, 3000, 0, 99, 30);
    const struct {
        const char *nome;
        QStringList resultado;
    } casos[] = {
        {"00 e 99", {u"00"_s, u"99"_s, u"50"_s}},
        {"entrada repetida conta duas vezes", {u"05"_s, u"05"_s, u"17"_s, u"00"_s}},
        {"entradas que não são de dois dígitos", {u"5"_s, u"ab"_s, u"005"_s, u"07"_s}},
        {"vazio", {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        ComparaComTexto(banco, SorteioPontos(Lista(c.resultado)), 1);
    }
}

TEST(Pontos, FormaCompactaEmVariasThreadsJuntaAsPartesEmOrdem)
{
    // Enough bets for several threads, with the odd cells of the other banks.
    std::mt19937 gerador(11);
    // 700000 bets split into four parts. Matching the one-by-one scoring in bank order shows the
    // parts are joined in order.
    const BancoApostas banco = BancoAleatorio(gerador, 700000, 1, 25, 15);
    const std::vector<QString> resultado = Lista({u"01"_s, u"03"_s, u"05"_s, u"07"_s, u"09"_s, u"11"_s, u"13"_s,
                                                 u"15"_s, u"17"_s, u"19"_s, u"21"_s, u"23"_s, u"25"_s, u"02"_s, u"04"_s});
    ComparaComTexto(banco, SorteioPontos(resultado), 4);
}

// EmPartes runs the function for parts 0..n-1. An exception from part 2 reaches the caller only
// after all four parts have run.
TEST(EmPartes, FalhaDeUmaParteChegaAQuemChamouDepoisDeTodasAcabarem)
{
    std::atomic<int> feitas{0};
    EXPECT_THROW(EmPartes(4,
                          [&](int parte) {
                              ++feitas;
                              if (parte == 2)
                                  throw std::bad_alloc();
                          }),
                 std::bad_alloc);
    EXPECT_EQ(feitas.load(), 4);
}

TEST(EmPartes, ParteCujaThreadNaoIniciaRodaNaThreadQueChamou)
{
    for (const CasoFalhaThread &c : CasosFalhaThread) {
        SCOPED_TRACE(c.nome);
        // While falha is alive, starting the threads for the parts in c.partes fails.
        FalhaThread falha(c.partes);
        std::vector<std::atomic<int>> vezes(4);
        std::vector<std::thread::id> onde(4);
        EXPECT_NO_THROW(EmPartes(4, [&](int parte) {
            ++vezes[size_t(parte)];
            onde[size_t(parte)] = std::this_thread::get_id();
        }));
        EXPECT_EQ(falha.Falhas(), int(c.partes.size()));
        for (int p = 0; p < 4; ++p) {
            EXPECT_EQ(vezes[size_t(p)].load(), 1) << "parte " << p;
            // Part 0 and every part whose thread failed to start run on the calling thread; the
            // rest run elsewhere. Each still runs exactly once.
            EXPECT_EQ(onde[size_t(p)] == std::this_thread::get_id(), p == 0 || c.partes.count(p) > 0) << "parte " << p;
        }
    }
}

TEST(Pontos, ThreadQueNaoIniciaNaoMudaAConferencia)
{
    // Enough bets for four threads.
    std::mt19937 gerador(26);
    // 4·2^18 + 5000 bets, so every one of the four threads gets work.
    const BancoApostas banco = BancoAleatorio(gerador, 4 * (qint64(1) << 18) + 5000, 1, 60, 10);
    const std::vector<QString> resultado = Lista({u"04"_s, u"13"_s, u"22"_s, u"35"_s, u"48"_s, u"57"_s});
    const SorteioPontos sorteio(resultado);
    OpcoesConferencia uma;
    uma.threads = 1;
    // One thread gives the expected result that the four-thread runs with failed starts must match
    // exactly.
    const ResultadoConferencia esperado = ConfereBanco(banco, sorteio, 0, uma);
    ASSERT_EQ(esperado.listadas.Tamanho(), banco.QuantApostas());
    for (const CasoFalhaThread &c : CasosFalhaThread) {
        SCOPED_TRACE(c.nome);
        FalhaThread falha(c.partes);
        OpcoesConferencia quatro;
        quatro.threads = 4;
        ResultadoConferencia r;
        ASSERT_NO_THROW(r = ConfereBanco(banco, sorteio, 0, quatro));
        EXPECT_GT(falha.Falhas(), 0);
        EXPECT_TRUE(r.concluida);
        ASSERT_NO_FATAL_FAILURE(ComparaConferencias(r, esperado));
    }
}

TEST(Pontos, SemEspacoParaAsThreadsAConferenciaTerminaNaQueChamou)
{
    // The address sanitizer needs more address space than the limit allows, so the test is skipped
    // under it.
    if (ComSanitizadorDeEndereco)
        GTEST_SKIP() << "sem limite de endereçamento sob o sanitizador";
    // Eight threads' worth of bets; a few MB of address space left, less
    // than one thread's stack, so the system refuses the threads themselves.
    std::mt19937 gerador(27);
    const BancoApostas banco = BancoAleatorio(gerador, 8 * (qint64(1) << 18) + 1000, 1, 60, 8);
    const SorteioPontos sorteio(Lista({u"04"_s, u"13"_s, u"22"_s, u"35"_s, u"48"_s, u"57"_s}));
    OpcoesConferencia uma;
    uma.threads = 1;
    // Minimum 4 here, so the expected list holds only bets with 4 points or more.
    const ResultadoConferencia esperado = ConfereBanco(banco, sorteio, 4, uma);
    OpcoesConferencia oito;
    oito.threads = 8;
    ResultadoConferencia r;
    {
        // Caps the process address space at 6 MB for this block only. The limit is lifted before
        // the comparison below allocates, and no thread stack fits, so the whole check runs on the
        // calling thread.
        const LimiteEnderecamento limite(qint64(6) << 20);
        ASSERT_TRUE(limite.Ativo());
        EXPECT_NO_THROW(r = ConfereBanco(banco, sorteio, 4, oito));
    }
    EXPECT_TRUE(r.concluida);
    ASSERT_NO_FATAL_FAILURE(ComparaConferencias(r, esperado));
}
