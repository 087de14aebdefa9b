/*
 * Tests the super-reduction table code: the byte complement, key building and lookup, block
 * reading, the uncovered-set count and each rule of the validator, then the shipped table files.
 * Most tests build plain text with Texto and complement it with InverteBits before VerificaTabela,
 * which reads the complemented form the files hold. Regras turns a verification into its list of
 * broken rules. The parameterized suite loads each shipped file from VARIMBO_BIN and checks it for
 * failures, for sizes against the exact-guarantee tables and for a table at every n.
 */
#include "tabela_super_reducao.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include <map>
#include <random>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// A table as the files hold it, before the complement: key lines, rows and
// the end token after a blank on the last row's line.
QByteArray Texto(const std::vector<std::pair<QByteArray, std::vector<QByteArray>>> &blocos)
{
    QByteArray t;
    for (const auto &[chave, linhas] : blocos) {
        // Every line ends in CRLF; a block with an empty row list gets only its key line and no
        // end token.
        t += chave + "\r\n";
        for (std::size_t i = 0; i < linhas.size(); ++i)
            t += linhas[i] + (i + 1 == linhas.size() ? " ##\r\n" : "\r\n");
    }
    return t;
}

// Quina, 6 chosen numbers, guarantee 2 if 2 hit: each bet leaves one of
// the first three numbers out.
const std::vector<QByteArray> kQuinaSeis{"01 02 03 04 05", "01 02 03 04 06", "01 02 03 05 06"};

// Keeps the failures' order and duplicates; callers only test whether a rule is present.
std::vector<RegraTabela> Regras(const VerificacaoTabela &v)
{
    std::vector<RegraTabela> r;
    for (const FalhaTabela &f : v.falhas)
        r.push_back(f.regra);
    return r;
}

} // namespace

TEST(TabelaSuperReducao, InverteBitsComplementaCadaByteEDesfazSeAplicadoDuasVezes)
{
    // The size is passed explicitly because the literal holds a NUL byte, which would otherwise
    // end it.
    const QByteArray original("MSC08A04G04\r\n01 ##\x00\xff", 19);
    const QByteArray invertido = InverteBits(original);
    ASSERT_EQ(invertido.size(), original.size());
    for (qsizetype i = 0; i < original.size(); ++i)
        EXPECT_EQ(static_cast<unsigned char>(invertido[i]), 255 - static_cast<unsigned char>(original[i]));
    EXPECT_EQ(InverteBits(invertido), original);
}

TEST(TabelaSuperReducao, ChaveEPrimeiraOcorrencia)
{
    // Code, then n, a and g as two digits each after nothing, 'A' and 'G': 10, 5, 4 gives
    // "MSC10A05G04".
    EXPECT_EQ(ChaveSuperReducao("MSC", 10, 5, 4), QByteArray("MSC10A05G04"));
    EXPECT_EQ(ChaveSuperReducao("LFC", 18, 15, 11), QByteArray("LFC18A15G11"));
    const QByteArray t = Texto({{"QNC06A02G02", kQuinaSeis}, {"QNC06A02G02", {"02 03 04 05 06"}}});
    // A key at byte 0 gives 1, and an absent key gives 0.
    EXPECT_EQ(ProcuraChave(t, "QNC06A02G02"), 1);
    EXPECT_EQ(ProcuraChave(t, "QNC06A03G02"), 0);
    // the block the reader finds is the first one
    const BlocoLido b = LeTabela(t, ProcuraChave(t, "QNC06A02G02") + 13);
    // These are the three rows of the first block, not the single row of the second.
    EXPECT_EQ(b.linhas.size(), 3u);
}

TEST(TabelaSuperReducao, LeTabelaComoOLeitor)
{
    // the example of an 8-number Mega-Sena table row, and a row in descending order
    const QByteArray t = Texto({{"MSC08A04G04", {"01 02 03 05 07 08", "08 07 06 05 04 03"}}});
    const BlocoLido b = LeTabela(t, 14);
    ASSERT_TRUE(b.fechado);
    ASSERT_EQ(b.linhas.size(), 2u);
    EXPECT_EQ(b.linhas[0], (std::vector<int>{1, 2, 3, 5, 7, 8}));
    EXPECT_EQ(b.linhas[1], (std::vector<int>{8, 7, 6, 5, 4, 3}));
    // posicaoFim lands on the CRLF that follows the end token.
    EXPECT_EQ(t.mid(b.posicaoFim, 2), QByteArray("\r\n"));

    // "##" on a line of its own: the reader counts one more, empty row
    const BlocoLido p = LeTabela("MSC08A04G04\r\n01 02 03 04 05 06\r\n##\r\n", 14);
    ASSERT_TRUE(p.fechado);
    ASSERT_EQ(p.linhas.size(), 2u);
    EXPECT_TRUE(p.linhas[1].empty());

    // a blank before the line end turns the line end into a token, and the
    // reader then steps over the end token
    const BlocoLido q = LeTabela("MSC08A04G04\r\n01 02 \r\n03 ##\r\n", 14);
    EXPECT_FALSE(q.fechado);
    ASSERT_EQ(q.linhas.size(), 1u);
    // The row comes back with -1 in the places of the tokens that were not read as numbers, and
    // the block is not closed.
    EXPECT_EQ(q.linhas[0], (std::vector<int>{1, 2, -1, -1, -1}));

    // no end token: stops at the end of the text
    EXPECT_FALSE(LeTabela("MSC08A04G04\r\n01 02 03\r\n", 14).fechado);
}

TEST(TabelaSuperReducao, ContaDescobertosConfereComContagemDireta)
{
    std::mt19937 rng(7);
    for (int caso = 0; caso < 40; ++caso) {
        // n is 6..14 and d is 3..5; g is 1..d and a is g..n, so the brute force below runs over at
        // most 2^14 masks.
        const int n = 6 + static_cast<int>(rng() % 9), d = 3 + static_cast<int>(rng() % 3);
        const int g = 1 + static_cast<int>(rng() % d), a = g + static_cast<int>(rng() % (n - g + 1));
        std::vector<std::uint64_t> apostas;
        for (int i = 0, q = 1 + static_cast<int>(rng() % 6); i < q; ++i) {
            std::uint64_t m = 0;
            // Random bits are added until the bet has d distinct numbers.
            while (std::popcount(m) < d)
                m |= 1ull << (rng() % n);
            apostas.push_back(m);
        }
        std::uint64_t direto = 0;
        for (std::uint64_t s = 0; s < (1ull << n); ++s) {
            if (std::popcount(s) != a)
                continue;
            bool coberto = false;
            for (std::uint64_t b : apostas)
                coberto = coberto || std::popcount(s & b) >= g;
            direto += !coberto;
        }
        EXPECT_EQ(ContaConjuntosDescobertos(n, a, g, apostas), direto) << "n=" << n << " a=" << a << " g=" << g;
    }
}

TEST(TabelaSuperReducao, TabelaCorretaNaoTemFalhas)
{
    const QByteArray t = Texto({{"QNC06A02G02", kQuinaSeis},
                                {"QNC06A03G02", {"01 02 03 04 05", "02 03 04 05 06"}},
                                {"QNC06A05G05", {"01 02 03 04 05", "01 02 03 04 06", "01 02 03 05 06", "01 02 04 05 06",
                                                 "01 03 04 05 06", "02 03 04 05 06"}}});
    // 5 is the count of numbers per bet, which the QNC keys require.
    const VerificacaoTabela v = VerificaTabela(InverteBits(t), "QNC", 5);
    EXPECT_TRUE(v.falhas.empty()) << (v.falhas.empty() ? "" : v.falhas.front().mensagem.toStdString());
    ASSERT_EQ(v.blocos.size(), 3u);
    EXPECT_EQ(v.blocos[1].chave, QByteArray("QNC06A03G02"));
    // The second block summarizes as n = 6, a = 3, g = 2 with 2 bets.
    EXPECT_EQ(std::tie(v.blocos[1].n, v.blocos[1].a, v.blocos[1].g, v.blocos[1].apostas), std::make_tuple(6, 3, 2, 2));
}

TEST(TabelaSuperReducao, CadaRegraQuebradaEDetectada)
{
    const QByteArray bom = Texto({{"QNC06A02G02", kQuinaSeis}});
    // 10002 rows, enough to break the limit on rows per block.
    std::vector<QByteArray> muitas(10002, "01 02 03 04 05");
    QByteArray oitentaEUm;
    // One row of 81 numbers, 11 to 91, under a key with n = 99.
    for (int i = 1; i <= 81; ++i)
        oitentaEUm += (i > 1 ? " " : "") + QByteArray::number(i + 10);
    // Examples: G03 with A02 gives a guarantee above the hits; QNC05 leaves no number outside a
    // 5-number bet; cutting the last two bytes drops the final CRLF; the two-row case leaves the
    // pair {5, 6} in no bet; the last case has a key with no rows after it.
    const std::vector<std::pair<QByteArray, RegraTabela>> casos{
        {Texto({{"QNX06A02G02", kQuinaSeis}}), RegraTabela::ChaveInvalida},
        {Texto({{"QNC6A02G02", kQuinaSeis}}), RegraTabela::ChaveInvalida},
        {Texto({{"QNC06a02G02", kQuinaSeis}}), RegraTabela::ChaveInvalida},
        {Texto({{"MSC06A02G02", kQuinaSeis}}), RegraTabela::ChaveInvalida},
        {Texto({{"QNC06A02G03", kQuinaSeis}}), RegraTabela::ParametrosInvalidos},
        {Texto({{"QNC05A02G02", {"01 02 03 04 05"}}}), RegraTabela::ParametrosInvalidos},
        {bom + bom, RegraTabela::ChaveRepetida},
        {"QNC06A02G02\r\n01 02 03 04 05\r\n01 02 03 04 06\r\n", RegraTabela::SemFimDeBloco},
        {"QNC06A02G02\r\n01 02 03 04 05\r\n01 02 03 04 06\r\n01 02 03 05 06\r\n##\r\n", RegraTabela::FimEmLinhaPropria},
        {bom.left(bom.size() - 2), RegraTabela::FimDeLinhaInvalido},
        {"QNC06A02G02\r\n01 02 03 04 05 \r\n01 02 03 04 06\r\n01 02 03 05 06 ##\r\n", RegraTabela::TokenInvalido},
        {Texto({{"QNC06A02G02", {"01 02 03 04 05", "01 02 03 04 07", "01 02 03 05 06"}}}), RegraTabela::PosicaoForaDaFaixa},
        {Texto({{"QNC06A02G02", {"01 02 03 04 05", "00 02 03 04 06", "01 02 03 05 06"}}}), RegraTabela::PosicaoForaDaFaixa},
        {Texto({{"QNC06A02G02", {"01 02 03 04 05", "01 02 03 04 04", "01 02 03 05 06"}}}), RegraTabela::NumeroRepetido},
        {Texto({{"QNC06A02G02", {"01 02 03 04 05", "01 02 03 04", "01 02 03 05 06"}}}), RegraTabela::QuantidadeErrada},
        {Texto({{"QNC06A02G02", {"01 02 03 04 05", "01 02 03 04 05 06", "01 02 03 05 06"}}}), RegraTabela::QuantidadeErrada},
        {Texto({{"QNC06A02G02", muitas}}), RegraTabela::LinhasDemais},
        {Texto({{"QNC99A02G02", {oitentaEUm}}}), RegraTabela::NumerosDemais},
        {Texto({{"QNC06A02G02", {"01 02 03 04 05", "01 02 03 04 06"}}}), RegraTabela::PromessaNaoCumprida},
        {Texto({{"QNC07A03G02", {"01 02 03 04 05"}}}), RegraTabela::PromessaNaoCumprida},
        {bom + "QNC06A03G02", RegraTabela::EstruturaInvalida},
    };
    for (std::size_t i = 0; i < casos.size(); ++i) {
        const auto &[texto, regra] = casos[i];
        const std::vector<RegraTabela> r = Regras(VerificaTabela(InverteBits(texto), "QNC", 5, 2));
        // Other rules may fail too; only the expected one must be among them.
        EXPECT_NE(std::find(r.begin(), r.end(), regra), r.end()) << "caso " << i;
    }
    // the good table itself passes, so each case above fails for its own fault
    EXPECT_TRUE(VerificaTabela(InverteBits(bom), "QNC", 5).falhas.empty());
}

// The four files that ship beside the program.
class TabelasDistribuidas : public ::testing::TestWithParam<int> {};

TEST_P(TabelasDistribuidas, SemFalhasEComGarantiaMaiorNuncaMaior)
{
    // The parameter indexes the list of shipped tables.
    const TabelaDoJogo &jogo = TabelasSuperReducao()[static_cast<std::size_t>(GetParam())];
    QFile f(QStringLiteral(VARIMBO_BIN) + u'/' + jogo.arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << jogo.arquivo.toStdString();
    // The file's bytes go in as read, already in complemented form.
    const VerificacaoTabela v = VerificaTabela(f.readAll(), jogo.codigo, jogo.dezenasPorAposta);
    for (const FalhaTabela &falha : v.falhas)
        ADD_FAILURE() << falha.mensagem.toStdString();
    ASSERT_FALSE(v.blocos.empty());

    std::map<std::tuple<int, int, int>, int> apostas;
    for (const ResumoBloco &b : v.blocos)
        apostas[{b.n, b.a, b.g}] = b.apostas;
    const int d = jogo.dezenasPorAposta;
    for (const ResumoBloco &b : v.blocos) {
        if (b.a == b.g)
            continue;
        // a table that promises g when more than g hit is never larger than
        // the one for exactly g hits
        const auto base = apostas.find({b.n, b.g, b.g});
        if (base != apostas.end()) {
            EXPECT_LE(b.apostas, base->second) << b.chave.toStdString();
        }
    }
    // every n above the bet size has a table for its smallest guarantee
    const int gMinimo = d == 15 ? 11 : 2, nMaximo = d == 15 ? 25 : 30;
    for (int n = d + 1; n <= nMaximo; ++n)
        EXPECT_TRUE(apostas.count({n, gMinimo, gMinimo}) || apostas.count({n, d, gMinimo}))
            << jogo.arquivo.toStdString() << " n=" << n;
}

INSTANTIATE_TEST_SUITE_P(QuatroJogos, TabelasDistribuidas, ::testing::Values(0, 1, 2, 3),
                         [](const ::testing::TestParamInfo<int> &info) {
                             // the file's name without its extension: "Megasena", ...
                             const QString arquivo = TabelasSuperReducao()[static_cast<std::size_t>(info.param)].arquivo;
                             // The name up to its first dot becomes the test's name.
                             return arquivo.section(u'.', 0, 0).toStdString();
                         });

TEST(TabelaSuperReducao, MegaSenaEDuplaSenaTemOsMesmosBlocos)
{
    QFile ms(QStringLiteral(VARIMBO_BIN) + u"/Megasena.zq"_s), ds(QStringLiteral(VARIMBO_BIN) + u"/Duplasena.zq"_s);
    ASSERT_TRUE(ms.open(QIODevice::ReadOnly));
    ASSERT_TRUE(ds.open(QIODevice::ReadOnly));
    QByteArray a = InverteBits(ms.readAll()), b = InverteBits(ds.readAll());
    // Rows hold only digits, blanks and end tokens, so only the keys' prefixes change before the
    // two files are compared byte by byte.
    a.replace("MSC", "DSC");
    EXPECT_EQ(a, b);
}
