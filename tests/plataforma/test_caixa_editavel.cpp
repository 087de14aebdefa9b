// The editable plain-text box and its text: the lines of a document with the
// edits laid over them, checked against the same edits made on one string;
// the box driven by keyboard, mouse and clipboard.

#include "banco_apostas.h"
#include "caixa_editavel.h"
#include "caixa_rica.h"
#include "documento_banco.h"
#include "janela_ativa.h"
#include "menu_contexto.h"
#include "roteiro.h"
#include "texto_editavel.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>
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
        EXPECT_TRUE(MostraAtiva(janela, caixa));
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

// The text as lines of code points, with a caret and an anchor that step by
// whole characters, as a text box does: what the box must agree with when
// its text holds characters of two UTF-16 units.
struct ModeloPontos {
    explicit ModeloPontos(const QString &texto)
    {
        for (const QString &l : texto.split(u"\r\n"_s))
            linhas.push_back(l.toStdU32String());
    }
    QString Texto() const
    {
        QStringList t;
        for (const std::u32string &l : linhas)
            t.append(QString::fromStdU32String(l));
        return t.join(u"\r\n"_s);
    }
    // A place counted in code points as the box counts it, in UTF-16 units.
    PosicaoTexto EmUnidades(PosicaoTexto p) const
    {
        return {p.linha, QString::fromStdU32String(linhas[size_t(p.linha)].substr(0, size_t(p.coluna))).size()};
    }
    qint64 Tamanho(qint64 l) const { return qint64(linhas[size_t(l)].size()); }
    PosicaoTexto Anterior(PosicaoTexto p) const
    {
        if (p.coluna > 0)
            return {p.linha, p.coluna - 1};
        return p.linha > 0 ? PosicaoTexto{p.linha - 1, Tamanho(p.linha - 1)} : p;
    }
    PosicaoTexto Seguinte(PosicaoTexto p) const
    {
        if (p.coluna < Tamanho(p.linha))
            return {p.linha, p.coluna + 1};
        return p.linha + 1 < qint64(linhas.size()) ? PosicaoTexto{p.linha + 1, 0} : p;
    }
    void Move(PosicaoTexto p, bool estende)
    {
        cursor = p;
        if (!estende)
            ancora = p;
    }
    // Puts `novo` (no breaks) in place of the text between the anchor and the caret.
    void Substitui(const std::u32string &novo)
    {
        const PosicaoTexto a = std::min(ancora, cursor), b = std::max(ancora, cursor);
        std::u32string &primeira = linhas[size_t(a.linha)];
        const std::u32string resto = linhas[size_t(b.linha)].substr(size_t(b.coluna));
        primeira = primeira.substr(0, size_t(a.coluna)) + novo + resto;
        linhas.erase(linhas.begin() + a.linha + 1, linhas.begin() + b.linha + 1);
        Move({a.linha, a.coluna + qint64(novo.size())}, false);
    }
    // A key as a text box takes it.
    void Tecla(int tecla, bool estende)
    {
        const bool selecao = ancora != cursor;
        switch (tecla) {
        case Qt::Key_Left:
            return Move(selecao && !estende ? std::min(ancora, cursor) : Anterior(cursor), estende);
        case Qt::Key_Right:
            return Move(selecao && !estende ? std::max(ancora, cursor) : Seguinte(cursor), estende);
        case Qt::Key_Home:
            return Move({cursor.linha, 0}, estende);
        case Qt::Key_End:
            return Move({cursor.linha, Tamanho(cursor.linha)}, estende);
        case Qt::Key_Backspace:
            if (!selecao)
                ancora = Anterior(cursor);
            return Substitui({});
        case Qt::Key_Delete:
            if (!selecao)
                ancora = Seguinte(cursor);
            return Substitui({});
        default:
            FAIL() << "tecla sem modelo";
        }
    }
    std::vector<std::u32string> linhas;
    PosicaoTexto cursor, ancora;  // columns in code points
};

// Whether `texto` holds half of a character of two UTF-16 units.
bool TemMetadeDeCaracter(const QString &texto)
{
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i].isHighSurrogate() && !(i + 1 < texto.size() && texto[i + 1].isLowSurrogate()))
            return true;
        if (texto[i].isLowSurrogate() && !(i > 0 && texto[i - 1].isHighSurrogate()))
            return true;
    }
    return false;
}

// A key with the text it types, as a keyboard that types a whole emoji sends it.
void Digita(QWidget *alvo, const QString &texto)
{
    QKeyEvent aperto(QEvent::KeyPress, 0, Qt::NoModifier, texto);
    QApplication::sendEvent(alvo, &aperto);
}

// The box with its ways of finding x and columns open: the quick ones of a
// long line and the ones over the whole line's layout.
class CaixaExposta : public CaixaEditavel {
public:
    using CaixaEditavel::CaixaEditavel;
    qreal XRapido(PosicaoTexto p) const { return XDoCursor(p); }
    qreal XCompleto(PosicaoTexto p) const { return VistaLinhas::XDoCursor(p); }
    qint64 ColunaRapida(qint64 linha, qreal x) const { return ColunaNoX(linha, x); }
    qint64 ColunaCompleta(qint64 linha, qreal x) const { return VistaLinhas::ColunaNoX(linha, x); }
};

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

TEST(CaixaEditavel, TeclasPassamPorCaracteresInteiros)
{
    // Over text with characters of two UTF-16 units, arrows, Shift+arrows,
    // Home/End, Backspace, Delete and typed emoji (a seeded random run) leave
    // the text, the caret and the anchor where a box stepping by code points
    // leaves them, and never half of a character in the text.
    const QString inicial = u"a😀b\r\n😀😀x😁\r\n\r\nz𝐀é😀\t9\r\n🎲"_s;
    Janela j(nullptr);
    CaixaEditavel &c = *j.caixa;
    c.Insere(inicial);
    c.DefineCursor({0, 0});
    ModeloPontos m(inicial);
    ASSERT_EQ(c.Texto(), m.Texto());

    // The case seen: two Left presses from the end of "a😀b" put the caret
    // before the emoji; Backspace then takes the "a".
    QTest::keyClick(&c, Qt::Key_End);
    QTest::keyClick(&c, Qt::Key_Left);
    QTest::keyClick(&c, Qt::Key_Left);
    EXPECT_EQ(c.Cursor(), (PosicaoTexto{0, 1}));
    QTest::keyClick(&c, Qt::Key_Backspace);
    EXPECT_EQ(c.Conteudo().Linha(0), u"😀b"_s);
    m.Move({0, 3}, false);
    m.Tecla(Qt::Key_Left, false);
    m.Tecla(Qt::Key_Left, false);
    m.Tecla(Qt::Key_Backspace, false);
    ASSERT_EQ(c.Texto(), m.Texto());

    const int teclas[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home,
                          Qt::Key_End,  Qt::Key_Backspace, Qt::Key_Delete};
    std::mt19937 gerador(26051);
    const auto ao = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(gerador); };
    for (int passo = 0; passo < 1500; ++passo) {
        if (ao(8) == 0) {
            const QString novo = ao(2) ? u"😁"_s : u"k"_s;
            Digita(&c, novo);
            m.Substitui(novo.toStdU32String());
        } else {
            const int tecla = teclas[ao(int(std::size(teclas)))];
            const bool estende = tecla != Qt::Key_Backspace && tecla != Qt::Key_Delete && ao(2) == 0;
            QTest::keyClick(&c, Qt::Key(tecla), estende ? Qt::ShiftModifier : Qt::NoModifier);
            m.Tecla(tecla, estende);
        }
        ASSERT_EQ(c.Texto(), m.Texto()) << "passo " << passo;
        ASSERT_EQ(c.Cursor(), m.EmUnidades(m.cursor)) << "passo " << passo;
        ASSERT_EQ(c.Ancora(), m.EmUnidades(m.ancora)) << "passo " << passo;
        ASSERT_FALSE(TemMetadeDeCaracter(c.Texto())) << "passo " << passo;
        if (m.Texto().size() < 6) {  // fill it again
            c.SelecionaTudo();
            c.Insere(inicial);
            m = ModeloPontos(inicial);
            m.Move({qint64(m.linhas.size()) - 1, 1}, false);
        }
    }
}

TEST(CaixaEditavel, CliqueNumEmojiPoeOCursorAntesOuDepoisDele)
{
    Janela j(nullptr);
    CaixaEditavel &c = *j.caixa;
    QFont f(u"Liberation Mono"_s);
    f.setPointSizeF(14);
    c.setFont(f);
    c.Insere(u"ab😀cd\r\n😀"_s);
    const QFontMetricsF m(f);
    const qreal antes = 2 + m.horizontalAdvance(u"ab"_s), largura = m.horizontalAdvance(u"😀"_s);
    ASSERT_GE(largura, 6);
    struct Caso {
        qint64 linha;
        qreal x;
        qint64 coluna;
    };
    for (const Caso caso : {Caso{0, antes + largura / 4, 2}, Caso{0, antes + largura * 3 / 4, 4},
                            Caso{1, 2 + largura / 4, 0}, Caso{1, 2 + largura * 3 / 4, 2}}) {
        QTest::mouseClick(c.viewport(), Qt::LeftButton, {}, j.Ponto(caso.linha, int(caso.x)));
        EXPECT_EQ(c.Cursor(), (PosicaoTexto{caso.linha, caso.coluna})) << caso.x;
    }
    // Shift+click into the emoji's first half: the selection ends before it.
    c.DefineCursor({0, 0});
    QTest::mouseClick(c.viewport(), Qt::LeftButton, Qt::ShiftModifier, j.Ponto(0, int(antes + largura / 4)));
    EXPECT_EQ(c.TextoSelecionado(), u"ab"_s);
    // A drag ending in its second half takes it whole.
    QTest::mousePress(c.viewport(), Qt::LeftButton, {}, j.Ponto(0, 2));
    QTest::mouseMove(c.viewport(), j.Ponto(0, int(antes + largura * 3 / 4)));
    QTest::mouseRelease(c.viewport(), Qt::LeftButton, {}, j.Ponto(0, int(antes + largura * 3 / 4)));
    EXPECT_EQ(c.TextoSelecionado(), u"ab😀"_s);
}

TEST(CaixaEditavel, LinhaLongaMedidaSoOndeSeVeComoSeFosseInteira)
{
    // A line far longer than a screen, with tabs, accents and emoji: where
    // the box finds the x of a column or the column at an x only near the
    // place asked for, it finds what the whole line's layout gives; the caret
    // goes to its end and the end is painted; a click there and typing there work.
    QWidget janela;
    auto *layout = new QVBoxLayout(&janela);
    auto *c = new CaixaExposta(&janela);
    layout->addWidget(c);
    janela.resize(420, 200);
    ASSERT_TRUE(MostraAtiva(janela, c));
    QString linha;
    for (int i = 0; linha.size() < 30000; ++i)
        linha += i % 7 == 3 ? u"\tçã 😀 "_s : u"01 02 ab 𝐀 "_s;
    c->Insere(u"início\r\n"_s + linha + u"\r\nfim"_s);
    const qint64 n = linha.size();
    for (qint64 col = 0; col <= n; col += col < 600 || col > n - 600 ? 1 : 97)
        ASSERT_EQ(c->XRapido({1, col}), c->XCompleto({1, col})) << col;
    const qreal largura = c->XCompleto({1, n});
    for (qreal x = -3; x < largura + 5; x += x < 900 || x > largura - 900 ? 0.7 : 113.3)
        ASSERT_EQ(c->ColunaRapida(1, x), c->ColunaCompleta(1, x)) << x;

    c->DefineCursor({1, 0});
    QTest::keyClick(c, Qt::Key_End);
    EXPECT_EQ(c->Cursor(), (PosicaoTexto{1, n}));
    QScrollBar *h = c->horizontalScrollBar();
    const qreal xCursor = 2 + c->XCompleto({1, n}) - h->value();
    EXPECT_GT(xCursor, 0);
    EXPECT_LT(xCursor, c->viewport()->width());
    // The end of the line is painted: dark pixels in its row, left of the caret.
    const QImage imagem = c->viewport()->grab().toImage();
    int escuros = 0;
    for (int y = c->AlturaLinha(); y < 2 * c->AlturaLinha(); ++y)
        for (int x = 0; x < int(xCursor) - 2; ++x)
            escuros += qGray(imagem.pixel(x, y)) < 128;
    EXPECT_GT(escuros, 20);
    // A click half way to the caret finds the column the whole layout puts there.
    const int xClique = int(xCursor / 2);
    const qint64 esperada = c->ColunaCompleta(1, xClique - 2 + h->value());
    QTest::mouseClick(c->viewport(), Qt::LeftButton, {}, {xClique, 1 + c->AlturaLinha() * 3 / 2});
    EXPECT_EQ(c->Cursor().linha, 1);
    EXPECT_LE(std::abs(c->Cursor().coluna - esperada), 1);
    // Typing at the end and Shift+Home over the whole line.
    QTest::keyClick(c, Qt::Key_End);
    QTest::keyClicks(c, u"zz"_s);
    EXPECT_EQ(c->Conteudo().Linha(1), linha + u"zz"_s);
    QTest::keyClick(c, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(c->TextoSelecionado(), linha + u"zz"_s);
}

TEST(CaixaEditavel, ColagemGrandeDemaisRecusadaComAMensagem)
{
    // Up to the limits in lines and in characters a paste goes in whole; one
    // line or one character more is refused with the message, the text and the
    // caret as they were.
    const auto repete = [](const QString &pedaco, qint64 vezes) {
        QString t;
        t.reserve(qsizetype(pedaco.size() * vezes + 1));
        for (qint64 i = 0; i < vezes; ++i)
            t += pedaco;
        return t;
    };
    const qint64 linhas = CaixaEditavel::MaximoLinhasColagem, caracteres = CaixaEditavel::MaximoCaracteresColagem;
    struct Caso {
        const char *nome;
        QString texto;
        bool aceita;
    };
    const Caso casos[] = {
        {"o máximo de linhas, cada uma com CR LF", repete(u"ab\r\n"_s, linhas), true},
        {"o máximo de linhas, a última sem quebra", repete(u"ab\r\n"_s, linhas - 1) + u"ab"_s, true},
        {"uma linha além do máximo", repete(u"ab\r\n"_s, linhas) + u"c"_s, false},
        {"uma linha além do máximo, quebras soltas", repete(u"a\rb\n"_s, linhas / 2) + u"c"_s, false},
        {"o máximo de caracteres", repete(u"0123456789"_s, caracteres / 10), true},
        {"um caractere além do máximo", repete(u"0123456789"_s, caracteres / 10) + u"x"_s, false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        Base b(9);
        Janela j(&b.doc);
        CaixaEditavel &c = *j.caixa;
        Referencia r{b.doc.Texto()};
        c.DefineCursor({3, 2});
        QGuiApplication::clipboard()->setText(caso.texto);
        RoteiroMensagens mensagens;
        if (!caso.aceita)
            mensagens.Espera(Mensagens::Estilo::Recusa, u"Texto muito grande para ser colado: cole no máximo 1.000.000 de "
                                                        u"linhas e 20.000.000 de caracteres de cada vez."_s);
        QTest::keyClick(&c, Qt::Key_V, Qt::ControlModifier);
        EXPECT_TRUE(mensagens.Cumprido());
        if (caso.aceita) {
            r.Substitui({3, 2}, {3, 2}, caso.texto);
            EXPECT_TRUE(c.Texto() == r.texto);
            EXPECT_NE(c.Cursor(), (PosicaoTexto{3, 2}));
        } else {
            EXPECT_TRUE(c.Texto() == r.texto);
            EXPECT_EQ(c.Cursor(), (PosicaoTexto{3, 2}));
        }
    }
    QGuiApplication::clipboard()->clear();
}

TEST(CaixaEditavel, CaixaSoDeLeituraTambemPassaPorCaracteresInteiros)
{
    // The read-only box shares the caret moves: arrows, Shift+arrows and a
    // click never stop between the halves of an emoji.
    DocumentoBanco doc;
    doc.AcrescentaTexto(u"a😀b\r\n😀😀x\r\n"_s, CorPadrao);
    QWidget janela;
    auto *layout = new QVBoxLayout(&janela);
    auto *rica = new CaixaRica(&janela);
    layout->addWidget(rica);
    rica->DefineDocumento(&doc);
    janela.resize(420, 200);
    ASSERT_TRUE(MostraAtiva(janela, rica));
    QTest::keyClick(rica, Qt::Key_End);
    QTest::keyClick(rica, Qt::Key_Left);
    QTest::keyClick(rica, Qt::Key_Left);
    EXPECT_EQ(rica->SelStart(), 1);
    QTest::keyClick(rica, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(rica->TextoSelecionado(), u"😀"_s);
    QTest::keyClick(rica, Qt::Key_Down);
    QTest::keyClick(rica, Qt::Key_Home);
    QTest::keyClick(rica, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(rica, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(rica->TextoSelecionado(), u"😀😀"_s);
    QFont f = rica->font();
    f.setKerning(false);
    const QFontMetricsF m(f);
    const qreal largura = m.horizontalAdvance(u"😀"_s);
    ASSERT_GE(largura, 4);
    for (const auto &[fracao, posicao] : {std::pair{0.25, 1}, std::pair{0.75, 3}}) {
        const int x = int(2 + m.horizontalAdvance(u"a"_s) + largura * fracao);
        QTest::mouseClick(rica->viewport(), Qt::LeftButton, {}, {x, 1 + rica->AlturaLinha() / 2});
        EXPECT_EQ(rica->SelStart(), posicao) << fracao;
    }
}
