#include "construcoes.h"

#include <bit>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

// Every t-set of the n numbers in at least one bet of k numbers.
::testing::AssertionResult Cobre(const std::vector<Bloco> &blocos, int n, int k, int t)
{
    for (const Bloco b : blocos)
        if (std::popcount(b) != k || (n < 32 && (b >> n) != 0))
            return ::testing::AssertionFailure() << "aposta " << b << " fora de " << n << " números ou sem " << k;
    const std::uint64_t falta = ContaDescobertos({n, k, t, t}, blocos);
    if (falta != 0)
        return ::testing::AssertionFailure() << falta << " conjuntos de " << t << " sem aposta";
    return ::testing::AssertionSuccess();
}

struct CasoSteiner {
    const char *nome;
    std::vector<Bloco> (*constroi)();
    int t, k, v;
};

// A Steiner system: a covering with exactly C(v,t)/C(k,t) distinct bets, so
// every t-set lies in exactly one.
TEST(Construcoes, SistemasDeSteiner)
{
    const CasoSteiner casos[] = {
        {"S(5,8,24)", Steiner5824, 5, 8, 24},
        {"S(3,6,22)", Steiner3622, 3, 6, 22},
        {"S(3,4,10)", [] { return PlanoInversivo(3); }, 3, 4, 10},
        {"S(3,5,17)", [] { return PlanoInversivo(4); }, 3, 5, 17},
        {"S(3,6,26)", [] { return PlanoInversivo(5); }, 3, 6, 26},
        {"S(3,4,16)", [] { return QuadruplasBooleanas(4); }, 3, 4, 16},
        {"S(4,6,27)", [] { return SteinerCiclico(27, 6, 4, 13, 3); }, 4, 6, 27},
        {"S(3,5,26)", [] { return SteinerCiclico(26, 5, 3, 13, 2); }, 3, 5, 26},
        {"S(3,4,20)", [] { return SteinerCiclico(20, 4, 3, 10, 3); }, 3, 4, 20},
        {"S(3,4,28)", [] { return SteinerCiclico(28, 4, 3, 14, 3); }, 3, 4, 28},
        {"S(2,3,9)", [] { return SteinerCiclico(9, 3, 2, 8, 1); }, 2, 3, 9},
    };
    for (const CasoSteiner &c : casos) {
        SCOPED_TRACE(c.nome);
        const std::vector<Bloco> b = c.constroi();
        EXPECT_EQ(Normaliza(b).size(), b.size());
        EXPECT_EQ(b.size(), Binomial(c.v, c.t) / Binomial(c.k, c.t));
        EXPECT_TRUE(Cobre(b, c.v, c.k, c.t));
    }
}

TEST(Construcoes, SemSistemaDevolveVazio)
{
    EXPECT_TRUE(PlanoInversivo(6).empty());  // not a prime power
    EXPECT_TRUE(PlanoInversivo(7).empty());  // 50 numbers
    // no S(3,4,14) made of orbits of cycles of length 7 with x -> 2x
    EXPECT_TRUE(SteinerCiclico(14, 4, 3, 7, 2).empty());
}

// Two octads meet in 0, 2 or 4 numbers (a code of weights 0, 8, 12, 16 and 24
// that contains the sum of any two words).
TEST(Construcoes, OctadasSeEncontramEmZeroDoisOuQuatro)
{
    const std::vector<Bloco> o = Steiner5824();
    std::map<int, int> encontros;
    for (std::size_t i = 0; i < o.size(); ++i)
        for (std::size_t j = i + 1; j < o.size(); ++j)
            ++encontros[std::popcount(o[i] & o[j])];
    EXPECT_EQ(encontros.size(), 3u);
    EXPECT_GT(encontros[0], 0);
    EXPECT_GT(encontros[2], 0);
    EXPECT_GT(encontros[4], 0);
}

struct CasoSoma {
    const char *nome;
    int n1, n2, k, t;
    // per i = 0..t: a C(n1,k_i,i) and a C(n2,k-k_i,t-i)
    std::vector<std::pair<std::vector<Bloco>, std::vector<Bloco>>> pares;
    std::size_t tamanho;  // bets expected
};

TEST(Construcoes, SomaDireta)
{
    const std::vector<Bloco> fano = SteinerCiclico(7, 3, 2, 7, 1);  // C(7,3,2), 7 bets
    const std::vector<Bloco> tercos = {0x7, 0x38, 0x70};            // C(7,3,1)
    const CasoSoma casos[] = {
        {"C(14,6,3) de 7 + 7", 7, 7, 6, 3,
         {{{0}, TodosSubconjuntos(7, 6)}, {tercos, fano}, {fano, tercos}, {TodosSubconjuntos(7, 6), {0}}},
         7 + 3 * 7 + 7 * 3 + 7},
        // V1 taken whole: for i = 2 the bet {0,1} completed up to 5 numbers,
        // the same bet as {0,1} u {2,3,4} of i = 1
        {"C(10,5,2) de 2 + 8", 2, 8, 5, 2,
         {{{0}, TodosSubconjuntos(8, 5)}, {{0x3}, {0x7, 0x38, 0xE0}}, {{0x3}, {0}}},
         56 + 3},
    };
    for (const CasoSoma &c : casos) {
        SCOPED_TRACE(c.nome);
        const std::vector<Bloco> b = SomaDireta(c.n1, c.n2, c.k, c.pares);
        EXPECT_TRUE(Cobre(b, c.n1 + c.n2, c.k, c.t));
        EXPECT_EQ(b.size(), c.tamanho);
        EXPECT_EQ(Normaliza(b).size(), b.size());
    }
}

// The packing of PG(3,2): 7 classes of 5 disjoint lines each, 35 distinct lines
// in all, every pair of the 15 numbers in exactly one.
TEST(Construcoes, KirkmanPG32)
{
    const std::vector<std::vector<Bloco>> classes = KirkmanPG32();
    ASSERT_EQ(classes.size(), 7u);
    std::vector<Bloco> linhas;
    for (const auto &classe : classes) {
        ASSERT_EQ(classe.size(), 5u);
        Bloco uniao = 0;
        for (Bloco l : classe) {
            EXPECT_EQ(uniao & l, 0u);
            uniao |= l;
        }
        EXPECT_EQ(uniao, (1u << 15) - 1);
        linhas.insert(linhas.end(), classe.begin(), classe.end());
    }
    EXPECT_EQ(Normaliza(linhas).size(), 35u);
    EXPECT_TRUE(Cobre(linhas, 15, 3, 2));
}

// C(30,6,3) from two copies: the 175 bets of the classes and, per copy, the
// 6-sets found for the triples outside the lines; within 5 % of the best known
// 225 bets, and the same table for the same seed.
TEST(Construcoes, DuplicacaoKirkman)
{
    const std::vector<Bloco> b = DuplicacaoKirkman(KirkmanPG32(), 15, 100000, 5);
    EXPECT_TRUE(Cobre(b, 30, 6, 3));
    EXPECT_EQ(Normaliza(b).size(), b.size());
    EXPECT_LE(b.size(), 236u);
    EXPECT_EQ((b.size() - 175) % 2, 0u);
    EXPECT_EQ(DuplicacaoKirkman(KirkmanPG32(), 15, 100000, 5), b);

    // classes that are not parallel (a line moved to another class) leave
    // pairs of one copy without some numbers of the other
    std::vector<std::vector<Bloco>> trocadas = KirkmanPG32();
    trocadas[1].push_back(trocadas[0].back());
    trocadas[0].pop_back();
    EXPECT_FALSE(Cobre(DuplicacaoKirkman(trocadas, 15, 100000, 5), 30, 6, 3));
    EXPECT_TRUE(DuplicacaoKirkman(KirkmanPG32(), 17, 1000, 5).empty());
}

// Derived of a covering: C(21,5,2) of 21 bets from S(3,6,22) (the projective
// plane of order 4); with one number of low degree the smallest one is taken.
TEST(Construcoes, DerivadoMinimo)
{
    const std::vector<Bloco> d = DerivadoMinimo(Steiner3622(), 22);
    EXPECT_EQ(d.size(), 21u);
    EXPECT_TRUE(Cobre(d, 21, 5, 2));

    // C(5,4,3) without the bet {0,1,2,3}: number 4 in 4 bets, the others in
    // 3; through number 0 a C(4,3,2) of 3 bets
    std::vector<Bloco> c = TodosSubconjuntos(5, 4);
    c.erase(c.begin());
    ASSERT_TRUE(Cobre(c, 5, 4, 3));
    const std::vector<Bloco> e = DerivadoMinimo(c, 5);
    EXPECT_EQ(e.size(), 3u);
    EXPECT_TRUE(Cobre(e, 4, 3, 2));
}

}  // namespace
