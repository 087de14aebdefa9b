#pragma once
// The memory a long job may count on: what the system reports available now
// and the part of it a job may take. The jobs that could outgrow the machine
// (combinations, reductions, filters) ask here before they start and refuse
// what cannot fit; every job also stops cleanly when an allocation fails all
// the same (SemFaltaDeMemoria).

#include <QString>
#include <QtGlobal>
#include <new>
#include <optional>
#include <stdexcept>

// The memory the system reports available now, in bytes: MemAvailable of
// /proc/meminfo, lowered to what the memory control group still allows and
// to what the process's own address-space limit still leaves it; empty when
// the system tells nothing.
std::optional<qint64> MemoriaDisponivelSistema();

// What the process's address-space limit (RLIMIT_AS) still leaves it: the
// limit less the address space it maps now; empty when there is no limit.
std::optional<qint64> FolgaEspacoEnderecamento();

// Under an address-space limit, keeps the C library's allocator from
// reserving address space for an arena of its own for each thread that
// allocates (64 MiB each: eight threads would hold half of a 1 GB limit
// reserved and unused); two arenas serve them all. Called by main() before
// any thread starts; without a limit it changes nothing.
void AjustaAlocadorAoEspacoEnderecamento();

// How much of the available memory a job may take: what is left after a
// safety margin for the rest of the program and the system, an eighth of the
// available memory but at least 256 MiB.
qint64 MemoriaUtilizavel(qint64 disponivel);

// Whether a job needing `necessaria` bytes fits in `disponivel` (empty: the
// system's figure now). A system that tells nothing refuses nothing.
bool CabeNaMemoria(qint64 necessaria, std::optional<qint64> disponivel = std::nullopt);

// The stop-icon message of a job that the memory cannot hold: "A memória do
// computador é insuficiente para", a carriage return, then `acao` and "!".
QString TextoSemMemoria(const QString &acao = QStringLiteral("concluir esta operação"));

// Runs `trabalho` and tells whether it ran to its end: false when an
// allocation failed inside it (std::bad_alloc, or std::length_error from a
// container asked to grow past its limit). The caller then puts the bank and
// its display back in order and shows TextoSemMemoria.
template <class Trabalho>
bool SemFaltaDeMemoria(Trabalho &&trabalho)
{
    try {
        trabalho();
        return true;
    } catch (const std::bad_alloc &) {
    } catch (const std::length_error &) {
    }
    return false;
}
