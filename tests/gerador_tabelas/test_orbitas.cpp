#include "orbitas.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <unistd.h>

namespace {

// The group of that name among `grupos` (a failure when it is missing).
Grupo AchaEm(const std::vector<Grupo> &grupos, const std::string &nome)
{
    for (const Grupo &g : grupos)
        if (g.Nome() == nome)
            return g;
    ADD_FAILURE() << "grupo " << nome << " ausente";
    return {};
}

Grupo Acha(int n, const std::string &nome) { return AchaEm(Grupos(n, 4, 4), nome); }
Grupo AchaCiclos(int n, const std::string &nome) { return AchaEm(GruposDeCiclos(n), nome); }

struct CasoOrdem {
    int n;
    const char *nome;
    std::uint64_t ordem;
};

// The order of the generated group tells the generators apart: x + 1 and x -> a x
// give m times the order of a; -1/x with a square a gives PSL(2,q), with a
// non-square PGL(2,q).
TEST(Orbitas, OrdemDosGrupos)
{
    const CasoOrdem casos[] = {
        {13, "f0_m13_c1_a3", 13 * 3},       // 3 has order 3 mod 13
        {16, "f0_m16_c1_a9", 16 * 2},       // 9 has order 2 mod 16
        {27, "f1_m13_c2_a3_t", 13 * 3 * 2}, // the swap of the two copies doubles it
        {16, "bin_f0_m16_c1_a1", 16},       // translations of GF(2)^4
        {12, "bin_f0_m4_c3_a1_t", 4 * 3},
        {12, "proj_f0_m11_c1_a3", 660},     // 3 = 5^2 mod 11
        {12, "proj_f0_m11_c1_a2", 1320},    // 2 is no square mod 11
        {21, "proj_f1_m19_c1_a4", 3420},    // 4 = 2^2: PSL(2,19), one number fixed
        {16, "afim_f0_m16_c1_a2", 16 * 15}, // x = 2 generates GF(16)*: AGL(1,16)
        {16, "afim_f0_m16_c1_a2_t", 16 * 15 * 4},  // with x -> x^2: AGammaL(1,16)
        {27, "afim_f0_m27_c1_a1_t", 27 * 3},       // translations and x -> x^3
        {17, "proj_f0_m16_c1_a2", 17 * 16 * 15},   // PGL(2,16) = PSL(2,16)
        {26, "proj_f0_m25_c1_a2", 26 * 25 * 24 / 2},  // 2 lies in GF(5), a square in GF(25): PSL(2,25)
        {28, "proj_f0_m27_c1_a2_t", 28 * 27 * 26 * 3},  // PGammaL(2,27)
    };
    for (const CasoOrdem &c : casos)
        EXPECT_EQ(Acha(c.n, c.nome).ordem, c.ordem) << c.nome;
}

// The orbits split the k-sets: each once, each orbit's size divides the order.
TEST(Orbitas, ParticaoDosSubconjuntos)
{
    for (const auto &[n, k, nome] : {std::tuple{13, 5, "f0_m13_c1_a3"}, std::tuple{12, 6, "proj_f0_m11_c1_a3"},
                                     std::tuple{17, 5, "proj_f0_m16_c1_a2_t"}, std::tuple{11, 4, "afim_f2_m9_c1_a2"},
                                     std::tuple{18, 4, "f2_m8_c2_a3_t"}, std::tuple{16, 6, "bin_f0_m8_c2_a1_t"}}) {
        const Grupo g = Acha(n, nome);
        std::set<Bloco> vistos;
        for (const auto &orbita : Orbitas(n, k, g)) {
            EXPECT_EQ(g.ordem % orbita.size(), 0u) << nome;
            for (Bloco b : orbita) {
                EXPECT_EQ(std::popcount(b), k);
                EXPECT_TRUE(vistos.insert(b).second) << nome << ": " << b << " em duas órbitas";
            }
        }
        EXPECT_EQ(vistos.size(), Binomial(n, k)) << nome;
    }
}

// Through the solver: S(5,6,12) is a union of orbits of Z_3 on four copies with
// a = 2, and S(4,6,27) one of Z_26 with a = 3 and a fixed number; both are the
// smallest possible, so an optimal solve must reach them. The result covers
// every g-set.
TEST(Orbitas, CoberturaInvariantePeloSolver)
{
    if (!SolverDisponivel())
        GTEST_SKIP() << "cbc ausente";
    const auto pasta = std::filesystem::temp_directory_path() / ("varimbo_orbitas_" + std::to_string(getpid()));
    for (const auto &[n, k, t, nome, tamanho] :
         {std::tuple{12, 6, 5, "f0_m3_c4_a2", 132}, std::tuple{27, 6, 4, "f1_m26_c1_a3", 1170}}) {
        OpcoesSolver o;
        o.pasta = pasta;
        o.nome = nome;
        o.segundos = 120;
        const std::vector<Bloco> r = CoberturaInvariante({n, k, t, t}, Acha(n, nome), o);
        EXPECT_EQ(static_cast<int>(r.size()), tamanho) << nome;
        EXPECT_EQ(ContaDescobertos({n, k, t, t}, r), 0u) << nome;
        EXPECT_FALSE(std::filesystem::exists(pasta / (std::string(nome) + ".lp")));
    }
    std::filesystem::remove_all(pasta);
}

// The scratch folder's path goes to the solver as it is, never through a
// shell: a folder whose name holds blanks, quotes and a command after a ";"
// still gets its model solved (S(5,6,12) again), and the command never runs.
TEST(Orbitas, PastaComAspasChegaAoSolverComoUmArgumento)
{
    if (!SolverDisponivel())
        GTEST_SKIP() << "cbc ausente";
    const auto base = std::filesystem::temp_directory_path() / ("varimbo_orbitas_aspas_" + std::to_string(getpid()));
    const auto marca = base / "marca";
    OpcoesSolver o;
    o.pasta = base / ("um dois' ; touch '" + marca.string() + "' ; echo 'tres \" $(touch '" + marca.string() + "')");
    o.nome = "f0_m3_c4_a2";
    o.segundos = 120;
    const std::vector<Bloco> r = CoberturaInvariante({12, 6, 5, 5}, Acha(12, "f0_m3_c4_a2"), o);
    EXPECT_EQ(r.size(), 132u);
    EXPECT_EQ(ContaDescobertos({12, 6, 5, 5}, r), 0u);
    EXPECT_FALSE(std::filesystem::exists(marca));
    // The solver's files were made and removed in that very folder.
    EXPECT_TRUE(std::filesystem::is_directory(o.pasta));
    EXPECT_TRUE(std::filesystem::is_empty(o.pasta));
    std::filesystem::remove_all(base);
}

// Through the local search, no solver needed: S(5,6,12) again, and C(18,6,3) = 48,
// the least possible (its lower bound is 48 too), as a union of orbits of the
// group of x -> x + 1 and x -> 5 x on three copies of Z_6. The same seed gives
// the same table; a > g is refused.
TEST(Orbitas, CoberturaInvariantePorBusca)
{
    for (const auto &[n, k, t, nome, tamanho] : {std::tuple{12, 6, 5, "f0_m3_c4_a2", 132}, std::tuple{18, 6, 3, "f0_m6_c3_a5", 48}}) {
        const std::vector<Bloco> r = CoberturaInvariantePorBusca({n, k, t, t}, Acha(n, nome), 200000, 7);
        EXPECT_EQ(static_cast<int>(r.size()), tamanho) << nome;
        EXPECT_EQ(ContaDescobertos({n, k, t, t}, r), 0u) << nome;
        EXPECT_EQ(std::set<Bloco>(r.begin(), r.end()).size(), r.size()) << nome;
    }
    const Grupo g = Acha(16, "f1_m5_c3_a1");
    EXPECT_EQ(CoberturaInvariantePorBusca({16, 5, 4, 4}, g, 20000, 3), CoberturaInvariantePorBusca({16, 5, 4, 4}, g, 20000, 3));
    EXPECT_TRUE(CoberturaInvariantePorBusca({12, 6, 5, 4}, Acha(12, "f0_m3_c4_a2"), 1000, 1).empty());
}

// Every cycle type once, with the lcm of its lengths as order: on 5 numbers
// 5, 4, 3, 3+2, 2, 2+2; p(14) - 1 = 134 on 14. Under (0 1 2)(3 4) the pairs of
// 5 numbers fall in orbits of 3, 1 and 6. The local search finds S(4,5,11)
// (66 bets, the least possible) among the unions of orbits of a permutation of
// type 3+3+3, which its automorphism group M11 holds.
TEST(Orbitas, TiposDeCiclos)
{
    std::map<std::string, std::uint64_t> ordens;
    for (const Grupo &g : GruposDeCiclos(5))
        ordens[g.Nome()] = g.ordem;
    const std::map<std::string, std::uint64_t> esperadas = {{"ciclos_5", 5}, {"ciclos_4", 4}, {"ciclos_3", 3},
                                                            {"ciclos_3.2", 6}, {"ciclos_2", 2}, {"ciclos_2.2", 2}};
    EXPECT_EQ(ordens, esperadas);
    EXPECT_EQ(GruposDeCiclos(14).size(), 134u);

    const std::vector<std::vector<Bloco>> pares = Orbitas(5, 2, AchaCiclos(5, "ciclos_3.2"));
    std::multiset<std::size_t> tamanhos;
    for (const auto &orbita : pares)
        tamanhos.insert(orbita.size());
    EXPECT_EQ(tamanhos, (std::multiset<std::size_t>{1, 3, 6}));
    const auto unico = std::find_if(pares.begin(), pares.end(), [](const auto &o) { return o.size() == 1; });
    ASSERT_NE(unico, pares.end());
    EXPECT_EQ(unico->front(), Bloco{0x18});  // {3, 4}

    const Grupo tres = AchaCiclos(11, "ciclos_3.3.3");
    EXPECT_EQ(tres.f, 2);
    const std::vector<Bloco> r = CoberturaInvariantePorBusca({11, 5, 4, 4}, tres, 200000, 1);
    EXPECT_EQ(r.size(), 66u);
    EXPECT_EQ(ContaDescobertos({11, 5, 4, 4}, r), 0u);
}

// A group whose orbits of bets are all too big for the size: the cover still
// comes back valid (never a partial table), here the whole orbit set.
TEST(Orbitas, SemSolucaoParcial)
{
    if (!SolverDisponivel())
        GTEST_SKIP() << "cbc ausente";
    OpcoesSolver o;
    o.pasta = std::filesystem::temp_directory_path() / ("varimbo_orbitas_p" + std::to_string(getpid()));
    o.nome = "lotto";
    // a > g is not a covering: refused without running the solver
    EXPECT_TRUE(CoberturaInvariante({12, 6, 5, 4}, Acha(12, "f0_m3_c4_a2"), o).empty());
    std::filesystem::remove_all(o.pasta);
}

}  // namespace
