/*
 * Checks the number-text helpers against literal expected strings: the Brazilian display notation
 * and its reverse, the program's own invariant notation (leading space for positives, "." as
 * decimal point), zero-padded masks, rounding, widening factorials, combination counts and quiet
 * file deletion. Combination counts are checked both as doubles, within a tolerance, and as exact
 * dotted text. The exact text is compared with Pascal's triangle built in 128-bit integers. Each
 * test stands alone and shares no state; the file tests only use a temporary folder.
 */
#include "texto_numero.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

struct CasoFormata {
    QString entrada;
    QString esperado;
};

TEST(FormataNumero, MostraNaNotacaoBrasileira)
{
    // Most inputs are Str output. A value shows at least two decimals, so " 13.5" becomes "13,50",
    // but longer fractions keep their digits, as in "1.234.567,891". An empty input reads as
    // "0,00".
    const CasoFormata casos[] = {
        {Str(13.5), u"13,50"_s},
        {Str(1234567.891), u"1.234.567,891"_s},
        {Str(0.3), u"0,30"_s},
        {Str(-1000), u"-1.000,00"_s},
        {Str(-0.5), u"-0,50"_s},
        {Str(0), u"0,00"_s},
        {QString(), u"0,00"_s},
        {Str(999999999999.0), u"999.999.999.999,00"_s},
        {Str(12.000001), u"12,000001"_s},
        {u"12.10"_s, u"12,10"_s},
        {u" 31.5"_s, u"31,50"_s},
        {u"+7"_s, u"7,00"_s},
        {Str(945), u"945,00"_s},
        {Str(5200300 * 2.5), u"13.000.750,00"_s},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FormataNumero(c.entrada).toStdString(), c.esperado.toStdString()) << "entrada [" << c.entrada.toStdString() << "]";
}

TEST(FormataNumero, ForaDaMascaraVoltaSemSinal)
{
    // Text with more decimals or integer digits than the mask holds comes back as given, and a
    // leading minus is dropped, as the third case expects.
    EXPECT_EQ(FormataNumero(u"1.2345678"_s), u"1.2345678"_s);
    EXPECT_EQ(FormataNumero(u"1234567890123"_s), u"1234567890123"_s);
    EXPECT_EQ(FormataNumero(u"-1.2345678"_s), u"1.2345678"_s);
}

TEST(DesformataNumero, VoltaANotacaoInvariante)
{
    // Thousands dots are removed, the comma becomes ".", and surrounding spaces are trimmed, so
    // the result can go straight to Val.
    EXPECT_EQ(DesformataNumero(u"4,50"_s), u"4.50"_s);
    EXPECT_EQ(DesformataNumero(u"1.234,56"_s), u"1234.56"_s);
    EXPECT_EQ(DesformataNumero(u" 2,5 "_s), u"2.5"_s);
    EXPECT_DOUBLE_EQ(Val(DesformataNumero(u"4,50"_s)), 4.5);
}

TEST(Str, SegueANotacaoDoPrograma)
{
    // A positive value gets a leading space and a fraction drops its leading zero. Fifteen
    // significant digits print plainly. From 1e15 up, and at 1e-6, the value switches to E form
    // with a sign and a two-digit exponent.
    const std::pair<double, QString> casos[] = {
        {7, u" 7"_s},      {-3, u"-3"_s},          {0.3, u" .3"_s},       {-0.5, u"-.5"_s},
        {31.5, u" 31.5"_s}, {0, u" 0"_s},          {184756, u" 184756"_s}, {1e15, u" 1E+15"_s},
        {123456789012345.0, u" 123456789012345"_s}, {0.0001, u" .0001"_s}, {1e-6, u" 1E-06"_s},
        {1234567.891, u" 1234567.891"_s},
    };
    for (const auto &[x, esperado] : casos)
        EXPECT_EQ(Str(x).toStdString(), esperado.toStdString()) << x;
}

TEST(Val, LeDoInicioAteOPrimeiroCaractereQueNaoContinua)
{
    // Spaces between digits are skipped, so "1 2" reads 12. Reading stops at a comma or a letter,
    // E starts an exponent, and text with no number reads 0.
    const std::pair<QString, double> casos[] = {
        {u"12"_s, 12},     {u" 7"_s, 7},        {u"4.50"_s, 4.5},   {u"4,50"_s, 4},
        {u"abc"_s, 0},     {QString(), 0},      {u"-3.5x"_s, -3.5}, {u"06"_s, 6},
        {u"1 2"_s, 12},    {u"Quina"_s, 0},     {u"13"_s, 13},      {u"1E3"_s, 1000},
        {u"."_s, 0},       {u"+8"_s, 8},        {u"00"_s, 0},
    };
    for (const auto &[t, esperado] : casos)
        EXPECT_DOUBLE_EQ(Val(t), esperado) << t.toStdString();
}

TEST(Format, PreencheComZerosAEsquerda)
{
    // Zeros go after the sign up to the width, and a longer number is never cut.
    EXPECT_EQ(Format(7, 2), u"07"_s);
    EXPECT_EQ(Format(100, 2), u"100"_s);
    EXPECT_EQ(Format(0, 2), u"00"_s);
    EXPECT_EQ(Format(-5, 2), u"-05"_s);
    EXPECT_EQ(Format(1, 5), u"00001"_s);
    EXPECT_EQ(Format(123456, 5), u"123456"_s);
    EXPECT_EQ(Format(42, 6), u"000042"_s);
}

TEST(Arredondamento, CIntECLngArredondamMetadesParaPar)
{
    // Halves round to even: 2.5 gives 2, 3.5 gives 4. A value outside the range, once rounded,
    // gives an empty optional: -32768.6 rounds to -32769, below qint16. NaN is also empty. Int
    // floors while Fix cuts toward zero.
    EXPECT_EQ(CInt(2.5).value(), 2);
    EXPECT_EQ(CInt(3.5).value(), 4);
    EXPECT_EQ(CInt(-2.5).value(), -2);
    EXPECT_EQ(CInt(6.4).value(), 6);
    EXPECT_EQ(CInt(32767).value(), 32767);
    EXPECT_FALSE(CInt(32768).has_value());
    EXPECT_FALSE(CInt(-32768.6).has_value());
    EXPECT_EQ(CLng(3268759.9999995).value(), 3268760);
    EXPECT_EQ(CLng(2147483647.0).value(), 2147483647);
    EXPECT_FALSE(CLng(2147483648.0).has_value());
    EXPECT_FALSE(CLng(std::nan("")).has_value());
    EXPECT_EQ(Int(-3.5), -4);
    EXPECT_EQ(Fix(-3.5), -3);
    EXPECT_EQ(Int(3.7), 3);
}

TEST(Fatorial, AlargaDe16Para32BitsEDepoisParaDouble)
{
    using T = NumeroAlargavel::Tipo;
    // 7! = 5040 still fits 16 bits but 8! = 40320 does not. 12! = 479001600 is the last under
    // 2^31, and 170! is the last finite double.
    EXPECT_EQ(Fatorial(0).tipo(), T::Int16);
    EXPECT_EQ(Fatorial(7).tipo(), T::Int16);
    EXPECT_EQ(Fatorial(7).valor(), 5040);
    EXPECT_EQ(Fatorial(8).tipo(), T::Int32);
    EXPECT_EQ(Fatorial(12).tipo(), T::Int32);
    EXPECT_EQ(Fatorial(12).valor(), 479001600);
    EXPECT_EQ(Fatorial(13).tipo(), T::Double);
    EXPECT_EQ(Fatorial(13).valor(), 6227020800.0);
    EXPECT_EQ(Fatorial(22).valor(), 1124000727777607680000.0);
    EXPECT_TRUE(std::isfinite(Fatorial(170).valor()));
}

TEST(QuantCombinacoes, CasosDeBorda)
{
    // A negative k, or a k larger than n, gives 0. The tolerance is 2e-6 up to one million and
    // relative above it. CLng must also land on the exact integer.
    const struct {
        int n, k;
        double esperado;
    } casos[] = {
        {6, 6, 1}, {10, 0, 1}, {0, 0, 1}, {60, 2, 1770}, {25, 15, 3268760}, {5, 6, 0}, {3, -1, 0},
        {25, 13, 5200300}, {60, 6, 50063860}, {20, 10, 184756}, {80, 3, 82160}, {10, 6, 210},
    };
    for (const auto &c : casos) {
        const double r = QuantCombinacoes(qint16(c.n), qint16(c.k));
        EXPECT_NEAR(r, c.esperado, 2e-6 * std::max(1.0, c.esperado / 1e6)) << c.n << "," << c.k;
        EXPECT_EQ(CLng(r).value_or(-1), qint32(c.esperado)) << c.n << "," << c.k;
    }
}

TEST(QuantCombinacoes, ContagensAbaixoDe2A31SaemExatasAposArredondar)
{
    // Each row is built by the product formula exato*(n-k+1)/k. A value of 2^31 or more is skipped
    // with continue, not break, because the row falls below 2^31 again past its middle.
    for (int n = 0; n <= 100; ++n) {
        double exato = 1;  // C(n, 0)
        for (int k = 0; k <= n; ++k) {
            if (k > 0)
                exato = exato * (n - k + 1) / k;
            if (exato >= 2147483648.0)
                continue;
            const double r = QuantCombinacoes(qint16(n), qint16(k));
            ASSERT_NEAR(r, std::round(exato), 2e-6) << n << "," << k;
        }
    }
}

TEST(QuantCombinacoes, AlemDe170ContaSemSairDoIntervalo)
{
    // Above n = 170 the factorial overflows a double, yet C(200,2) = 200*199/2 = 19900 and its
    // mirror k = 198 come out finite.
    EXPECT_DOUBLE_EQ(QuantCombinacoes(200, 2), 19900.0);
    EXPECT_DOUBLE_EQ(QuantCombinacoes(200, 198), 19900.0);
    EXPECT_EQ(QuantCombinacoes(200, 201), 0.0);
}

TEST(FormataInteiro, AgrupaOsMilharesComPonto)
{
    // The qint64 minimum cannot be negated within 64 bits, yet its text must still be exact.
    const std::pair<qint64, QString> casos[] = {
        {0, u"0"_s},
        {7, u"7"_s},
        {999, u"999"_s},
        {1000, u"1.000"_s},
        {-1000, u"-1.000"_s},
        {-999, u"-999"_s},
        {123456, u"123.456"_s},
        {2147483647, u"2.147.483.647"_s},
        {1399358844975, u"1.399.358.844.975"_s},
        {std::numeric_limits<qint64>::max(), u"9.223.372.036.854.775.807"_s},
        {std::numeric_limits<qint64>::min(), u"-9.223.372.036.854.775.808"_s},
    };
    for (const auto &[x, esperado] : casos)
        EXPECT_EQ(FormataInteiro(x).toStdString(), esperado.toStdString()) << x;
}

TEST(FormataQuantCombinacoes, ContagemExataComPontos)
{
    // These counts pass 2^53, where a double loses integer precision. C(100,50) is about 1.0e29,
    // which is also beyond 64 bits.
    const struct {
        int n, k;
        const char *esperado;
    } casos[] = {
        {10, 6, "210"},
        {0, 0, "1"},
        {5, 6, "0"},
        {3, -1, "0"},
        {60, 8, "2.558.620.845"},
        {60, 12, "1.399.358.844.975"},
        {60, 14, "17.345.898.649.800"},
        {60, 16, "149.608.375.854.525"},
        {60, 20, "4.191.844.505.805.495"},
        {60, 30, "118.264.581.564.861.424"},
        {99, 18, "25.144.898.858.450.330.806"},
        {100, 50, "100.891.344.545.564.193.334.812.497.256"},
        {1000, 998, "499.500"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FormataQuantCombinacoes(qint16(c.n), qint16(c.k)).toStdString(), c.esperado) << c.n << "," << c.k;
}

namespace {

// x in decimal, "." every three digits from the right.
std::string ComPontos(unsigned __int128 x)
{
    // Digits are prepended from the least significant one, and the do-while makes zero give "0".
    // Dots are then inserted every three digits from the right: "1234567" gets dots at positions 4
    // and then 1, giving "1.234.567".
    std::string d;
    do {
        d.insert(d.begin(), char('0' + int(x % 10)));
        x /= 10;
    } while (x > 0);
    for (size_t p = d.size(); p > 3; p -= 3)
        d.insert(p - 3, 1, '.');
    return d;
}

}  // namespace

// Every count of the cards, against Pascal's triangle in 128 bits.
TEST(FormataQuantCombinacoes, IgualAoTrianguloDePascalAte100)
{
    // Row n holds C(n,k). The next row keeps 1 at both ends and sums neighbours inside. C(100,50)
    // fits easily in unsigned 128 bits.
    std::vector<unsigned __int128> linha{1};
    for (int n = 0; n <= 100; ++n) {
        for (int k = 0; k <= n; ++k)
            ASSERT_EQ(FormataQuantCombinacoes(qint16(n), qint16(k)).toStdString(), ComPontos(linha[size_t(k)])) << n << "," << k;
        std::vector<unsigned __int128> proxima(linha.size() + 1, 1);
        for (size_t k = 1; k < linha.size(); ++k)
            proxima[k] = linha[k - 1] + linha[k];
        linha = std::move(proxima);
    }
}

TEST(TextoInteiro, CortaEmDirecaoAoZero)
{
    // The value is cut toward zero, and unlike Str there is no leading space.
    EXPECT_EQ(TextoInteiro(3.7), u"3"_s);
    EXPECT_EQ(TextoInteiro(-3.7), u"-3"_s);
    EXPECT_EQ(TextoInteiro(0), u"0"_s);
    EXPECT_EQ(TextoInteiro(45045), u"45045"_s);
}

TEST(ApagaArquivo, IgnoraQualquerErro)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(u"x.txt"_s);
    // Nothing is returned, so the test checks the outcome on disk: a missing file and a folder are
    // both passed over silently.
    ApagaArquivo(caminho);  // no such file: returns quietly
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ApagaArquivo(caminho);
    EXPECT_FALSE(QFile::exists(caminho));
    ApagaArquivo(dir.path());  // a folder is not deleted and nothing is reported
    EXPECT_TRUE(QDir(dir.path()).exists());
}
