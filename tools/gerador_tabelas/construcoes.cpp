#include "construcoes.h"

#include <algorithm>
#include <bit>
#include <set>

std::vector<Bloco> TodosSubconjuntos(int n, int k)
{
    std::vector<Bloco> r;
    const std::uint32_t limite = 1u << n;
    for (std::uint32_t m = (1u << k) - 1; m < limite;) {
        r.push_back(m);
        const std::uint32_t c = m & (~m + 1), s = m + c;
        m = (((s ^ m) >> 2) / c) | s;
    }
    return r;
}

std::vector<Bloco> Steiner5612()
{
    // points 0..10 of GF(11) and 11 for infinity
    constexpr int q = 11, inf = 11;
    auto inverso = [](int x) {
        for (int y = 1; y < q; ++y)
            if (x * y % q == 1)
                return y;
        return 0;
    };
    auto translacao = [](int x) { return x == inf ? inf : (x + 1) % q; };
    auto inversao = [&](int x) {  // x -> -1/x
        if (x == inf)
            return 0;
        if (x == 0)
            return inf;
        return (q - inverso(x)) % q;
    };
    auto aplica = [](Bloco b, auto &&f) {
        Bloco r = 0;
        for (int i = 0; i < 12; ++i)
            if (b >> i & 1)
                r |= 1u << f(i);
        return r;
    };
    const Bloco inicial = (1u << inf) | (1u << 1) | (1u << 3) | (1u << 4) | (1u << 5) | (1u << 9);
    std::set<Bloco> orbita{inicial};
    std::vector<Bloco> fila{inicial};
    while (!fila.empty()) {
        const Bloco b = fila.back();
        fila.pop_back();
        for (const Bloco c : {aplica(b, translacao), aplica(b, inversao)})
            if (orbita.insert(c).second)
                fila.push_back(c);
    }
    return {orbita.begin(), orbita.end()};
}

std::vector<Bloco> Derivado(const std::vector<Bloco> &blocos, int ponto)
{
    std::vector<Bloco> r;
    const Bloco bit = 1u << ponto;
    for (Bloco b : blocos)
        if (b & bit) {
            b &= ~bit;
            // numbers above the point move down by one
            const Bloco baixo = b & (bit - 1), alto = b & ~(bit - 1);
            r.push_back(baixo | (alto >> 1));
        }
    return r;
}

std::vector<Bloco> UmNumeroAMais(const std::vector<Bloco> &semNovo, const std::vector<Bloco> &comNovo, int v)
{
    std::vector<Bloco> r = semNovo;
    for (Bloco b : comNovo)
        r.push_back(b | (1u << v));
    return Normaliza(std::move(r));
}

std::vector<Bloco> UmNumeroAMenos(const std::vector<Bloco> &blocos, int n)
{
    std::vector<Bloco> r;
    const Bloco bit = 1u << (n - 1);
    for (Bloco b : blocos) {
        if (b & bit) {
            b &= ~bit;
            const Bloco livres = ~b & (bit - 1);
            if (livres == 0)
                continue;
            b |= livres & (~livres + 1);
        }
        r.push_back(b);
    }
    return Normaliza(std::move(r));
}

std::vector<Bloco> Normaliza(std::vector<Bloco> blocos)
{
    std::sort(blocos.begin(), blocos.end());
    blocos.erase(std::unique(blocos.begin(), blocos.end()), blocos.end());
    return blocos;
}
