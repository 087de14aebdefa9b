#include "banco_apostas.h"
#include "documento_banco.h"
#include "pagina_codigo.h"
#include "rtf.h"

#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;

namespace {

BancoApostas BancoDe(std::initializer_list<std::vector<qint16>> apostas)
{
    BancoApostas banco;
    for (const auto &a : apostas)
        banco.AcrescentaNumeros(a);
    return banco;
}

// Every line of a document with its runs, to compare two documents.
std::vector<TrechoFormatado> Linhas(const DocumentoBanco &doc)
{
    std::vector<TrechoFormatado> r;
    for (qint64 l = 0; l < doc.QuantLinhas(); ++l)
        r.push_back(doc.Linha(l));
    return r;
}

void EsperaIguais(const DocumentoBanco &a, const DocumentoBanco &b)
{
    ASSERT_EQ(a.Texto(), b.Texto());
    const auto la = Linhas(a), lb = Linhas(b);
    ASSERT_EQ(la.size(), lb.size());
    for (size_t i = 0; i < la.size(); ++i)
        EXPECT_EQ(la[i].corridas, lb[i].corridas) << "linha " << i;
}

// A display as the generating windows leave it: a bold green header, bet
// lines, a green statistic, and text with accents and signs RTF escapes.
void PreencheExibicao(DocumentoBanco &doc, qint32 apostas)
{
    doc.AcrescentaTexto(u"Dezenas escolhidas: 01 02 03 \r\n10/05/2024 12:00:00: Combinação de 3\r\n"_s,
                        CorAnotacao, true);
    for (qint32 b = 0; b < apostas; ++b)
        doc.AcrescentaLinhaAposta(b, b + 1);
    doc.AcrescentaTexto(u"\r\nGarantia: {quina} \\ 100% — ő\tfim\r\n\r\n"_s, CorAnotacao, false);
}

// Feeds `rtf` to a reader in pieces cut at random (of 1 to `maior` bytes), as
// a file is read.
void LeEmPedacos(QByteArrayView rtf, DocumentoBanco &destino, qsizetype maior)
{
    std::mt19937 gerador(7);
    std::uniform_int_distribution<qsizetype> tamanho(1, maior);
    LeitorRtf leitor(destino);
    for (qsizetype p = 0; p < rtf.size();) {
        const qsizetype n = std::min(tamanho(gerador), rtf.size() - p);
        leitor.Le(rtf.sliced(p, n));
        p += n;
    }
    leitor.Conclui();
}

}  // namespace

TEST(GravaRtf, EscreveComoACaixaDeTextoRico)
{
    const BancoApostas banco = BancoDe({{1, 2}, {3, 4}});
    DocumentoBanco doc;
    doc.DefineBanco(&banco);
    doc.AcrescentaTexto(u"Dezenas escolhidas: 01 02 \r\n"_s, CorAnotacao, true);
    doc.AcrescentaLinhasAposta(0, 2, 1);
    doc.AcrescentaTexto(u"Ação {x}\\ € ő\tfim"_s, CorAnotacao);
    const QByteArray esperado =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
        "{\\colortbl ;\\red0\\green150\\blue0;\\red150\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
        "\\viewkind4\\uc1\\pard\\cf1\\b\\f0\\fs17 Dezenas escolhidas: 01 02 \\par\r\n"
        "\\cf2\\b0 00001)\\cf3    01 02 \\par\r\n"
        "\\cf2 00002)\\cf3    03 04 \\par\r\n"
        "\\cf1 A\\'e7\\'e3o \\{x\\}\\\\ \\'80 \\u337?\\tab fim\\par\r\n"
        "}\r\n";
    EXPECT_EQ(GravaRtf(doc), esperado);

    DocumentoBanco vazio;
    EXPECT_EQ(GravaRtf(vazio), QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fswiss"
                                          "\\fcharset0 Arial;}}\r\n\\viewkind4\\uc1\\pard\\f0\\fs17\\par\r\n}\r\n"));
}

TEST(GravaRtf, SaiEmPedacosSoDeAscii)
{
    BancoApostas banco;
    for (int b = 0; b < 20000; ++b)
        banco.AcrescentaNumeros(std::vector<qint16>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    DocumentoBanco doc;
    doc.DefineBanco(&banco);
    PreencheExibicao(doc, 20000);
    QByteArray junto;
    int pedacos = 0;
    GravaRtf(doc, [&](QByteArrayView p) {
        EXPECT_LE(p.size(), 64 * 1024);
        ++pedacos;
        junto.append(p);
    });
    EXPECT_GT(pedacos, 10);
    EXPECT_EQ(junto, GravaRtf(doc));
    for (char c : junto)
        ASSERT_TRUE(quint8(c) < 128);
}

TEST(LeRtf, IdaEVoltaDevolveOsMesmosFormatosEAsFaixas)
{
    const qint32 n = 300;
    BancoApostas banco;
    for (qint32 b = 0; b < n; ++b)
        banco.AcrescentaNumeros(std::vector<qint16>{qint16(b % 60), 7, 99});
    banco.AcrescentaNumeros({});  // an empty bet
    DocumentoBanco original;
    original.DefineBanco(&banco);
    PreencheExibicao(original, n + 1);
    const QByteArray rtf = GravaRtf(original);

    // Read whole, and one byte at a time: the same document either way.
    for (const bool byteAByte : {false, true}) {
        SCOPED_TRACE(byteAByte);
        DocumentoBanco lido;
        lido.DefineBanco(&banco);
        if (byteAByte) {
            LeEmPedacos(rtf, lido, 1);
        } else {
            LeRtf(rtf, lido);
        }
        EsperaIguais(original, lido);
        // Header, one range of every bet line, statistic.
        EXPECT_EQ(lido.QuantPecas(), 3);
        EXPECT_EQ(lido.ProximaApostaFaixa(), n + 1);
    }

    // Without the bank, or with another one, the lines stay as they read.
    const BancoApostas outro = BancoDe({{1, 2, 3}});
    for (const BancoApostas *b : {static_cast<const BancoApostas *>(nullptr), &outro}) {
        DocumentoBanco lido;
        lido.DefineBanco(b);
        LeRtf(rtf, lido);
        EXPECT_EQ(lido.Texto(), original.Texto());
        EXPECT_EQ(lido.QuantPecas(), 1);
    }
}

TEST(LeRtf, SoDobraLinhasIdenticasAsDoBanco)
{
    const BancoApostas banco = BancoDe({{1, 2}, {3, 4}, {5, 6}});
    auto le = [&](const QString &texto, CorTexto corQuebra = CorAposta) {
        DocumentoBanco fonte;
        fonte.AcrescentaTexto(texto.left(6), CorNumeroAposta);
        fonte.AcrescentaTexto(texto.mid(6), CorAposta);
        fonte.AcrescentaTexto(u"\r\n"_s, corQuebra);
        DocumentoBanco lido;
        lido.DefineBanco(&banco);
        LeRtf(GravaRtf(fonte), lido);
        EXPECT_EQ(lido.Texto(), texto + u"\r\n"_s);
        return lido.ProximaApostaFaixa();
    };
    EXPECT_EQ(le(u"00001)   01 02 "_s), 1);
    EXPECT_EQ(le(u"00007)   01 02 "_s), 1);  // numbered apart: a range of its own
    EXPECT_EQ(le(u"00001)   01 02  "_s), 0);
    EXPECT_EQ(le(u"00001)   03 04 "_s), 0);  // not the next bet
    EXPECT_EQ(le(u"0001)    01 02 "_s), 0);
    EXPECT_EQ(le(u"00001)   01 02 "_s, CorAnotacao), 0);
    EXPECT_EQ(le(u"100001)   01 02 "_s), 1);

    // Bold bet text is kept as it reads.
    DocumentoBanco negrito;
    negrito.AcrescentaTexto(u"00001)"_s, CorNumeroAposta, true);
    negrito.AcrescentaTexto(u"   01 02 \r\n"_s, CorAposta);
    DocumentoBanco lido;
    lido.DefineBanco(&banco);
    LeRtf(GravaRtf(negrito), lido);
    EsperaIguais(negrito, lido);
    EXPECT_EQ(lido.ProximaApostaFaixa(), 0);

    // A line that continues text without a break of its own is no bet line.
    DocumentoBanco linha;
    linha.DefineBanco(&banco);
    linha.AcrescentaLinhaAposta(0, 1);
    DocumentoBanco depois;
    depois.DefineBanco(&banco);
    depois.AcrescentaTexto(u"sem quebra "_s, CorAnotacao);
    LeRtf(GravaRtf(linha), depois);
    EXPECT_EQ(depois.Texto(), u"sem quebra 00001)   01 02 \r\n"_s);
    EXPECT_EQ(depois.ProximaApostaFaixa(), 0);
}

TEST(LeRtf, LeOQueUmaCaixaDeTextoRicoDoWindowsEscreve)
{
    // Colour table in another order, a second font, \lang, \fs, escapes, and
    // the closing paragraph mark in another format.
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
        "{\\f1\\fnil\\fcharset0 MS Sans Serif;}}\r\n"
        "{\\colortbl ;\\red0\\green150\\blue0;\\red150\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
        "\\viewkind4\\uc1\\pard\\cf1\\lang1046\\b\\f0\\fs17 Dezenas escolhidas: 01 02 03 04 05 06 07 \\par\r\n"
        "12/03/2005 10:15:00: Combina\\'e7\\'e3o de 7 n\\'fameros\\par\r\n"
        "\\b0\\par\r\n"
        "\\cf2 00001)\\cf3    01 02 03 04 05 06 \\par\r\n"
        "\\cf2 00002)\\cf3    01 02 03 04 05 07 \\par\r\n"
        "\\cf0\\f1\\fs16\\par\r\n"
        "}\r\n";
    const BancoApostas banco = BancoDe({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}});
    DocumentoBanco doc;
    doc.DefineBanco(&banco);
    LeRtf(rtf, doc);
    EXPECT_EQ(doc.Texto(), u"Dezenas escolhidas: 01 02 03 04 05 06 07 \r\n"
                           u"12/03/2005 10:15:00: Combinação de 7 números\r\n"
                           u"\r\n"
                           u"00001)   01 02 03 04 05 06 \r\n"
                           u"00002)   01 02 03 04 05 07 \r\n"_s);
    EXPECT_EQ(doc.Linha(0).corridas, std::vector<CorridaTexto>({{0, 41, CorAnotacao, true}}));
    EXPECT_EQ(doc.Linha(1).corridas, std::vector<CorridaTexto>({{0, 44, CorAnotacao, true}}));
    EXPECT_EQ(doc.Linha(4).corridas,
              std::vector<CorridaTexto>({{0, 6, CorNumeroAposta, false}, {6, 21, CorAposta, false}}));
    EXPECT_EQ(doc.ProximaApostaFaixa(), 2);
    EXPECT_EQ(doc.QuantPecas(), 2);
    EXPECT_EQ(doc.QuantLinhas(), 6);
}

TEST(LeRtf, LeRtfDeOutrosProgramas)
{
    struct Caso {
        const char *rtf;
        QString texto;
    } casos[] = {
        // WordPad: generator, \nouicompat, paragraph spacing, \line, \tab.
        {"{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1046{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}}\r\n"
         "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
         "\\pard\\sa200\\sl276\\slmult1\\f0\\fs22\\lang22 Ol\\'e1 {\\b mundo}\\line x\\tab y\\par\r\n}\r\n",
         u"Olá mundo\r\nx\ty"_s},
        // Unicode with the count of fallback characters to skip.
        {"{\\rtf1 a\\u8364?b{\\uc2\\u8364\\'80\\'80c}\\u-3913?d\\uc0\\u225 e}", u"a€b€c\uF0B7dáe"_s},
        // Symbols and special characters.
        {"{\\rtf1 \\{x\\}\\\\\\~\\-\\_\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote}",
         u"{x}\\\u00A0-\u2014\u2013\u2022\u2018\u2019\u201C\u201D"_s},
        // Destinations not shown; a field shows its result.
        {"{\\rtf1{\\info{\\title t\\'e1}{\\author x}}{\\stylesheet{\\s0 Normal;}}{\\*\\unknown zz{\\b yy}}"
         "{\\pict\\wmetafile8 0102ff}{\\field{\\*\\fldinst HYPERLINK \"u\"}{\\fldrslt liga\\'e7\\'e3o}}ok}",
         u"ligaçãook"_s},
        // \bin data is skipped whatever it holds.
        {"{\\rtf1 a{\\pict\\bin4 }}{{b}c}", u"ac"_s},
        // \plain, \cf out of the table, \b with a parameter, \par in a group.
        {"{\\rtf1{\\colortbl;\\red1\\green2\\blue3;}\\cf1\\b1 a\\plain b\\cf9 c{\\b0 d\\par}e\\par}", u"abcd\r\ne"_s},
        // Another single-byte code page.
        {"{\\rtf1\\ansi\\ansicpg1251 \\'e0\\'e1}", u"аб"_s},
        // Text after the document's group is not read; neither is a last \par.
        {"{\\rtf1 abc\\par}}}} def", u"abc"_s},
        {"{\\rtf1 abc\\par\\par}", u"abc\r\n"_s},
        {"  \r\n{\\rtf1 x}", u"x"_s},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.rtf);
        DocumentoBanco doc;
        LeRtf(QByteArrayView(c.rtf), doc);
        EXPECT_EQ(doc.Texto(), c.texto);
    }

    // Colours and bold of that \plain case; a group's end restores the format.
    DocumentoBanco doc;
    LeRtf("{\\rtf1{\\colortbl;\\red1\\green2\\blue3;}\\cf1\\b1 a\\plain b\\cf9 c{\\cf1 d}e}", doc);
    EXPECT_EQ(doc.Linha(0).corridas, std::vector<CorridaTexto>({{0, 1, Rgb(1, 2, 3), true},
                                                                {1, 2, CorPadrao, false},
                                                                {3, 1, Rgb(1, 2, 3), false},
                                                                {4, 1, CorPadrao, false}}));
}

TEST(LeRtf, TrocasDePaginaDeCodigoUsamTabelasJaFeitas)
{
    QByteArray rtf = "{\\rtf1\\ansi ";
    QString esperado;
    for (int i = 0; i < 20000; ++i) {
        rtf += "\\ansicpg1251 \\'e0\\ansicpg1253\\'e1\\ansicpg1251\\ansicpg1253 ";
        esperado += u"аα"_s;
    }
    rtf += "}";

    const int antes = TabelasDePaginaConstruidas();
    DocumentoBanco inteiro;
    LeRtf(rtf, inteiro);
    EXPECT_EQ(inteiro.Texto(), esperado);
    // At most one table for each code page in use (1252, where the reader
    // starts, and the two named), whatever the number of switches.
    EXPECT_LE(TabelasDePaginaConstruidas() - antes, 3);

    const int depois = TabelasDePaginaConstruidas();
    DocumentoBanco emPedacos;
    LeEmPedacos(rtf, emPedacos, 40);
    EsperaIguais(inteiro, emPedacos);
    EXPECT_EQ(TabelasDePaginaConstruidas(), depois);
}

TEST(LeRtf, PaginaDeCodigoSemAsciiLeIgualInteiraOuEmPedacos)
{
    // EBCDIC (code page 37): none of the letters and signs below is at its
    // ASCII code, so no run of these bytes may be taken as Latin-1.
    if (!TabelaDaPagina(37))
        GTEST_SKIP() << "no converter for code page 37";
    const QByteArray ebcdic = "\xD6\x93\x45\x6B\x40\x94\xA4\x95\x84\x96\x4B\x4B\x4B\x40\xF1\x4E\xF1\x7E\xF2";
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg37 " + ebcdic + "\\par " + ebcdic
                           + "{\\ansicpg1252 Ol\\'e1, mundo}\\par\\ansicpg1252 Ol\\'e1, 1+1=2}";
    const QString frase = u"Olá, mundo... 1+1=2"_s;
    const QString esperado = frase + u"\r\n"_s + frase + u"Olá, mundo\r\nOlá, 1+1=2"_s;

    DocumentoBanco inteiro;
    LeRtf(rtf, inteiro);
    EXPECT_EQ(inteiro.Texto(), esperado);
    for (const qsizetype maior : {1, 2, 5, 64}) {
        SCOPED_TRACE(maior);
        DocumentoBanco emPedacos;
        LeEmPedacos(rtf, emPedacos, maior);
        EsperaIguais(inteiro, emPedacos);
    }
}

TEST(LeRtf, TextoQueNaoERtfEntraComoTextoSimples)
{
    DocumentoBanco doc;
    LeRtf("linha 1\r\nlinha 2\nn\xfamero\r\n", doc);
    EXPECT_EQ(doc.Texto(), u"linha 1\r\nlinha 2\r\nnúmero\r\n"_s);
    EXPECT_EQ(doc.CoresUsadas(), std::vector<CorTexto>{CorPadrao});
    DocumentoBanco vazio;
    LeRtf("", vazio);
    EXPECT_TRUE(vazio.Vazio());
    EXPECT_EQ(GravaRtf(vazio).count("\\par\r\n"), 1);
}

TEST(LeRtf, EntradaMalFormadaNuncaDerrubaNemTrava)
{
    const BancoApostas banco = BancoDe({{1, 2}, {3, 4}});
    DocumentoBanco fonte;
    fonte.DefineBanco(&banco);
    fonte.AcrescentaTexto(u"Dezenas escolhidas: 01 02\r\n"_s, CorAnotacao, true);
    fonte.AcrescentaLinhasAposta(0, 2, 1);
    fonte.AcrescentaTexto(u"Garantia: {quina} \\ 100% — \tfim\r\n"_s, CorAnotacao);
    const QByteArray bom = GravaRtf(fonte);

    // Cut short anywhere: what was read before the cut is kept.
    for (qsizetype n = 0; n <= bom.size(); ++n) {
        DocumentoBanco doc;
        doc.DefineBanco(&banco);
        LeRtf(QByteArrayView(bom).first(n), doc);
        ASSERT_TRUE(fonte.Texto().startsWith(doc.Texto())) << "cortado em " << n;
    }

    std::mt19937 gerador(1234);
    auto lixo = [&](qsizetype n, std::string_view alfabeto = {}) {
        QByteArray r(n, Qt::Uninitialized);
        std::uniform_int_distribution<int> d(0, alfabeto.empty() ? 255 : int(alfabeto.size()) - 1);
        for (char &c : r)
            c = alfabeto.empty() ? char(d(gerador)) : alfabeto[size_t(d(gerador))];
        return r;
    };
    const QByteArray casos[] = {
        "{\\rtf1 {{{ abc",
        "}}}}{\\rtf1 x",
        "{\\rtf1\\",
        "{\\rtf1\\'",
        "{\\rtf1\\'4",
        "{\\rtf1\\'zz a}",
        "{\\rtf1\\u",
        "{\\rtf1\\u-99999999999999999999 a\\uc999999999 b}",
        "{\\rtf1\\cf99999999999999999999\\cf-5 x}",
        "{\\rtf1\\bin999999999999 abc",
        "{\\rtf1\\bin-5 abc}",
        "{\\rtf1{\\colortbl" + QByteArray(100000, ';') + "}\\cf70000 x}",
        "{\\rtf1\\" + QByteArray(100000, 'a') + "1234567890123456789 x}",
        "{\\rtf1 " + QByteArray(1000000, '{') + "x" + QByteArray(1000000, '}') + "y}",
        "{\\rtf1 " + QByteArray(10000, '\\') + "}",
        "{\\rtf1 " + lixo(200000) + "}",
        "{\\rtf1 " + lixo(200000, "{}\\'*abcuf01-; \r\n") + "}",
        lixo(200000),
        QByteArray("{\\rtf1 \0\0\0 x}", 14),
    };
    for (const QByteArray &c : casos) {
        DocumentoBanco doc;
        doc.DefineBanco(&banco);
        LeRtf(c, doc);
        // Whatever was read is a consistent document.
        const QString t = doc.Texto();
        EXPECT_EQ(doc.QuantCaracteres(), t.size());
        EXPECT_EQ(doc.QuantLinhas(), t.count(u"\r\n"_s) + 1);
    }

    // Deep nesting keeps its text, and what follows the groups still reads.
    DocumentoBanco fundo;
    LeRtf("{\\rtf1 " + QByteArray(5000, '{') + "x" + QByteArray(5000, '}') + "y}", fundo);
    EXPECT_EQ(fundo.Texto(), u"y"_s);
}
