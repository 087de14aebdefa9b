#pragma once
// The cases of the benchmark program. Each bench_*.cpp registers its cases
// at start-up:
//
//     static const bool registrado = RegistraCasoBench({
//         "nome-do-caso", "what it measures", 5,
//         [] { ...one run...; return std::string("a short note"); }});
//
// `varimbo_bench nome-do-caso` runs one case in its own process, several
// times, and prints the median wall time and the peak memory of the process.

#include <functional>
#include <string>
#include <vector>

struct CasoBench {
    std::string nome;         // what the command line names it by
    std::string descricao;    // one line: what one run does
    int repeticoes = 5;       // runs whose median is reported
    // One run. Its result is a short note printed with the figures (counts,
    // a check of the output, "refused"); an exception marks the case failed.
    std::function<std::string()> roda;
};

// Every case registered so far, in registration order.
const std::vector<CasoBench> &CasosBench();

bool RegistraCasoBench(CasoBench caso);
