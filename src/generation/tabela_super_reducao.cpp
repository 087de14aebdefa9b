#include "tabela_super_reducao.h"

#include "subconjuntos.h"

#include <QSet>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cctype>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

constexpr int kNMaximo = 40;
constexpr std::uint64_t kConjuntosMaximos = 1ull << 31;

struct Binomiais {
    std::uint64_t c[kNMaximo + 1][kNMaximo + 1] = {};
    Binomiais()
    {
        for (int n = 0; n <= kNMaximo; ++n) {
            c[n][0] = 1;
            for (int r = 1; r <= n; ++r)
                c[n][r] = c[n - 1][r - 1] + (r <= n - 1 ? c[n - 1][r] : 0);
        }
    }
};
const Binomiais &Binomial()
{
    static const Binomiais b;
    return b;
}

// Colex rank of a set given as a mask.
inline std::uint64_t Posto(std::uint64_t m, const Binomiais &b)
{
    std::uint64_t r = 0;
    int i = 1;
    while (m) {
        r += b.c[std::countr_zero(m)][i++];
        m &= m - 1;
    }
    return r;
}

// Calls f(base | subset) for every r-subset of the points.
template <class F> void Subconjuntos(const std::vector<int> &pts, int r, std::uint64_t base, F &&f)
{
    PercorreSubconjuntos(std::span<const int>(pts), r, base, std::forward<F>(f));
}

bool DoisDigitos(const QByteArray &t, qsizetype i, int &valor)
{
    if (i + 1 >= t.size() || !std::isdigit(static_cast<unsigned char>(t[i])) ||
        !std::isdigit(static_cast<unsigned char>(t[i + 1])))
        return false;
    valor = (t[i] - '0') * 10 + (t[i + 1] - '0');
    return true;
}

// Key syntax: code, two digits, "A", two digits, "G", two digits.
bool LeChave(const QByteArray &chave, const QByteArray &codigo, int &n, int &a, int &g)
{
    const qsizetype c = codigo.size();
    return chave.size() == c + 8 && chave.startsWith(codigo) && DoisDigitos(chave, c, n) && chave[c + 2] == 'A' &&
           DoisDigitos(chave, c + 3, a) && chave[c + 5] == 'G' && DoisDigitos(chave, c + 6, g);
}

struct Promessa {
    std::size_t bloco;
    int n, a, g;
    std::vector<std::uint64_t> apostas;
    std::uint64_t descobertos = 0;
    bool verificavel = true;
};

} // namespace

const std::vector<TabelaDoJogo> &TabelasSuperReducao()
{
    static const std::vector<TabelaDoJogo> tabelas{
        {u"MEGA-SENA"_s, u"Megasena.zq"_s, "MSC", 6},
        {u"DUPLA SENA"_s, u"Duplasena.zq"_s, "DSC", 6},
        {u"QUINA"_s, u"Quina.zq"_s, "QNC", 5},
        {u"LOTOFÁCIL"_s, u"Lotofacil.zq"_s, "LFC", 15},
    };
    return tabelas;
}

std::optional<TabelaDoJogo> TabelaPorNomeJogo(const QString &nomeJogo)
{
    for (const TabelaDoJogo &t : TabelasSuperReducao())
        if (t.nomeJogo == nomeJogo)
            return t;
    return std::nullopt;
}

QByteArray InverteBits(const QByteArray &texto)
{
    QByteArray r(texto.size(), Qt::Uninitialized);
    const auto *de = reinterpret_cast<const unsigned char *>(texto.constData());
    auto *para = reinterpret_cast<unsigned char *>(r.data());
    for (qsizetype i = 0; i < texto.size(); ++i)
        para[i] = static_cast<unsigned char>(255 - de[i]);
    return r;
}

QByteArray ChaveSuperReducao(const QByteArray &codigo, int n, int a, int g)
{
    auto dois = [](int v) { return QByteArray::number(v).rightJustified(2, '0'); };
    return codigo + dois(n) + 'A' + dois(a) + 'G' + dois(g);
}

qsizetype ProcuraChave(const QByteArray &texto, const QByteArray &chave)
{
    if (chave.isEmpty())
        return 0;
    return texto.indexOf(chave) + 1;
}

BlocoLido LeTabela(const QByteArray &texto, qsizetype posTabela)
{
    BlocoLido r;
    qsizetype p = posTabela - 1;
    std::vector<int> linha;
    while (p >= 0 && p < texto.size()) {
        if (p + 1 < texto.size() && texto[p] == '#' && texto[p + 1] == '#') {
            r.linhas.push_back(std::move(linha));
            r.fechado = true;
            r.posicaoFim = p + 2;
            return r;
        }
        if (texto[p] == '\n') {
            r.linhas.push_back(std::move(linha));
            linha.clear();
            p += 1;
            continue;
        }
        int valor = -1;
        if (!DoisDigitos(texto, p, valor))
            valor = -1;
        linha.push_back(valor);
        p += 3;
    }
    if (!linha.empty())
        r.linhas.push_back(std::move(linha));
    r.posicaoFim = texto.size();
    return r;
}

std::uint64_t ContaConjuntosDescobertos(int n, int a, int g, const std::vector<std::uint64_t> &apostas)
{
    const Binomiais &bin = Binomial();
    if (n < 0 || n > kNMaximo || a < 0 || a > n)
        return 0;
    const std::uint64_t total = bin.c[n][a];
    if (g <= 0)
        return apostas.empty() ? total : 0;
    std::vector<std::uint64_t> marcas((total + 63) / 64, 0);
    const std::uint64_t cheio = n == 64 ? ~0ull : ((1ull << n) - 1);
    for (std::uint64_t b : apostas) {
        b &= cheio;
        std::vector<int> dentro, fora;
        for (int i = 0; i < n; ++i)
            (b >> i & 1 ? dentro : fora).push_back(i);
        for (int j = g; j <= std::min<int>(a, static_cast<int>(dentro.size())); ++j)
            Subconjuntos(dentro, j, 0, [&](std::uint64_t s) {
                Subconjuntos(fora, a - j, s, [&](std::uint64_t m) {
                    const std::uint64_t r = Posto(m, bin);
                    marcas[r >> 6] |= 1ull << (r & 63);
                });
            });
    }
    std::uint64_t cobertos = 0;
    for (std::uint64_t w : marcas)
        cobertos += static_cast<std::uint64_t>(std::popcount(w));
    return total - cobertos;
}

VerificacaoTabela VerificaTabela(const QByteArray &arquivo, const QByteArray &codigo, int d, unsigned threads)
{
    VerificacaoTabela v;
    const QByteArray texto = InverteBits(arquivo);
    std::vector<Promessa> promessas;
    QSet<QByteArray> vistas;
    auto falha = [&v](const QByteArray &chave, RegraTabela regra, const QString &msg) { v.falhas.push_back({chave, regra, msg}); };
    auto textoChave = [](const QByteArray &c) { return QString::fromLatin1(c); };

    qsizetype pos = 0;
    while (pos < texto.size()) {
        const qsizetype fimLinha = texto.indexOf("\r\n", pos);
        if (fimLinha < 0) {
            falha({}, RegraTabela::EstruturaInvalida, u"Texto sem fim de linha após a posição %1."_s.arg(pos + 1));
            break;
        }
        const QByteArray chave = texto.mid(pos, fimLinha - pos);
        int n = 0, a = 0, g = 0;
        const bool chaveBoa = LeChave(chave, codigo, n, a, g);
        if (!chaveBoa)
            falha(chave, RegraTabela::ChaveInvalida, u"Chave inválida na posição %1: \"%2\"."_s.arg(pos + 1).arg(textoChave(chave)));
        else if (!(2 <= g && g <= a && a <= n && n > d))
            falha(chave, RegraTabela::ParametrosInvalidos,
                  u"%1: parâmetros fora de 2 <= g <= a <= n com n acima de %2."_s.arg(textoChave(chave)).arg(d));
        if (chaveBoa && (vistas.contains(chave) || ProcuraChave(texto, chave) != pos + 1))
            falha(chave, RegraTabela::ChaveRepetida, u"%1: a chave já aparece antes no arquivo."_s.arg(textoChave(chave)));
        vistas.insert(chave);

        const BlocoLido bloco = LeTabela(texto, fimLinha + 3);
        if (!bloco.fechado) {
            falha(chave, RegraTabela::SemFimDeBloco, u"%1: o bloco não termina com \"##\"."_s.arg(textoChave(chave)));
            break;
        }
        const auto &linhas = bloco.linhas;
        const bool fimProprio = linhas.back().empty();
        if (fimProprio)
            falha(chave, RegraTabela::FimEmLinhaPropria,
                  u"%1: \"##\" numa linha própria acrescenta uma aposta vazia."_s.arg(textoChave(chave)));
        const std::size_t apostas = linhas.size() - (fimProprio ? 1 : 0);
        if (linhas.size() > static_cast<std::size_t>(kLinhasMaximasTabela))
            falha(chave, RegraTabela::LinhasDemais,
                  u"%1: %2 linhas, mais que %3."_s.arg(textoChave(chave)).arg(linhas.size()).arg(kLinhasMaximasTabela));

        // rows: the first fault of each kind is reported
        bool formatoBom = chaveBoa && !fimProprio && linhas.size() <= static_cast<std::size_t>(kLinhasMaximasTabela);
        QSet<int> regrasVistas;
        auto falhaLinha = [&](RegraTabela regra, std::size_t r, const QString &o_que) {
            formatoBom = false;
            if (regrasVistas.contains(static_cast<int>(regra)))
                return;
            regrasVistas.insert(static_cast<int>(regra));
            falha(chave, regra, u"%1, linha %2: %3."_s.arg(textoChave(chave)).arg(r + 1).arg(o_que));
        };
        std::vector<std::uint64_t> mascaras;
        mascaras.reserve(apostas);
        for (std::size_t r = 0; r < apostas; ++r) {
            const auto &l = linhas[r];
            if (l.size() > static_cast<std::size_t>(kNumerosMaximosLinha))
                falhaLinha(RegraTabela::NumerosDemais, r, u"%1 números, mais que %2"_s.arg(l.size()).arg(kNumerosMaximosLinha));
            if (l.size() != static_cast<std::size_t>(d))
                falhaLinha(RegraTabela::QuantidadeErrada, r, u"%1 números em vez de %2"_s.arg(l.size()).arg(d));
            std::uint64_t m = 0;
            for (int t : l) {
                if (t < 0) {
                    falhaLinha(RegraTabela::TokenInvalido, r, u"item que não é de dois dígitos"_s);
                    continue;
                }
                if (t < 1 || t > n || t > 64) {
                    falhaLinha(RegraTabela::PosicaoForaDaFaixa, r, u"posição %1 fora de 01 a %2"_s.arg(t).arg(n));
                    continue;
                }
                const std::uint64_t bit = 1ull << (t - 1);
                if (m & bit)
                    falhaLinha(RegraTabela::NumeroRepetido, r, u"posição %1 repetida"_s.arg(t));
                m |= bit;
            }
            mascaras.push_back(m);
        }

        const qsizetype depois = bloco.posicaoFim;
        if (texto.mid(depois, 2) != "\r\n") {
            falha(chave, RegraTabela::FimDeLinhaInvalido, u"%1: \"##\" sem CR LF logo depois."_s.arg(textoChave(chave)));
            const qsizetype prox = texto.indexOf("\r\n", depois);
            pos = prox < 0 ? texto.size() : prox + 2;
        } else {
            pos = depois + 2;
        }

        v.blocos.push_back({chave, n, a, g, static_cast<int>(apostas)});
        if (formatoBom && 2 <= g && g <= a && a <= n)
            promessas.push_back({v.blocos.size() - 1, n, a, g, std::move(mascaras)});
    }

    // the promises, exhaustively, on several threads
    std::vector<std::size_t> ordem(promessas.size());
    for (std::size_t i = 0; i < ordem.size(); ++i)
        ordem[i] = i;
    auto peso = [&](const Promessa &p) {
        return p.n > kNMaximo ? 0.0 : static_cast<double>(Binomial().c[p.n][p.a]) + static_cast<double>(p.apostas.size()) * 64.0;
    };
    std::sort(ordem.begin(), ordem.end(), [&](std::size_t x, std::size_t y) { return peso(promessas[x]) > peso(promessas[y]); });
    std::atomic<std::size_t> proxima{0};
    auto trabalha = [&] {
        for (std::size_t i; (i = proxima++) < ordem.size();) {
            Promessa &p = promessas[ordem[i]];
            if (p.n > kNMaximo || Binomial().c[p.n][p.a] > kConjuntosMaximos) {
                p.verificavel = false;
                continue;
            }
            p.descobertos = ContaConjuntosDescobertos(p.n, p.a, p.g, p.apostas);
        }
    };
    unsigned nThreads = threads ? threads : std::max(1u, std::thread::hardware_concurrency());
    nThreads = static_cast<unsigned>(std::min<std::size_t>(nThreads, promessas.size()));
    std::vector<std::thread> ts;
    for (unsigned i = 1; i < nThreads; ++i)
        ts.emplace_back(trabalha);
    trabalha();
    for (auto &t : ts)
        t.join();
    for (const Promessa &p : promessas) {
        const QByteArray &chave = v.blocos[p.bloco].chave;
        if (!p.verificavel)
            falha(chave, RegraTabela::PromessaNaoVerificavel, u"%1: grande demais para verificar."_s.arg(textoChave(chave)));
        else if (p.descobertos)
            falha(chave, RegraTabela::PromessaNaoCumprida,
                  u"%1: %2 conjuntos de %3 números sem aposta com %4 deles."_s.arg(textoChave(chave))
                      .arg(p.descobertos)
                      .arg(p.a)
                      .arg(p.g));
    }
    return v;
}
