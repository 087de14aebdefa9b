#include "pontos.h"

#include "aleatorio.h"
#include "documento_banco.h"
#include "mascaras_apostas.h"
#include "texto_numero.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

using namespace Qt::StringLiterals;

SorteioPontos::SorteioPontos(std::span<const QString> lista)
{
    for (const QString &e : lista) {
        if (e == u"#")
            break;
        ++quantidade_;
        if (const int n = Numero(e); n >= 0)
            ++vezes_[size_t(n)];
    }
}

bool SorteioPontos::Conjunto(MascaraNumeros &mascara) const
{
    mascara = {};
    for (int n = 0; n < 100; ++n) {
        if (vezes_[size_t(n)] > 1)
            return false;
        if (vezes_[size_t(n)] == 1)
            PoeBit(mascara, n);
    }
    return true;
}

int RetPontos(const BancoApostas &banco, qint32 g, const SorteioPontos &sorteio)
{
    return sorteio.Pontos(banco, g);
}

QString RetApostaVetBan(const BancoApostas &banco, qint32 g)
{
    return banco.TextoAposta(g);
}

QString LinhaConferencia(const BancoApostas &banco, qint32 g, int pontos, const QString &quebraLinha)
{
    QString linha;
    DocumentoBanco::AnexaLinhaConferencia(&banco, g, pontos, quebraLinha, linha);
    return linha;
}

QString LinhaTotal(int pontos, qint64 quantidade, const QString &quebraLinha)
{
    return u"Total de cartelas com "_s + Str(pontos) + u" pontos: "_s + Str(double(quantidade)) + quebraLinha;
}

bool TestaRepVAleat(const VetorAleatorio &vetAleat, qint16 quantAleat, qint16 n)
{
    for (qint16 i = 0; i < quantAleat && i < qint16(vetAleat.size()); ++i)
        if (Val(vetAleat[size_t(i)]) == n)
            return true;
    return false;
}

qint16 SorteiaVetAleat(VetorAleatorio &vetAleat, qint16 menor, qint16 maior, qint16 dezenasSorteio)
{
    // Never more numbers than the game has, nor than the array holds with its "#".
    const qint64 faixa = std::max<qint64>(0, qint64(maior) - menor + 1);
    const qint64 quantos = std::min<qint64>({qint64(dezenasSorteio), faixa, qint64(vetAleat.size()) - 1});
    qint16 quantAleat = 0;
    while (quantAleat < quantos) {
        const qint16 x = qint16(InteiroAleatorio(faixa) + menor);
        if (!TestaRepVAleat(vetAleat, quantAleat, x)) {
            vetAleat[size_t(quantAleat)] = Format(x, 2);
            ++quantAleat;
        }
    }
    vetAleat[size_t(quantAleat)] = u"#"_s;
    return quantAleat;
}

qint64 PontosMinimos(double minimo)
{
    if (!(minimo > 0))
        return 0;
    return minimo >= 1e18 ? std::numeric_limits<qint64>::max() : qint64(std::ceil(minimo));
}

namespace {

constexpr qint64 PassoProgresso = 1 << 16;     // bets between two reports of progress, on one thread
constexpr qint64 ApostasPorThread = 1 << 18;   // fewer bets than this are not worth a thread
constexpr qint64 LotePorThread = qint64(1) << 23;  // bets a thread counts between two reports of progress
constexpr qint64 PedacoThread = 1 << 16;       // bets a thread takes at a time
constexpr qint64 ApostasPorBloco = 1024;       // bets whose hits are worked out at a time

inline void Anota(ResultadoConferencia &r, qint32 g, int p, qint64 limite, bool listar)
{
    if (p < limite)
        return;
    if (size_t(p) >= r.totais.size())
        r.totais.resize(size_t(p) + 1, 0);
    ++r.totais[size_t(p)];
    if (listar)
        r.listadas.Acrescenta(g, quint16(std::min(p, int(std::numeric_limits<quint16>::max()))));
}

// Bets [ini, fim) cell by cell against the draw's counts: any draw.
void ConfereTexto(const BancoApostas &banco, const SorteioPontos &sorteio, qint64 ini, qint64 fim, qint64 limite,
                  bool listar, ResultadoConferencia &r)
{
    const std::span<const char> celulas = banco.TodasCelulas();
    const std::span<const qint64> fins = banco.FinsApostas();
    qint64 inicio = ini == 0 ? 0 : fins[size_t(ini) - 1];
    for (qint64 g = ini; g < fim; ++g) {
        const qint64 f = fins[size_t(g)];
        Anota(r, qint32(g), sorteio.Pontos(celulas.subspan(size_t(2 * inicio), size_t(2 * (f - inicio)))), limite,
              listar);
        inicio = f;
    }
}

// A draw that holds each number at most once, made ready for the packed
// form: each cell gets a hit (1 when it is a two-digit number of the draw,
// else 0) and a bet's points are the sum of its cells' hits. Exactly the
// text form for such a draw: each copy of a number scores, a cell that is
// not two digits never does.
struct SorteioConjunto {
    alignas(16) std::uint8_t bytes[16] = {};  // the mask of the draw, bit n in byte n / 8
    std::uint8_t acerto[101] = {};            // acerto[n + 1]: the hit of the number n; acerto[0] = 0

    explicit SorteioConjunto(const MascaraNumeros &m)
    {
        for (int n = 0; n < 100; ++n)
            if (TemBit(m, n)) {
                bytes[n / 8] |= std::uint8_t(1u << (n % 8));
                acerto[n + 1] = 1;
            }
    }
};

// The hits of `n` cells (two characters each) into h[0, n).
void AcertosSimples(const char *celulas, qint64 n, std::uint8_t *h, const SorteioConjunto &s)
{
    for (qint64 i = 0; i < n; ++i)
        h[i] = s.acerto[SorteioPontos::Numero(celulas[2 * i], celulas[2 * i + 1]) + 1];
}

#if defined(__GNUC__) && defined(__x86_64__)
#define VARIMBO_ACERTOS_VETORIAIS 1
// The hits of 16 cells, one per 16-bit lane (0 or 1): each character less
// '0' must be below 10; the number is the first times ten plus the second;
// its bit is looked up in the draw's 16 bytes.
__attribute__((target("avx2"))) inline __m256i Acertos16(const char *celulas, __m256i tabela, __m256i bits)
{
    const __m256i t = _mm256_sub_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(celulas)),
                                      _mm256_set1_epi8('0'));
    const __m256i digito = _mm256_cmpeq_epi8(_mm256_min_epu8(t, _mm256_set1_epi8(9)), t);
    const __m256i doisDigitos = _mm256_cmpeq_epi16(digito, _mm256_set1_epi8(-1));
    const __m256i numero = _mm256_maddubs_epi16(t, _mm256_set1_epi16(0x010A));
    const __m256i byte = _mm256_shuffle_epi8(tabela, _mm256_srli_epi16(numero, 3));
    const __m256i bit = _mm256_shuffle_epi8(bits, _mm256_and_si256(numero, _mm256_set1_epi16(7)));
    const __m256i acerto = _mm256_min_epu16(_mm256_and_si256(_mm256_and_si256(byte, bit), _mm256_set1_epi16(0xFF)),
                                            _mm256_set1_epi16(1));
    return _mm256_and_si256(acerto, doisDigitos);
}

__attribute__((target("avx2"))) void AcertosVetoriais(const char *celulas, qint64 n, std::uint8_t *h,
                                                      const SorteioConjunto &s)
{
    const __m256i tabela = _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i *>(s.bytes)));
    const __m256i bits = _mm256_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 4, 8, 16, 32,
                                          64, -128, 0, 0, 0, 0, 0, 0, 0, 0);
    qint64 i = 0;
    for (; i + 32 <= n; i += 32) {
        const __m256i a = Acertos16(celulas + 2 * i, tabela, bits);
        const __m256i b = Acertos16(celulas + 2 * i + 32, tabela, bits);
        // The packing works on each half of the registers: put the 32 bytes back in order.
        const __m256i juntos = _mm256_permute4x64_epi64(_mm256_packus_epi16(a, b), 0xD8);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(h + i), juntos);
    }
    AcertosSimples(celulas + 2 * i, n - i, h + i, s);
}
#endif

using CalculaAcertos = void (*)(const char *, qint64, std::uint8_t *, const SorteioConjunto &);

CalculaAcertos EscolheAcertos()
{
#ifdef VARIMBO_ACERTOS_VETORIAIS
    if (__builtin_cpu_supports("avx2"))
        return &AcertosVetoriais;
#endif
    return &AcertosSimples;
}

// The sum of the `n` bytes at h; h may be read up to 15 bytes past them.
inline int SomaBytes(const std::uint8_t *h, qint64 n)
{
#ifdef __SSE2__
    alignas(16) static constexpr std::uint8_t largura[32] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                              0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    __m128i soma = _mm_setzero_si128();
    for (; n >= 16; n -= 16, h += 16)
        soma = _mm_add_epi64(soma, _mm_sad_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(h)),
                                                _mm_setzero_si128()));
    if (n > 0) {
        const __m128i v = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(h)),
                                        _mm_loadu_si128(reinterpret_cast<const __m128i *>(largura + 16 - n)));
        soma = _mm_add_epi64(soma, _mm_sad_epu8(v, _mm_setzero_si128()));
    }
    return _mm_cvtsi128_si32(soma) + _mm_cvtsi128_si32(_mm_srli_si128(soma, 8));
#else
    int soma = 0;
    for (qint64 i = 0; i < n; ++i)
        soma += h[i];
    return soma;
#endif
}

// Bets [ini, fim) in the packed form, block by block: the hits of a block's
// cells, then each bet's sum of them.
void ConfereConjunto(const BancoApostas &banco, const SorteioConjunto &s, CalculaAcertos acertos, qint64 ini,
                     qint64 fim, qint64 limite, bool listar, ResultadoConferencia &r)
{
    const char *celulas = banco.TodasCelulas().data();
    const qint64 *fins = banco.FinsApostas().data();
    std::vector<std::uint8_t> h;
    for (qint64 b0 = ini; b0 < fim; b0 += ApostasPorBloco) {
        const qint64 b1 = std::min(fim, b0 + ApostasPorBloco);
        const qint64 c0 = b0 == 0 ? 0 : fins[b0 - 1];
        const qint64 celulasBloco = fins[b1 - 1] - c0;
        if (h.size() < size_t(celulasBloco) + 16)
            h.resize(size_t(celulasBloco) + 16);
        acertos(celulas + 2 * c0, celulasBloco, h.data(), s);
        qint64 inicio = 0;
        for (qint64 g = b0; g < b1; ++g) {
            const qint64 f = fins[g] - c0;
            Anota(r, qint32(g), SomaBytes(h.data() + inicio, f - inicio), limite, listar);
            inicio = f;
        }
    }
}

}  // namespace

ResultadoConferencia ConfereBanco(const BancoApostas &banco, const SorteioPontos &sorteio, double minimo,
                                  const OpcoesConferencia &opcoes)
{
    ResultadoConferencia r;
    const qint64 limite = PontosMinimos(minimo);
    const qint64 quant = banco.QuantApostas();
    MascaraNumeros mascara;
    const bool conjunto = sorteio.Conjunto(mascara);
    const SorteioConjunto s(mascara);
    const CalculaAcertos acertos = EscolheAcertos();
    // Bets [ini, fim) into r.
    const auto confere = [&](qint64 ini, qint64 fim, ResultadoConferencia &destino) {
        if (conjunto)
            ConfereConjunto(banco, s, acertos, ini, fim, limite, opcoes.listar, destino);
        else
            ConfereTexto(banco, sorteio, ini, fim, limite, opcoes.listar, destino);
    };

    const int partesMaximas = ThreadsPara(opcoes.threads, quant, ApostasPorThread);
    const qint64 lote = partesMaximas > 1 ? partesMaximas * LotePorThread : PassoProgresso;
    for (qint64 c0 = 0; c0 < quant; c0 += lote) {
        if (c0 > 0) {
            if (opcoes.progresso)
                opcoes.progresso(c0);
            if (opcoes.cancelado && *opcoes.cancelado) {
                r.concluida = false;
                return r;
            }
        }
        const qint64 n = std::min(lote, quant - c0);
        const int partes = ThreadsPara(opcoes.threads, n, ApostasPorThread);
        if (partes <= 1) {
            confere(c0, c0 + n, r);
            continue;
        }
        // The threads take pieces of the lot in turn, as long as pieces are
        // left, so a thread that gets less of the processor counts less;
        // the pieces are then joined in bank order.
        const qint64 pedacos = (n + PedacoThread - 1) / PedacoThread;
        std::vector<ResultadoConferencia> parciais(static_cast<size_t>(pedacos));
        std::atomic<qint64> proximo{0};
        EmPartes(partes, [&](int) {
            for (qint64 k = proximo++; k < pedacos; k = proximo++)
                confere(c0 + k * PedacoThread, c0 + std::min(n, (k + 1) * PedacoThread), parciais[size_t(k)]);
        });
        for (const ResultadoConferencia &p : parciais) {
            if (p.totais.size() > r.totais.size())
                r.totais.resize(p.totais.size(), 0);
            for (size_t i = 0; i < p.totais.size(); ++i)
                r.totais[i] += p.totais[i];
            r.listadas.Junta(p.listadas);
        }
    }
    if (opcoes.progresso)
        opcoes.progresso(quant);
    return r;
}
