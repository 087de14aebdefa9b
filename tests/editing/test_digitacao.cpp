#include "digitacao.h"
#include "apostas_digitadas.h"
#include "caixa_rascunho.h"
#include "limite_enderecamento.h"
#include "memoria.h"
#include "cartela_falsa.h"
#include "roteiro.h"

#include "controles.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

using Mensagens::Resposta;

namespace {

const QString Repetido = u"Número Repetido!"_s;
const QString Vazio = u"Não pode inserir, campo vazio!"_s;
const QString PerguntaSair = u"As apostas digitadas não foram incluídas no banco de apostas!\rDeseja incluí-las agora?"_s;

class JanelaDigitacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        principal.Jogo(u"MEGA-SENA"_s);
        janela = std::make_unique<Digitacao>(estado, principal);
        janela->show();
        janela->activateWindow();
        QApplication::setActiveWindow(janela.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // No question at the end of a test: nothing counts as pending.
        janela->BtnInserirBanco->setEnabled(false);
        janela.reset();
    }

    QLineEdit *Caixa(int i) { return janela->findChild<QLineEdit *>(u"TxtNum_"_s + QString::number(i)); }
    QWidget *Foco() const { return QApplication::focusWidget(); }
    // Types into the control with the focus, then Enter (which moves on).
    void Digita(const QString &t)
    {
        QWidget *f = Foco();
        ASSERT_NE(f, nullptr);
        QTest::keyClicks(f, t);
        QTest::keyClick(Foco(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Puts the bet in the boxes by hand and clicks "Inserir".
    void Lista(const QStringList &numeros)
    {
        janela->TxtQNum->setText(QString::number(numeros.size()));
        for (int i = 0; i < numeros.size(); ++i)
            Caixa(i)->setText(numeros[i]);
        janela->BtnInserir->click();
    }
    QStringList Linhas() const
    {
        QStringList l;
        for (int i = 0; i < janela->LstApostas->count(); ++i)
            l << janela->LstApostas->item(i)->text();
        return l;
    }

    Estado estado;
    CartelaFalsa principal{estado};
    std::unique_ptr<Digitacao> janela;
};

}  // namespace

TEST_F(JanelaDigitacao, EstadoInicial)
{
    EXPECT_EQ(janela->windowTitle(), u"Digitação de apostas"_s);
    EXPECT_EQ(janela->TxtQNum->text(), u"6"_s);
    EXPECT_EQ(janela->TxtQNum->palette().color(QPalette::Base), QColor(128, 128, 255));
    EXPECT_EQ(Foco(), janela->TxtQNum);
    for (int i = 0; i < 60; ++i) {
        QLineEdit *c = Caixa(i);
        ASSERT_NE(c, nullptr) << i;
        EXPECT_EQ(c->isEnabled(), i < 6) << i;
        EXPECT_EQ(c->palette().color(QPalette::Base), i < 6 ? QColor(0, 64, 0) : QColor(128, 128, 128)) << i;
        EXPECT_EQ(c->maxLength(), 2);
    }
    // Three rows of twenty.
    EXPECT_EQ(Caixa(20)->x(), Caixa(0)->x());
    EXPECT_GT(Caixa(20)->y(), Caixa(19)->y());
    EXPECT_EQ(Caixa(39)->y(), Caixa(20)->y());
    EXPECT_EQ(janela->BtnInserir->text(), u"Inserir"_s);
    EXPECT_EQ(janela->BtnExcluir->text(), u"Excluir\rselecionado"_s);
    EXPECT_EQ(janela->BtnInserirBanco->text(), u"Inserir no\rbanco de apostas"_s);
    EXPECT_EQ(janela->BtnSair->text(), u"Sair"_s);
    EXPECT_TRUE(janela->BtnInserir->isEnabled());
    EXPECT_TRUE(janela->BtnExcluir->isEnabled());
    EXPECT_FALSE(janela->BtnInserirBanco->isEnabled());
}

TEST_F(JanelaDigitacao, CaminhoDoTecladoComSeisNumeros)
{
    Caixa(0)->setFocus(Qt::TabFocusReason);
    RoteiroMensagens roteiro;
    for (const QString &t : {u"12"_s, u"5"_s, u"33"_s, u"41"_s, u"7"_s, u"59"_s})
        Digita(t);
    EXPECT_EQ(Foco(), janela->BtnInserir);
    QStringList caixas;
    for (int i = 0; i < 6; ++i)
        caixas << Caixa(i)->text();
    EXPECT_EQ(caixas, (QStringList{u"12"_s, u"05"_s, u"33"_s, u"41"_s, u"07"_s, u"59"_s}));
    QTest::mouseClick(janela->BtnInserir, Qt::LeftButton);
    EXPECT_EQ(Linhas(), QStringList{u"12 05 33 41 07 59 "_s});
    ASSERT_NE(janela->LstApostas->currentItem(), nullptr);
    EXPECT_TRUE(janela->LstApostas->currentItem()->isSelected());
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(Caixa(i)->text().isEmpty());
    EXPECT_EQ(Foco(), Caixa(0));
    EXPECT_TRUE(janela->BtnInserirBanco->isEnabled());
    EXPECT_TRUE(roteiro.Mostradas().empty());
}

TEST_F(JanelaDigitacao, NumeroRepetidoAoEntrarNaCaixaSeguinte)
{
    for (const QString &segundo : {u"12"_s, u"07"_s}) {
        RoteiroMensagens semAviso;
        Caixa(0)->setFocus(Qt::TabFocusReason);
        Caixa(0)->setText(segundo == u"12"_s ? u"12"_s : u"7"_s);
        Caixa(1)->setFocus(Qt::TabFocusReason);
        Caixa(1)->setText(segundo);
        EXPECT_TRUE(semAviso.Mostradas().empty());
        RoteiroMensagens roteiro;
        roteiro.Espera(Mensagens::Estilo::Recusa, Repetido);
        Caixa(2)->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(Caixa(1)->text().isEmpty());
        EXPECT_FALSE(Caixa(0)->text().isEmpty());
        EXPECT_EQ(Foco(), Caixa(1));
        EXPECT_TRUE(janela->Avisado());
        // Typing clears the warning.
        QTest::keyClicks(Caixa(1), u"3"_s);
        EXPECT_FALSE(janela->Avisado());
        janela->LimpaCaixas();
    }
}

TEST_F(JanelaDigitacao, RepeticaoForaDeOrdemPegaNoInserirComUmSoAviso)
{
    const struct {
        QStringList caixas;
        int esvaziada;
    } casos[] = {
        {{u"07"_s, u"07"_s, u"09"_s}, 1},
        {{u"7"_s, u"09"_s, u"07"_s}, 2},
        {{u"01"_s, u"02"_s, u"03"_s, u"4"_s, u"05"_s, u"04"_s}, 5},
        {{u"10"_s, u"20"_s, u"10"_s, u"20"_s}, 2},
    };
    for (const auto &c : casos) {
        janela->LimpaCaixas();
        janela->TxtQNum->setText(QString::number(c.caixas.size()));
        for (int i = 0; i < c.caixas.size(); ++i)
            Caixa(i)->setText(c.caixas[i]);
        RoteiroMensagens roteiro;
        roteiro.Espera(Mensagens::Estilo::Recusa, Repetido);
        // A mouse click on "Inserir": the press gives it the focus, then the click.
        QTest::mouseClick(janela->BtnInserir, Qt::LeftButton);
        EXPECT_EQ(roteiro.Mostradas().size(), 1u) << roteiro.Textos().join(u" | "_s).toStdString();
        EXPECT_TRUE(Caixa(c.esvaziada)->text().isEmpty());
        EXPECT_EQ(Foco(), Caixa(c.esvaziada));
        EXPECT_EQ(janela->LstApostas->count(), 0);
    }
    // By Tab from the last box: the same single warning.
    janela->LimpaCaixas();
    janela->TxtQNum->setText(u"3"_s);
    Caixa(0)->setText(u"07"_s);
    Caixa(1)->setText(u"09"_s);
    Caixa(2)->setText(u"7"_s);
    Caixa(2)->setFocus(Qt::TabFocusReason);
    RoteiroMensagens roteiro;
    roteiro.Espera(Mensagens::Estilo::Recusa, Repetido);
    QTest::keyClick(Caixa(2), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Caixa(2)->text().isEmpty());
    EXPECT_EQ(Foco(), Caixa(2));
}

TEST_F(JanelaDigitacao, CampoVazioNaoLista)
{
    janela->TxtQNum->setText(u"3"_s);
    Caixa(0)->setText(u"1"_s);
    Caixa(2)->setText(u"3"_s);
    Caixa(2)->setFocus(Qt::TabFocusReason);
    RoteiroMensagens roteiro;
    roteiro.Espera(Mensagens::Estilo::Recusa, Vazio);
    janela->BtnInserir->click();
    EXPECT_EQ(janela->LstApostas->count(), 0);
    EXPECT_EQ(Foco(), Caixa(1));
    EXPECT_FALSE(janela->BtnInserirBanco->isEnabled());
}

TEST_F(JanelaDigitacao, QuantidadesForaDe1A60NaoFalhamENaoListam)
{
    for (const QString &q : {u"0"_s, u""_s, u"61"_s, u"99"_s}) {
        janela->TxtQNum->setText(q);
        const int ativas = q.isEmpty() ? 0 : std::min(q.toInt(), 60);
        for (int i = 0; i < 60; ++i)
            EXPECT_EQ(Caixa(i)->isEnabled(), i < ativas) << q.toStdString() << ' ' << i;
        for (int i = 0; i < ativas; ++i)
            Caixa(i)->setText(QString::number(i));
        RoteiroMensagens roteiro;
        roteiro.Espera(Mensagens::Estilo::Recusa, u"Quantidade inválida!"_s);
        QTest::mouseClick(janela->BtnInserir, Qt::LeftButton);
        EXPECT_EQ(janela->LstApostas->count(), 0) << q.toStdString();
    }
    // The count box takes digits only.
    janela->TxtQNum->clear();
    QTest::keyClicks(janela->TxtQNum, u"-a4"_s);
    EXPECT_EQ(janela->TxtQNum->text(), u"4"_s);
}

TEST_F(JanelaDigitacao, MudarAQuantidadeMantemOsTextosDasCaixas)
{
    for (int i = 0; i < 6; ++i)
        Caixa(i)->setText(QString::number(10 + i));
    janela->TxtQNum->setText(u"4"_s);
    EXPECT_FALSE(Caixa(4)->isEnabled());
    EXPECT_EQ(Caixa(5)->palette().color(QPalette::Base), QColor(128, 128, 128));
    EXPECT_EQ(Caixa(4)->text(), u"14"_s);
    janela->BtnInserir->click();
    EXPECT_EQ(Linhas(), QStringList{u"10 11 12 13 "_s});
}

TEST_F(JanelaDigitacao, SetaEsquerdaVoltaUmaCaixa)
{
    Caixa(3)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Caixa(3), Qt::Key_Left);
    EXPECT_EQ(Foco(), Caixa(2));
    EXPECT_EQ(janela->CaixaAtual(), 2);
    QTest::keyClick(Caixa(0), Qt::Key_Left);
    EXPECT_EQ(Foco(), Caixa(2));
}

TEST_F(JanelaDigitacao, InsereNoBancoEmOrdemDigitada)
{
    principal.EnchePrevio(10);
    Lista({u"30"_s, u"4"_s, u"17"_s, u"2"_s, u"59"_s, u"11"_s});
    Lista({u"9"_s, u"8"_s, u"7"_s, u"6"_s, u"5"_s, u"4"_s});
    Lista({u"01"_s, u"60"_s, u"31"_s, u"32"_s, u"33"_s, u"34"_s, u"35"_s});
    ASSERT_EQ(janela->LstApostas->count(), 3);
    janela->BtnInserirBanco->click();
    ASSERT_EQ(estado.QuantApostas(), 13);
    EXPECT_EQ(estado.Banco.TextoAposta(10), u"30 04 17 02 59 11 "_s);
    EXPECT_EQ(estado.Banco.TextoAposta(11), u"09 08 07 06 05 04 "_s);
    EXPECT_EQ(estado.Banco.TextoAposta(12), u"01 60 31 32 33 34 35 "_s);
    EXPECT_EQ(estado.Banco.Tamanho(12), 7);
    EXPECT_TRUE(principal.texto.endsWith(u"00011)   30 04 17 02 59 11 \r\n00012)   09 08 07 06 05 04 \r\n"
                                         u"00013)   01 60 31 32 33 34 35 \r\n"_s));
    EXPECT_FALSE(janela->BtnInserir->isEnabled());
    EXPECT_FALSE(janela->BtnExcluir->isEnabled());
    EXPECT_FALSE(janela->BtnInserirBanco->isEnabled());
    EXPECT_EQ(janela->LstApostas->count(), 3);
    // Closing now asks nothing.
    RoteiroMensagens roteiro;
    janela->BtnSair->click();
    EXPECT_FALSE(janela->isVisible());
}

TEST_F(JanelaDigitacao, ExcluirSelecionado)
{
    Lista({u"1"_s, u"2"_s, u"3"_s});
    Lista({u"4"_s, u"5"_s, u"6"_s});
    Lista({u"7"_s, u"8"_s, u"9"_s});
    janela->LstApostas->setCurrentRow(1);
    janela->BtnExcluir->click();
    EXPECT_EQ(Linhas(), (QStringList{u"01 02 03 "_s, u"07 08 09 "_s}));
    EXPECT_TRUE(janela->LstApostas->selectedItems().isEmpty());
    // Nothing selected: nothing happens.
    janela->BtnExcluir->click();
    EXPECT_EQ(janela->LstApostas->count(), 2);
    // Each remaining bet goes in with its own numbers.
    janela->BtnInserirBanco->click();
    ASSERT_EQ(estado.QuantApostas(), 2);
    EXPECT_EQ(estado.Banco.TextoAposta(1), u"07 08 09 "_s);
}

TEST_F(JanelaDigitacao, PerguntaDoSair)
{
    const struct {
        bool fechaPelaCaixa;
        Resposta resposta;
        bool apagaTudo;
        int apostas;
    } casos[] = {
        {false, Resposta::Nao, false, 0}, {false, Resposta::Sim, false, 2},
        {true, Resposta::Sim, false, 2},  {true, Resposta::Nao, false, 0},
        {false, Resposta::Sim, true, 0},
    };
    for (const auto &c : casos) {
        Estado e;
        CartelaFalsa p(e);
        Digitacao d(e, p);
        d.show();
        d.TxtQNum->setText(u"2"_s);
        for (const QStringList &a : {QStringList{u"1"_s, u"2"_s}, QStringList{u"3"_s, u"4"_s}}) {
            d.TxtNum[0]->setText(a[0]);
            d.TxtNum[1]->setText(a[1]);
            d.BtnInserir->click();
        }
        if (c.apagaTudo) {
            for (int i = 0; i < 2; ++i) {
                d.LstApostas->setCurrentRow(0);
                d.BtnExcluir->click();
            }
        }
        RoteiroMensagens roteiro;
        roteiro.Espera(Mensagens::Estilo::SimNao, PerguntaSair, c.resposta);
        if (c.fechaPelaCaixa)
            d.close();
        else
            d.BtnSair->click();
        EXPECT_EQ(roteiro.Mostradas().at(0).padrao, Resposta::Sim);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(e.QuantApostas(), c.apostas);
    }
}

namespace {

// `linhas` lines of a listing copied from the program, the last one cut so
// that the text has exactly `caracteres` characters.
QString TextoDeListagem(qint64 caracteres)
{
    QString t;
    for (int i = 1; t.size() < caracteres; ++i)
        t += FormataInteiro(i) + u")   01 02 03 04 05 06\n"_s;
    t.truncate(caracteres);
    return t;
}

// Puts `texto` into the draft box by Ctrl+V or by a drop at its top left.
void Inclui(CaixaRascunho *caixa, const QString &texto, bool soltando)
{
    auto *dados = new QMimeData;
    dados->setText(texto);
    if (soltando) {
        // A drag comes in before it drops.
        QDragEnterEvent entra(QPoint(2, 2), Qt::CopyAction, dados, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(caixa->viewport(), &entra);
        QDropEvent solta(QPointF(2, 2), Qt::CopyAction, dados, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(caixa->viewport(), &solta);
        delete dados;
    } else {
        QApplication::clipboard()->setMimeData(dados);
        caixa->setFocus();
        QTest::keyClick(caixa, Qt::Key_V, Qt::ControlModifier);
    }
    QCoreApplication::processEvents();
}

}  // namespace

TEST_F(JanelaDigitacao, RascunhoRecusaColagemOuSoltaAcimaDoLimiteETomaInteiraAbaixoDele)
{
    CaixaRascunho *caixa = janela->findChild<CaixaRascunho *>(u"RTFRascunho"_s);
    ASSERT_EQ(caixa, janela->RTFRascunho);
    // Still Qt's text box to assistive technology.
    QAccessibleInterface *acessivel = QAccessible::queryAccessibleInterface(caixa);
    ASSERT_NE(acessivel, nullptr);
    EXPECT_EQ(acessivel->role(), QAccessible::EditableText);
    EXPECT_NE(acessivel->textInterface(), nullptr);
    const QString guardado = u"anotações: 07 13 22"_s;
    const qint64 cabem = CaixaRascunho::LimiteCaracteres - guardado.size();
    const struct {
        const char *nome;
        bool soltando;
        qint64 caracteres;
        bool toma;
    } casos[] = {
        {"colar acima do limite", false, cabem + 1, false},
        {"colar uma listagem enorme", false, 2'000'000, false},
        {"colar até o limite", false, cabem, true},
        {"colar um pouco abaixo do limite", false, cabem - 1, true},
        {"soltar acima do limite", true, cabem + 1, false},
        {"soltar até o limite", true, cabem, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        caixa->setPlainText(guardado);
        caixa->moveCursor(QTextCursor::End);
        const QString antes = caixa->toHtml();
        const QString texto = TextoDeListagem(c.caracteres);
        RoteiroMensagens roteiro;
        if (!c.toma)
            roteiro.Espera(Mensagens::Estilo::Recusa, TextoRascunhoCheio());
        Inclui(caixa, texto, c.soltando);
        EXPECT_TRUE(roteiro.Cumprido());
        if (c.toma) {
            EXPECT_EQ(caixa->toPlainText(), c.soltando ? texto + guardado : guardado + texto);
        } else {
            EXPECT_EQ(caixa->toHtml(), antes);
        }
    }
    EXPECT_EQ(TextoRascunhoCheio(), u"O rascunho não comporta mais de 10.000 caracteres!\rO texto não foi incluído."_s);
}

TEST_F(JanelaDigitacao, RascunhoComPoucoEspacoDeEnderecamentoTomaOLimiteERecusaOResto)
{
    if (ComSanitizadorDeEndereco)
        GTEST_SKIP() << "sem limite de endereçamento sob o sanitizador";
    CaixaRascunho *caixa = janela->RTFRascunho;
    caixa->clear();
    // One paragraph a character: the most Qt's document makes of the limit.
    const QString noLimite(CaixaRascunho::LimiteCaracteres, u'\n');
    const QString listagem = TextoDeListagem(19'000'000);
    {
        const LimiteEnderecamento limite(qint64(32) << 20);
        ASSERT_TRUE(limite.Ativo());
        RoteiroMensagens roteiro;
        roteiro.Espera(Mensagens::Estilo::Recusa, TextoRascunhoCheio());
        Inclui(caixa, listagem, false);
        EXPECT_TRUE(caixa->toPlainText().isEmpty());
        Inclui(caixa, noLimite, false);
        caixa->repaint();
        EXPECT_TRUE(roteiro.Cumprido());
    }
    EXPECT_EQ(caixa->toPlainText(), noLimite);
}

TEST_F(JanelaDigitacao, RascunhoContaOQueFicaDepoisDeColarSobreUmaSelecao)
{
    CaixaRascunho *caixa = janela->RTFRascunho;
    const QString guardado = TextoDeListagem(CaixaRascunho::LimiteCaracteres);
    caixa->setPlainText(guardado);
    // Fifty characters selected give room for fifty.
    QTextCursor cursor(caixa->document());
    cursor.setPosition(100);
    cursor.setPosition(150, QTextCursor::KeepAnchor);
    caixa->setTextCursor(cursor);
    RoteiroMensagens roteiro;
    Inclui(caixa, QString(50, u'x'), false);
    EXPECT_EQ(caixa->toPlainText(), guardado.left(100) + QString(50, u'x') + guardado.mid(150));
    EXPECT_TRUE(roteiro.Mostradas().empty());
}

TEST_F(JanelaDigitacao, RascunhoTomaTextoRicoETextoSoDaFonteRicaGrande)
{
    CaixaRascunho *caixa = janela->RTFRascunho;
    const struct {
        const char *nome;
        qint64 enchimento;  // markup that adds nothing to the text
        bool negrito;
    } casos[] = {
        {"fonte rica pequena: entra com o negrito", 1000, true},
        {"fonte rica grande: entra só o texto", CaixaRascunho::LimiteFonteRica, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        caixa->clear();
        caixa->setCurrentCharFormat(QTextCharFormat());
        auto *dados = new QMimeData;
        dados->setText(u"01 02 03"_s);
        dados->setHtml(u"<b>01 02 03</b><!--"_s + QString(c.enchimento, u'-') + u"-->"_s);
        QApplication::clipboard()->setMimeData(dados);
        RoteiroMensagens roteiro;
        caixa->paste();
        QCoreApplication::processEvents();
        EXPECT_EQ(caixa->toPlainText(), u"01 02 03"_s);
        QTextCursor cursor(caixa->document());
        cursor.setPosition(1);
        EXPECT_EQ(cursor.charFormat().fontWeight() == QFont::Bold, c.negrito);
    }
}

TEST(ApostasDigitadas, FormatoERepeticao)
{
    EXPECT_EQ(FormataDigitado(u"5"_s), u"05"_s);
    EXPECT_EQ(FormataDigitado(u"05"_s), u"05"_s);
    EXPECT_EQ(FormataDigitado(u""_s), u""_s);
    EXPECT_EQ(FormataDigitado(u"x"_s), u"x"_s);
    const QStringList caixas{u"7"_s, u""_s, u"12"_s};
    EXPECT_TRUE(NumeroDigitadoRepetido(caixas, u"07"_s, 2));
    EXPECT_FALSE(NumeroDigitadoRepetido(caixas, u"7"_s, 0));
    EXPECT_FALSE(NumeroDigitadoRepetido(caixas, u""_s, 1));
    EXPECT_EQ(PrimeiraCaixaRepetida({u"1"_s, u""_s, u"2"_s, u"01"_s}), 3);
    EXPECT_EQ(PrimeiraCaixaRepetida({u"1"_s, u""_s, u""_s}), -1);
    EXPECT_EQ(CaixasAtivas(u"99"_s), 60);
    EXPECT_EQ(CaixasAtivas(u""_s), 0);
    EXPECT_FALSE(QuantidadeValida(u"61"_s));
    EXPECT_TRUE(QuantidadeValida(u"60"_s));
}
