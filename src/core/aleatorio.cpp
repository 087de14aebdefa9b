#include "aleatorio.h"

#include <chrono>
#include <random>

namespace {
std::mt19937_64 &Gerador()
{
    static std::mt19937_64 g(0x5eed);
    return g;
}
}  // namespace

double Rnd()
{
    return std::generate_canonical<double, 53>(Gerador()) * (1.0 - 1e-16);
}

void Randomize()
{
    Gerador().seed(static_cast<unsigned long long>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

void RandomizeCom(unsigned long long semente) { Gerador().seed(semente); }
