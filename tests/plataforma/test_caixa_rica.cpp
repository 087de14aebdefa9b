/*
 * Tests a read-only rich text box that shows a DocumentoBanco, driving it through Qt properties,
 * synthetic keys and mouse events, as a caller or user would. Each test builds a Janela, which
 * places the box between two line edits and binds the box's document to a BancoApostas.
 * PreencheCabecalhoELinhas then writes a two-line header and one line per bet. Geometry-dependent
 * checks, such as Ponto, scroll bar ranges and grabbed images, come after Mostra has shown and
 * activated the window.
 */
#include "banco_apostas.h"
#include "caixa_rica.h"
#include "documento_banco.h"
#include "janela_ativa.h"
#include "menu_contexto.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A window with the box between two line edits, shown and active.
class Janela {
public:
    explicit Janela(qint32 apostas = 30)
    {
        auto *layout = new QVBoxLayout(&janela);
        antes = new QLineEdit(&janela);
        caixa = new CaixaRica(&janela);
        caixa->setObjectName(u"TxtBanco"_s);
        depois = new QLineEdit(&janela);
        layout->addWidget(antes);
        layout->addWidget(caixa);
        layout->addWidget(depois);
        janela.resize(420, 320);
        // Bet b holds b % 50 + 1, 7 and 9, so bet 0 is 01 07 09, the "00001)   01 07 09 " line the
        // tests expect.
        for (qint32 b = 0; b < apostas; ++b)
            banco.AcrescentaNumeros(std::vector<qint16>{qint16(b % 50 + 1), 7, 9});
        Doc().DefineBanco(&banco);
    }
    void Mostra()
    {
        // EXPECT rather than ASSERT: a window that fails to become active is reported, but the
        // test continues.
        EXPECT_TRUE(MostraAtiva(janela, caixa));
    }
    DocumentoBanco &Doc() { return *caixa->Documento(); }
    // Middle of line `linha` as the viewport shows it now.
    QPoint Ponto(qint64 linha, int x) const
    {
        // Lines are counted from the first visible one, so the point follows scrolling; a line
        // above the top gives a negative y.
        const qint64 l = linha - caixa->PrimeiraLinhaVisivel();
        return {x, 1 + int(l) * caixa->AlturaLinha() + caixa->AlturaLinha() / 2};
    }

    // The window owns the layout and the three children through Qt parentage, so the raw pointers
    // below are never deleted.
    QWidget janela;
    QLineEdit *antes;
    CaixaRica *caixa;
    QLineEdit *depois;
    BancoApostas banco;
};

void PreencheCabecalhoELinhas(DocumentoBanco &doc, qint32 apostas)
{
    doc.AcrescentaTexto(u"Dezenas escolhidas: 07 09\r\nhistórico\r\n"_s, CorAnotacao, true);
    for (qint32 b = 0; b < apostas; ++b)
        doc.AcrescentaLinhaAposta(b, b + 1);
}

}  // namespace

TEST(CaixaRica, TextoESelecaoComoNumaCaixaDeTextoRico)
{
    Janela j;
    PreencheCabecalhoELinhas(j.Doc(), 3);
    CaixaRica &c = *j.caixa;
    EXPECT_EQ(c.property("text").toString(), j.Doc().Texto());
    EXPECT_TRUE(c.Texto().startsWith(u"Dezenas escolhidas: 07 09\r\nhistórico\r\n00001)   01 07 09 \r\n"_s));

    // SelStart then SelLength, through the properties as a caller would.
    c.setProperty("selStart", 27);
    // The header's first line is 27 characters including its CRLF, so 27 starts "histórico". The
    // 14 characters cover its 9 letters, the CRLF and the first 3 digits of the next line.
    c.setProperty("selLength", 14);
    EXPECT_EQ(c.SelStart(), 27);
    EXPECT_EQ(c.SelLength(), 14);
    EXPECT_EQ(c.property("selText").toString(), u"histórico\r\n000"_s);
    // Setting SelStart drops the selection.
    c.DefineSelStart(3);
    EXPECT_EQ(c.SelLength(), 0);
    // Beyond the end: the end. A length past the end stops there.
    c.DefineSelStart(1'000'000);
    EXPECT_EQ(c.SelStart(), c.Texto().size());
    c.DefineSelStart(c.Texto().size() - 5);
    // Only 5 characters remain after the start, so the length of 100 is clipped to 5, the last "09
    // \r\n".
    c.DefineSelLength(100);
    EXPECT_EQ(c.SelLength(), 5);
    EXPECT_EQ(c.TextoSelecionado(), u"09 \r\n"_s);
    c.SelecionaTudo();
    EXPECT_EQ(c.SelStart(), 0);
    EXPECT_EQ(c.TextoSelecionado(), c.Texto());

    // Emptying takes the selection back to the start.
    j.Doc().Esvazia();
    EXPECT_EQ(c.Texto(), QString());
    EXPECT_EQ(c.SelStart(), 0);
    EXPECT_EQ(c.SelLength(), 0);
}

TEST(CaixaRica, VaiAoFimDeMilhoesDeLinhasDeUmaVez)
{
    Janela j(0);
    const qint32 n = 5'200'300;
    // Reserving room for all 5,200,300 bets up front keeps the fill loop from reallocating
    // repeatedly.
    j.banco.Reserva(n, 3);
    for (qint32 b = 0; b < n; ++b) {
        const qint16 x[] = {qint16(b % 23 + 1), 24, 25};
        j.banco.AcrescentaNumeros(x);
    }
    j.Mostra();
    CaixaRica &c = *j.caixa;
    // Written while hidden, as the generating windows do.
    c.hide();
    PreencheCabecalhoELinhas(j.Doc(), n);
    c.show();
    const qint64 linhas = j.Doc().QuantLinhas();
    // 2 header lines plus n bet lines plus the empty line after the last CRLF give n + 3.
    ASSERT_EQ(linhas, n + 3);
    // The scroll bar counts lines, not pixels, so its maximum puts the last page's top line at
    // linhas − LinhasVisiveis.
    EXPECT_EQ(c.verticalScrollBar()->maximum(), linhas - c.LinhasVisiveis());

    // The caret at the end scrolls the last line into sight.
    c.DefineSelStart(j.Doc().QuantCaracteres());
    EXPECT_EQ(c.PrimeiraLinhaVisivel(), linhas - c.LinhasVisiveis());
    // The painted last page must contain both a red-dominant and a blue-dominant pixel, which
    // shows that the colored text of lines millions deep is actually drawn.
    const QImage imagem = c.viewport()->grab().toImage();
    bool vermelho = false, azul = false;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x) {
            const QColor p = imagem.pixelColor(x, y);
            vermelho |= p.red() > 90 && p.green() < 60 && p.blue() < 60;
            azul |= p.blue() > 150 && p.red() < 90 && p.green() < 90;
        }
    EXPECT_TRUE(vermelho);
    EXPECT_TRUE(azul);

    // Ctrl+Home and Ctrl+End.
    QTest::keyClick(&c, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(c.PrimeiraLinhaVisivel(), 0);
    EXPECT_EQ(c.SelStart(), 0);
    // Shift extends from the caret at 0, so Ctrl+Shift+End selects the whole document.
    QTest::keyClick(&c, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(c.PrimeiraLinhaVisivel(), linhas - c.LinhasVisiveis());
    EXPECT_EQ(c.SelLength(), j.Doc().QuantCaracteres());
    // The line before the last one, by the keyboard.
    QTest::keyClick(&c, Qt::Key_Up);
    EXPECT_EQ(c.SelLength(), 0);
    EXPECT_EQ(c.SelStart(), j.Doc().InicioLinha(linhas - 2));
}

TEST(CaixaRica, SelecionaComOMouse)
{
    Janela j;
    PreencheCabecalhoELinhas(j.Doc(), 30);
    j.Mostra();
    CaixaRica &c = *j.caixa;
    QWidget *v = c.viewport();
    const DocumentoBanco &d = j.Doc();

    // Press at the start of line 2, drag to past the end of line 4.
    QTest::mousePress(v, Qt::LeftButton, {}, j.Ponto(2, 0));
    QTest::mouseMove(v, j.Ponto(4, v->width() - 2));
    QTest::mouseRelease(v, Qt::LeftButton, {}, j.Ponto(4, v->width() - 2));
    EXPECT_EQ(c.SelStart(), d.InicioLinha(2));
    EXPECT_EQ(c.SelStart() + c.SelLength(), d.InicioLinha(4) + d.TamanhoLinha(4));
    EXPECT_EQ(c.TextoSelecionado(), u"00001)   01 07 09 \r\n00002)   02 07 09 \r\n00003)   03 07 09 "_s);

    // Shift+click extends from the same anchor, up as well as down.
    QTest::mouseClick(v, Qt::LeftButton, Qt::ShiftModifier, j.Ponto(1, 0));
    EXPECT_EQ(c.SelStart(), d.InicioLinha(1));
    EXPECT_EQ(c.SelLength(), d.InicioLinha(2) - d.InicioLinha(1));

    // A double-click selects the word under the mouse.
    QTest::mouseDClick(v, Qt::LeftButton, {}, j.Ponto(3, 8));
    EXPECT_EQ(c.TextoSelecionado(), u"00002"_s);
    QTest::mouseDClick(v, Qt::LeftButton, {}, j.Ponto(0, 8));
    EXPECT_EQ(c.TextoSelecionado(), u"Dezenas"_s);

    // A click right of a line's text puts the caret at its end.
    QTest::mouseClick(v, Qt::LeftButton, {}, QPoint(v->width() - 2, 1));
    EXPECT_EQ(c.SelStart(), d.TamanhoLinha(0));
    EXPECT_EQ(c.SelLength(), 0);

    // Held below the box, the selection keeps growing and the view follows.
    QTest::mousePress(v, Qt::LeftButton, {}, j.Ponto(2, 0));
    QTest::mouseMove(v, QPoint(20, v->height() + 20));
    // Autoscroll while the button is held below the viewport runs on timers, so the test waits, up
    // to 30 s, for the view to move.
    const bool rolou = QTest::qWaitFor([&] { return c.PrimeiraLinhaVisivel() >= 2; }, 30000);
    QTest::mouseRelease(v, Qt::LeftButton, {}, QPoint(20, v->height() + 20));
    ASSERT_TRUE(rolou) << "a vista não acompanhou a seleção";
    const qint64 topo = c.PrimeiraLinhaVisivel();
    EXPECT_EQ(c.SelStart(), d.InicioLinha(2));
    // The selection's end must reach at least the last visible line, so the selection grew with
    // the view.
    EXPECT_GE(d.LinhaDaPosicao(c.SelStart() + c.SelLength()), topo + c.LinhasVisiveis() - 1);
}

TEST(CaixaRica, SelecionaEMoveComOTecladoECopia)
{
    Janela j;
    PreencheCabecalhoELinhas(j.Doc(), 100);
    j.Mostra();
    CaixaRica &c = *j.caixa;
    const DocumentoBanco &d = j.Doc();

    QTest::keyClick(&c, Qt::Key_Down);
    QTest::keyClick(&c, Qt::Key_Down);
    QTest::keyClick(&c, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(c.TextoSelecionado(), u"00001)   01 07 09 "_s);
    QTest::keyClick(&c, Qt::Key_Right, Qt::ShiftModifier);  // takes the break
    QTest::keyClick(&c, Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);  // and the next word
    EXPECT_EQ(c.TextoSelecionado(), u"00001)   01 07 09 \r\n00002"_s);
    // Plain Left with a selection collapses to the selection's start instead of moving one
    // character.
    QTest::keyClick(&c, Qt::Key_Left);  // collapses to the start
    EXPECT_EQ(c.SelStart(), d.InicioLinha(2));
    EXPECT_EQ(c.SelLength(), 0);
    QTest::keyClick(&c, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(&c, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(c.SelStart(), d.InicioLinha(2) + 9);  // after "00001)   "
    QTest::keyClick(&c, Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier);
    QTest::keyClick(&c, Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(c.TextoSelecionado(), u"00001)   "_s);
    QTest::keyClick(&c, Qt::Key_Home);
    EXPECT_EQ(c.SelStart(), d.InicioLinha(2));
    // At a line start, Left moves to the previous line's end. TamanhoLinha excludes the CRLF, so
    // the caret lands before it.
    QTest::keyClick(&c, Qt::Key_Left);
    EXPECT_EQ(c.SelStart(), d.InicioLinha(1) + d.TamanhoLinha(1));

    // A page down moves the caret and the view by a page.
    const int pagina = c.LinhasVisiveis();
    QTest::keyClick(&c, Qt::Key_PageDown);
    EXPECT_EQ(d.LinhaDaPosicao(c.SelStart()), 1 + pagina);
    EXPECT_EQ(c.PrimeiraLinhaVisivel(), pagina);
    QTest::keyClick(&c, Qt::Key_PageUp, Qt::ShiftModifier);
    EXPECT_EQ(d.LinhaDaPosicao(c.SelStart()), 1);
    EXPECT_EQ(c.PrimeiraLinhaVisivel(), 0);

    // Ctrl+Insert copies too.
    QTest::keyClick(&c, Qt::Key_Home);
    QTest::keyClick(&c, Qt::Key_End, Qt::ShiftModifier);
    // Ctrl+Insert copies the selected "histórico".
    QTest::keyClick(&c, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"histórico"_s);

    // Ctrl+A and Ctrl+C: the whole plain text on the clipboard.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&c, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&c, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), d.Texto());
    // Typing changes nothing.
    QTest::keyClicks(&c, u"xyz"_s);
    QTest::keyClick(&c, Qt::Key_Delete);
    EXPECT_EQ(c.Texto(), d.Texto());
    EXPECT_EQ(c.SelLength(), d.QuantCaracteres());
}

TEST(CaixaRica, MenuDeContextoCopiaASelecao)
{
    Janela j;
    PreencheCabecalhoELinhas(j.Doc(), 5);
    j.Mostra();
    CaixaRica &c = *j.caixa;
    c.DefineSelStart(j.Doc().InicioLinha(3));
    c.DefineSelLength(5);
    QGuiApplication::clipboard()->clear();
    // The viewport's context menu must be the box's own named menu, with Copy enabled while text
    // is selected.
    const auto [nomeMenu, copiarHabilitado] = AcionaMenuDeContexto(c.viewport(), u"AcaoCopiar"_s);
    EXPECT_EQ(nomeMenu, u"MenuCaixaRica"_s);
    EXPECT_TRUE(copiarHabilitado);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"00002"_s);
}

TEST(CaixaRica, TabPassaOFocoAoProximoControle)
{
    Janela j;
    PreencheCabecalhoELinhas(j.Doc(), 5);
    j.Mostra();
    ASSERT_TRUE(j.caixa->hasFocus());
    // Tab leaves the box instead of inserting a character, and Shift+Backtab returns to it.
    QTest::keyClick(j.caixa, Qt::Key_Tab);
    EXPECT_TRUE(j.depois->hasFocus());
    QTest::keyClick(j.depois, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(j.caixa->hasFocus());
    EXPECT_EQ(j.caixa->Texto(), j.Doc().Texto());
}

TEST(CaixaRica, OcultaNaoTrabalhaEAoAparecerMostraOConteudo)
{
    Janela j;
    j.Mostra();
    CaixaRica &c = *j.caixa;
    c.hide();
    PreencheCabecalhoELinhas(j.Doc(), 30);
    QCoreApplication::processEvents();
    // Events ran, but the hidden box has not taken in the 30 lines, so its range is still 0.
    EXPECT_EQ(c.verticalScrollBar()->maximum(), 0);  // nothing taken in yet
    c.show();
    EXPECT_EQ(c.verticalScrollBar()->maximum(), j.Doc().QuantLinhas() - c.LinhasVisiveis());

    // Appended while shown: the view stays where it was, the range grows.
    c.RolaParaLinha(5);
    j.Doc().AcrescentaLinhaAposta(0, 31);
    QCoreApplication::processEvents();
    EXPECT_EQ(c.PrimeiraLinhaVisivel(), 5);
    EXPECT_EQ(c.verticalScrollBar()->maximum(), j.Doc().QuantLinhas() - c.LinhasVisiveis());
    // Emptied: back to the top.
    j.Doc().Esvazia();
    QCoreApplication::processEvents();
    // Emptying the document returns the view to the top and shrinks the range to 0.
    EXPECT_EQ(c.PrimeiraLinhaVisivel(), 0);
    EXPECT_EQ(c.verticalScrollBar()->maximum(), 0);
}

TEST(CaixaRica, FundoDefinidoEDocumentoDeFora)
{
    Janela j;
    j.Mostra();
    CaixaRica &c = *j.caixa;
    // The bottom middle of the viewport shows only background, first white and then the color set.
    EXPECT_EQ(c.viewport()->grab().toImage().pixelColor(c.viewport()->width() / 2, c.viewport()->height() - 3),
              QColor(Qt::white));
    c.DefineCorFundo(QColor(255, 255, 192));
    EXPECT_EQ(c.viewport()->grab().toImage().pixelColor(c.viewport()->width() / 2, c.viewport()->height() - 3),
              QColor(255, 255, 192));

    // Another document, shown while it lives.
    auto *fora = new DocumentoBanco;
    fora->AcrescentaTexto(u"ajuda\r\nlinha 2"_s, Rgb(0, 0, 0));
    c.DefineDocumento(fora);
    EXPECT_EQ(c.Documento(), fora);
    EXPECT_EQ(c.Texto(), u"ajuda\r\nlinha 2"_s);
    c.DefineSelStart(9);
    // After the deletion, the box falls back to a non-null, empty document and resets the
    // selection.
    delete fora;
    EXPECT_NE(c.Documento(), nullptr);
    EXPECT_EQ(c.Texto(), QString());
    EXPECT_EQ(c.SelStart(), 0);
    // Repainting after the deletion exercises the paint path on the fallback document.
    c.viewport()->grab();
}
