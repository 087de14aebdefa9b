#pragma once
// Search for small bet tables: n numbers, bets of k numbers, and the promise
// "whenever a of the n numbers are drawn, some bet holds at least g of them".
// Bets and sets of numbers are bit masks (bit i = position i + 1), n <= 30.

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

using Bloco = std::uint32_t;

struct Parametros {
    int n = 0;  // numbers chosen
    int k = 0;  // numbers per bet
    int a = 0;  // hits among the chosen numbers
    int g = 0;  // guarantee
};

// Binomial coefficient for n <= 32.
std::uint64_t Binomial(int n, int r);

// Number of a-sets that no bet meets in g or more numbers (0 = promise kept).
std::uint64_t ContaDescobertos(const Parametros &p, const std::vector<Bloco> &blocos);

// Simulated annealing on a fixed number of bets; the cost is the number of
// a-sets left uncovered. Moves swap one number of one bet, aimed at a random
// uncovered a-set.
class Recozimento {
public:
    Recozimento(const Parametros &p, std::uint64_t semente);

    void Carrega(const std::vector<Bloco> &blocos);
    const std::vector<Bloco> &Blocos() const { return blocos_; }
    std::size_t Custo() const { return descobertos_.size(); }
    std::uint32_t Descoberto(std::size_t i) const { return descobertos_[i]; }

    void AdicionaBloco(Bloco b);
    // Puts b in place of bet i.
    void TrocaBloco(std::size_t i, Bloco b);
    void RemoveBloco(std::size_t i);
    // Drops bets that cover nothing no other bet covers.
    void RemoveRedundantes();
    // Index of the bet whose removal uncovers the fewest a-sets.
    std::size_t MenosUtil();

    // Runs up to `movimentos` moves, cooling from t0 to t1; true as soon as no a-set is uncovered.
    bool Executa(std::uint64_t movimentos, double t0, double t1);

    // Adds bets, each aimed at an uncovered a-set, until none is left.
    void CompletaGuloso();

    std::mt19937_64 &Rng() { return rng_; }
    // Moves made so far.
    std::uint64_t Usados() const { return usados_; }

private:
    template <class F> void ParaCadaCoberto(Bloco b, F &&f) const;
    void Conta(Bloco b, int sinal);
    void Descobre(std::uint32_t posto, std::uint32_t mascara);
    void Cobre(std::uint32_t posto);

    Parametros p_;
    Bloco cheio_;
    std::mt19937_64 rng_;
    std::uint64_t usados_ = 0;
    std::vector<Bloco> blocos_;
    std::vector<std::uint16_t> cont_;       // bets meeting each a-set in >= g
    std::vector<std::uint32_t> descobertos_;  // masks of the uncovered a-sets
    std::vector<std::int32_t> posicao_;     // index in descobertos_, or -1
    std::vector<std::uint32_t> bufPerde_, bufGanha_, mascPerde_, cand_;
};

struct OpcoesReducao {
    std::uint64_t semente = 1;
    std::uint64_t orcamento = 0;       // moves in total
    std::uint64_t porTentativa = 0;    // moves for one size
    int alvo = 0;                      // size to reach quickly (0: none)
    int limiteInferior = 1;            // never try below this
    std::uint64_t ciclo = 2000000;     // moves of one cooling cycle
    double t0 = 0.8, t1 = 0.3;         // temperatures of a cycle
    double t0Longe = 0.25, t1Longe = 0.1;  // the same while more than 3 % above the target
    int falhasMaximas = 3;             // failed tries at the smallest size before giving up
    std::function<void(const std::vector<Bloco> &)> melhorou;  // a smaller valid table
};

// Shrinks a valid table: removes bets and repairs by annealing until the
// budget runs out. Returns the smallest valid table found.
std::vector<Bloco> Reduz(const Parametros &p, std::vector<Bloco> inicial, const OpcoesReducao &o);

// A valid table built greedily.
std::vector<Bloco> Guloso(const Parametros &p, std::uint64_t semente);

struct OpcoesTamanho {
    std::uint64_t semente = 1;
    std::uint64_t movimentos = 0;  // moves of one try
    int tentativas = 2;            // tries; even ones start from random bets
    std::uint64_t ciclo = 5000000; // moves of one cooling cycle
    double t0 = 0.3, t1 = 0.08;    // temperatures of a cycle
};

// Searches a valid table of exactly `tamanho` bets by annealing at that size:
// the first try starts from `base` cut down to the size (the least useful bets
// go first), the next from random bets, and so on. Empty when every try fails.
std::vector<Bloco> BuscaNoTamanho(const Parametros &p, const std::vector<Bloco> &base, int tamanho, const OpcoesTamanho &o);

// Annealing at a fixed size over tables invariant (up to tamanho mod m free
// bets) under the permutation made of cycles of length m on the first n - f
// numbers, the last f numbers fixed: a move changes a whole orbit of bets.
// Searching orbit representatives makes the space far smaller. Empty on failure.
std::vector<Bloco> BuscaComGrupo(const Parametros &p, int m, int f, int tamanho, const OpcoesTamanho &o);
