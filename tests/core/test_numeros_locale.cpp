// Number text and bet files under the user's locale. QApplication switches
// the process to the user's settings, and this program's users run
// pt_BR.UTF-8, where the C library writes and reads "1,5" for one and a half:
// none of that may reach a count, a price or a file record.

#include "arquivo_apostas.h"
#include "locale_processo.h"
#include "texto_numero.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct CasoTexto {
    const char *o_que;
    std::function<QString()> texto;
    QString esperado;
};

// The same texts whatever the locale: prices and totals shown to the player,
// counts, the integer texts of the statistic and the zero-padded masks.
const CasoTexto CasosTexto[] = {
    {"contagem de uma aposta", [] { return Str(1.0); }, u" 1"_s},
    {"contagem grande", [] { return Str(5005.0); }, u" 5005"_s},
    {"valor de uma aposta", [] { return FormataNumero(Str(1.0 * 4.5)); }, u"4,50"_s},
    {"valor de um banco grande", [] { return FormataNumero(Str(5200300 * 2.5)); }, u"13.000.750,00"_s},
    {"valor com milésimos", [] { return FormataNumero(Str(1234567.891)); }, u"1.234.567,891"_s},
    {"valor abaixo de um", [] { return FormataNumero(Str(0.3)); }, u"0,30"_s},
    {"valor negativo", [] { return FormataNumero(Str(-1000)); }, u"-1.000,00"_s},
    {"preço digitado de volta", [] { return Str(Val(DesformataNumero(u"1.234,56"_s))); }, u" 1234.56"_s},
    {"decimal sem zero à esquerda", [] { return Str(0.3); }, u" .3"_s},
    {"decimal negativo", [] { return Str(-0.5); }, u"-.5"_s},
    {"quinze algarismos", [] { return Str(1234567.891); }, u" 1234567.891"_s},
    {"expoente positivo", [] { return Str(1e15); }, u" 1E+15"_s},
    {"expoente negativo", [] { return Str(1.5e-6); }, u" 1.5E-06"_s},
    {"inteiro do texto estatístico", [] { return TextoInteiro(1234567.0); }, u"1234567"_s},
    {"inteiro truncado", [] { return TextoInteiro(-3.7); }, u"-3"_s},
    {"máscara 00", [] { return Format(7, 2); }, u"07"_s},
    {"máscara 00 negativa", [] { return Format(-5, 2); }, u"-05"_s},
    {"máscara 00000", [] { return Format(1234, 5); }, u"01234"_s},
    {"máscara mais curta que o número", [] { return Format(123456, 2); }, u"123456"_s},
    {"limite do banco", [] { return FormataInteiro(2147483647); }, u"2.147.483.647"_s},
    {"contagem de 13 algarismos", [] { return FormataQuantCombinacoes(60, 12); }, u"1.399.358.844.975"_s},
    {"contagem de 15 algarismos", [] { return FormataQuantCombinacoes(60, 16); }, u"149.608.375.854.525"_s},
    {"contagem acima de 1E+17", [] { return FormataQuantCombinacoes(60, 30); }, u"118.264.581.564.861.424"_s},
};

struct CasoValor {
    QString texto;
    double esperado;
};

// Val reads "." as the decimal point and stops at ",", in any locale.
const CasoValor CasosValor[] = {
    {u" 4.5"_s, 4.5},       {u"4,50"_s, 4.0},     {u"1.5E3"_s, 1500.0}, {u"2.5D-1"_s, 0.25},
    {u" - 3 . 5"_s, -3.5},  {u"+7.25"_s, 7.25},   {u".75"_s, 0.75},     {u"12."_s, 12.0},
    {u" 2.,"_s, 2.0},       {u"abc"_s, 0.0},      {u"1E400"_s, HUGE_VAL},
};

void ConfereTextos(const char *locale)
{
    for (const auto &c : CasosTexto)
        EXPECT_EQ(c.texto().toStdString(), c.esperado.toStdString()) << c.o_que << " sob " << locale;
    for (const auto &c : CasosValor)
        EXPECT_DOUBLE_EQ(Val(c.texto), c.esperado) << "Val(\"" << c.texto.toStdString() << "\") sob " << locale;
    EXPECT_EQ(CInt(Val(u"2.5"_s)), std::optional<qint16>(2)) << locale;
    EXPECT_EQ(CLng(Val(u" 3.5"_s)), std::optional<qint32>(4)) << locale;
}

TEST(NumerosLocale, MesmosTextosSobCESobPtBr)
{
    {
        auto c = LocaleProcesso::C();
        ASSERT_TRUE(c.Carregado());
        ConfereTextos("C");
    }
    auto br = LocaleProcesso::Brasileiro();
    EXIGE_LOCALE(br);
    // The switch itself took: the C library now writes the Brazilian comma.
    char numero[16];
    std::snprintf(numero, sizeof numero, "%.1f", 1.5);
    ASSERT_STREQ(numero, "1,5");
    ConfereTextos("pt_BR.UTF-8");
}

// ---- Bet files across locales -------------------------------------------------

// The texts the main window keeps with a bank of `quant` bets at `preco`, as
// it forms them under the locale in force.
TextosArquivoApostas TextosDoBanco(qint32 quant, double preco)
{
    TextosArquivoApostas t;
    t.NomeJogo = u"MEGA-SENA"_s;
    t.EscolhidosCartao = u"01020304050607"_s;
    t.TxtQuantApostas = Str(double(quant));
    t.TxtValorApostas = FormataNumero(Str(Val(t.TxtQuantApostas) * preco));
    t.DezenasEscolhidas = u"01 02 03 04 05 06 07 "_s;
    t.TxtValAp = FormataNumero(Str(preco));
    t.TxtDezAp = Format(6, 2);
    t.TxtDezAp2 = Format(6, 2);
    t.CmbGarantia = u"Quina"_s;
    t.CmbAcertar = u"5"_s;
    return t;
}

BancoApostas DuasApostas()
{
    BancoApostas b;
    b.Acrescenta("010203040506", 6);
    b.Acrescenta("010203040507", 6);
    return b;
}

QByteArray Grava(const QString &caminho)
{
    const auto r = GravaArquivoApostas(caminho, TextosDoBanco(2, 4.5), DuasApostas(), {});
    EXPECT_TRUE(r.Ok) << r.Erro.toStdString();
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

void ConfereAbertura(const QString &caminho, const char *locale)
{
    SCOPED_TRACE(locale);
    const LeituraArquivoApostas lido = LeArquivoApostas(caminho);
    ASSERT_TRUE(lido.Arquivo.has_value()) << lido.Erro.toStdString();
    const ArquivoApostasLido &a = *lido.Arquivo;
    EXPECT_TRUE(a.Banco == DuasApostas());
    EXPECT_EQ(a.Textos.TxtQuantApostas, u" 2"_s);
    EXPECT_DOUBLE_EQ(Val(a.Textos.TxtQuantApostas), 2.0);
    EXPECT_EQ(a.Textos.TxtValorApostas, u"9,00"_s);
    EXPECT_EQ(a.Textos.TxtValAp, u"4,50"_s);
    EXPECT_DOUBLE_EQ(Val(DesformataNumero(a.Textos.TxtValAp)), 4.5);
    EXPECT_TRUE(a.Textos == TextosDoBanco(2, 4.5));
}

TEST(NumerosLocale, ArquivoGravadoNumLocaleAbreNoOutroIgual)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString soBr = pasta.filePath(u"gravado_pt_br.Apo"_s);
    const QString soC = pasta.filePath(u"gravado_c.Apo"_s);

    QByteArray bytesBr, bytesC;
    {
        auto br = LocaleProcesso::Brasileiro();
        EXIGE_LOCALE(br);
        bytesBr = Grava(soBr);
    }
    {
        auto c = LocaleProcesso::C();
        ASSERT_TRUE(c.Carregado());
        bytesC = Grava(soC);
        ConfereAbertura(soBr, "pt_BR.UTF-8 aberto sob C");
    }
    // Record 7 holds the count as Str writes it; the files are byte for byte the same.
    EXPECT_TRUE(bytesC.contains("2          2"));
    EXPECT_EQ(bytesBr, bytesC);
    {
        auto br = LocaleProcesso::Brasileiro();
        EXIGE_LOCALE(br);
        ConfereAbertura(soC, "C aberto sob pt_BR.UTF-8");
    }
}

}  // namespace
