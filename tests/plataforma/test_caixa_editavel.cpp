// The editable plain-text box and its text: the lines of a document with the
// edits laid over them, checked against the same edits made on one string;
// the box driven by keyboard, mouse and clipboard.

#include "banco_apostas.h"
#include "caixa_editavel.h"
#include "caixa_rica.h"
#include "documento_banco.h"
#include "menu_contexto.h"
#include "texto_editavel.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <random>

using namespace Qt::StringLiterals;

namespace {

// A document of a header, a range of listing rows and a footer, over a bank
// of `apostas` bets.
struct Base {
    explicit Base(qint32 apostas)
    {
        for (qint32 b = 0; b < apostas; ++b)
            banco.AcrescentaNumeros(std::vector<qint16>{qint16(b % 50 + 1), 7, 9});
        doc.DefineBanco(&banco);
        doc.AcrescentaTexto(u"Cabeçalho\r\nsegunda linha\r\n"_s, CorPadrao);
        doc.AcrescentaLinhasListagem(apostas, 2, 5);
        doc.AcrescentaTexto(u"\r\n\r\nfim\r\n\r\n"_s, CorPadrao);
    }
    BancoApostas banco;
    DocumentoBanco doc;
};

// The same text kept as one string with CR LF breaks: a place is found by
// counting lines.
struct Referencia {
    QString texto;
    qint64 Posicao(PosicaoTexto p) const
    {
        qint64 i = 0;
        for (qint64 l = 0; l < p.linha; ++l)
            i = texto.indexOf(u"\r\n"_s, i) + 2;
        return i + p.coluna;
    }
    void Substitui(PosicaoTexto a, PosicaoTexto b, QString novo)
    {
        if (b < a)
            std::swap(a, b);
        novo.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').replace(u"\n"_s, u"\r\n"_s);
        const qint64 i = Posicao(a);
        texto.replace(i, Posicao(b) - i, novo);
    }
    QStringList Linhas() const { return texto.split(u"\r\n"_s); }
};

// A window with the box, shown and active, the box holding the focus.
class Janela {
public:
    explicit Janela(const DocumentoBanco *base)
    {
        auto *layout = new QVBoxLayout(&janela);
        caixa = new CaixaEditavel(&janela);
        layout->addWidget(caixa);
        janela.resize(420, 300);
        caixa->DefineBase(base);
        janela.show();
        QApplication::setActiveWindow(&janela);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&janela));
        caixa->setFocus();
        QCoreApplication::processEvents();
    }
    // The middle of line `linha` as the viewport shows it now, `x` pixels in.
    QPoint Ponto(qint64 linha, int x) const
    {
        const qint64 l = linha - caixa->PrimeiraLinhaVisivel();
        return {x, 1 + int(l) * caixa->AlturaLinha() + caixa->AlturaLinha() / 2};
    }
    QWidget janela;
    CaixaEditavel *caixa;
};

// Triggers the action `nome` of the box's context menu; answers whether it was enabled.
bool AcaoDoMenu(CaixaEditavel &c, const QString &nome)
{
    const auto [menu, habilitada] = AcionaMenuDeContexto(c.viewport(), nome);
    EXPECT_EQ(menu, u"MenuCaixaEditavel"_s);
    return habilitada;
}

}  // namespace

TEST(TextoEditavel, SemEdicoesSaoAsLinhasDoDocumento)
{
    Base b(7);
    TextoEditavel t;
    EXPECT_TRUE(t.Vazio());
    EXPECT_EQ(t.QuantLinhas(), 1);
    EXPECT_EQ(t.Texto(), u""_s);
    t.DefineBase(&b.doc);
    EXPECT_FALSE(t.Vazio());
    EXPECT_EQ(t.Texto(), b.doc.Texto());
    ASSERT_EQ(t.QuantLinhas(), b.doc.QuantLinhas());
    for (qint64 l = 0; l < t.QuantLinhas(); ++l) {
        EXPECT_EQ(t.Linha(l), b.doc.Linha(l).texto) << l;
        EXPECT_EQ(t.TamanhoLinha(l), b.doc.TamanhoLinha(l)) << l;
    }
    EXPECT_EQ(t.Texto({1, 3}, {4, 2}), b.doc.Texto(b.doc.InicioLinha(1) + 3, b.doc.InicioLinha(4) + 2));
    EXPECT_EQ(t.Fim(), (PosicaoTexto{t.QuantLinhas() - 1, 0}));
    EXPECT_EQ(t.Ajusta({-3, 99}), (PosicaoTexto{0, t.TamanhoLinha(0)}));
}

TEST(TextoEditavel, EdicoesAoAcasoComoNumaUnicaString)
{
    // Random replacements of random spans by random text with every kind of
    // break, over a document of several pieces; after each one the lines,
    // the whole text and random spans agree with the same edit made on one string.
    Base b(40);
    TextoEditavel t;
    t.DefineBase(&b.doc);
    Referencia r{b.doc.Texto()};
    std::mt19937 gerador(20261215);
    const auto ao = [&](qint64 n) { return qint64(std::uniform_int_distribution<qint64>(0, n - 1)(gerador)); };
    const auto lugar = [&] {
        const qint64 l = ao(t.QuantLinhas());
        return PosicaoTexto{l, ao(t.TamanhoLinha(l) + 1)};
    };
    const QString pedacos[] = {u"a"_s, u"xyz "_s, u"\r\n"_s, u"\r"_s, u"\n"_s, u"éç"_s, u"\t"_s, u""_s};
    for (int passo = 0; passo < 400; ++passo) {
        PosicaoTexto a = lugar(), c = lugar();
        if (ao(3) == 0)
            c = a;  // an insertion
        else if (ao(3) == 0)
            c = {std::min(a.linha + 1 + ao(3), t.QuantLinhas() - 1), 0};  // across a few lines
        QString novo;
        for (qint64 k = ao(5); k > 0; --k)
            novo += pedacos[ao(std::size(pedacos))];
        const PosicaoTexto depois = t.Substitui(a, c, novo);
        const PosicaoTexto ini = std::min(a, c);
        r.Substitui(a, c, novo);
        ASSERT_EQ(t.Texto(), r.texto) << "passo " << passo;
        const QStringList linhas = r.Linhas();
        ASSERT_EQ(t.QuantLinhas(), linhas.size()) << passo;
        for (qint64 l = 0; l < t.QuantLinhas(); ++l)
            ASSERT_EQ(t.Linha(l), linhas[l]) << passo << " linha " << l;
        // The place after the new text is where it ends in the string.
        QString normal = novo;
        normal.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').replace(u"\n"_s, u"\r\n"_s);
        EXPECT_EQ(r.Posicao(depois), r.Posicao(ini) + normal.size()) << passo;
        const PosicaoTexto p = lugar(), q = lugar();
        ASSERT_EQ(t.Texto(p, q), r.texto.mid(r.Posicao(std::min(p, q)), r.Posicao(std::max(p, q)) - r.Posicao(std::min(p, q))))
            << passo;
    }
    // Replacing everything by nothing leaves one empty line.
    t.Substitui({0, 0}, t.Fim(), u"");
    EXPECT_TRUE(t.Vazio());
    EXPECT_EQ(t.QuantSegmentos(), 1);
}

TEST(TextoEditavel, DigitarNumaLinhaNaoCortaMaisOTexto)
{
    Base b(2000);
    TextoEditavel t;
    t.DefineBase(&b.doc);
    const QString original = t.Linha(500);
    PosicaoTexto p{500, 3};
    for (QChar c : u"nota da linha"_s)
        p = t.Substitui(p, p, QStringView(&c, 1));
    // The line became one of its own once, between the runs before and after it.
    EXPECT_EQ(t.QuantSegmentos(), 3);
    EXPECT_EQ(t.Linha(500), original.left(3) + u"nota da linha"_s + original.mid(3));
    EXPECT_EQ(t.Linha(499), b.doc.Linha(499).texto);
    EXPECT_EQ(t.Linha(501), b.doc.Linha(501).texto);
    EXPECT_EQ(p, (PosicaoTexto{500, 16}));
}

TEST(CaixaEditavel, DigitaApagaQuebraEJuntaLinhas)
{
    Base b(9);
    Janela j(&b.doc);
    CaixaEditavel &c = *j.caixa;
    Referencia r{b.doc.Texto()};

    QTest::keyClicks(&c, u"Ok "_s);
    r.Substitui({0, 0}, {0, 0}, u"Ok "_s);
    EXPECT_EQ(c.Texto(), r.texto);
    EXPECT_EQ(c.Cursor(), (PosicaoTexto{0, 3}));

    // Enter breaks the line at the caret; Backspace at the start of a line joins it back.
    QTest::keyClick(&c, Qt::Key_Return);
    EXPECT_EQ(c.Conteudo().Linha(0), u"Ok "_s);
    EXPECT_EQ(c.Conteudo().Linha(1), u"Cabeçalho"_s);
    QTest::keyClick(&c, Qt::Key_Backspace);
    EXPECT_EQ(c.Texto(), r.texto);
    EXPECT_EQ(c.Cursor(), (PosicaoTexto{0, 3}));

    // Delete at the end of a line joins the next one to it.
    QTest::keyClick(&c, Qt::Key_End);
    QTest::keyClick(&c, Qt::Key_Delete);
    r.Substitui({0, 12}, {1, 0}, u""_s);
    EXPECT_EQ(c.Texto(), r.texto);
    EXPECT_EQ(c.Conteudo().Linha(0), u"Ok Cabeçalhosegunda linha"_s);

    // A selection over three lines, from the middle of one to the middle of
    // another, goes with one Delete; typed text replaces a selection.
    c.DefineCursor({1, 2});
    QTest::keyClick(&c, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&c, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(c.Cursor().linha, 3);
    const PosicaoTexto fim = c.Cursor();
    EXPECT_EQ(c.TextoSelecionado(), r.texto.mid(r.Posicao({1, 2}), r.Posicao(fim) - r.Posicao({1, 2})));
    QTest::keyClick(&c, Qt::Key_Delete);
    r.Substitui({1, 2}, fim, u""_s);
    EXPECT_EQ(c.Texto(), r.texto);
    c.DefineCursor({1, 0});
    c.DefineCursor({1, 4}, true);
    QTest::keyClicks(&c, u"X"_s);
    r.Substitui({1, 0}, {1, 4}, u"X"_s);
    EXPECT_EQ(c.Texto(), r.texto);

    // Backspace at the very start and Delete at the very end change nothing.
    QTest::keyClick(&c, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(&c, Qt::Key_Backspace);
    QTest::keyClick(&c, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&c, Qt::Key_Delete);
    EXPECT_EQ(c.Texto(), r.texto);
    // Ctrl+Backspace takes the word before the caret.
    c.DefineCursor({0, 12});
    QTest::keyClick(&c, Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(c.Conteudo().Linha(0), u"Ok segunda linha"_s);
}

TEST(CaixaEditavel, RecortaCopiaEColaPelaAreaDeTransferencia)
{
    Base b(9);
    Janela j(&b.doc);
    CaixaEditavel &c = *j.caixa;
    Referencia r{b.doc.Texto()};
    QClipboard *area = QGuiApplication::clipboard();

    // Select all and copy: the whole text, CR LF between lines.
    QTest::keyClick(&c, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&c, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(area->text(), b.doc.Texto());

    // Cut two lines and paste them back further down.
    c.DefineCursor({0, 0});
    c.DefineCursor({2, 0}, true);
    QTest::keyClick(&c, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(area->text(), u"Cabeçalho\r\nsegunda linha\r\n"_s);
    r.Substitui({0, 0}, {2, 0}, u""_s);
    EXPECT_EQ(c.Texto(), r.texto);
    c.DefineCursor({3, 5});
    QTest::keyClick(&c, Qt::Key_V, Qt::ControlModifier);
    r.Substitui({3, 5}, {3, 5}, u"Cabeçalho\r\nsegunda linha\r\n"_s);
    EXPECT_EQ(c.Texto(), r.texto);
    EXPECT_EQ(c.Cursor(), (PosicaoTexto{5, 0}));

    // Pasted text with lone breaks; the selection it replaces spans lines.
    area->setText(u"um\ndois\rtrês"_s);
    c.DefineCursor({1, 1});
    c.DefineCursor({2, 4}, true);
    QTest::keyClick(&c, Qt::Key_Insert, Qt::ShiftModifier);
    r.Substitui({1, 1}, {2, 4}, u"um\r\ndois\r\ntrês"_s);
    EXPECT_EQ(c.Texto(), r.texto);
    EXPECT_EQ(c.Cursor(), (PosicaoTexto{3, 4}));

    // Ctrl+Insert copies a selection made backwards with the keyboard.
    c.DefineCursor({3, 4});
    QTest::keyClick(&c, Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier);
    QTest::keyClick(&c, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&c, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(area->text(), u"\r\ntrês"_s);
}

TEST(CaixaEditavel, MenuDeContextoRecortaECola)
{
    Base b(9);
    Janela j(&b.doc);
    CaixaEditavel &c = *j.caixa;
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(AcaoDoMenu(c, u"AcaoRecortar"_s));  // nothing selected
    EXPECT_FALSE(AcaoDoMenu(c, u"AcaoColar"_s));     // nothing to paste
    EXPECT_EQ(c.Texto(), b.doc.Texto());
    c.DefineCursor({1, 0});
    c.DefineCursor({1, 8}, true);
    EXPECT_TRUE(AcaoDoMenu(c, u"AcaoRecortar"_s));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"segunda "_s);
    EXPECT_EQ(c.Conteudo().Linha(1), u"linha"_s);
    c.DefineCursor({0, 0});
    EXPECT_TRUE(AcaoDoMenu(c, u"AcaoColar"_s));
    EXPECT_EQ(c.Conteudo().Linha(0), u"segunda Cabeçalho"_s);
    EXPECT_TRUE(AcaoDoMenu(c, u"AcaoSelecionarTudo"_s));
    EXPECT_EQ(c.TextoSelecionado(), c.Texto());
}

TEST(CaixaEditavel, MenusDeContextoTemAtalhosUnicos)
{
    // Each action of either box's menu has its own accelerator letter, and
    // both boxes give "Selecionar tudo" the same one.
    const auto atalho = [](const QString &texto) {
        const qsizetype i = texto.indexOf(u'&');
        return i >= 0 && i + 1 < texto.size() ? texto[i + 1].toLower() : QChar();
    };
    Base b(9);
    Janela j(&b.doc);
    CaixaRica rica(&j.janela);
    rica.DefineDocumento(&b.doc);
    rica.show();
    QCoreApplication::processEvents();
    for (QWidget *caixa : {static_cast<QWidget *>(j.caixa), static_cast<QWidget *>(&rica)}) {
        auto *vista = static_cast<QAbstractScrollArea *>(caixa);
        const QStringList textos = TextosDoMenuDeContexto(vista->viewport());
        ASSERT_FALSE(textos.isEmpty());
        QList<QChar> atalhos;
        for (const QString &t : textos) {
            const QChar a = atalho(t);
            EXPECT_FALSE(a.isNull()) << t.toStdString();
            EXPECT_FALSE(atalhos.contains(a)) << t.toStdString();
            atalhos.append(a);
        }
        EXPECT_TRUE(textos.contains(u"Selecionar &tudo"_s));
    }
}

TEST(CaixaEditavel, MouseColocaOCursorESeleciona)
{
    Base b(30);
    Janela j(&b.doc);
    CaixaEditavel &c = *j.caixa;
    QWidget *v = c.viewport();
    // A click left of the text is column 0 of that line; far right, its end.
    QTest::mouseClick(v, Qt::LeftButton, {}, j.Ponto(3, 0));
    EXPECT_EQ(c.Cursor(), (PosicaoTexto{3, 0}));
    QTest::mouseClick(v, Qt::LeftButton, Qt::ShiftModifier, j.Ponto(5, v->width() - 1));
    EXPECT_EQ(c.Ancora(), (PosicaoTexto{3, 0}));
    EXPECT_EQ(c.Cursor(), (PosicaoTexto{5, c.Conteudo().TamanhoLinha(5)}));
    // A double-click takes the word under the mouse: the row's first number.
    QTest::mouseDClick(v, Qt::LeftButton, {}, j.Ponto(2, 8));
    EXPECT_EQ(c.TextoSelecionado(), u"00001"_s);
    // Typing over it.
    QTest::keyClicks(&c, u"N"_s);
    EXPECT_TRUE(c.Conteudo().Linha(2).startsWith(u"N)  01 07 09"_s));
}

TEST(CaixaEditavel, FonteNovaSemMudarOTexto)
{
    Base b(30);
    Janela j(&b.doc);
    CaixaEditavel &c = *j.caixa;
    QTest::keyClicks(&c, u"abc"_s);
    const QString antes = c.Texto();
    QFont f(u"Liberation Mono"_s);
    f.setPointSizeF(8);
    c.setFont(f);
    const int pequena = c.AlturaLinha();
    const int visiveis = c.LinhasVisiveis();
    f.setPointSizeF(20);
    c.setFont(f);
    EXPECT_GT(c.AlturaLinha(), pequena);
    EXPECT_LT(c.LinhasVisiveis(), visiveis);
    EXPECT_EQ(c.Texto(), antes);
    EXPECT_EQ(c.Cursor(), (PosicaoTexto{0, 3}));
    // Clicking still finds the columns in the new font: in a fixed-pitch
    // font column n starts at n character widths.
    const int largura = QFontMetrics(f).horizontalAdvance(u'0');
    QTest::mouseClick(c.viewport(), Qt::LeftButton, {}, j.Ponto(3, 2 + 7 * largura + largura / 4));
    EXPECT_EQ(c.Cursor(), (PosicaoTexto{3, 7}));
}

TEST(CaixaEditavel, SoDispoeAsLinhasVisiveis)
{
    // 400 000 rows: opening, going to the end, typing there and painting lay
    // out a few screens of lines, not the text.
    Base b(800000);
    Janela j(&b.doc);
    CaixaEditavel &c = *j.caixa;
    c.viewport()->repaint();
    QTest::keyClick(&c, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&c, Qt::Key_Up);
    QTest::keyClicks(&c, u"fim"_s);
    QTest::keyClick(&c, Qt::Key_PageUp);
    c.viewport()->repaint();
    EXPECT_EQ(c.Conteudo().Linha(c.Conteudo().QuantLinhas() - 2), u"fim"_s);
    EXPECT_GT(c.PrimeiraLinhaVisivel(), 399000);
    EXPECT_LT(c.LinhasDispostas(), 20 * c.LinhasVisiveis() + 100);
}
