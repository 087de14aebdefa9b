#include "combinador.h"
#include "estatistica_acertos.h"
#include "transcricao_literal.h"

#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;

namespace {

// The six counts in the order of the game's text.
std::vector<qint64> Seis(const QString &jogo, const ContadoresAcertos &c)
{
    if (jogo == u"QUINA"_s)
        return {c.AcertosTerno[0], c.AcertosQuadra[0], c.AcertosTerno[1],
                c.AcertosQuina[0], c.AcertosQuadra[1], c.AcertosTerno[2]};
    return {c.AcertosQuadra[0], c.AcertosQuina[0], c.AcertosQuadra[1],
            c.AcertosSena, c.AcertosQuina[1], c.AcertosQuadra[2]};
}

bool operator==(const ContadoresAcertos &a, const ContadoresAcertos &b)
{
    return a.AcertosTerno == b.AcertosTerno && a.AcertosQuadra == b.AcertosQuadra
           && a.AcertosQuina == b.AcertosQuina && a.AcertosSena == b.AcertosSena;
}

// Counters filled with marks, to see which ones a statistic writes.
ContadoresAcertos Marcados()
{
    ContadoresAcertos c;
    c.AcertosTerno = {-1, -2, -3};
    c.AcertosQuadra = {-4, -5, -6};
    c.AcertosQuina = {-7, -8};
    c.AcertosSena = -9;
    return c;
}

std::vector<qint16> ComoVetEscolhidos(const std::vector<int> &numeros)
{
    std::vector<qint16> v(numeros.begin(), numeros.end());
    v.resize(101, -1);
    return v;
}

struct Combinacao {
    std::vector<qint16> escolhidos;
    TabelaCombinacoes tabela;
    EstadoProgresso progresso;
};

// A full combination of `numeros`, k at a time.
void Combinacao_(Combinacao &c, const std::vector<int> &numeros, int k)
{
    c.escolhidos = ComoVetEscolhidos(numeros);
    const int n = int(numeros.size());
    const qint64 N = ContaCombinacoes(n, k).value();
    OpcoesCombina o;
    o.MemoriaDisponivel = qint64(64) << 30;
    Progresso p(c.progresso);
    ASSERT_EQ(Combina(qint16(n), qint16(k), N, c.escolhidos, c.tabela, p, o),
              ResultadoTrabalho::Concluido);
}

ContadoresAcertos Estatistica(const QString &jogo, Combinacao &c,
                              ContadoresAcertos contadores = Marcados())
{
    IniciaProgresso(c.progresso, 6 * c.tabela.Linhas());
    Progresso p(c.progresso);
    EXPECT_EQ(EstatisticaAcertos(jogo, c.escolhidos, c.tabela, contadores, p),
              ResultadoTrabalho::Concluido);
    return contadores;
}

std::vector<int> DeAte(int de, int ate)
{
    std::vector<int> v;
    for (int x = de; x <= ate; ++x)
        v.push_back(x);
    return v;
}

qint64 C(int a, int b)
{
    return ContaCombinacoes(a, b).value();
}

}  // namespace

TEST(EstatisticaAcertos, CasosDoJogo)
{
    struct Caso {
        QString jogo;
        std::vector<int> numeros;
        int k;
        std::vector<qint64> esperado;
    };
    const Caso casos[] = {
        {u"MEGA-SENA"_s, DeAte(1, 10), 6, {15, 5, 50, 1, 24, 90}},
        {u"DUPLA SENA"_s, DeAte(1, 10), 6, {15, 5, 50, 1, 24, 90}},
        {u"QUINA"_s, DeAte(1, 10), 5, {21, 6, 60, 1, 25, 100}},
        {u"MEGA-SENA"_s, DeAte(1, 10), 3, {0, 0, 0, 0, 0, 0}},
        {u"QUINA"_s, DeAte(1, 10), 2, {0, 0, 0, 0, 0, 0}},
        // One bet; the sixth draw position holds -1.
        {u"MEGA-SENA"_s, DeAte(1, 5), 5, {1, 1, 0, 0, 1, 0}},
        // Counts beyond 16 bits.
        {u"MEGA-SENA"_s, DeAte(1, 20), 10, {C(16, 6), C(15, 5), 5 * C(15, 6), C(14, 4),
                                             6 * C(14, 5), 45045}},
        {u"QUINA"_s, DeAte(1, 20), 10, {C(17, 7), C(16, 6), 45760, C(15, 5),
                                         5 * C(15, 6), 10 * C(15, 7)}},
        // The name is compared in upper case.
        {u"Mega-Sena"_s, DeAte(1, 10), 6, {15, 5, 50, 1, 24, 90}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.jogo.toStdString() + " n=" + std::to_string(caso.numeros.size())
                     + " k=" + std::to_string(caso.k));
        Combinacao c;
        Combinacao_(c, caso.numeros, caso.k);
        const ContadoresAcertos r = Estatistica(caso.jogo, c);
        EXPECT_EQ(Seis(caso.jogo.toUpper(), r), caso.esperado);
    }
}

TEST(EstatisticaAcertos, FormasFechadasSobreUmaTabelaDeNEK)
{
    // With at least six chosen numbers (Quina five), each count is
    // C(m, x) * C(n - m, k - x): bets with exactly x of the m drawn numbers.
    auto cf = [](int m, int x, int n, int k) {
        return (x > m || k - x < 0 || k - x > n - m) ? 0 : C(m, x) * C(n - m, k - x);
    };
    for (int n = 5; n <= 16; ++n) {
        for (int k = 0; k <= n; ++k) {
            SCOPED_TRACE(testing::Message() << "n=" << n << " k=" << k);
            Combinacao c;
            Combinacao_(c, DeAte(1, n), k);
            const ContadoresAcertos q = Estatistica(u"QUINA"_s, c);
            EXPECT_EQ(Seis(u"QUINA"_s, q),
                      (std::vector<qint64>{cf(3, 3, n, k), cf(4, 4, n, k), cf(4, 3, n, k),
                                           cf(5, 5, n, k), cf(5, 4, n, k), cf(5, 3, n, k)}));
            if (n < 6)
                continue;
            const ContadoresAcertos m = Estatistica(u"MEGA-SENA"_s, c);
            EXPECT_EQ(Seis(u"MEGA-SENA"_s, m),
                      (std::vector<qint64>{cf(4, 4, n, k), cf(5, 5, n, k), cf(5, 4, n, k),
                                           cf(6, 6, n, k), cf(6, 5, n, k), cf(6, 4, n, k)}));
        }
    }
}

TEST(EstatisticaAcertos, IgualAosSeisPassosSobreEntradasAleatorias)
{
    std::mt19937 gerador(1913);
    for (int rodada = 0; rodada < 150; ++rodada) {
        const QString jogo = rodada % 3 == 0 ? u"QUINA"_s : rodada % 3 == 1 ? u"MEGA-SENA"_s : u"DUPLA SENA"_s;
        const int maior = jogo == u"QUINA"_s ? 80 : 60;
        const int n = int(gerador() % 11);  // 0 to 10, fewer than six included
        std::vector<int> todos = DeAte(1, maior);
        std::shuffle(todos.begin(), todos.end(), gerador);
        std::vector<int> numeros(todos.begin(), todos.begin() + n);
        std::sort(numeros.begin(), numeros.end());
        const int k = int(gerador() % (n + 1));
        SCOPED_TRACE(testing::Message() << jogo.toStdString() << " n=" << n << " k=" << k);

        Combinacao c;
        Combinacao_(c, numeros, k);
        ContadoresAcertos esperado = Marcados();
        literal::Estatistica(jogo, numeros, literal::Combina(numeros, n, k), k, esperado);
        EXPECT_TRUE(Estatistica(jogo, c) == esperado);
    }
}

TEST(EstatisticaAcertos, EscreveSoOsContadoresDoJogo)
{
    Combinacao c;
    Combinacao_(c, DeAte(1, 10), 6);
    ContadoresAcertos mega = Estatistica(u"MEGA-SENA"_s, c);
    EXPECT_EQ(mega.AcertosTerno, (std::array<qint64, 3>{-1, -2, -3}));

    ContadoresAcertos quina = Estatistica(u"QUINA"_s, c);
    EXPECT_EQ(quina.AcertosQuadra[2], -6);
    EXPECT_EQ(quina.AcertosQuina[1], -8);
    EXPECT_EQ(quina.AcertosSena, -9);

    // Other games: nothing counted, no progress made.
    for (const QString &jogo : {u"LOTOFÁCIL"_s, u"LOTOMANIA"_s}) {
        EstadoProgresso antes = c.progresso;
        ContadoresAcertos outro = Estatistica(jogo, c);
        EXPECT_TRUE(outro == Marcados());
        EXPECT_EQ(c.progresso.ContaProgresso, antes.ContaProgresso);
    }
}

TEST(EstatisticaAcertos, ProgressoDeSeisUnidadesPorLinha)
{
    Combinacao c;
    Combinacao_(c, DeAte(1, 10), 6);  // 210 rows
    c.progresso.ContaProgresso = 333;
    EstadoProgresso umaAUma = c.progresso;
    IniciaProgresso(umaAUma, 6 * 210);
    for (int i = 0; i < 6 * 210; ++i)
        AvancaProgresso(umaAUma);

    Estatistica(u"MEGA-SENA"_s, c);
    EXPECT_EQ(c.progresso.PassoProgresso, 100);
    EXPECT_EQ(c.progresso.ValorProgresso, umaAUma.ValorProgresso);
    EXPECT_EQ(c.progresso.ValorBarra, umaAUma.ValorBarra);
    EXPECT_EQ(c.progresso.ContaProgresso, umaAUma.ContaProgresso);
}

TEST(EstatisticaAcertos, CanceladaDeixaOsContadoresComoEstavam)
{
    Combinacao c;
    Combinacao_(c, DeAte(1, 20), 10);  // 184 756 rows, many batches
    bool cancelado = false;
    Progresso p(c.progresso, [&](const EstadoProgresso &) { cancelado = true; }, cancelado);
    IniciaProgresso(c.progresso, 6 * c.tabela.Linhas());
    ContadoresAcertos contadores = Marcados();
    EXPECT_EQ(EstatisticaAcertos(u"MEGA-SENA"_s, c.escolhidos, c.tabela, contadores, p),
              ResultadoTrabalho::Cancelado);
    EXPECT_TRUE(contadores == Marcados());
}

TEST(TextoEstatistica, TextosDosJogos)
{
    ContadoresAcertos mega;
    mega.AcertosQuadra = {15, 50, 45045};
    mega.AcertosQuina = {5, 24};
    mega.AcertosSena = 1;
    const QString textoMega = u"Acertando 4 dezenas pega 15 quadras.\r\n"
                              "Acertando 5 dezenas pega 5 quina(s), 50 quadras.\r\n"
                              "Acertando 6 dezenas pega 1 sena, 24 quina(s) e 45045 quadras."_s;
    EXPECT_EQ(TextoEstatistica(u"MEGA-SENA"_s, mega), textoMega);
    EXPECT_EQ(TextoEstatistica(u"DUPLA SENA"_s, mega), textoMega);

    ContadoresAcertos quina;
    quina.AcertosTerno = {21, 60, 100};
    quina.AcertosQuadra = {6, 25, 0};
    quina.AcertosQuina = {1, 0};
    EXPECT_EQ(TextoEstatistica(u"QUINA"_s, quina),
              u"Acertando 3 dezenas pega 21 ternos.\r\n"
              "Acertando 4 dezenas pega 6 quadras e 60 ternos.\r\n"
              "Acertando 5 dezenas pega 1 quina(s), 25 quadras e 100 ternos.\r\n"_s);

    // Other games, and names not in upper case, give nothing.
    EXPECT_EQ(TextoEstatistica(u"LOTOFÁCIL"_s, mega), QString());
    EXPECT_EQ(TextoEstatistica(u"LOTOMANIA"_s, mega), QString());
    EXPECT_EQ(TextoEstatistica(u"Quina"_s, quina), QString());
}

TEST(TextoEstatistica, DaCombinacaoCalculada)
{
    Combinacao c;
    Combinacao_(c, DeAte(1, 5), 5);
    const ContadoresAcertos r = Estatistica(u"MEGA-SENA"_s, c);
    EXPECT_EQ(TextoEstatistica(u"MEGA-SENA"_s, r),
              u"Acertando 4 dezenas pega 1 quadras.\r\n"
              "Acertando 5 dezenas pega 1 quina(s), 0 quadras.\r\n"
              "Acertando 6 dezenas pega 0 sena, 1 quina(s) e 0 quadras."_s);
}
