#include "insere_vetor_reduz.h"
#include "principal_falso.h"
#include "quando.h"
#include "roteiro.h"

#include "combinador.h"
#include "texto_numero.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class JanelaReducao : public ::testing::Test {
protected:
    // What the reduced-combination dialog leaves: the card loaded, the
    // parameters set and every g-subset in the work table.
    void Prepara(std::vector<qint16> escolhidos, qint16 g, qint16 d, std::vector<qint16> fixos = {})
    {
        principal.escolhidos = std::move(escolhidos);
        principal.fixos = std::move(fixos);
        estado.DezenasPorApostaReduz = d;
        estado.DescricaoBanco = u"H\r\n"_s;
        estado.ReduzEmAndamento = false;
        ASSERT_EQ(principal.CombinaCartela(g), ResultadoTrabalho::Concluido);
    }

    // Shows the window modally; it works and closes itself. `durante` runs
    // once the greedy pass is under way (the window lets events run meanwhile).
    ResultadoReducao Executa(std::function<void(InsereVetorReduz &)> durante = {},
                             std::optional<qint64> memoria = std::nullopt)
    {
        InsereVetorReduz janela(estado, principal);
        janela.DefineMemoriaDisponivel(memoria);
        if (durante)
            Quando(
                &janela, [&] { return janela.LblMensagem->text() == u"Reduzindo combinações..."_s; },
                [&] { durante(janela); }, "a redução em andamento");
        janela.exec();
        EXPECT_FALSE(janela.isVisible());
        EXPECT_FALSE(estado.ReduzEmAndamento);
        EXPECT_EQ(estado.VetRes.Gravadas(), 0);  // the subsets are released
        EXPECT_FALSE(principal.oculto);
        return janela.Resultado();
    }

    static std::vector<qint16> DeAte(int a, int b)
    {
        std::vector<qint16> v;
        for (int i = a; i <= b; ++i)
            v.push_back(qint16(i));
        return v;
    }

    QString Cabecalho() const { return principal.CabecalhoBanco(); }

    Estado estado;
    PrincipalFalso principal{estado};
};

}  // namespace

TEST_F(JanelaReducao, SubstituiOBancoEReescreveAExibicao)
{
    // Bets kept from before are replaced by the reduced ones.
    estado.Banco.AcrescentaNumeros(std::vector<qint16>{9, 10});
    principal.texto = u"antigo"_s;
    Prepara(DeAte(1, 6), 2, 4);
    const ResultadoReducao r = Executa();
    EXPECT_EQ(r.Resultado, ResultadoTrabalho::Concluido);
    EXPECT_EQ(r.Gulosas, 3);
    ASSERT_EQ(estado.QuantApostas(), 3);
    EXPECT_EQ(principal.texto, u"Dezenas escolhidas: 01 02 03 04 05 06 \r\nH\r\n\r\n"
                               "00001)   01 02 03 04 \r\n00002)   01 02 05 06 \r\n00003)   03 04 05 06 \r\n\r\n"_s);
    EXPECT_EQ(principal.anotacoesNegrito, (QStringList{Cabecalho(), u"\r\n"_s}));
    EXPECT_EQ(principal.ocultacoes, 1);
}

TEST_F(JanelaReducao, NumerosFixosFicamNoBancoENaExibicao)
{
    Prepara({1, 2, 3, 5, 6, 7}, 2, 4, {4});
    Executa();
    ASSERT_EQ(estado.QuantApostas(), 3);
    EXPECT_EQ(estado.Banco.TextoAposta(0), u"01 02 03 04 05 "_s);
    EXPECT_EQ(estado.Banco.TextoAposta(1), u"01 02 04 06 07 "_s);
    EXPECT_EQ(estado.Banco.TextoAposta(2), u"03 04 05 06 07 "_s);
    EXPECT_TRUE(principal.texto.endsWith(u"00003)   03 04 05 06 07 \r\n\r\n"_s));
}

TEST_F(JanelaReducao, ApostasDeReparoVemDepoisDasGulosas)
{
    Prepara(DeAte(1, 9), 3, 6);
    const ResultadoReducao r = Executa();
    EXPECT_EQ(r.Gulosas, 7);
    EXPECT_EQ(r.Reparos, 1);
    ASSERT_EQ(estado.QuantApostas(), 8);
    EXPECT_EQ(estado.Banco.TextoAposta(6), u"03 04 06 07 08 09 "_s);
    EXPECT_TRUE(principal.texto.contains(u"00008)   "_s));
}

TEST_F(JanelaReducao, CancelarOuFecharParaLogoEDeixaOBancoVazioSobOCabecalho)
{
    for (const bool pelaCaixaDeFechar : {false, true}) {
        principal.texto.clear();
        principal.ocultacoes = 0;
        estado.Banco.Limpa();
        Prepara(DeAte(1, 25), 11, 15);  // 4 457 400 subsets
        bool trabalhava = false;
        QString contagemNoClique, contagemNoFim;
        const ResultadoReducao r = Executa([&](InsereVetorReduz &j) {
            trabalhava = j.Trabalhando();
            contagemNoClique = j.LblCont->text();
            QObject::connect(&j, &QDialog::finished, &j, [&] { contagemNoFim = j.LblCont->text(); });
            if (pelaCaixaDeFechar)
                j.close();
            else
                j.BtnCancelar->click();
            // Neither the click nor the close box closes the window under the work.
            EXPECT_TRUE(j.isVisible());
        });
        EXPECT_TRUE(trabalhava);
        // The work stops at its first look at the flag: it counts nothing more.
        EXPECT_FALSE(contagemNoClique.isEmpty());
        EXPECT_EQ(contagemNoFim.toStdString(), contagemNoClique.toStdString());
        EXPECT_EQ(r.Resultado, ResultadoTrabalho::Cancelado);
        EXPECT_TRUE(estado.Banco.Vazio());
        EXPECT_EQ(principal.texto, Cabecalho());
        EXPECT_TRUE(estado.Cancelado);
        estado.Cancelado = false;
    }
}

TEST_F(JanelaReducao, SemMemoriaMostraAMensagemEDeixaOBancoVazio)
{
    RoteiroMensagens roteiro;
    roteiro.Espera(Mensagens::Estilo::Recusa, TextoFalhaMemoria());
    Prepara(DeAte(1, 20), 4, 6);
    const ResultadoReducao r = Executa({}, (qint64(256) << 20) + 10000);
    EXPECT_TRUE(roteiro.Cumprido());
    EXPECT_EQ(r.Resultado, ResultadoTrabalho::Falha);
    EXPECT_TRUE(estado.Banco.Vazio());
    EXPECT_EQ(principal.texto, Cabecalho());
}

TEST_F(JanelaReducao, AtivacaoComOTrabalhoJaEmAndamentoNaoComecaOutro)
{
    Prepara(DeAte(1, 6), 2, 4);
    estado.ReduzEmAndamento = true;
    InsereVetorReduz janela(estado, principal);
    janela.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(janela.Trabalhando());
    EXPECT_TRUE(estado.Banco.Vazio());
    EXPECT_EQ(principal.ocultacoes, 0);
    // Cancel with nothing under way closes the window and lets the guard go.
    janela.BtnCancelar->click();
    EXPECT_FALSE(janela.isVisible());
    EXPECT_FALSE(estado.ReduzEmAndamento);
}
