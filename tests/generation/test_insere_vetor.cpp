#include "insere_vetor.h"
#include "principal_falso.h"

#include "aleatorio.h"
#include "combinador.h"
#include "jogos.h"
#include "texto_numero.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>
#include <set>

using namespace Qt::StringLiterals;

namespace {

class Insercao : public ::testing::Test {
protected:
    void Jogo(const QString &nomeJogo)
    {
        const ::Jogo *j = JogoPorNome(nomeJogo);
        estado.NomeJogo = nomeJogo;
        estado.MenorDezena = j->menorDezena;
        estado.MaiorDezena = j->maiorDezena;
    }

    // Combines the chosen numbers k at a time, as the combination dialog does.
    void Combina(std::vector<qint16> escolhidos, qint16 k, std::vector<qint16> fixos = {})
    {
        principal.escolhidos = std::move(escolhidos);
        principal.fixos = std::move(fixos);
        principal.CarregaNumeros();
        const qint16 n = qint16(principal.escolhidos.size());
        estado.QuantDezenas = n;
        estado.DezenasPorAposta = k;
        estado.TotalCombinacoes = qint32(ContaCombinacoes(n, k).value_or(0));
        IniciaProgresso(estado.Progresso, estado.TotalCombinacoes);
        Progresso p(estado.Progresso);
        ASSERT_EQ(::Combina(n, k, estado.TotalCombinacoes, estado.VetEscolhidos, estado.VetRes, p),
                  ResultadoTrabalho::Concluido);
    }

    // Shows the window modally; it works and closes itself. Returns the
    // counter's last text.
    QString Insere(std::function<void(InsereVetor &)> durante = {})
    {
        InsereVetor janela(estado, principal);
        QString contador;
        QObject::connect(&janela, &QDialog::finished, [&] { contador = janela.LblCont->text(); });
        // Runs while the work is under way: the window lets events run on
        // its time budget, so a timer due in a few milliseconds fires inside it.
        if (durante)
            QTimer::singleShot(20, &janela, [&] { durante(janela); });
        janela.exec();
        EXPECT_TRUE(janela.InsercaoFeita());
        EXPECT_EQ(janela.LblTotal->text(), u"de "_s + Str(estado.TotalCombinacoes));
        return contador;
    }

    static std::vector<qint16> DeAte(int a, int b)
    {
        std::vector<qint16> v;
        for (int i = a; i <= b; ++i)
            v.push_back(qint16(i));
        return v;
    }

    QStringList LinhasApostas() const
    {
        QStringList l;
        for (const QString &linha : principal.texto.split(u"\r\n"_s))
            if (QRegularExpression(u"^\\d{5,}\\)   "_s).match(linha).hasMatch())
                l << linha;
        return l;
    }

    Estado estado;
    PrincipalFalso principal{estado};
};

}  // namespace

TEST_F(Insercao, BancoVazioRecebeAsApostasEmOrdemLexicografica)
{
    Jogo(u"MEGA-SENA"_s);
    estado.DescricaoBanco = u"H\r\n"_s;
    Combina(DeAte(1, 10), 6);
    const QString contador = Insere();
    ASSERT_EQ(estado.QuantApostas(), 210);
    EXPECT_EQ(estado.Banco.TextoAposta(0), u"01 02 03 04 05 06 "_s);
    EXPECT_EQ(estado.Banco.TextoAposta(209), u"05 06 07 08 09 10 "_s);
    const QStringList linhas = LinhasApostas();
    ASSERT_EQ(linhas.size(), 210);
    EXPECT_EQ(linhas.first(), u"00001)   01 02 03 04 05 06 "_s);
    EXPECT_EQ(linhas.last(), u"00210)   05 06 07 08 09 10 "_s);
    EXPECT_TRUE(principal.texto.startsWith(u"Dezenas escolhidas: 01 02 03 04 05 06 07 08 09 10 \r\nH\r\n\r\n00001)"_s));
    EXPECT_TRUE(principal.texto.endsWith(u"00210)   05 06 07 08 09 10 \r\n\r\n"_s));
    EXPECT_EQ(principal.anotacoesNegrito.size(), 2);  // the header and the final line end
    EXPECT_EQ(contador, u" 208"_s);
    EXPECT_EQ(principal.ocultacoes, 1);
    EXPECT_FALSE(principal.oculto);
    EXPECT_EQ(estado.VetRes.Gravadas(), 0);  // the combinations are released
}

TEST_F(Insercao, ApostasAnterioresFicamENovasLinhasRecomecamEm00001)
{
    Jogo(u"MEGA-SENA"_s);
    for (int i = 0; i < 50; ++i)
        estado.Banco.AcrescentaNumeros(std::array<qint16, 2>{1, 2});
    Combina(DeAte(1, 10), 6);
    Insere();
    EXPECT_EQ(estado.QuantApostas(), 260);
    EXPECT_EQ(estado.Banco.TextoAposta(50), u"01 02 03 04 05 06 "_s);
    const QStringList linhas = LinhasApostas();
    EXPECT_EQ(linhas.first(), u"00001)   01 02 03 04 05 06 "_s);
}

TEST_F(Insercao, NumerosFixosEntramEmOrdem)
{
    Jogo(u"MEGA-SENA"_s);
    Combina(DeAte(1, 8), 4, {30, 31});
    Insere();
    ASSERT_EQ(estado.QuantApostas(), 70);
    for (qint32 b = 0; b < 70; ++b) {
        ASSERT_EQ(estado.Banco.Tamanho(b), 6);
        EXPECT_TRUE(estado.Banco.TextoAposta(b).endsWith(u"30 31 "_s));
    }
    estado.Banco.Limpa();
    Combina(DeAte(10, 13), 4, {5});
    Insere();
    ASSERT_EQ(estado.QuantApostas(), 1);
    EXPECT_EQ(estado.Banco.TextoAposta(0), u"05 10 11 12 13 "_s);
}

TEST_F(Insercao, AutoCompletarNuncaSorteia00NemRepete)
{
    Jogo(u"MEGA-SENA"_s);
    RandomizeCom(7);
    Combina(DeAte(1, 60), 2);
    estado.AutoCompletar = 1;
    Insere();
    ASSERT_EQ(estado.QuantApostas(), 1770);
    for (qint32 b = 0; b < 1770; ++b) {
        ASSERT_EQ(estado.Banco.Tamanho(b), 6);
        std::set<int> vistos;
        int anterior = 0;
        for (int p = 0; p < 6; ++p) {
            const int n = estado.Banco.Numero(b, p);
            ASSERT_GE(n, 1);
            ASSERT_LE(n, 60);
            ASSERT_GT(n, anterior);
            anterior = n;
            vistos.insert(n);
        }
    }

    // At tier "Sena" nothing is added.
    estado.Banco.Limpa();
    Combina(DeAte(1, 7), 6);
    Insere();
    EXPECT_EQ(estado.Banco.TextoAposta(0), u"01 02 03 04 05 06 "_s);
}

TEST_F(Insercao, AutoCompletarDaLotomaniaPodeSortear00)
{
    Jogo(u"LOTOMANIA"_s);
    RandomizeCom(11);
    Combina(DeAte(1, 5), 2);
    estado.AutoCompletar = 1;
    Insere();
    ASSERT_EQ(estado.QuantApostas(), 10);
    bool viu00 = false;
    for (qint32 b = 0; b < estado.QuantApostas(); ++b) {
        ASSERT_EQ(estado.Banco.Tamanho(b), 50);
        std::set<int> vistos;
        for (int p = 0; p < 50; ++p)
            vistos.insert(estado.Banco.Numero(b, p));
        EXPECT_EQ(vistos.size(), 50u);
        EXPECT_LE(*vistos.rbegin(), 99);
        viu00 = viu00 || vistos.count(0) == 1;
    }
    EXPECT_TRUE(viu00);  // Lotomania's 00 is a number like any other
}

TEST_F(Insercao, ZeroApostasEscreveSoOCabecalhoEOFim)
{
    Jogo(u"MEGA-SENA"_s);
    Combina(DeAte(1, 5), 6);
    ASSERT_EQ(estado.TotalCombinacoes, 0);
    const QString contador = Insere();
    EXPECT_EQ(estado.QuantApostas(), 0);
    EXPECT_TRUE(LinhasApostas().isEmpty());
    EXPECT_TRUE(principal.texto.endsWith(u"\r\n\r\n"_s));
    EXPECT_EQ(contador, u"0"_s);
}

TEST_F(Insercao, EstatisticaDepoisDaUltimaLinha)
{
    Jogo(u"MEGA-SENA"_s);
    Combina(DeAte(1, 10), 6);
    estado.FazerEstatistica = 1;
    Insere();
    EXPECT_TRUE(principal.texto.endsWith(u"00210)   05 06 07 08 09 10 \r\n\r\nESTATÍSTICA\r\n\r\n\r\n\r\n"_s));
    ASSERT_EQ(principal.anotacoesNegrito.size(), 3);
    EXPECT_EQ(principal.anotacoesNegrito[1], u"\r\nESTATÍSTICA\r\n\r\n\r\n"_s);
}

TEST_F(Insercao, CancelarParaNumMultiploDe13)
{
    Jogo(u"LOTOFÁCIL"_s);
    Combina(DeAte(1, 25), 11);  // 4 457 400 bets
    estado.FazerEstatistica = 1;
    // Cancel as soon as the window lets events run.
    Insere([](InsereVetor &j) { j.BtnCancelar->click(); });
    EXPECT_TRUE(estado.Cancelado);
    const qint32 q = estado.QuantApostas();
    EXPECT_GT(q, 0);
    EXPECT_LT(q, 4457400);
    EXPECT_EQ(q % 13, 0);
    EXPECT_EQ(LinhasApostas().size(), q);
    EXPECT_TRUE(principal.texto.endsWith(u"ESTATÍSTICA\r\n\r\n\r\n\r\n"_s));
    EXPECT_FALSE(principal.oculto);
}
