#include "janela.h"
#include "limite_enderecamento.h"
#include "roteiro.h"

#include "barra_progresso.h"
#include "combinador.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using Mensagens::Resposta;

namespace {
struct Vistos {
    QString dezComb, dezCart, totAp, valAp;
    bool estVisivel = false, estHabilitado = false, autoVisivel = false;
    bool cartelaToda = false;
};
}  // namespace

class Comandos : public JanelaPrincipal {
protected:
    void Escolhe(int de, int ate)
    {
        for (int n = de; n <= ate; ++n)
            ClicaNumero(n - estado.MenorDezena);
    }

    // Shows what the combination dialog shows, then presses `botao`.
    Vistos *Observa(const QString &botao, std::function<void(QDialog *)> antes = {})
    {
        auto *v = new Vistos;
        vistos_.reset(v);
        AoAbrir(u"Combinacoes"_s, [this, v, botao, antes](QDialog *d) {
            v->dezComb = d->findChild<QLabel *>(u"LblDezComb"_s)->text();
            v->dezCart = d->findChild<QLabel *>(u"LblDezCart"_s)->text();
            v->totAp = d->findChild<QLabel *>(u"LblTotAp"_s)->text();
            v->valAp = d->findChild<QLabel *>(u"LblValAp"_s)->text();
            auto *est = d->findChild<QCheckBox *>(u"ChkEst"_s);
            auto *aut = d->findChild<QCheckBox *>(u"ChkAuto"_s);
            v->estVisivel = est->isVisible();
            v->estHabilitado = est->isEnabled();
            v->autoVisivel = aut->isVisible();
            v->cartelaToda = true;
            for (int i = 0; i < estado.MaiorDezena; ++i)
                v->cartelaToda = v->cartelaToda && janela->Num[size_t(i)]->CorFundo() == janela->Paleta().CorEscolhido;
            if (antes)
                antes(d);
            d->findChild<QPushButton *>(botao)->click();
        });
        return v;
    }

    std::unique_ptr<Vistos> vistos_;
};

TEST_F(Comandos, CombinacaoCompletaDeDezNumerosSeisPorAposta)
{
    Escolhe(1, 10);
    Vistos *v = Observa(u"BtnIniciar"_s);
    janela->BtnIniciar->click();
    EXPECT_EQ(v->dezComb, u"10"_s);
    EXPECT_EQ(v->dezCart, u"06"_s);
    EXPECT_EQ(v->totAp, u" 210"_s);
    EXPECT_EQ(v->valAp, u"945,00"_s);
    EXPECT_TRUE(v->estVisivel);
    EXPECT_TRUE(v->estHabilitado);
    EXPECT_FALSE(v->autoVisivel);
    EXPECT_EQ(estado.QuantDezenas, 10);
    EXPECT_EQ(estado.DezenasPorAposta, 6);
    EXPECT_EQ(estado.TotalCombinacoes, 210);
    ASSERT_EQ(estado.QuantApostas(), 210);
    EXPECT_EQ(estado.Banco.TextoAposta(0), u"01 02 03 04 05 06 "_s);
    EXPECT_EQ(estado.Banco.TextoAposta(209), u"05 06 07 08 09 10 "_s);
    EXPECT_TRUE(estado.DescricaoBanco.endsWith(u": Combinação de 10 números  de 06 em 06\r\n"_s));
    EXPECT_EQ(estado.FazerEstatistica, 0);
    EXPECT_TRUE(estado.BancoAlterado);
    EXPECT_EQ(estado.ComandosEmAndamento, 0);
    // The card keeps its marks.
    EXPECT_EQ(janela->ContaNumeros(), 10);
}

TEST_F(Comandos, ComEstatisticaOTextoFicaNoBanco)
{
    Escolhe(1, 10);
    Observa(u"BtnIniciar"_s, [](QDialog *d) { d->findChild<QCheckBox *>(u"ChkEst"_s)->setChecked(true); });
    janela->BtnIniciar->click();
    EXPECT_EQ(estado.FazerEstatistica, 1);
    EXPECT_EQ(estado.EstatisticaBanco,
              u"Acertando 4 dezenas pega 15 quadras.\r\nAcertando 5 dezenas pega 5 quina(s), 50 quadras.\r\n"
              "Acertando 6 dezenas pega 1 sena, 24 quina(s) e 90 quadras."_s);
}

TEST_F(Comandos, BancoComApostasPerguntaSeLimpa)
{
    Escolhe(1, 10);
    // No: the new bets are appended.
    Observa(u"BtnIniciar"_s);
    janela->BtnIniciar->click();
    {
        RoteiroMensagens roteiro;
        roteiro.Espera(Mensagens::Estilo::SimNao, u"Limpar o banco de apostas para inserir os novos jogos?"_s, Resposta::Nao);
        Observa(u"BtnIniciar"_s);
        janela->BtnIniciar->click();
        ASSERT_EQ(roteiro.Mostradas().size(), 1u);
        EXPECT_EQ(roteiro.Mostradas()[0].padrao, Resposta::Nao);
    }
    ASSERT_EQ(estado.QuantApostas(), 420);
    EXPECT_EQ(estado.Banco.TextoAposta(210), u"01 02 03 04 05 06 "_s);

    // Yes: the modified bank is offered for saving, then emptied.
    {
        RoteiroMensagens roteiro;
        roteiro.Espera(u"Limpar o banco de apostas para inserir os novos jogos?"_s, Resposta::Sim)
            .Espera(Mensagens::Estilo::SimNaoCancelar, u"Deseja salvar as apostas atuais?"_s, Resposta::Nao);
        Observa(u"BtnIniciar"_s);
        janela->BtnIniciar->click();
    }
    EXPECT_EQ(estado.QuantApostas(), 210);
    // The header still shows the numbers of the new combination.
    EXPECT_EQ(estado.DezenasEscolhidas, u"01 02 03 04 05 06 07 08 09 10 "_s);
    EXPECT_TRUE(estado.DescricaoBanco.contains(u": Limpou banco de apostas"_s));

    // Yes, then Cancel in the save question: the bank is kept and the bets appended.
    {
        RoteiroMensagens roteiro;
        roteiro.Espera(u"Limpar o banco de apostas para inserir os novos jogos?"_s, Resposta::Sim)
            .Espera(u"Deseja salvar as apostas atuais?"_s, Resposta::Cancelar);
        Observa(u"BtnIniciar"_s);
        janela->BtnIniciar->click();
    }
    EXPECT_EQ(estado.QuantApostas(), 420);
}

TEST_F(Comandos, CartelaSemEscolhidosOuSoComFixos)
{
    {
        RoteiroMensagens roteiro;
        roteiro.Espera(Mensagens::Estilo::Informacao, u"Favor selecionar os números a combinar"_s);
        janela->BtnIniciar->click();
    }
    janela->ChkFixar->setChecked(true);
    ClicaNumero(4);
    {
        RoteiroMensagens roteiro;
        roteiro.Espera(u"Favor selecionar os números a combinar"_s);
        janela->BtnIniciar->click();
    }
    EXPECT_TRUE(estado.DescricaoBanco.isEmpty());
    EXPECT_EQ(estado.QuantApostas(), 0);
}

TEST_F(Comandos, DezenasPorApostaAcimaDosEscolhidosDaZeroApostas)
{
    Escolhe(1, 5);
    Vistos *v = Observa(u"BtnIniciar"_s);
    janela->BtnIniciar->click();
    EXPECT_EQ(v->totAp, u" 0"_s);
    EXPECT_EQ(estado.QuantApostas(), 0);
}

TEST_F(Comandos, CancelarNoDialogoNaoInsereNada)
{
    Escolhe(1, 10);
    Observa(u"BtnCancelar"_s);
    janela->BtnIniciar->click();
    EXPECT_TRUE(estado.Cancelado);
    EXPECT_EQ(estado.QuantApostas(), 0);
    EXPECT_EQ(estado.ComandosEmAndamento, 0);
}

TEST_F(Comandos, CanceladoNaoEApagadoPeloTemporizadorDuranteOComando)
{
    Escolhe(1, 10);
    AoAbrir(u"Combinacoes"_s, [this](QDialog *d) {
        d->findChild<QPushButton *>(u"BtnCancelar"_s)->click();
        // Thirty-one ticks while the command is still running.
        for (int t = 0; t < 31; ++t)
            janela->Timer1_Timer();
        EXPECT_TRUE(estado.Cancelado);
    });
    janela->BtnIniciar->click();
    EXPECT_EQ(estado.QuantApostas(), 0);
}

TEST_F(Comandos, FechamentoDaQuinaEmTerno)
{
    janela->MudaLoteria(u"Quina"_s);
    janela->CmbFecha->setCurrentText(u"Terno"_s);
    Vistos *v = Observa(u"BtnIniciar"_s);
    janela->BtnFechar->click();
    EXPECT_TRUE(v->cartelaToda);
    EXPECT_EQ(v->dezComb, u"80"_s);
    EXPECT_EQ(v->dezCart, u"03"_s);
    EXPECT_EQ(v->totAp, u" 82160"_s);
    EXPECT_FALSE(v->estVisivel);
    EXPECT_TRUE(v->autoVisivel);
    ASSERT_EQ(estado.QuantApostas(), 82160);
    EXPECT_EQ(estado.Banco.TextoAposta(82159), u"78 79 80 "_s);
    EXPECT_EQ(janela->ContaNumeros(), 0);
    EXPECT_FALSE(estado.FechamentoCompleto);
    EXPECT_TRUE(estado.DescricaoBanco.contains(u": Fechamento completo de Terno\r\n"_s));
}

TEST_F(Comandos, FechamentoCanceladoLimpaACartelaEGuardaOHistorico)
{
    janela->MudaLoteria(u"Quina"_s);
    janela->CmbFecha->setCurrentText(u"Terno"_s);
    janela->ChkFixar->setChecked(true);
    ClicaNumero(2);  // a fixed number becomes a chosen one for the closing
    Vistos *v = Observa(u"BtnCancelar"_s);
    janela->BtnFechar->click();
    EXPECT_TRUE(v->cartelaToda);
    EXPECT_EQ(estado.QuantApostas(), 0);
    EXPECT_EQ(janela->ContaNumeros(), 0);
    EXPECT_TRUE(estado.DescricaoBanco.endsWith(u": Fechamento completo de Terno\r\n"_s));
}

TEST_F(Comandos, FechamentoComAutoCompletar)
{
    janela->CmbFecha->setCurrentText(u"Duque"_s);
    Observa(u"BtnIniciar"_s, [](QDialog *d) { d->findChild<QCheckBox *>(u"ChkAuto"_s)->setChecked(true); });
    janela->BtnFechar->click();
    EXPECT_EQ(estado.AutoCompletar, 1);
    EXPECT_EQ(estado.FazerEstatistica, 0);
    ASSERT_EQ(estado.QuantApostas(), 1770);
    for (qint32 b = 0; b < 1770; b += 97)
        EXPECT_EQ(estado.Banco.Tamanho(b), 6);
    EXPECT_TRUE(estado.DescricaoBanco.endsWith(u": Foi selecionada a opção Auto-Completar.\r\n"_s));
}

TEST_F(Comandos, FechamentoAlemDoLimiteDe32BitsERecusado)
{
    janela->CmbFecha->setCurrentText(u"8"_s);  // C(60, 8) = 2 558 620 845
    {
        RoteiroMensagens roteiro;
        roteiro.Espera(Mensagens::Estilo::Recusa,
                       u"Esta combinação teria 2.558.620.845 apostas, mais do que o banco de apostas comporta (2.147.483.647)."_s);
        janela->BtnFechar->click();
    }
    EXPECT_EQ(janela->ContaNumeros(), 0);
    EXPECT_EQ(estado.QuantApostas(), 0);
}

TEST_F(Comandos, FechamentoDaLotofacilEm13)
{
    janela->MudaLoteria(u"Lotofácil"_s);
    janela->CmbFecha->setCurrentText(u"13"_s);
    Vistos *v = Observa(u"BtnIniciar"_s);
    janela->BtnFechar->click();
    EXPECT_EQ(v->totAp, u" 5200300"_s);
    EXPECT_FALSE(v->estHabilitado);
    ASSERT_EQ(estado.QuantApostas(), 5200300);
    EXPECT_EQ(estado.Banco.TextoAposta(0), u"01 02 03 04 05 06 07 08 09 10 11 12 13 "_s);
    EXPECT_EQ(estado.Banco.TextoAposta(5200299), u"13 14 15 16 17 18 19 20 21 22 23 24 25 "_s);
}

TEST_F(Comandos, FechamentoDaLotofacilEm13SemEspacoDeEnderecamentoERecusadoAntesDeComecar)
{
    if (ComSanitizadorDeEndereco)
        GTEST_SKIP() << "the address sanitizer reserves terabytes of address space: no limit can be set under it";
    janela->MudaLoteria(u"Lotofácil"_s);
    janela->CmbFecha->setCurrentText(u"13"_s);
    Observa(u"BtnIniciar"_s);
    {
        // Some 250 MB for the table and the bank, and a safety margin of
        // 256 MB: 400 MB of address space are not enough.
        const LimiteEnderecamento limite(qint64(400) << 20);
        ASSERT_TRUE(limite.Ativo());
        RoteiroMensagens roteiro;
        roteiro.Espera(Mensagens::Estilo::Recusa, TextoFalhaMemoria());
        janela->BtnFechar->click();
        EXPECT_TRUE(roteiro.Cumprido());
    }
    EXPECT_EQ(estado.QuantApostas(), 0);
    EXPECT_EQ(estado.VetRes.Gravadas(), 0);
    EXPECT_EQ(janela->ContaNumeros(), 0);
    EXPECT_TRUE(janela->BancoVazio());
}
