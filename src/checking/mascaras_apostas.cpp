#include "mascaras_apostas.h"

#include <algorithm>
#include <bit>

std::function<void(int parte)> AntesDeIniciarParte;

VARIMBO_COM_POPCNT
void MascarasApostas(const BancoApostas &banco, qint64 primeira, qint64 n, std::uint64_t *baixas,
                     std::uint64_t *altas, std::vector<qint64> &estranhas)
{
    const char *celulas = banco.TodasCelulas().data();
    const qint64 *fins = banco.FinsApostas().data();
    qint64 ini = primeira == 0 ? 0 : fins[primeira - 1];
    for (qint64 i = 0; i < n; ++i) {
        const qint64 fim = fins[primeira + i];
        std::uint64_t baixa = 0, alta = 0;
        unsigned invalida = 0;
        for (qint64 c = ini; c < fim; ++c) {
            const unsigned d = unsigned(static_cast<unsigned char>(celulas[2 * c])) - '0';
            const unsigned u = unsigned(static_cast<unsigned char>(celulas[2 * c + 1])) - '0';
            invalida |= unsigned(d > 9) | unsigned(u > 9);
            const unsigned x = (d * 10 + u) & 127;
            baixa |= x < 64 ? std::uint64_t(1) << (x & 63) : 0;
            alta |= x >= 64 ? std::uint64_t(1) << (x & 63) : 0;
        }
        // A number twice leaves fewer bits than cells.
        if (invalida || std::popcount(baixa) + std::popcount(alta) != fim - ini) {
            estranhas.push_back(primeira + i);
            baixa = alta = 0;
        }
        baixas[i] = baixa;
        if (altas)
            altas[i] = alta;
        ini = fim;
    }
}

int ThreadsPara(int pedidas, qint64 trabalho, qint64 porThread)
{
    const qint64 t = pedidas > 0 ? pedidas : qint64(std::max(1u, std::thread::hardware_concurrency()));
    return int(std::clamp<qint64>(std::min(t, trabalho / std::max<qint64>(1, porThread)), 1, 64));
}
