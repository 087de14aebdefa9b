#include "falha_alocacao.h"

#include <cstdlib>
#include <new>

namespace {

struct Regra {
    bool armada = false;
    std::size_t minimo = 0;
    std::int64_t poupadas = 0;
    std::int64_t falhas = 0;
};
thread_local Regra regra;

// Whether this allocation is to fail.
bool Falha(std::size_t tamanho)
{
    if (!regra.armada || tamanho < regra.minimo)
        return false;
    if (regra.poupadas > 0) {
        --regra.poupadas;
        return false;
    }
    ++regra.falhas;
    return true;
}

void *Aloca(std::size_t tamanho)
{
    if (Falha(tamanho))
        throw std::bad_alloc();
    if (void *p = std::malloc(tamanho ? tamanho : 1))
        return p;
    throw std::bad_alloc();
}

void *AlocaSemExcecao(std::size_t tamanho) noexcept
{
    if (Falha(tamanho))
        return nullptr;
    return std::malloc(tamanho ? tamanho : 1);
}

}  // namespace

FalhaAlocacao::FalhaAlocacao(std::size_t minimo, std::int64_t poupadas)
{
    regra = Regra{true, minimo, poupadas, 0};
}

FalhaAlocacao::~FalhaAlocacao() { regra.armada = false; }

std::int64_t FalhaAlocacao::Falhas() const { return regra.falhas; }

// Every plain form of operator new and delete goes through malloc and free,
// so the pairs stay matched under the address sanitizer too (the aligned
// forms are left to the library).
void *operator new(std::size_t tamanho) { return Aloca(tamanho); }
void *operator new[](std::size_t tamanho) { return Aloca(tamanho); }
void *operator new(std::size_t tamanho, const std::nothrow_t &) noexcept { return AlocaSemExcecao(tamanho); }
void *operator new[](std::size_t tamanho, const std::nothrow_t &) noexcept { return AlocaSemExcecao(tamanho); }
void operator delete(void *p) noexcept { std::free(p); }
void operator delete[](void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t) noexcept { std::free(p); }
void operator delete(void *p, const std::nothrow_t &) noexcept { std::free(p); }
void operator delete[](void *p, const std::nothrow_t &) noexcept { std::free(p); }
