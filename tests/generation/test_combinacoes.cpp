#include "combinacoes.h"
#include "prazo_dialogo.h"
#include "principal_falso.h"
#include "quando.h"
#include "roteiro.h"

#include "barra_progresso.h"
#include "combinador.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class Dialogos : public ::testing::Test {
protected:
    void Escolhe(int de, int ate)
    {
        principal.escolhidos.clear();
        for (int i = de; i <= ate; ++i)
            principal.escolhidos.push_back(qint16(i));
    }

    // Shows the dialog modally and presses `botao` once it shows.
    static void Executa(QDialog &d, const QString &botao)
    {
        QTimer::singleShot(0, &d, [&d, botao] {
            auto *b = d.findChild<QPushButton *>(botao);
            if (!b) {
                ADD_FAILURE() << "sem o botão " << botao.toStdString();
                d.done(QDialog::Rejected);
                return;
            }
            b->click();
        });
        PrazoParaFechar(d);
        d.exec();
    }

    Estado estado;
    PrincipalFalso principal{estado};
};

}  // namespace

TEST_F(Dialogos, ReducaoMostraAGarantiaDepoisDeUmBrancoEGravaTodosOsSubconjuntos)
{
    estado.NomeJogo = u"MEGA-SENA"_s;
    Escolhe(1, 10);
    estado.QuantDezenas = 10;
    estado.DezenasPorAposta = 5;
    estado.DezenasPorApostaReduz = 6;
    estado.TotalCombinacoes = 252;
    CombinacoesReduz d(estado, principal, u"Quina"_s, u"5"_s);
    EXPECT_EQ(d.windowTitle(), u"Combinações reduzidas"_s);
    EXPECT_EQ(d.LblDezComb->text(), u"10"_s);
    EXPECT_EQ(d.LblDezApo->text(), u"06"_s);
    EXPECT_EQ(d.LblGarantia->text(), u" Quina"_s);
    EXPECT_EQ(d.LblAcertar->text(), u"5"_s);
    EXPECT_TRUE(d.LblMensagem->text().isEmpty());
    Executa(d, u"BtnIniciar"_s);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(estado.Cancelado);
    EXPECT_TRUE(estado.DescricaoBanco.endsWith(
        u": Garantia de no mínimo  Quina se acertar 5 números dentro das dezenas escolhidas.\r\n"_s));
    ASSERT_EQ(estado.VetRes.Gravadas(), 252);
    EXPECT_EQ(estado.VetRes.Celula(0, 251), u"01"_s);
    EXPECT_EQ(estado.VetRes.Celula(4, 0), u"10"_s);
    EXPECT_TRUE(d.LblMensagem->text().isEmpty());
}

TEST_F(Dialogos, CancelarMarcaCancelado)
{
    estado.QuantDezenas = 10;
    estado.DezenasPorAposta = 6;
    estado.TotalCombinacoes = 210;
    Escolhe(1, 10);
    Combinacoes d(estado, principal);
    Executa(d, u"BtnCancelar"_s);
    EXPECT_TRUE(estado.Cancelado);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_TRUE(estado.DescricaoBanco.isEmpty());
    estado.Cancelado = false;
    CombinacoesReduz r(estado, principal, u"Quina"_s, u"5"_s);
    r.show();
    r.close();  // the close box counts as Cancel
    EXPECT_TRUE(estado.Cancelado);
}

TEST_F(Dialogos, LinhaDeMaisDe82NumerosFalhaComAMensagemEGuardaOHistorico)
{
    estado.NomeJogo = u"LOTOMANIA"_s;
    Escolhe(0, 83);  // 84 numbers, 83 per bet: 84 bets of 83 numbers
    estado.QuantDezenas = 84;
    estado.DezenasPorAposta = 83;
    estado.TotalCombinacoes = 84;
    Combinacoes d(estado, principal);
    RoteiroMensagens roteiro;
    roteiro.Espera(Mensagens::Estilo::Recusa, u"A memória do computador é insuficiente para\ressa quantidade de combinações!"_s);
    Executa(d, u"BtnIniciar"_s);
    EXPECT_TRUE(estado.Cancelado);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_TRUE(estado.DescricaoBanco.endsWith(u": Combinação de 84 números  de 83 em 83\r\n"_s));
    EXPECT_EQ(estado.VetRes.Gravadas(), 0);
    EXPECT_EQ(estado.FazerEstatistica, 0);
}

TEST_F(Dialogos, BotaoIniciarFicaDesabilitadoDuranteOTrabalho)
{
    estado.NomeJogo = u"LOTOFÁCIL"_s;
    Escolhe(1, 25);
    estado.QuantDezenas = 25;
    estado.DezenasPorAposta = 12;
    estado.TotalCombinacoes = 5200300;
    Combinacoes d(estado, principal);
    bool desabilitado = false;
    double maximo = 0;
    qint64 gravadas = -1;
    // Looked at while the combiner runs (it lets events run on its time budget).
    Quando(
        &d, [&] { return estado.VetRes.Gravadas() > 0; },
        [&] {
            gravadas = estado.VetRes.Gravadas();
            desabilitado = !d.BtnIniciar->isEnabled();
            maximo = d.Progresso->MaximoReal();
        },
        "a combinação em andamento");
    Executa(d, u"BtnIniciar"_s);
    ASSERT_GE(gravadas, 0);
    EXPECT_LT(gravadas, 5200300);  // seen in the middle of the run
    EXPECT_TRUE(desabilitado);
    EXPECT_NEAR(maximo, 52004.0, 0.01);  // 5 200 300 / 100 + 1
    EXPECT_EQ(estado.VetRes.Gravadas(), 5200300);
}
