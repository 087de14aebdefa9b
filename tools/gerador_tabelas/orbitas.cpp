/*
 * Builds permutation groups on n points, splits the k-sets of those points into orbits under a
 * group, and finds coverings made of whole orbits. Grupos and GruposDeCiclos list candidate
 * groups, Geradores turns one into generator permutations, and Particiona grows each orbit by
 * breadth-first search, indexing sets by their colex rank from Posto. Modelo reduces the covering
 * to orbits of bets against orbits of g-sets. CoberturaInvariante solves that reduced problem with
 * the external cbc solver through an LP file, and CoberturaInvariantePorBusca solves it with
 * CoberturaPorBusca. Both expand the chosen orbits back into bets with Uniao, which returns
 * nothing unless every g-set orbit is covered.
 */
#include "orbitas.h"

#include "cobertura.h"
#include "corpo_finito.h"
#include "subconjuntos.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <numeric>
#include <set>
#include <sstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Permutacao = std::array<std::uint8_t, 32>;

// Colex rank of a set of at most 7 numbers: the sum of C(position, index + 1)
// over its numbers.
class Posto {
public:
    // Fills b_[x][r] = C(x, r) for x < 32 and r < 8; column 0 is never read, since operator()
    // starts counting at 1.
    Posto()
    {
        for (int x = 0; x < 32; ++x)
            for (int r = 0; r < 8; ++r)
                b_[x][r] = Binomial(x, r);
    }
    std::uint32_t operator()(Bloco b) const
    {
        std::uint64_t r = 0;
        // The i-th smallest number at position x adds C(x, i); for {1,3,4}, C(1,1)+C(3,2)+C(4,3) =
        // 1+3+4 = 8. Ranks of the k-sets of n points are exactly 0..C(n,k)-1, which is why
        // Particiona sizes orbitaDe by Binomial(n, k).
        for (int i = 1; b; b &= b - 1, ++i)
            r += b_[std::countr_zero(b)][i];
        return static_cast<std::uint32_t>(r);
    }

private:
    std::uint64_t b_[32][8];
};

// One shared table, built on first use as a function-local static.
const Posto &Postos()
{
    static const Posto p;
    return p;
}

// Generators of the group on points 0..n-1; each is a full permutation, with points at or past
// emCopias fixed.
std::vector<Permutacao> Geradores(int n, const Grupo &g)
{
    // Points moved by the group: the field plus infinity for Projetiva, else c copies of m
    // residues; e.g. m=5, c=2, n=12 moves 0..9 and fixes 10 and 11.
    const int emCopias = g.familia == Familia::Projetiva ? g.m + 1 : g.m * g.c;
    auto nova = [&](auto &&f) {
        Permutacao p{};
        for (int x = 0; x < n; ++x)
            p[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(x < emCopias ? f(x / g.m, x % g.m) : x);
        return p;
    };
    std::vector<Permutacao> r;
    switch (g.familia) {
    case Familia::Ciclica:
        // Rotation x -> x+1 inside each copy; the second generator multiplies each residue by a.
        r.push_back(nova([&](int copia, int x) { return copia * g.m + (x + 1) % g.m; }));
        if (g.a != 1)
            r.push_back(nova([&](int copia, int x) { return copia * g.m + g.a * x % g.m; }));
        break;
    case Familia::Binaria:
        // For m a power of two, one generator per bit flips that bit of the residue.
        for (int bit = 1; bit < g.m; bit <<= 1)
            r.push_back(nova([&](int copia, int x) { return copia * g.m + (x ^ bit); }));
        break;
    case Familia::Afim: {
        const Corpo k = CorpoDe(g.m);
        // Adds 1, p, p², … (each below m) as field elements; Afim ignores the copy index, and
        // Grupos only builds it with c = 1.
        for (int base = 1; base < g.m; base *= k.p)
            r.push_back(nova([&](int, int x) { return k.Soma(x, base); }));
        if (g.a != 1)
            r.push_back(nova([&](int, int x) { return k.Produto(g.a, x); }));
        if (g.troca)  // the Frobenius map x -> x^p
            r.push_back(nova([&](int, int x) {
                int y = 1;
                for (int i = 0; i < k.p; ++i)
                    y = k.Produto(y, x);
                return y;
            }));
        break;
    }
    case Familia::Ciclos: {
        // Lays the cycles end to end from point 0: lengths {3,2} give 0→1→2→0 and 3→4→3, and all
        // later points stay fixed.
        Permutacao p{};
        for (int x = 0; x < n; ++x)
            p[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(x);
        int inicio = 0;
        for (const int l : g.ciclos) {
            for (int i = 0; i < l; ++i)
                p[static_cast<std::size_t>(inicio + i)] = static_cast<std::uint8_t>(inicio + (i + 1) % l);
            inicio += l;
        }
        r.push_back(p);
        break;
    }
    case Familia::Projetiva: {
        // infinity is number m: copy 1, residue 0
        const Corpo k = CorpoDe(g.m);
        const int inf = g.m;
        // Only copy 1, residue 0 exists past the field, since emCopias is m + 1, so that point is
        // infinity.
        auto ponto = [&](int copia, int x) { return copia == 1 ? inf : x; };
        for (int base = 1; base < g.m; base *= k.p)
            r.push_back(nova([&](int copia, int x) { const int y = ponto(copia, x); return y == inf ? inf : k.Soma(y, base); }));
        if (g.a != 1)
            r.push_back(nova([&](int copia, int x) { const int y = ponto(copia, x); return y == inf ? inf : k.Produto(g.a, y); }));
        // x -> -1/x, which swaps 0 and infinity.
        r.push_back(nova([&](int copia, int x) {
            const int y = ponto(copia, x);
            return y == inf ? 0 : y == 0 ? inf : k.Oposto(k.Inverso(y));
        }));
        if (g.troca)
            r.push_back(nova([&](int copia, int x) {
                const int y = ponto(copia, x);
                int z = 1;
                for (int i = 0; i < k.p && y != inf; ++i)
                    z = k.Produto(z, y);
                return y == inf ? inf : z;
            }));
        break;
    }
    }
    // Moves each point to the same residue in the next copy, wrapping the last copy to copy 0.
    if (g.troca && g.c > 1 && (g.familia == Familia::Ciclica || g.familia == Familia::Binaria))
        r.push_back(nova([&](int copia, int x) { return (copia + 1) % g.c * g.m + x; }));
    return r;
}

// Elements of the group the permutations generate.
std::uint64_t Ordem(int n, const std::vector<Permutacao> &geradores)
{
    Permutacao identidade{};
    for (int x = 0; x < n; ++x)
        identidade[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(x);
    std::set<Permutacao> vistos{identidade};
    std::vector<Permutacao> fila{identidade};
    for (std::size_t i = 0; i < fila.size(); ++i)
        for (const Permutacao &g : geradores) {
            Permutacao c{};
            for (int x = 0; x < n; ++x)
                c[static_cast<std::size_t>(x)] = g[fila[i][static_cast<std::size_t>(x)]];
            if (vistos.insert(c).second)
                fila.push_back(c);
        }
    return fila.size();
}

// Image of a set: every member point goes through p.
Bloco Aplica(const Permutacao &p, Bloco b)
{
    Bloco r = 0;
    for (; b; b &= b - 1)
        r |= 1u << p[static_cast<std::size_t>(std::countr_zero(b))];
    return r;
}

// Orbit index of every k-set (by its rank) and the orbits themselves.
struct Particao {
    std::vector<std::int32_t> orbitaDe;
    std::vector<std::vector<Bloco>> orbitas;
};

// Each k-set is visited once in increasing numeric order; a set without an orbit yet seeds a new
// one, which is then closed by applying every generator to every member found.
Particao Particiona(int n, int k, const std::vector<Permutacao> &geradores)
{
    Particao r;
    r.orbitaDe.assign(static_cast<std::size_t>(Binomial(n, k)), -1);
    const Posto &posto = Postos();
    // Bits must stay below n; the loop ends as soon as the next k-set reaches this bound.
    const std::uint32_t limite = n >= 32 ? 0 : (1u << n);
    for (std::uint32_t b = (1u << k) - 1; b < limite;) {
        if (r.orbitaDe[posto(b)] < 0) {
            const auto id = static_cast<std::int32_t>(r.orbitas.size());
            // All smaller sets already belong to earlier orbits, so each orbit's front() is its
            // numerically smallest member.
            std::vector<Bloco> orbita{b};
            r.orbitaDe[posto(b)] = id;
            for (std::size_t i = 0; i < orbita.size(); ++i)
                for (const Permutacao &p : geradores) {
                    const Bloco c = Aplica(p, orbita[i]);
                    if (r.orbitaDe[posto(c)] < 0) {
                        r.orbitaDe[posto(c)] = id;
                        orbita.push_back(c);
                    }
                }
            r.orbitas.push_back(std::move(orbita));
        }
        // Next integer with the same popcount (Gosper's step): for 0b0111, menor = 1 and soma = 8,
        // and ((8^7)>>2)/1 | 8 gives 0b1011.
        const std::uint32_t menor = b & (~b + 1), soma = b + menor;
        b = (((soma ^ b) >> 2) / menor) | soma;
    }
    return r;
}

}  // namespace

// Ciclos names list the lengths, as "ciclos_3.2"; the rest encode every field, as "f1_m5_c2_a2_t".
std::string Grupo::Nome() const
{
    if (familia == Familia::Ciclos) {
        std::string r = "ciclos";
        for (std::size_t i = 0; i < ciclos.size(); ++i) {
            r += i ? '.' : '_';
            r += std::to_string(ciclos[i]);
        }
        return r;
    }
    // The prefix is picked by the enum's numeric value.
    const char *nomes[] = {"", "bin_", "afim_", "proj_"};
    char s[64];
    std::snprintf(s, sizeof s, "%sf%d_m%d_c%d_a%d%s", nomes[static_cast<int>(familia)], f, m, c, a, troca ? "_t" : "");
    return s;
}

// For each count f of fixed points, enumerates cyclic and binary groups on c copies of m points,
// affine groups over GF(n-f), and projective groups over GF(n-f-1), each with its order filled in.
std::vector<Grupo> Grupos(int n, int fixosMaximos, int copiasMaximas)
{
    std::vector<Grupo> r;
    auto acrescenta = [&](Grupo g) {
        g.ordem = Ordem(n, Geradores(n, g));
        r.push_back(g);
    };
    // one multiplier per cyclic subgroup of the units (the smallest that
    // generates it), for Z_m or a field; a non-unit never comes back to 1
    auto multiplicadores = [](int m, auto &&vezes) {
        std::vector<int> r;
        std::set<std::set<int>> vistos;
        for (int a = 1; a < m; ++a) {
            std::set<int> sub;
            int x = 1;
            while (sub.insert(x).second)
                x = vezes(x, a);
            if (x == 1 && vistos.insert(sub).second)
                r.push_back(a);
        }
        return r;
    };
    auto vezesMod = [](int m) { return [m](int x, int y) { return x * y % m; }; };
    auto vezesCorpo = [](const Corpo &k) { return [&k](int x, int y) { return k.Produto(x, y); }; };
    for (int f = 0; f <= fixosMaximos; ++f) {
        const int resto = n - f;
        for (int m = 3; m <= resto; ++m) {
            // Only divisors m ≥ 3 of n-f that need at most copiasMaximas copies; the copy swap is
            // only tried when there are at least two copies.
            if (resto % m != 0 || resto / m > copiasMaximas)
                continue;
            const int c = resto / m;
            for (int a : multiplicadores(m, vezesMod(m)))
                for (bool troca : {false, true})
                    if (!troca || c > 1)
                        acrescenta({Familia::Ciclica, f, m, c, a, troca});
            if (std::has_single_bit(static_cast<unsigned>(m)))
                for (bool troca : {false, true})
                    if (!troca || c > 1)
                        acrescenta({Familia::Binaria, f, m, c, 1, troca});
        }
        // x -> a x + b over GF(q), q = p^e with e >= 2 (the primes are the cyclic family)
        if (const Corpo k = CorpoDe(resto); k.p != 0 && k.e >= 2)
            for (int a : multiplicadores(k.q, vezesCorpo(k)))
                for (bool frobenius : {false, true})
                    acrescenta({Familia::Afim, f, resto, 1, a, frobenius});
        // GF(q) plus infinity uses all n-f points; Frobenius is only tried when e ≥ 2.
        if (const Corpo k = CorpoDe(resto - 1); k.p != 0 && resto >= 6)
            for (int a : multiplicadores(k.q, vezesCorpo(k)))
                for (bool frobenius : {false, true})
                    if (!frobenius || k.e >= 2)
                        acrescenta({Familia::Projetiva, f, resto - 1, 1, a, frobenius});
    }
    return r;
}

// Every multiset of cycle lengths ≥ 2 with sum ≤ n, in non-increasing order, as one-generator
// groups; for n = 5: [5], [4], [3], [3,2], [2], [2,2], with unused points counted in f.
std::vector<Grupo> GruposDeCiclos(int n)
{
    std::vector<Grupo> r;
    std::vector<int> ciclos;
    // the lengths in decreasing order, each at most `maior`, adding up to at most n
    std::function<void(int, int)> percorre = [&](int resto, int maior) {
        if (!ciclos.empty()) {
            Grupo g;
            g.familia = Familia::Ciclos;
            g.ciclos = ciclos;
            g.f = resto;
            g.ordem = 1;
            // A single permutation has order equal to the lcm of its cycle lengths, e.g. 6 for
            // [3,2].
            for (const int l : ciclos)
                g.ordem = std::lcm(g.ordem, static_cast<std::uint64_t>(l));
            r.push_back(g);
        }
        for (int l = std::min(resto, maior); l >= 2; --l) {
            ciclos.push_back(l);
            percorre(resto - l, l);
            ciclos.pop_back();
        }
    };
    percorre(n, n);
    return r;
}

std::vector<std::vector<Bloco>> Orbitas(int n, int k, const Grupo &grupo)
{
    return Particiona(n, k, Geradores(n, grupo)).orbitas;
}

namespace {

// Runs `argumentos` (the program, looked up on PATH, then its arguments) with
// its output thrown away, and waits for it: its exit status, -1 when it could
// not be started or did not exit normally. No shell is involved, so a path
// with blanks or quotes in it reaches the program as one argument.
int Executa(const std::vector<std::string> &argumentos)
{
    // The pointers stay valid while argumentos lives; const_cast only matches the char *const[]
    // that posix_spawnp takes.
    std::vector<char *> argv;
    for (const std::string &a : argumentos)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t acoes;
    if (posix_spawn_file_actions_init(&acoes) != 0)
        return -1;
    // stdout is reopened first so that the dup2 sends stderr to /dev/null too.
    posix_spawn_file_actions_addopen(&acoes, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&acoes, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int erro = posix_spawnp(&pid, argv[0], &acoes, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acoes);
    if (erro != 0)
        return -1;
    int estado = 0;
    // A wait interrupted by a signal is retried; any other failure reports -1.
    while (waitpid(pid, &estado, 0) < 0)
        if (errno != EINTR)
            return -1;
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

}  // namespace

// True only when "cbc -quit" can be started and exits with status 0.
bool SolverDisponivel()
{
    return Executa({"cbc", "-quit"}) == 0;
}

namespace {

// The orbit-level set cover: which orbits of g-sets each orbit of bets covers,
// and the other way round.
struct ModeloOrbitas {
    // blocos splits the k-sets (bets) and tSets the g-sets under the same group.
    Particao blocos, tSets;
    ProblemaCobertura cobertura;  // columns: orbits of bets at their sizes; rows: orbits of g-sets
};

// Testing only one member per bet orbit is enough: if bet b contains g-set s, then h(b) contains
// h(s) for every group element h, so a whole bet orbit covers a whole g-set orbit exactly when one
// member covers one of its g-sets.
ModeloOrbitas Modelo(const Parametros &p, const Grupo &grupo)
{
    const auto geradores = Geradores(p.n, grupo);
    ModeloOrbitas m{Particiona(p.n, p.k, geradores), Particiona(p.n, p.g, geradores), {}};
    const Posto &posto = Postos();
    // through the first member of each orbit of bets
    ProblemaCobertura &pc = m.cobertura;
    pc.cobre.resize(m.blocos.orbitas.size());
    pc.linhas.resize(m.tSets.orbitas.size());
    for (std::size_t j = 0; j < m.blocos.orbitas.size(); ++j) {
        const Bloco b = m.blocos.orbitas[j].front();
        // The cost is the number of bets in the orbit, so the objective counts bets.
        pc.custo.push_back(static_cast<double>(m.blocos.orbitas[j].size()));
        std::vector<std::int32_t> &c = pc.cobre[j];
        std::uint8_t pontos[32];
        int q = 0;
        for (Bloco x = b; x; x &= x - 1)
            pontos[q++] = static_cast<std::uint8_t>(std::countr_zero(x));
        // Each g-subset of the representative passed to the callback is recorded as its g-set
        // orbit, found through its rank.
        PercorreSubconjuntos(std::span<const std::uint8_t>(pontos, static_cast<std::size_t>(q)), p.g, Bloco{0},
                             [&](Bloco s) { c.push_back(m.tSets.orbitaDe[posto(s)]); });
        std::sort(c.begin(), c.end());
        c.erase(std::unique(c.begin(), c.end()), c.end());
        // Rows get, in increasing order, the columns that cover them.
        for (std::int32_t i : c)
            pc.linhas[static_cast<std::size_t>(i)].push_back(static_cast<std::int32_t>(j));
    }
    return m;
}

// The bets of the chosen orbits when they cover every orbit of g-sets, else none.
std::vector<Bloco> Uniao(const ModeloOrbitas &m, const std::vector<char> &escolhida)
{
    std::vector<char> coberta(m.tSets.orbitas.size(), 0);
    std::vector<Bloco> r;
    for (std::size_t j = 0; j < escolhida.size(); ++j)
        if (escolhida[j]) {
            for (std::int32_t i : m.cobertura.cobre[j])
                coberta[static_cast<std::size_t>(i)] = 1;
            r.insert(r.end(), m.blocos.orbitas[j].begin(), m.blocos.orbitas[j].end());
        }
    // Any uncovered g-set orbit makes the result empty.
    if (std::find(coberta.begin(), coberta.end(), 0) != coberta.end())
        return {};
    return r;
}

}  // namespace

std::vector<Bloco> CoberturaInvariante(const Parametros &p, const Grupo &grupo, const OpcoesSolver &o)
{
    // Only covers where a equals g are handled, and the rank table only reaches sets of 7.
    if (p.a != p.g || p.k > 7 || p.g > 7)
        return {};
    const ModeloOrbitas m = Modelo(p, grupo);
    const auto &blocos = m.blocos;
    const auto &linhas = m.cobertura.linhas;

    std::error_code erro;
    // Directory errors go into erro; a failure then shows up as a missing solution and an empty
    // result.
    std::filesystem::create_directories(o.pasta, erro);
    const std::filesystem::path modelo = o.pasta / (o.nome + ".lp"), solucao = o.pasta / (o.nome + ".sol");
    {
        std::ofstream f(modelo);
        // CPLEX LP text: minimise the bets used, with one ≥ 1 row per g-set orbit and binary x_j
        // per bet orbit.
        f << "Minimize\n obj:";
        for (std::size_t j = 0; j < blocos.orbitas.size(); ++j)
            f << (j % 16 == 15 ? "\n" : "") << " + " << blocos.orbitas[j].size() << " x" << j;
        f << "\nSubject To\n";
        for (std::size_t i = 0; i < linhas.size(); ++i) {
            f << " r" << i << ":";
            for (std::size_t n = 0; n < linhas[i].size(); ++n)
                f << (n % 16 == 15 ? "\n" : "") << " + x" << linhas[i][n];
            f << " >= 1\n";
        }
        f << "Binary\n";
        for (std::size_t j = 0; j < blocos.orbitas.size(); ++j)
            f << " x" << j << "\n";
        f << "End\n";
    }
    // Removing any old solution keeps an earlier run's answer from being read when cbc writes
    // none; its exit status is ignored.
    std::filesystem::remove(solucao, erro);
    (void)Executa({"cbc", modelo.string(), "sec", std::to_string(o.segundos), "maxN", std::to_string(o.nos), "threads", "1",
                   "solve", "solu", solucao.string()});

    std::vector<char> escolhida(blocos.orbitas.size(), 0);
    {
        std::ifstream f(solucao);
        std::string linha;
        std::getline(f, linha);  // status and objective: whatever it says, the cover is checked below
        while (std::getline(f, linha)) {
            std::istringstream s(linha);
            std::string indice, nome;
            double valor = 0;
            // Solution lines are read as index, name and value; an x column counts as chosen when
            // its value exceeds 0.5.
            if (s >> indice >> nome >> valor && nome.size() > 1 && nome[0] == 'x' && valor > 0.5) {
                const std::size_t j = std::stoul(nome.substr(1));
                if (j < escolhida.size())
                    escolhida[j] = 1;
            }
        }
    }
    std::filesystem::remove(modelo, erro);
    std::filesystem::remove(solucao, erro);
    return Uniao(m, escolhida);
}

// The same orbit model, solved by CoberturaPorBusca within the given steps and seed; Uniao rejects
// any choice that leaves a row uncovered.
std::vector<Bloco> CoberturaInvariantePorBusca(const Parametros &p, const Grupo &grupo, std::uint64_t passos, std::uint64_t semente)
{
    if (p.a != p.g || p.k > 7 || p.g > 7)
        return {};
    const ModeloOrbitas m = Modelo(p, grupo);
    return Uniao(m, CoberturaPorBusca(m.cobertura, passos, semente));
}
