#pragma once
// Bets and draws as sets of the numbers 00 to 99 in bit masks, so that the
// points of a bet against a draw are one or two population counts, and the
// split of a long count over threads: what the bank check and the test-draw
// statistic count with. The statistic counts bet masks against many draws;
// the check, with one draw, looks each cell up in the draw's mask.
//
// A mask gives the points of the cell-by-cell rule of the point counting
// only for an ordinary bet, every cell two digits and no number twice. The
// builder leaves the mask of any other bet empty and names the bet, so that
// it is counted cell by cell.
//
// The counting loops over many bets want the processor's population count
// instruction; VARIMBO_COM_POPCNT marks a function to be compiled twice, with
// and without it, the one that runs chosen when the program starts.

#include "banco_apostas.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__ELF__)
#define VARIMBO_COM_POPCNT __attribute__((target_clones("popcnt", "default")))
#else
#define VARIMBO_COM_POPCNT
#endif

struct MascaraNumeros {
    std::uint64_t baixa = 0;  // 00 to 63
    std::uint64_t alta = 0;   // 64 to 99
};

inline void PoeBit(MascaraNumeros &m, int n)
{
    if (n < 64)
        m.baixa |= std::uint64_t(1) << n;
    else
        m.alta |= std::uint64_t(1) << (n - 64);
}

inline bool TemBit(const MascaraNumeros &m, int n)
{
    return n < 64 ? (m.baixa >> n) & 1 : (m.alta >> (n - 64)) & 1;
}

// The masks of bets [primeira, primeira + n) of `banco` into baixas[0, n)
// and, when `altas` is given, altas[0, n); without it the numbers 64 to 99
// are left out, for draws that never hold them. A bet that is not ordinary
// gets empty masks and its index in the bank is appended to `estranhas`.
void MascarasApostas(const BancoApostas &banco, qint64 primeira, qint64 n, std::uint64_t *baixas,
                     std::uint64_t *altas, std::vector<qint64> &estranhas);

// The threads worth using for `trabalho` units of work when a thread should
// have at least `porThread` of them: `pedidas` at most (0: as many as the
// machine has cores), never fewer than 1 nor more than 64.
int ThreadsPara(int pedidas, qint64 trabalho, qint64 porThread);

// Called before the thread of each part from 1 on is started, with the
// part's number; empty in the program. Tests make it throw what the system
// throws when it cannot start a thread, to see those parts run all the same.
extern std::function<void(int parte)> AntesDeIniciarParte;

// Runs f(parte) for each parte from 0 to partes - 1: the first on the calling
// thread, each other on a thread of its own, and returns when all have ended.
// A part whose thread cannot be started (the system refuses it: too many
// threads, no address space for its stack) runs on the calling thread after
// the first: the job ends all the same, only later. An exception thrown by a
// part is thrown again here, once every part is over.
template <typename F>
void EmPartes(int partes, F f)
{
    if (partes <= 1) {
        f(0);
        return;
    }
    std::vector<std::exception_ptr> falhas(static_cast<size_t>(partes));
    auto roda = [&f, &falhas](int parte) {
        try {
            f(parte);
        } catch (...) {
            falhas[size_t(parte)] = std::current_exception();
        }
    };
    // The parts the calling thread runs: the first, and those whose thread
    // did not start. Room for all of them is taken before any thread starts.
    std::vector<int> aqui;
    aqui.reserve(size_t(partes));
    aqui.push_back(0);
    {
        // Joined when the block ends.
        std::vector<std::jthread> trabalhadores;
        trabalhadores.reserve(size_t(partes) - 1);
        for (int p = 1; p < partes; ++p) {
            try {
                if (AntesDeIniciarParte)
                    AntesDeIniciarParte(p);
                trabalhadores.emplace_back(roda, p);
            } catch (const std::system_error &) {
                aqui.push_back(p);
            } catch (const std::bad_alloc &) {
                aqui.push_back(p);
            }
        }
        for (int p : aqui)
            roda(p);
    }
    for (const std::exception_ptr &e : falhas)
        if (e)
            std::rethrow_exception(e);
}
