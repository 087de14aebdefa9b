#include "limite_enderecamento.h"
#include "memoria.h"

#include <gtest/gtest.h>

#include <vector>

#include <sys/wait.h>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 MiB = qint64(1) << 20;

// What a child process answers after lowering its address-space limit to
// what it maps now plus `folga`.
enum Resposta : int { Certo = 0, SemLimite = 10, FolgaErrada, DisponivelAlto, Coube };

int ConfereNoFilho(qint64 folga)
{
    const LimiteEnderecamento limite(folga);
    if (!limite.Ativo())
        return SemLimite;
    const std::optional<qint64> resto = FolgaEspacoEnderecamento();
    if (!resto)
        return SemLimite;
    // The probe itself maps a little (the file it reads).
    if (*resto > folga + 16 * MiB || *resto < folga - 16 * MiB)
        return FolgaErrada;
    const std::optional<qint64> disponivel = MemoriaDisponivelSistema();
    if (!disponivel || *disponivel > folga)
        return DisponivelAlto;
    // The complete closing of Lotofácil at "13": 5 200 300 rows of 13
    // numbers in the table and as many bets in the bank, some 250 MB.
    const qint64 fechamento13 = 5200300LL * 13 + 5200300LL * (2 * 13 + 8);
    if (CabeNaMemoria(fechamento13))
        return Coube;
    return Certo;
}

}  // namespace

TEST(MemoriaDoProcesso, LimiteDeEnderecamentoContaNaMemoriaDisponivel)
{
    if (ComSanitizadorDeEndereco)
        GTEST_SKIP() << "the address sanitizer reserves terabytes of address space: no limit can be set under it";
    const pid_t filho = fork();
    ASSERT_GE(filho, 0);
    if (filho == 0)
        _exit(ConfereNoFilho(400 * MiB));
    int status = 0;
    ASSERT_EQ(waitpid(filho, &status, 0), filho);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), Certo);
}

TEST(MemoriaDoProcesso, SemFaltaDeMemoriaDizSeOTrabalhoChegouAoFim)
{
    int passos = 0;
    EXPECT_TRUE(SemFaltaDeMemoria([&] { ++passos; }));
    EXPECT_FALSE(SemFaltaDeMemoria([&] {
        ++passos;
        throw std::bad_alloc();
    }));
    EXPECT_FALSE(SemFaltaDeMemoria([&] {
        std::vector<char> v;
        v.reserve(v.max_size() + 1);  // length_error
        ++passos;
    }));
    EXPECT_EQ(passos, 2);
    // Other failures are not its business.
    EXPECT_THROW(SemFaltaDeMemoria([] { throw std::runtime_error("x"); }), std::runtime_error);
}
