#include "insere_vetor.h"
#include "jogo_em_vigor.h"
#include "prazo_dialogo.h"
#include "principal_falso.h"
#include "roteiro.h"
#include "semente_fixa.h"

#include "aleatorio.h"
#include "combinador.h"
#include "falha_alocacao.h"
#include "insercao.h"
#include "jogos.h"
#include "texto_numero.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class JanelaInsercao : public ::testing::Test {
protected:
    void Jogo(const QString &nomeJogo)
    {
        ASSERT_NE(PoeJogoEmVigor(estado, nomeJogo), nullptr);
    }

    // Combines the numbers 1 to n k at a time, as the combination dialog does.
    void Combina(int n, qint16 k)
    {
        principal.escolhidos.clear();
        for (int i = 1; i <= n; ++i)
            principal.escolhidos.push_back(qint16(i));
        ASSERT_EQ(principal.CombinaCartela(k), ResultadoTrabalho::Concluido);
    }

    struct Fim {
        int resultado = -1;
        QString contador;  // LblCont when the window closed
        QString total;     // LblTotal
        bool visivel = true;
    };

    // Shows the window modally, as the main window does; it works and closes
    // itself. `durante` runs once, at the first moment the work lets events
    // run.
    Fim Insere(std::function<void(InsereVetor &)> durante = {})
    {
        InsereVetor janela(estado, principal);
        EXPECT_EQ(janela.objectName(), u"InsereVetor"_s);
        EXPECT_EQ(janela.windowTitle(), u"Varimbo"_s);
        bool legenda = false;
        for (const QLabel *l : janela.findChildren<QLabel *>())
            legenda = legenda || l->text() == u"Inserindo jogos no banco de apostas..."_s;
        EXPECT_TRUE(legenda);
        Fim fim;
        QObject::connect(&janela, &QDialog::finished, &janela, [&](int r) {
            fim.resultado = r;
            fim.contador = janela.findChild<QLabel *>(u"LblCont"_s)->text();
            fim.total = janela.findChild<QLabel *>(u"LblTotal"_s)->text();
        });
        if (durante) {
            // Looks every few milliseconds for the work under way (the
            // display hidden); the work lets events run on its time budget.
            auto *vigia = new QTimer(&janela);
            vigia->setInterval(2);
            QObject::connect(vigia, &QTimer::timeout, &janela, [&, vigia] {
                if (!principal.oculto)
                    return;
                vigia->stop();
                durante(janela);
            });
            vigia->start();
        }
        PrazoParaFechar(janela);
        janela.exec();
        fim.visivel = janela.isVisible();
        EXPECT_TRUE(janela.InsercaoFeita());
        return fim;
    }

    Estado estado;
    PrincipalFalso principal{estado};
};

}  // namespace

TEST_F(JanelaInsercao, MostraAContagemEFechaSozinha)
{
    struct Caso {
        int n;
        qint16 k;
        qint32 apostas;
        QString contador, total;
    };
    const Caso casos[] = {
        {10, 6, 210, u" 208"_s, u"de  210"_s},  // the counter ends on the last multiple of 13
        {13, 12, 13, u" 13"_s, u"de  13"_s},
        {5, 6, 0, u"0"_s, u"de  0"_s},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.n);
        estado.Banco.Limpa();
        Jogo(u"MEGA-SENA"_s);
        Combina(c.n, c.k);
        const Fim fim = Insere();
        EXPECT_EQ(fim.resultado, QDialog::Accepted);
        EXPECT_FALSE(fim.visivel);
        EXPECT_EQ(fim.contador, c.contador);
        EXPECT_EQ(fim.total, c.total);
        EXPECT_EQ(estado.QuantApostas(), c.apostas);
        EXPECT_FALSE(estado.Cancelado);
        EXPECT_FALSE(principal.oculto);
        EXPECT_EQ(estado.VetRes.Gravadas(), 0);  // the combinations are released on closing
        EXPECT_EQ(estado.VetRes.Linhas(), 0);
    }
}

TEST_F(JanelaInsercao, CancelarOuFecharParaNumMultiploDe13)
{
    Jogo(u"LOTOFÁCIL"_s);
    const std::pair<const char *, std::function<void(InsereVetor &)>> modos[] = {
        {"botão Cancelar",
         [](InsereVetor &j) {
             auto *b = j.findChild<QPushButton *>(u"BtnCancelar"_s);
             ASSERT_NE(b, nullptr);
             EXPECT_EQ(b->text(), u"Cancelar"_s);
             b->click();
         }},
        {"caixa de fechar", [](InsereVetor &j) { j.close(); }},
    };
    for (const auto &[nome, modo] : modos) {
        SCOPED_TRACE(nome);
        estado.Banco.Limpa();
        estado.Cancelado = false;
        principal.texto.clear();
        Combina(25, 11);  // 4 457 400 bets
        estado.FazerEstatistica = 1;
        qint32 noBancoAoCancelar = -1;
        const Fim fim = Insere([&](InsereVetor &j) {
            noBancoAoCancelar = estado.QuantApostas();
            // The combinations are still there while the work reads them.
            EXPECT_EQ(estado.VetRes.Gravadas(), 4457400);
            modo(j);
            EXPECT_FALSE(j.isVisible());
            EXPECT_EQ(estado.VetRes.Gravadas(), 4457400);
        });
        EXPECT_EQ(fim.resultado, QDialog::Rejected);
        EXPECT_FALSE(fim.visivel);
        EXPECT_TRUE(estado.Cancelado);
        const qint32 q = estado.QuantApostas();
        EXPECT_EQ(q, noBancoAoCancelar);  // the work stopped where the click came
        EXPECT_GT(q, 0);
        EXPECT_LT(q, 4457400);
        EXPECT_EQ(q % 13, 0);
        EXPECT_EQ(fim.contador, Str(double(q)));
        EXPECT_EQ(principal.texto.count(u")   "_s), q);
        EXPECT_TRUE(principal.texto.endsWith(u"ESTATÍSTICA\r\n\r\n\r\n\r\n"_s));
        EXPECT_FALSE(principal.oculto);
        EXPECT_EQ(estado.VetRes.Gravadas(), 0);
    }
}

TEST_F(JanelaInsercao, AberturaRessorteiaOGeradorEGuardaOJogo)
{
    // The bank the engine makes right after the generator is seeded with 5.
    Jogo(u"MEGA-SENA"_s);
    Combina(60, 2);
    estado.AutoCompletar = 1;
    RandomizeCom(5);
    InsereVetResNoBanco(ParametrosInsercaoDe(estado, 2), estado.VetRes, estado.Banco, principal);
    const BancoApostas esperado = estado.Banco;
    ASSERT_EQ(esperado.QuantApostas(), 1770);

    estado.Banco.Limpa();
    Combina(60, 2);
    {
        SementeFixa semente(5);
        RandomizeCom(99);
        Rnd();
        InsereVetor janela(estado, principal);  // opening: Randomize() takes the seed 5
        // A game changed after the opening does not change this insertion's
        // bet size and highest number.
        estado.NomeJogo = u"LOTOMANIA"_s;
        estado.MaiorDezena = 99;
        PrazoParaFechar(janela);
        janela.exec();
    }
    EXPECT_TRUE(estado.Banco == esperado);
}

TEST_F(JanelaInsercao, SemMemoriaMostraAMensagemEMantemOBancoComoEstava)
{
    Jogo(u"LOTOFÁCIL"_s);
    // C(20, 10) = 184 756 rows: their room in the bank is over a megabyte.
    Combina(20, 10);
    estado.Banco.AcrescentaNumeros(std::vector<qint16>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    principal.texto = u"00001)   01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 \r\n"_s;
    RoteiroMensagens roteiro;
    roteiro.Espera(Mensagens::Estilo::Recusa, TextoFalhaMemoria());
    Fim fim;
    {
        FalhaAlocacao falha(1 << 20);
        fim = Insere();
    }
    EXPECT_TRUE(roteiro.Cumprido());
    EXPECT_EQ(fim.resultado, QDialog::Rejected);
    EXPECT_TRUE(estado.Cancelado);
    ASSERT_EQ(estado.QuantApostas(), 1);
    EXPECT_EQ(estado.Banco.TextoAposta(0), u"01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 "_s);
    EXPECT_EQ(principal.texto.count(u")   "_s), 1);
    EXPECT_FALSE(principal.oculto);
    // The combinations are released with the window.
    EXPECT_EQ(estado.VetRes.Gravadas(), 0);
}
