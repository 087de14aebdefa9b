#include "subconjuntos.h"
#include "busca.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

struct TabelaBinomial {
    std::uint64_t c[33][33] = {};
    TabelaBinomial()
    {
        for (int n = 0; n <= 32; ++n) {
            c[n][0] = 1;
            for (int r = 1; r <= n; ++r)
                c[n][r] = c[n - 1][r - 1] + (r <= n - 1 ? c[n - 1][r] : 0);
        }
    }
};
const TabelaBinomial binom;

// Colex rank of a set given as a mask.
inline std::uint32_t Posto(std::uint32_t m)
{
    std::uint32_t r = 0;
    int i = 1;
    while (m) {
        r += static_cast<std::uint32_t>(binom.c[std::countr_zero(m)][i++]);
        m &= m - 1;
    }
    return r;
}

inline int Pontos(std::uint32_t m, std::uint8_t *saida)
{
    int q = 0;
    while (m) {
        saida[q++] = static_cast<std::uint8_t>(std::countr_zero(m));
        m &= m - 1;
    }
    return q;
}

// Calls f(base | subset) for every r-subset of the m points.
template <class F>
inline void Subconjuntos(const std::uint8_t *pts, int m, int r, std::uint32_t base, F &&f)
{
    PercorreSubconjuntos(std::span<const std::uint8_t>(pts, std::size_t(m > 0 ? m : 0)), r, base, std::forward<F>(f));
}

inline std::uint32_t BitAleatorio(std::uint32_t m, std::mt19937_64 &rng)
{
    int q = std::popcount(m);
    int alvo = static_cast<int>(rng() % static_cast<std::uint64_t>(q));
    while (alvo--)
        m &= m - 1;
    return m & (~m + 1);
}

std::vector<Bloco> SemRepetidos(std::vector<Bloco> b)
{
    std::sort(b.begin(), b.end());
    b.erase(std::unique(b.begin(), b.end()), b.end());
    return b;
}

} // namespace

std::uint64_t Binomial(int n, int r)
{
    if (n < 0 || r < 0 || r > n || n > 32)
        return 0;
    return binom.c[n][r];
}

std::uint64_t ContaDescobertos(const Parametros &p, const std::vector<Bloco> &blocos)
{
    std::uint64_t descobertos = 0;
    const std::uint32_t limite = p.n == 32 ? 0 : (1u << p.n);
    std::uint32_t m = (1u << p.a) - 1;
    while (m < limite || (limite == 0 && m != 0)) {
        bool coberto = false;
        for (Bloco b : blocos)
            if (std::popcount(m & b) >= p.g) {
                coberto = true;
                break;
            }
        if (!coberto)
            ++descobertos;
        const std::uint32_t c = m & (~m + 1), r = m + c;
        m = (((r ^ m) >> 2) / c) | r;
    }
    return descobertos;
}

Recozimento::Recozimento(const Parametros &p, std::uint64_t semente)
    : p_(p), cheio_(p.n == 32 ? ~0u : ((1u << p.n) - 1)), rng_(semente)
{
    const std::size_t linhas = static_cast<std::size_t>(Binomial(p.k - 1, p.g - 1) * Binomial(p.n - p.k - 1, p.a - p.g));
    bufPerde_.resize(linhas);
    bufGanha_.resize(linhas);
    mascPerde_.resize(linhas);
}

template <class F> void Recozimento::ParaCadaCoberto(Bloco b, F &&f) const
{
    std::uint8_t dentro[32], fora[32];
    const int qd = Pontos(b, dentro), qf = Pontos(cheio_ & ~b, fora);
    for (int j = p_.g; j <= std::min(p_.a, qd); ++j)
        Subconjuntos(dentro, qd, j, 0, [&](std::uint32_t s) { Subconjuntos(fora, qf, p_.a - j, s, f); });
}

void Recozimento::Descobre(std::uint32_t posto, std::uint32_t mascara)
{
    posicao_[posto] = static_cast<std::int32_t>(descobertos_.size());
    descobertos_.push_back(mascara);
}

void Recozimento::Cobre(std::uint32_t posto)
{
    const std::int32_t i = posicao_[posto];
    const std::uint32_t ultimo = descobertos_.back();
    descobertos_[i] = ultimo;
    posicao_[Posto(ultimo)] = i;
    descobertos_.pop_back();
    posicao_[posto] = -1;
}

void Recozimento::Conta(Bloco b, int sinal)
{
    if (sinal > 0)
        ParaCadaCoberto(b, [&](std::uint32_t m) {
            const std::uint32_t r = Posto(m);
            if (cont_[r]++ == 0)
                Cobre(r);
        });
    else
        ParaCadaCoberto(b, [&](std::uint32_t m) {
            const std::uint32_t r = Posto(m);
            if (--cont_[r] == 0)
                Descobre(r, m);
        });
}

void Recozimento::Carrega(const std::vector<Bloco> &blocos)
{
    blocos_ = blocos;
    const std::size_t total = static_cast<std::size_t>(Binomial(p_.n, p_.a));
    cont_.assign(total, 0);
    posicao_.assign(total, -1);
    descobertos_.clear();
    for (Bloco b : blocos_)
        ParaCadaCoberto(b, [&](std::uint32_t m) { ++cont_[Posto(m)]; });
    std::uint32_t m = (1u << p_.a) - 1;
    for (std::size_t r = 0; r < total; ++r) {
        if (cont_[r] == 0)
            Descobre(static_cast<std::uint32_t>(r), m);
        const std::uint32_t c = m & (~m + 1), s = m + c;
        m = (((s ^ m) >> 2) / c) | s;
    }
}

void Recozimento::AdicionaBloco(Bloco b)
{
    blocos_.push_back(b);
    Conta(b, +1);
}

void Recozimento::TrocaBloco(std::size_t i, Bloco b)
{
    const Bloco antigo = blocos_[i];
    if (antigo == b)
        return;
    blocos_[i] = b;
    Conta(b, +1);
    Conta(antigo, -1);
}

void Recozimento::RemoveBloco(std::size_t i)
{
    const Bloco b = blocos_[i];
    blocos_[i] = blocos_.back();
    blocos_.pop_back();
    Conta(b, -1);
}

void Recozimento::RemoveRedundantes()
{
    std::vector<Bloco> ordem = blocos_;
    std::shuffle(ordem.begin(), ordem.end(), rng_);
    for (Bloco b : ordem) {
        bool util = false;
        ParaCadaCoberto(b, [&](std::uint32_t m) { util = util || cont_[Posto(m)] == 1; });
        if (!util)
            RemoveBloco(static_cast<std::size_t>(std::find(blocos_.begin(), blocos_.end(), b) - blocos_.begin()));
    }
}

std::size_t Recozimento::MenosUtil()
{
    std::size_t melhor = 0, empates = 0;
    std::uint64_t menor = ~0ull;
    for (std::size_t i = 0; i < blocos_.size(); ++i) {
        std::uint64_t unicos = 0;
        ParaCadaCoberto(blocos_[i], [&](std::uint32_t m) { unicos += cont_[Posto(m)] == 1; });
        if (unicos < menor) {
            menor = unicos;
            melhor = i;
            empates = 1;
        } else if (unicos == menor && rng_() % ++empates == 0) {
            melhor = i;
        }
    }
    return melhor;
}

void Recozimento::CompletaGuloso()
{
    std::uint8_t pts[32];
    while (!descobertos_.empty()) {
        const std::uint32_t alvo = descobertos_[rng_() % descobertos_.size()];
        // g numbers of the uncovered a-set, then the rest
        Bloco b = 0;
        std::uint32_t resto = alvo;
        for (int i = 0; i < p_.g; ++i) {
            const std::uint32_t bit = BitAleatorio(resto, rng_);
            b |= bit;
            resto &= ~bit;
        }
        while (std::popcount(b) < p_.k) {
            std::uint32_t escolhido = 0;
            if (p_.a == p_.g) {
                // the number that puts the most uncovered g-sets inside the bet
                const int q = Pontos(b, pts);
                std::int64_t melhor = -1;
                std::uint64_t empates = 0;
                for (std::uint32_t livres = cheio_ & ~b; livres; livres &= livres - 1) {
                    const std::uint32_t bit = livres & (~livres + 1);
                    std::int64_t ganho = 0;
                    Subconjuntos(pts, q, p_.g - 1, bit, [&](std::uint32_t m) { ganho += cont_[Posto(m)] == 0; });
                    if (ganho > melhor) {
                        melhor = ganho;
                        escolhido = bit;
                        empates = 1;
                    } else if (ganho == melhor && rng_() % ++empates == 0) {
                        escolhido = bit;
                    }
                }
            } else {
                escolhido = BitAleatorio(cheio_ & ~b, rng_);
            }
            b |= escolhido;
        }
        AdicionaBloco(b);
    }
}

bool Recozimento::Executa(std::uint64_t movimentos, double t0, double t1)
{
    if (descobertos_.empty())
        return true;
    if (blocos_.empty() || movimentos == 0)
        return false;
    double t = t0;
    const double fator = std::pow(t1 / t0, 1.0 / static_cast<double>(movimentos));
    std::uniform_real_distribution<double> uni(0.0, 1.0);
    std::uint8_t ptsS[32], ptsU[32];
    const std::size_t nb = blocos_.size();
    cand_.resize(nb);
    const int alvoInter = p_.g - 1;
    for (std::uint64_t it = 0; it < movimentos; ++it, t *= fator) {
        ++usados_;
        if (descobertos_.empty())
            return true;
        const std::uint32_t alvo = descobertos_[rng_() % descobertos_.size()];
        // a bet one number short of covering it, chosen uniformly
        // (large tables: among the first window, from a random start, that has one)
        std::size_t candidatos = 0;
        const std::size_t inicio = nb > 1024 ? rng_() % nb : 0;
        for (std::size_t s = 0; s < nb; ++s) {
            std::size_t idx = inicio + s;
            if (idx >= nb)
                idx -= nb;
            if (std::popcount(alvo & blocos_[idx]) == alvoInter)
                cand_[candidatos++] = static_cast<std::uint32_t>(idx);
            if ((s & 1023) == 1023 && candidatos)
                break;
        }
        const std::size_t j = candidatos ? cand_[rng_() % candidatos] : rng_() % nb;
        const Bloco b = blocos_[j];
        const std::uint32_t x = BitAleatorio(b & ~alvo, rng_), y = BitAleatorio(alvo & ~b, rng_);
        const int qs = Pontos(b & ~x, ptsS), qu = Pontos(cheio_ & ~(b | y), ptsU);
        std::int64_t delta = 0;
        std::size_t q = 0;
        Subconjuntos(ptsS, qs, p_.g - 1, 0, [&](std::uint32_t s) {
            Subconjuntos(ptsU, qu, p_.a - p_.g, s, [&](std::uint32_t c) {
                const std::uint32_t rp = Posto(c | x), rg = Posto(c | y);
                bufPerde_[q] = rp;
                bufGanha_[q] = rg;
                mascPerde_[q] = c | x;
                ++q;
                delta += (cont_[rp] == 1) - (cont_[rg] == 0);
            });
        });
        if (delta > 0 && uni(rng_) >= std::exp(-static_cast<double>(delta) / t))
            continue;
        blocos_[j] = (b & ~x) | y;
        for (std::size_t i = 0; i < q; ++i) {
            if (--cont_[bufPerde_[i]] == 0)
                Descobre(bufPerde_[i], mascPerde_[i]);
            if (cont_[bufGanha_[i]]++ == 0)
                Cobre(bufGanha_[i]);
        }
    }
    return descobertos_.empty();
}

std::vector<Bloco> Guloso(const Parametros &p, std::uint64_t semente)
{
    Recozimento r(p, semente);
    r.Carrega({});
    r.CompletaGuloso();
    return r.Blocos();
}

std::vector<Bloco> Reduz(const Parametros &p, std::vector<Bloco> inicial, const OpcoesReducao &o)
{
    Recozimento r(p, o.semente);
    r.Carrega(inicial);
    r.CompletaGuloso();
    r.RemoveRedundantes();
    std::vector<Bloco> melhor = r.Blocos();
    if (o.melhorou && melhor.size() < inicial.size())
        o.melhorou(melhor);
    std::uint64_t gasto = 0;
    int falhas = 0;
    std::size_t passoMaximo = melhor.size();
    while (static_cast<int>(melhor.size()) > o.limiteInferior && gasto < o.orcamento) {
        const int tam = static_cast<int>(melhor.size());
        std::size_t passo = 1;
        if (o.alvo > 0 && tam > o.alvo)
            passo = std::max<std::size_t>(1, static_cast<std::size_t>(tam - o.alvo) / 8);
        passo = std::min(passo, passoMaximo);
        passo = std::min<std::size_t>(passo, static_cast<std::size_t>(tam - o.limiteInferior));
        for (std::size_t i = 0; i < passo; ++i)
            r.RemoveBloco(r.MenosUtil());
        // later tries at the same size get more time
        const std::uint64_t mov = std::min(o.porTentativa << std::min(falhas, 4), o.orcamento - gasto);
        bool ok = false;
        const std::uint64_t antes = r.Usados();
        // far above the target a cold search shrinks faster; near it the
        // warmer one finds the last bets
        const bool longe = o.alvo > 0 && tam * 100 > o.alvo * 103;
        const double t0 = longe ? o.t0Longe : o.t0, t1 = longe ? o.t1Longe : o.t1;
        for (std::uint64_t feito = 0; !ok && feito < mov; feito += o.ciclo)
            ok = r.Executa(std::min(o.ciclo, mov - feito), t0, t1);
        gasto += r.Usados() - antes;
        if (ok) {
            melhor = r.Blocos();
            falhas = 0;
            if (o.melhorou)
                o.melhorou(melhor);
            continue;
        }
        if (passo > 1) {
            passoMaximo = passo / 2;
        } else if (++falhas >= o.falhasMaximas) {
            break;
        }
        r.Carrega(melhor);
    }
    return melhor;
}

std::vector<Bloco> BuscaNoTamanho(const Parametros &p, const std::vector<Bloco> &base, int tamanho, const OpcoesTamanho &o)
{
    if (tamanho <= 0)
        return {};
    Recozimento r(p, o.semente);
    const Bloco cheio = p.n == 32 ? ~0u : ((1u << p.n) - 1);
    for (int tentativa = 0; tentativa < o.tentativas; ++tentativa) {
        if (tentativa % 2 == 0 && !base.empty()) {
            r.Carrega(base);
            while (r.Blocos().size() > static_cast<std::size_t>(tamanho)) {
                // many bets to drop: random ones first, the least useful last
                if (r.Blocos().size() > static_cast<std::size_t>(tamanho) + 64)
                    r.RemoveBloco(r.Rng()() % r.Blocos().size());
                else
                    r.RemoveBloco(r.MenosUtil());
            }
        } else {
            std::vector<Bloco> aleatorios;
            while (aleatorios.size() < static_cast<std::size_t>(tamanho)) {
                Bloco b = 0;
                while (std::popcount(b) < p.k)
                    b |= 1u << (r.Rng()() % static_cast<std::uint64_t>(p.n));
                aleatorios.push_back(b & cheio);
            }
            r.Carrega(aleatorios);
        }
        while (r.Blocos().size() < static_cast<std::size_t>(tamanho)) {
            Bloco b = 0;
            while (std::popcount(b) < p.k)
                b |= 1u << (r.Rng()() % static_cast<std::uint64_t>(p.n));
            r.AdicionaBloco(b);
        }
        for (std::uint64_t feito = 0; feito < o.movimentos; feito += o.ciclo)
            if (r.Executa(std::min(o.ciclo, o.movimentos - feito), o.t0, o.t1))
                return r.Blocos();
    }
    return {};
}

std::vector<Bloco> BuscaComGrupo(const Parametros &p, int m, int f, int tamanho, const OpcoesTamanho &o)
{
    if (m < 2 || f < 0 || (p.n - f) % m != 0 || tamanho < m)
        return {};
    // the permutation and its powers, as maps of numbers
    std::vector<std::vector<int>> potencia(static_cast<std::size_t>(m), std::vector<int>(static_cast<std::size_t>(p.n)));
    for (int x = 0; x < p.n; ++x)
        for (int i = 0; i < m; ++i)
            potencia[static_cast<std::size_t>(i)][static_cast<std::size_t>(x)] = x >= p.n - f ? x : (x / m) * m + (x % m + i) % m;
    auto aplica = [&](Bloco b, int i) {
        Bloco r = 0;
        for (; b; b &= b - 1)
            r |= 1u << potencia[static_cast<std::size_t>(i)][static_cast<std::size_t>(std::countr_zero(b))];
        return r;
    };
    const int orbitas = tamanho / m, livres = tamanho % m;
    const std::size_t emOrbita = static_cast<std::size_t>(orbitas * m);
    Recozimento r(p, o.semente);
    auto &rng = r.Rng();
    std::uniform_real_distribution<double> uni(0.0, 1.0);
    auto aleatorio = [&] {
        Bloco b = 0;
        while (std::popcount(b) < p.k)
            b |= 1u << (rng() % static_cast<std::uint64_t>(p.n));
        return b;
    };
    std::vector<Bloco> cand;
    for (int tentativa = 0; tentativa < o.tentativas; ++tentativa) {
        std::vector<Bloco> inicial;
        for (int j = 0; j < orbitas; ++j) {
            const Bloco b = aleatorio();
            for (int i = 0; i < m; ++i)
                inicial.push_back(aplica(b, i));
        }
        for (int j = 0; j < livres; ++j)
            inicial.push_back(aleatorio());
        r.Carrega(inicial);
        double t = o.t0;
        const std::uint64_t ciclo = std::max<std::uint64_t>(1, o.ciclo);
        const double fator = std::pow(o.t1 / o.t0, 1.0 / static_cast<double>(ciclo));
        for (std::uint64_t it = 0; it < o.movimentos; ++it) {
            if (r.Custo() == 0)
                return SemRepetidos(r.Blocos());
            if (it % ciclo == 0)
                t = o.t0;
            t *= fator;
            // a bet one number short of an uncovered set
            const std::uint32_t alvo = r.Descoberto(rng() % r.Custo());
            const auto &bl = r.Blocos();
            std::size_t candidatos = 0, escolhido = 0;
            for (std::size_t j = 0; j < bl.size(); ++j)
                if (std::popcount(alvo & bl[j]) == p.g - 1 && rng() % ++candidatos == 0)
                    escolhido = j;
            if (!candidatos)
                escolhido = rng() % bl.size();
            const Bloco b = bl[escolhido];
            const Bloco x = BitAleatorio(b & ~alvo, rng), y = BitAleatorio(alvo & ~b, rng);
            const auto antes = static_cast<std::int64_t>(r.Custo());
            std::vector<Bloco> velhos;
            std::size_t base = 0;
            int quantos = 1;
            if (escolhido < emOrbita) {
                base = escolhido / static_cast<std::size_t>(m) * static_cast<std::size_t>(m);
                quantos = m;
                // bet base + i is the i-th power applied to the representative
                const int i0 = static_cast<int>(escolhido - base);
                const int volta = (m - i0) % m;
                const Bloco rep = (aplica(b, volta) & ~aplica(x, volta)) | aplica(y, volta);
                for (int i = 0; i < m; ++i) {
                    velhos.push_back(bl[base + static_cast<std::size_t>(i)]);
                    r.TrocaBloco(base + static_cast<std::size_t>(i), aplica(rep, i));
                }
            } else {
                base = escolhido;
                velhos.push_back(b);
                r.TrocaBloco(escolhido, (b & ~x) | y);
            }
            const double delta = static_cast<double>(static_cast<std::int64_t>(r.Custo()) - antes) / quantos;
            if (delta > 0 && uni(rng) >= std::exp(-delta / t))
                for (int i = 0; i < quantos; ++i)
                    r.TrocaBloco(base + static_cast<std::size_t>(i), velhos[static_cast<std::size_t>(i)]);
        }
        if (r.Custo() == 0)
            return SemRepetidos(r.Blocos());
    }
    return {};
}
