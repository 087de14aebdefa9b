#include "janela.h"
#include "roteiro.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include "texto_numero.h"

using namespace Qt::StringLiterals;
using Mensagens::Resposta;

namespace {
QStringList Legendas(const Varimbo &j)
{
    QStringList l;
    for (auto *n : j.Num)
        l << n->text();
    return l;
}
}  // namespace

TEST_F(JanelaPrincipal, MudaLoteriaPorNomeDoMenu)
{
    const struct {
        QString nome, nomeJogo, primeira, ultima;
        int rotulos, tamanho;
        QString preco, fecha, garantia, acertar;
    } casos[] = {
        {u"Dupla Sena"_s, u"DUPLA SENA"_s, u"01"_s, u"50"_s, 50, 6, u"2,50"_s, u"Quina"_s, u"Quina"_s, u"5"_s},
        {u"Quina"_s, u"QUINA"_s, u"01"_s, u"80"_s, 80, 5, u"2,00"_s, u"Quadra"_s, u"Quadra"_s, u"4"_s},
        {u"Lotofácil"_s, u"LOTOFÁCIL"_s, u"01"_s, u"25"_s, 25, 15, u"2,50"_s, u"7"_s, u"13"_s, u"13"_s},
        {u"Mega-Sena"_s, u"MEGA-SENA"_s, u"01"_s, u"60"_s, 60, 6, u"4,50"_s, u"Quina"_s, u"Quina"_s, u"5"_s},
    };
    for (const auto &c : casos) {
        janela->MudaLoteria(c.nome);
        const QStringList l = Legendas(*janela);
        EXPECT_EQ(estado.NomeJogo, c.nomeJogo);
        EXPECT_EQ(l[0], c.primeira);
        EXPECT_EQ(l[c.rotulos - 1], c.ultima);
        EXPECT_EQ(l[c.rotulos], QString()) << c.nome.toStdString();
        EXPECT_EQ(Controle<QLineEdit>(u"TxtLoteria"_s)->text(), c.nome);
        EXPECT_EQ(Controle<QLineEdit>(u"TxtDezAp"_s)->text(), Format(c.tamanho, 2));
        EXPECT_EQ(Controle<QLineEdit>(u"TxtDezAp2"_s)->text(), Format(c.tamanho, 2));
        EXPECT_EQ(janela->SpbDezAp->Valor(), c.tamanho);
        EXPECT_EQ(Controle<QLineEdit>(u"TxtValAp"_s)->text(), c.preco);
        EXPECT_DOUBLE_EQ(estado.ValorAposta, Val(DesformataNumero(c.preco)));
        EXPECT_EQ(janela->CmbFecha->currentText(), c.fecha);
        EXPECT_EQ(janela->CmbGarantia->currentText(), c.garantia);
        EXPECT_EQ(janela->CmbAcertar->currentText(), c.acertar);
        EXPECT_TRUE(janela->BtnFechar->isEnabled());
        EXPECT_EQ(Controle<QLineEdit>(u"TxtEscolhidos"_s)->text(), u"00"_s);
    }
}

TEST_F(JanelaPrincipal, LotomaniaDesabilitaFechamentoEMantemAsFaixasDoJogoAnterior)
{
    janela->MudaLoteria(u"Lotofácil"_s);
    janela->MudaLoteria(u"Lotomania"_s);
    const QStringList l = Legendas(*janela);
    EXPECT_EQ(l[0], u"00"_s);
    EXPECT_EQ(l[99], u"99"_s);
    for (int i = 100; i < 105; ++i)
        EXPECT_EQ(l[i], QString());
    EXPECT_EQ(estado.MenorDezena, 0);
    EXPECT_EQ(estado.MaiorDezena, 99);
    EXPECT_EQ(estado.DezenasSorteio, 20);
    EXPECT_EQ(janela->TxtDezAp->text(), u"50"_s);
    EXPECT_EQ(janela->TxtValAp->text(), u"2,50"_s);
    EXPECT_FALSE(janela->CmbFecha->isEnabled());
    EXPECT_FALSE(janela->CmbGarantia->isEnabled());
    EXPECT_FALSE(janela->BtnFechar->isEnabled());
    EXPECT_EQ(janela->CmbFecha->currentText(), u"7"_s);
    EXPECT_EQ(janela->CmbGarantia->currentText(), u"13"_s);
    EXPECT_EQ(janela->CmbAcertar->currentText(), u"13"_s);

    // Back to Mega-Sena: usable again, both tiers "Quina", "Se acertar" 5.
    janela->MudaLoteria(u"Mega-Sena"_s);
    EXPECT_TRUE(janela->CmbFecha->isEnabled());
    EXPECT_TRUE(janela->CmbGarantia->isEnabled());
    EXPECT_TRUE(janela->BtnFechar->isEnabled());
    EXPECT_EQ(janela->CmbFecha->currentText(), u"Quina"_s);
    EXPECT_EQ(janela->CmbGarantia->currentText(), u"Quina"_s);
    EXPECT_EQ(janela->CmbAcertar->currentText(), u"5"_s);
}

TEST_F(JanelaPrincipal, NomeEmMaiusculasSoTrocaACartelaEOsParametros)
{
    janela->MudaLoteria(u"Quina"_s);
    janela->TxtValAp->setText(u"3,00"_s);
    janela->MudaLoteria(u"MEGA-SENA"_s);
    const QStringList l = Legendas(*janela);
    EXPECT_EQ(l[0], u"01"_s);
    EXPECT_EQ(l[59], u"60"_s);
    EXPECT_EQ(l[60], QString());
    EXPECT_EQ(estado.NomeJogo, u"MEGA-SENA"_s);
    EXPECT_EQ(janela->TxtLoteria->text(), u"MEGA-SENA"_s);
    EXPECT_EQ(janela->TxtDezAp->text(), u"05"_s);
    EXPECT_EQ(janela->SpbDezAp->Valor(), 5);
    EXPECT_EQ(janela->TxtValAp->text(), u"3,00"_s);
    EXPECT_DOUBLE_EQ(estado.ValorAposta, 3.0);
    EXPECT_EQ(janela->CmbGarantia->currentText(), u"Quadra"_s);

    // Upper-case LOTOMANIA keeps the closing usable.
    janela->MudaLoteria(u"LOTOMANIA"_s);
    EXPECT_TRUE(janela->BtnFechar->isEnabled());
    EXPECT_EQ(Legendas(*janela)[99], u"99"_s);
}

TEST_F(JanelaPrincipal, NomeDesconhecidoDeixaSo00NaCartela)
{
    janela->MudaLoteria(u"Loteca"_s);
    const QStringList l = Legendas(*janela);
    EXPECT_EQ(l[0], u"00"_s);
    for (int i = 1; i < 105; ++i)
        EXPECT_EQ(l[i], QString()) << i;
    EXPECT_EQ(estado.NomeJogo, u"LOTECA"_s);
    EXPECT_EQ(estado.MaiorDezena, 0);
    EXPECT_EQ(estado.DezenasSorteio, 6);  // kept from Mega-Sena
}

TEST_F(JanelaPrincipal, PrecoSemNumeroDaValorZero)
{
    janela->TxtValAp->setText(u"abc"_s);
    janela->MudaLoteria(u"QUINA"_s);
    EXPECT_DOUBLE_EQ(estado.ValorAposta, 0.0);
}

TEST_F(JanelaPrincipal, BotoesDeGiroEscrevemACaixaEDeixamOFoco)
{
    janela->MudaLoteria(u"Quina"_s);
    QCoreApplication::processEvents();
    EXPECT_TRUE(janela->TxtDezAp2->hasFocus());
    janela->TxtDezAp->setFocus();
    janela->MudaLoteria(u"Quina"_s);  // same size: no change, the focus stays
    QCoreApplication::processEvents();
    EXPECT_TRUE(janela->TxtDezAp->hasFocus());

    // A typed number does not move the spin button: the next click replaces it.
    janela->TxtDezAp->setText(u"10"_s);
    QTest::mouseClick(janela->SpbDezAp->Acima(), Qt::LeftButton);
    EXPECT_EQ(janela->TxtDezAp->text(), u"06"_s);
    QTest::mouseClick(janela->SpbDezAp->Abaixo(), Qt::LeftButton);
    QTest::mouseClick(janela->SpbDezAp->Abaixo(), Qt::LeftButton);
    EXPECT_EQ(janela->TxtDezAp->text(), u"04"_s);
}

TEST_F(JanelaPrincipal, CliquesNaCartelaMarcamEDesmarcam)
{
    const auto &p = janela->Paleta();
    ClicaNumero(59);  // "60"
    EXPECT_EQ(janela->Num[59]->CorFundo(), p.CorEscolhido);
    EXPECT_EQ(janela->Num[59]->CorTexto(), p.CorTextoMarcado);
    ClicaNumero(60);  // blank: nothing
    EXPECT_EQ(janela->Num[60]->CorFundo(), p.CorFundoNormal);
    EXPECT_EQ(janela->TxtEscolhidos->text(), u"01"_s);

    // With "Fixar números": red; a chosen label is freed, not turned red.
    janela->ChkFixar->setChecked(true);
    ClicaNumero(3);
    EXPECT_EQ(janela->Num[3]->CorFundo(), p.CorFixo);
    EXPECT_EQ(janela->Num[3]->CorTexto(), p.CorTextoMarcado);
    ClicaNumero(59);
    EXPECT_EQ(janela->Num[59]->CorFundo(), p.CorFundoNormal);
    EXPECT_EQ(janela->Num[59]->CorTexto(), p.CorTextoNormal);
    janela->ChkFixar->setChecked(false);
    ClicaNumero(3);  // a fixed label is freed
    EXPECT_EQ(janela->Num[3]->CorFundo(), p.CorFundoNormal);
    EXPECT_EQ(janela->TxtEscolhidos->text(), u"00"_s);
}

TEST_F(JanelaPrincipal, LotomaniaResponde00A99ENunca100A104)
{
    janela->MudaLoteria(u"Lotomania"_s);
    for (int i : {0, 80, 99})
        ClicaNumero(i);
    for (int i = 100; i < 105; ++i)
        ClicaNumero(i);
    EXPECT_EQ(janela->TxtEscolhidos->text(), u"03"_s);
    for (int i = 100; i < 105; ++i)
        EXPECT_EQ(janela->Num[size_t(i)]->CorFundo(), janela->Paleta().CorFundoNormal);
    janela->CarregaNumeros();
    EXPECT_EQ(estado.VetEscolhidos[0], 0);
    EXPECT_EQ(estado.VetEscolhidos[1], 80);
    EXPECT_EQ(estado.VetEscolhidos[2], 99);
    EXPECT_EQ(estado.VetEscolhidos[3], -1);
    EXPECT_TRUE(estado.DezenasEscolhidas.startsWith(u"00 "_s));
    janela->CarregaVetDezenas();
    EXPECT_EQ(estado.VetDezenas[1], u"80"_s);
    EXPECT_EQ(estado.VetDezenas[2], u"99"_s);
    EXPECT_EQ(estado.VetDezenas[3], u"#"_s);
}

TEST_F(JanelaPrincipal, CarregaNumerosEscolhidosEFixos)
{
    ClicaNumero(4);   // 05
    ClicaNumero(16);  // 17
    janela->ChkFixar->setChecked(true);
    ClicaNumero(8);   // 09, fixed
    EXPECT_EQ(janela->TxtEscolhidos->text(), u"02"_s);
    EXPECT_EQ(janela->ContaNumeros(), 2);
    janela->CarregaNumeros();
    EXPECT_EQ(estado.VetEscolhidos[0], 5);
    EXPECT_EQ(estado.VetEscolhidos[1], 17);
    EXPECT_EQ(estado.VetEscolhidos[2], -1);
    EXPECT_EQ(estado.VetEscolhidos[99], -1);
    EXPECT_EQ(estado.VetFixos[0], u"09"_s);
    EXPECT_EQ(estado.VetFixos[1], QString());
    EXPECT_EQ(estado.DezenasEscolhidas, u"05 09 17 "_s);
    janela->CarregaVetDezenas();
    EXPECT_EQ(estado.VetDezenas[0], u"05"_s);
    EXPECT_EQ(estado.VetDezenas[1], u"17"_s);
    EXPECT_EQ(estado.VetDezenas[2], u"#"_s);
}

TEST_F(JanelaPrincipal, CartelaVaziaETodosOsCemNumeros)
{
    janela->CarregaNumeros();
    janela->CarregaVetDezenas();
    EXPECT_EQ(estado.VetEscolhidos[0], -1);
    EXPECT_EQ(estado.VetFixos[0], QString());
    EXPECT_EQ(estado.DezenasEscolhidas, QString());
    EXPECT_EQ(estado.VetDezenas[0], u"#"_s);

    janela->MudaLoteria(u"Lotomania"_s);
    for (int i = 0; i < 100; ++i)
        janela->MarcaNumero(i);
    janela->AtualizaEscolhidos();
    EXPECT_EQ(janela->TxtEscolhidos->text(), u"100"_s);
    janela->CarregaNumeros();
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(estado.VetEscolhidos[size_t(i)], i);
    // The list of chosen numbers holds at most 81 and its end mark.
    janela->CarregaVetDezenas();
    EXPECT_EQ(estado.VetDezenas[80], u"80"_s);
    EXPECT_EQ(estado.VetDezenas[81], u"#"_s);
}

TEST_F(JanelaPrincipal, LimparPerguntaAntesDeApagarOsNumeros)
{
    ClicaNumero(0);
    ClicaNumero(1);
    {
        RoteiroMensagens roteiro;
        roteiro.Espera(Mensagens::Estilo::SimNao, u"Tem certeza que deseja apagar todos os números escolhidos?"_s, Resposta::Nao);
        Clica(janela->BtnLimpar);
        ASSERT_EQ(roteiro.Mostradas().size(), 1u);
        EXPECT_EQ(roteiro.Mostradas()[0].padrao, Resposta::Nao);
    }
    EXPECT_EQ(janela->ContaNumeros(), 2);
    {
        RoteiroMensagens roteiro;
        roteiro.Espera(u"Tem certeza que deseja apagar todos os números escolhidos?"_s, Resposta::Sim);
        Clica(janela->BtnLimpar);
    }
    EXPECT_EQ(janela->ContaNumeros(), 0);
    EXPECT_EQ(janela->TxtEscolhidos->text(), u"00"_s);
}
