#include "sortear.h"
#include "cartela_falsa.h"
#include "controle.h"
#include "falha_alocacao.h"
#include "memoria.h"
#include "roteiro.h"
#include "vigia_sorteio.h"

#include "aleatorio.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class JanelaSortear : public ::testing::Test {
protected:
    void SetUp() override
    {
        FixaSementeRandomize(21);
        principal.Jogo(u"MEGA-SENA"_s);
    }
    void TearDown() override { FixaSementeRandomize(std::nullopt); }

    std::unique_ptr<Sortear> Abre(const QString &dez = u"06"_s)
    {
        auto j = std::make_unique<Sortear>(estado, principal, dez);
        j->show();
        return j;
    }
    Estado estado;
    CartelaFalsa principal{estado};
};

}  // namespace

TEST_F(JanelaSortear, AbreComOsValoresDoProjeto)
{
    auto j = Abre(u"15"_s);
    EXPECT_EQ(j->objectName(), u"Sortear"_s);
    EXPECT_EQ(j->windowTitle(), u"Sortear apostas"_s);
    EXPECT_EQ(Controle<QLineEdit>(j.get(), u"TxtDez"_s)->text(), u"15"_s);
    EXPECT_EQ(Controle<QScrollBar>(j.get(), u"ScrDez"_s)->value(), 6);
    EXPECT_EQ(Controle<QLineEdit>(j.get(), u"TxtQuant"_s)->text(), u"10"_s);
    EXPECT_EQ(Controle<QScrollBar>(j.get(), u"ScrQuant"_s)->value(), 10);
    for (const QString &n : {u"TxtMenosOco"_s, u"TxtMaisOco"_s})
        EXPECT_EQ(Controle<QLineEdit>(j.get(), n)->text(), u"50"_s);
    for (const QString &n : {u"ScrDez"_s, u"ScrQuant"_s, u"ScrMenosOco"_s, u"ScrMaisOco"_s}) {
        auto *b = Controle<QScrollBar>(j.get(), n);
        EXPECT_EQ(b->minimum(), 0);
        EXPECT_EQ(b->maximum(), 32767);
        EXPECT_EQ(b->singleStep(), 1);
    }
    EXPECT_FALSE(Controle<QCheckBox>(j.get(), u"CheckBox1"_s)->isChecked());
    EXPECT_EQ(Controle<QCheckBox>(j.get(), u"CheckBox2"_s)->text(),
              u"Sortear números dentro das dezenas com mais ocorrências na proporção de  dos números sorteados"_s);
    EXPECT_EQ(Controle<QGroupBox>(j.get(), u"FraConfiguracoes"_s)->title(), u"Configurações"_s);
    EXPECT_EQ(Controle<QGroupBox>(j.get(), u"FraOpcoes"_s)->title(), u"Opções"_s);
    EXPECT_EQ(Controle<QPushButton>(j.get(), u"BtnOK"_s)->text(), u"OK"_s);
    EXPECT_EQ(Controle<QPushButton>(j.get(), u"BtnCancelar"_s)->text(), u"Cancelar"_s);
    for (const QString &nome : {u"Garantir"_s, u"Excluir"_s}) {
        for (int i = 0; i < 10; ++i) {
            auto *c = Controle<QLineEdit>(j.get(), nome + u'_' + QString::number(i));
            ASSERT_NE(c, nullptr);
            EXPECT_TRUE(c->text().isEmpty());
            EXPECT_EQ(c->maxLength(), 2);
            EXPECT_EQ(c->palette().color(QPalette::Base), QColor(0, 64, 0));
            EXPECT_EQ(c->palette().color(QPalette::Text), QColor(0, 255, 0));
        }
    }
}

TEST_F(JanelaSortear, BarraEscreveACaixaEDigitarNaoMoveABarra)
{
    auto j = Abre();
    j->ScrDez->setValue(7);
    EXPECT_EQ(j->TxtDez->text(), u"07"_s);
    j->TxtDez->setText(u"20"_s);
    EXPECT_EQ(j->ScrDez->value(), 7);
    j->ScrQuant->setValue(1234);
    EXPECT_EQ(j->TxtQuant->text(), u"1234"_s);
    j->ScrMaisOco->setValue(3);
    EXPECT_EQ(j->TxtMaisOco->text(), u"03"_s);
}

TEST_F(JanelaSortear, CaixasDeNumerosSoAceitamDigitos)
{
    auto j = Abre();
    QTest::keyClicks(j->Garantir[0], u"a-5x7 9"_s);
    EXPECT_EQ(j->Garantir[0]->text(), u"57"_s);
    QTest::keyClicks(j->Excluir[9], u"1.2"_s);
    EXPECT_EQ(j->Excluir[9]->text(), u"12"_s);
}

TEST_F(JanelaSortear, OkAcrescentaAsApostasDepoisDoBancoEFecha)
{
    principal.EnchePrevio(3);
    auto j = Abre();
    j->Garantir[0]->setText(u"5"_s);
    j->Excluir[0]->setText(u"10"_s);
    RoteiroMensagens roteiro;
    j->BtnOK->click();
    EXPECT_FALSE(j->isVisible());
    EXPECT_EQ(j->result(), QDialog::Accepted);
    ASSERT_EQ(estado.QuantApostas(), 13);
    const QStringList linhas = principal.texto.split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 13);
    for (int b = 3; b < 13; ++b) {
        EXPECT_EQ(linhas[b], Format(b + 1, 5) + u")   "_s + estado.Banco.TextoAposta(b));
        EXPECT_EQ(estado.Banco.Tamanho(b), 6);
        EXPECT_TRUE(estado.Banco.TextoAposta(b).contains(u"05 "_s));
        EXPECT_FALSE(estado.Banco.TextoAposta(b).contains(u"10 "_s));
    }
    EXPECT_TRUE(roteiro.Mostradas().empty());
}

TEST_F(JanelaSortear, OpcoesDeFrequenciaNaoMudamAsApostas)
{
    auto sorteia = [this](bool opcoes) {
        Estado e;
        CartelaFalsa p(e);
        p.Jogo(u"QUINA"_s);
        Sortear j(e, p, u"05"_s);
        j.show();
        if (opcoes) {
            j.CheckBox1->setChecked(true);
            j.CheckBox2->setChecked(true);
            j.ScrMenosOco->setValue(90);
            j.TxtMaisOco->setText(u"10"_s);
        }
        j.BtnOK->click();
        return e.Banco;
    };
    const BancoApostas sem = sorteia(false);
    EXPECT_EQ(sem.QuantApostas(), 10);
    EXPECT_EQ(sorteia(true), sem);
}

TEST_F(JanelaSortear, PedidoImpossivelRecusadoComAJanelaAberta)
{
    const QString dezenas = u"A quantidade de dezenas por aposta deve estar entre 0 e 81."_s;
    const QString apostas = u"A quantidade de apostas a sortear deve estar entre 0 e 32.767."_s;
    const struct {
        QString dez, quant, mensagem;
    } casos[] = {
        {u"82"_s, u"10"_s, dezenas},
        {u"61"_s, u"10"_s,
         u"Não há números suficientes para completar as apostas: cada aposta precisa de 61 números sorteados, "
         u"mas o jogo só oferece 60 fora dos garantidos e dos excluídos."_s},
        {u"-1"_s, u"10"_s, dezenas},
        {u"40000"_s, u"10"_s, dezenas},
        {u"6"_s, u"-2"_s, apostas},
        {u"6"_s, u"40000"_s, apostas},
    };
    principal.EnchePrevio(2);
    for (const auto &c : casos) {
        auto j = Abre();
        j->TxtDez->setText(c.dez);
        j->TxtQuant->setText(c.quant);
        RoteiroMensagens roteiro;
        roteiro.Espera(Mensagens::Estilo::Recusa, c.mensagem);
        {
            VigiaSorteio vigia(std::chrono::seconds(10), "recusa de Sortear");
            j->BtnOK->click();
        }
        ASSERT_EQ(roteiro.Mostradas().size(), 1u) << c.dez.toStdString() << ' ' << c.quant.toStdString();
        EXPECT_EQ(int(roteiro.Mostradas()[0].estilo), int(Mensagens::Estilo::Recusa));
        EXPECT_TRUE(j->isVisible());
        EXPECT_EQ(estado.QuantApostas(), 2);
    }
    // A guaranteed number outside the game.
    auto j = Abre();
    j->Garantir[0]->setText(u"61"_s);
    RoteiroMensagens roteiro;
    roteiro.Espera(Mensagens::Estilo::Recusa, u"O número garantido 61 não faz parte deste jogo (de 01 a 60)."_s);
    j->BtnOK->click();
    EXPECT_TRUE(j->isVisible());
    EXPECT_EQ(estado.QuantApostas(), 2);
}

TEST_F(JanelaSortear, QuantidadeZeroFechaSemSortearECancelarNaoMudaOBanco)
{
    principal.EnchePrevio(4);
    const QString antes = principal.texto;
    {
        auto j = Abre();
        j->TxtQuant->setText(u"0"_s);
        j->BtnOK->click();
        EXPECT_FALSE(j->isVisible());
    }
    {
        auto j = Abre();
        j->BtnCancelar->click();
        EXPECT_FALSE(j->isVisible());
        EXPECT_EQ(j->result(), QDialog::Rejected);
    }
    EXPECT_EQ(estado.QuantApostas(), 4);
    EXPECT_EQ(principal.texto, antes);
}

TEST_F(JanelaSortear, DezenasZeroDaApostasVazias)
{
    auto j = Abre(u"0"_s);
    j->TxtQuant->setText(u"2"_s);
    j->BtnOK->click();
    ASSERT_EQ(estado.QuantApostas(), 2);
    EXPECT_EQ(principal.texto, u"00001)   \r\n00002)   \r\n"_s);
}

TEST_F(JanelaSortear, EnterPassaAoProximoControleSemSortear)
{
    auto j = Abre();
    j->activateWindow();
    QApplication::setActiveWindow(j.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(j.get()));
    j->Garantir[3]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(j->Garantir[3], Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), j->Garantir[4]);
    EXPECT_TRUE(j->isVisible());
    EXPECT_EQ(estado.QuantApostas(), 0);
}

TEST_F(JanelaSortear, SemMemoriaNenhumaApostaEntraEOBancoSegueAExibicao)
{
    principal.EnchePrevio(3);
    auto j = Abre();
    j->TxtQuant->setText(u"20000"_s);
    RoteiroMensagens roteiro;
    roteiro.Espera(Mensagens::Estilo::Recusa, TextoSemMemoria(u"sortear essa quantidade de apostas"_s));
    {
        // Room for 20 000 bets of six is some 400 KB.
        FalhaAlocacao falha(1 << 16);
        j->BtnOK->click();
        EXPECT_GT(falha.Falhas(), 0);
    }
    EXPECT_TRUE(roteiro.Cumprido());
    EXPECT_FALSE(j->isVisible());
    ASSERT_EQ(estado.QuantApostas(), 3);
    const QStringList linhas = principal.texto.split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas.last(), Format(3, 5) + u")   "_s + estado.Banco.TextoAposta(2));
    EXPECT_EQ(estado.Banco.TodasCelulas().size(), size_t(2 * estado.Banco.FinsApostas().back()));
    // Memory back, the same request goes through.
    auto outra = Abre();
    outra->TxtQuant->setText(u"20000"_s);
    outra->BtnOK->click();
    EXPECT_EQ(estado.QuantApostas(), 3 + 20000);
}
