#include "filtro.h"

#include "memoria.h"
#include "texto_numero.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A cell read as a number: Val of its two characters, rounded to the nearest
// whole number (halves to even). A cell of two digits is read directly; any
// other (only bet files written elsewhere hold one: "5a", " 7", "-3", ".6")
// goes through Val. From -9 to 99.
int NumeroCelula(char a, char d)
{
    if (a >= '0' && a <= '9' && d >= '0' && d <= '9')
        return (a - '0') * 10 + (d - '0');
    const char16_t texto[2] = {char16_t(quint8(a)), char16_t(quint8(d))};
    return CInt(Val(QStringView(texto, 2))).value_or(0);
}

// Every pair of characters read at once: its number, and the number it
// writes with two digits. A cell that is not two digits writes none: -100,
// which no number plus one equals.
struct TabelasCelula {
    std::array<qint8, 65536> numero{};
    std::array<qint8, 65536> doisDigitos{};
    TabelasCelula()
    {
        for (int i = 0; i < 65536; ++i) {
            const char a = char(i & 255), d = char(i >> 8);
            numero[size_t(i)] = qint8(NumeroCelula(a, d));
            const bool digitos = a >= '0' && a <= '9' && d >= '0' && d <= '9';
            doisDigitos[size_t(i)] = qint8(digitos ? (a - '0') * 10 + (d - '0') : -100);
        }
    }
};

const TabelasCelula &Tabelas()
{
    static const TabelasCelula t;
    return t;
}

inline size_t Par(const char *c) { return size_t(quint8(c[0])) | (size_t(quint8(c[1])) << 8); }

// Line and column of a number on the card; -1 outside it. Only the line
// keeps to the game's card: a number past its last line (61 to 99 typed into
// a Mega-Sena bet) still lies in its column.
inline void Posicao(int x, int numLinhas, int &linha, int &coluna)
{
    const int v = x == 0 ? 100 : x;
    linha = coluna = -1;
    if (v < 1 || v > 100)
        return;
    coluna = (v - 1) % 10;
    const int l = (v - 1) / 10;
    if (l < numLinhas)
        linha = l;
}

inline quint64 Mistura(quint64 x)
{
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return x;
}

inline quint64 HashAposta(std::span<const char> c)
{
    quint64 h = Mistura(0x9e3779b97f4a7c15ULL + c.size());
    size_t i = 0;
    for (; i + 8 <= c.size(); i += 8) {
        quint64 w;
        std::memcpy(&w, c.data() + i, 8);
        h = Mistura(h ^ w);
    }
    if (i < c.size()) {
        // The tail: the last eight bytes (overlapping the words above) or,
        // in a short bet, its bytes one by one.
        quint64 w = 0;
        if (c.size() >= 8) {
            std::memcpy(&w, c.data() + c.size() - 8, 8);
        } else {
            for (size_t k = i; k < c.size(); ++k)
                w |= quint64(quint8(c[k])) << (8 * (k - i));
        }
        h = Mistura(h ^ w ^ 0xff00000000000000ULL);
    }
    return h;
}

// Bets per group of the copy search: a group's table stays in the cache.
constexpr qint64 ApostasPorGrupo = 65536;
constexpr int MaxBitsGrupo = 9;

// Bits of the group number for a bank of `apostas` bets.
int BitsGrupo(qint64 apostas)
{
    int bits = 0;
    while (bits < MaxBitsGrupo && (qint64(1) << bits) * ApostasPorGrupo < apostas)
        ++bits;
    return bits;
}

// Smaller needs are never refused before trying (a failed allocation still is).
constexpr qint64 MemoriaSempreAceita = qint64(64) << 20;

}  // namespace

qint16 LinhasCartao(const QString &nomeJogo)
{
    if (nomeJogo == u"MEGA-SENA"_s)
        return 6;
    if (nomeJogo == u"DUPLA SENA"_s)
        return 5;
    if (nomeJogo == u"QUINA"_s)
        return 8;
    if (nomeJogo == u"LOTOMANIA"_s)
        return 10;
    return 0;
}

std::optional<qint16> LeLimite(QStringView texto)
{
    // A number starts, blanks aside, with an optional sign and point and then
    // a digit; anything else is no number.
    qsizetype i = 0;
    auto pulaBrancos = [&] {
        while (i < texto.size() && (texto[i] == u' ' || texto[i] == u'\t'))
            ++i;
    };
    pulaBrancos();
    if (i < texto.size() && (texto[i] == u'+' || texto[i] == u'-'))
        ++i;
    pulaBrancos();
    if (i < texto.size() && texto[i] == u'.')
        ++i;
    pulaBrancos();
    if (i >= texto.size() || !texto[i].isDigit() || texto[i].unicode() > 127)
        return std::nullopt;
    const double v = Val(texto);
    if (const auto c = CInt(v))
        return *c;
    return std::isnan(v) || v < 0 ? qint16(-32768) : qint16(32767);
}

bool Filtro(std::span<const char> celulas, const ParametrosFiltro &p)
{
    const char *c = celulas.data();
    const int n = int(celulas.size() / 2);
    const TabelasCelula &tab = Tabelas();
    using T = TesteFiltro;

    if (p.Marca(T::Seq)) {
        // The next cell must hold x + 1 written with two digits.
        const int limite = p.LimiteDe(T::Seq);
        int contador = 0;
        for (int j = 0; j < n; ++j) {
            ++contador;
            const bool segue = j + 1 < n && tab.doisDigitos[Par(c + 2 * (j + 1))] == tab.numero[Par(c + 2 * j)] + 1;
            if (!segue && contador < limite)
                contador = 0;
        }
        if (contador >= limite)
            return false;
    }

    const bool linhas = p.Marca(T::Lin) || p.Marca(T::LinVaz);
    const bool colunas = p.Marca(T::Col) || p.Marca(T::ColVaz);
    if (linhas || colunas) {
        const int numLinhas = std::clamp<int>(p.NumLinhas, 0, 10);
        std::array<int, 10> porLinha{}, porColuna{};
        for (int j = 0; j < n; ++j) {
            int l, col;
            Posicao(tab.numero[Par(c + 2 * j)], numLinhas, l, col);
            if (l >= 0)
                ++porLinha[size_t(l)];
            if (col >= 0)
                ++porColuna[size_t(col)];
        }
        if (p.Marca(T::Lin)) {
            for (int l = 0; l < numLinhas; ++l)
                if (porLinha[size_t(l)] >= p.LimiteDe(T::Lin))
                    return false;
        }
        if (p.Marca(T::Col)) {
            for (int col = 0; col < 10; ++col)
                if (porColuna[size_t(col)] >= p.LimiteDe(T::Col))
                    return false;
        }
        if (p.Marca(T::LinVaz)) {
            int vazias = 0;
            for (int l = 0; l < numLinhas; ++l)
                vazias += porLinha[size_t(l)] == 0;
            if (vazias >= p.LimiteDe(T::LinVaz))
                return false;
        }
        if (p.Marca(T::ColVaz)) {
            int vazias = 0;
            for (int col = 0; col < 10; ++col)
                vazias += porColuna[size_t(col)] == 0;
            if (vazias >= p.LimiteDe(T::ColVaz))
                return false;
        }
    }

    if (p.Marca(T::Par) || p.Marca(T::Impar)) {
        int impares = 0;
        for (int j = 0; j < n; ++j)
            impares += tab.numero[Par(c + 2 * j)] & 1;
        if (p.Marca(T::Par) && n - impares >= p.LimiteDe(T::Par))
            return false;
        if (p.Marca(T::Impar) && impares >= p.LimiteDe(T::Impar))
            return false;
    }
    return true;
}

qint64 MemoriaFiltro(qint64 apostas, bool comIgual)
{
    // The mask, and for the copies one entry per bet (its hash and number)
    // with the group counts and one group's table.
    const qint64 n = std::max<qint64>(0, apostas);
    const qint64 grupos = qint64(1) << BitsGrupo(n);
    return n + (comIgual ? n * qint64(sizeof(quint64)) + grupos * qint64(sizeof(qint64)) + (qint64(1) << 20) : 0);
}

ResultadoFiltro FiltraBanco(BancoApostas &banco, const ParametrosFiltro &p, const AvisoFiltro &aviso,
                            std::optional<qint64> memoriaDisponivel, const std::function<void()> &espera)
{
    const qint64 total = banco.QuantApostas();
    const bool igual = p.Marca(TesteFiltro::Igual);
    const qint64 necessaria = MemoriaFiltro(total, igual);
    if (memoriaDisponivel) {
        if (necessaria > *memoriaDisponivel)
            return ResultadoFiltro::SemMemoria;
    } else if (necessaria > MemoriaSempreAceita && !CabeNaMemoria(necessaria)) {
        return ResultadoFiltro::SemMemoria;
    }

    // First pass, in bank order: the tests of each bet and, for the copy
    // test, the count of the bets that reach it in each group of hashes.
    const int bitsGrupo = BitsGrupo(total);
    auto grupoDe = [bitsGrupo](quint32 marca) { return bitsGrupo == 0 ? 0u : marca >> (32 - bitsGrupo); };
    std::vector<quint8> mantem;
    std::vector<qint64> inicioGrupo;
    try {
        mantem.assign(size_t(total), 0);
        if (igual)
            inicioGrupo.assign((size_t(1) << bitsGrupo) + 1, 0);
    } catch (const std::bad_alloc &) {
        return ResultadoFiltro::SemMemoria;
    }
    qint64 passaram = 0;
    qint64 proximoAviso = 0;
    for (qint64 j = 0; j < total; ++j) {
        if (j == proximoAviso) {
            if (aviso)
                aviso(j);
            proximoAviso += 13;
        }
        const auto celulas = banco.Celulas(qint32(j));
        const bool passa = Filtro(celulas, p);
        mantem[size_t(j)] = passa;
        if (passa && igual) {
            ++inicioGrupo[grupoDe(quint32(HashAposta(celulas) >> 32)) + 1];
            ++passaram;
        }
    }

    if (igual && passaram > 1) try {
        // Second pass: each bet that reached the copy test goes to its group
        // as (upper half of its hash, number), the groups in bank order.
        // Every entry is written below before it is read: no clearing.
        const std::unique_ptr<quint64[]> entradas(new quint64[size_t(passaram)]);
        std::vector<quint32> tabela, antigos;
        for (size_t g = 1; g < inicioGrupo.size(); ++g)
            inicioGrupo[g] += inicioGrupo[g - 1];
        std::vector<qint64> proxima(inicioGrupo.begin(), inicioGrupo.end() - 1);
        // Entries gather in one cache line per group and go out a line at a
        // time, so the scattered writes touch memory eight times less often.
        struct alignas(64) Linha {
            quint64 e[8];
        };
        const size_t grupos = proxima.size();
        std::vector<Linha> linhas(grupos);
        std::vector<quint8> naLinha(grupos, 0);
        for (qint64 j = 0; j < total; ++j) {
            if ((j & 0xffff) == 0 && espera)
                espera();
            if (!mantem[size_t(j)])
                continue;
            const quint32 marca = quint32(HashAposta(banco.Celulas(qint32(j))) >> 32);
            const size_t g = grupoDe(marca);
            linhas[g].e[naLinha[g]++] = (quint64(marca) << 32) | quint64(j);
            if (naLinha[g] == 8) {
                std::memcpy(entradas.get() + proxima[g], linhas[g].e, sizeof(Linha));
                proxima[g] += 8;
                naLinha[g] = 0;
            }
        }
        for (size_t g = 0; g < grupos; ++g)
            std::memcpy(entradas.get() + proxima[g], linhas[g].e, naLinha[g] * sizeof(quint64));
        std::vector<qint64>().swap(proxima);

        // Each group on its own, in bank order, with a table that stays in
        // the cache: the table keeps the last bet seen of each set of equal
        // bets; an earlier equal bet found there leaves the bank and the new
        // one takes its slot.
        for (size_t g = 0; g + 1 < inicioGrupo.size(); ++g) {
            const qint64 primeira = inicioGrupo[g], quantas = inicioGrupo[g + 1] - primeira;
            if (espera)
                espera();
            if (quantas < 2)
                continue;
            const quint64 *grupo = entradas.get() + primeira;
            // The table grows with the distinct bets it holds, so a group
            // made of many copies of a few bets stays small.
            size_t tamanho = std::bit_ceil(size_t(std::min<qint64>(2 * quantas, 1024)));
            size_t ocupados = 0;
            auto limpa = [&] {
                if (tabela.size() < tamanho)
                    tabela.resize(tamanho);
                std::fill_n(tabela.begin(), tamanho, 0u);
            };
            limpa();
            for (qint64 e = 0; e < quantas; ++e) {
                const quint32 marca = quint32(grupo[e] >> 32);
                const qint32 j = qint32(grupo[e] & 0xffffffffULL);
                size_t mascara = tamanho - 1;
                size_t pos = marca & mascara;
                for (;;) {
                    const quint32 s = tabela[pos];
                    if (s == 0) {
                        tabela[pos] = quint32(e + 1);
                        ++ocupados;
                        break;
                    }
                    const quint64 outra = grupo[s - 1];
                    if (quint32(outra >> 32) == marca) {
                        const qint32 i = qint32(outra & 0xffffffffULL);
                        const auto a = banco.Celulas(i), b = banco.Celulas(j);
                        if (a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0)) {
                            mantem[size_t(i)] = 0;
                            tabela[pos] = quint32(e + 1);
                            break;
                        }
                    }
                    pos = (pos + 1) & mascara;
                }
                if (2 * ocupados > tamanho) {
                    // Half full: the slots go again into a table twice the size.
                    antigos.clear();
                    for (size_t k = 0; k < tamanho; ++k)
                        if (tabela[k])
                            antigos.push_back(tabela[k]);
                    tamanho *= 2;
                    limpa();
                    mascara = tamanho - 1;
                    for (quint32 s : antigos) {
                        size_t q = quint32(grupo[s - 1] >> 32) & mascara;
                        while (tabela[q])
                            q = (q + 1) & mascara;
                        tabela[q] = s;
                    }
                }
            }
        }
    } catch (const std::bad_alloc &) {
        // Nothing has changed in the bank yet.
        return ResultadoFiltro::SemMemoria;
    }
    banco.MantemApostas(mantem);
    return ResultadoFiltro::Concluido;
}
