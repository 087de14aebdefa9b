#pragma once
// Allocation failures on demand: while a FalhaAlocacao lives, every
// allocation through operator new made on its thread of at least `minimo`
// bytes throws std::bad_alloc, after the first `poupadas` of them went
// through. Containers (std::vector, the bank) allocate this way; Qt's own
// strings do not.

#include <cstddef>
#include <cstdint>

class FalhaAlocacao {
public:
    explicit FalhaAlocacao(std::size_t minimo, std::int64_t poupadas = 0);
    ~FalhaAlocacao();
    FalhaAlocacao(const FalhaAlocacao &) = delete;
    FalhaAlocacao &operator=(const FalhaAlocacao &) = delete;

    // How many allocations failed so far.
    std::int64_t Falhas() const;
};
