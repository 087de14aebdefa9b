#include "insercao.h"

#include "aleatorio.h"
#include "jogos.h"
#include "memoria.h"
#include "texto_numero.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The two digits of every number 0..99, back to back.
constexpr std::array<char, 200> Digitos = [] {
    std::array<char, 200> d{};
    for (int v = 0; v < 100; ++v) {
        d[size_t(2 * v)] = char('0' + v / 10);
        d[size_t(2 * v + 1)] = char('0' + v % 10);
    }
    return d;
}();

// One bet under construction: the row's numbers, then the drawn and the fixed
// ones, with a mark of which numbers 0..99 it already holds.
class MontagemAposta {
public:
    explicit MontagemAposta(const ParametrosInsercao &p) : p_(p)
    {
        // What auto-complete may draw: 0 to the highest number, without 00
        // where the game starts at 01.
        const int maior = std::clamp<int>(p_.maiorDezena, -1, 99);
        possiveis_ = std::max(0, maior + 1 - (p_.menorDezena == 1 && maior >= 0 ? 1 : 0));
    }

    // Builds the bet of `linha` (`colunas` numbers, ascending) and appends it
    // to the bank.
    void Acrescenta(const quint8 *linha, int colunas, BancoApostas &banco)
    {
        const bool completa = p_.autoCompletar;
        const bool fixa = !p_.fixos.empty();
        if (!completa && !fixa) {
            // The row as stored. A row of numbers 0..99 that are distinct
            // never fills the buffer; the bound keeps a malformed one inside it.
            const int n = std::min<int>(colunas, int(numeros_.size()));
            for (int i = 0; i < n; ++i)
                EscreveCelula(i, linha[i]);
            banco.Acrescenta(celulas_.data(), n);
            return;
        }

        tamanho_ = 0;
        presente_.fill(false);
        ocupados_ = 0;
        for (int i = 0; i < colunas; ++i)
            Junta(linha[i]);
        if (completa) {
            int c = colunas;
            while (c < p_.tamanhoAposta && ocupados_ < possiveis_) {
                const int x = DezenaAutoCompletar(p_.maiorDezena, Rnd());
                if (x < 0 || x > 99 || DezenaRepetida(x))
                    continue;
                Junta(x);
                ++c;
            }
        }
        for (qint16 f : p_.fixos)
            Junta(f);
        std::sort(numeros_.begin(), numeros_.begin() + tamanho_);

        for (int i = 0; i < tamanho_; ++i)
            EscreveCelula(i, numeros_[size_t(i)]);
        banco.Acrescenta(celulas_.data(), tamanho_);
    }

private:
    // The rejection test of auto-complete: 00 where the game starts at 01, or
    // a number the bet already holds.
    bool DezenaRepetida(int x) const
    {
        if (x == 0 && p_.menorDezena == 1)
            return true;
        return presente_[size_t(x)];
    }

    void Junta(int x)
    {
        // A number outside 0..99 has no two-digit text; none reaches here
        // from the card or the table.
        const int v = std::clamp(x, 0, 99);
        if (tamanho_ >= int(numeros_.size()))
            return;
        numeros_[size_t(tamanho_++)] = qint16(v);
        if (!presente_[size_t(v)]) {
            presente_[size_t(v)] = true;
            if (v <= p_.maiorDezena && !(v == 0 && p_.menorDezena == 1))
                ++ocupados_;
        }
    }

    void EscreveCelula(int i, int v)
    {
        const int d = std::clamp(v, 0, 99);
        celulas_[size_t(2 * i)] = Digitos[size_t(2 * d)];
        celulas_[size_t(2 * i + 1)] = Digitos[size_t(2 * d + 1)];
    }

    const ParametrosInsercao &p_;
    std::array<qint16, 300> numeros_{};
    int tamanho_ = 0;
    std::array<bool, 100> presente_{};
    int ocupados_ = 0;   // numbers the draw could give that the bet holds
    int possiveis_ = 0;  // numbers the draw can give
    std::array<char, 2 * 300> celulas_{};
};

}  // namespace

std::vector<qint16> DezenasFixas(const Estado &estado)
{
    std::vector<qint16> fixos;
    for (size_t f = 0; f < estado.VetFixos.size() && !estado.VetFixos[f].isEmpty(); ++f)
        fixos.push_back(qint16(Val(estado.VetFixos[f])));
    return fixos;
}

ParametrosInsercao ParametrosInsercaoDe(const Estado &estado, qint16 k)
{
    ParametrosInsercao p;
    p.k = k;
    p.total = estado.TotalCombinacoes;
    p.autoCompletar = estado.AutoCompletar == 1;
    p.fazerEstatistica = estado.FazerEstatistica != 0;
    const Jogo *jogo = JogoPorNome(estado.NomeJogo);
    p.tamanhoAposta = jogo ? jogo->tamanhoAposta : 0;
    p.menorDezena = estado.MenorDezena;
    p.maiorDezena = estado.MaiorDezena;
    p.fixos = DezenasFixas(estado);
    return p;
}

int DezenaAutoCompletar(qint16 maior, double r)
{
    const float produto = float(maior + 1) * float(r);
    const int x = int(std::floor(produto));
    return x >= 0 && x <= maior ? x : -1;
}

ResultadoTrabalho InsereVetResNoBanco(const ParametrosInsercao &parametros, const TabelaCombinacoes &tabela,
                                      BancoApostas &banco, OperacoesPrincipal &exibicao,
                                      const AvisoInsercao &aviso, const bool &cancelado)
{
    exibicao.OcultaBanco();
    exibicao.InsereTextoBanco(exibicao.CabecalhoBanco(), true);

    const qint64 total = std::max<qint64>(0, std::min(parametros.total, tabela.Gravadas()));
    const int colunas = std::clamp<int>(parametros.k, 0, tabela.K());
    const qint64 porAposta = std::max<qint64>(colunas, parametros.autoCompletar ? parametros.tamanhoAposta : 0)
                             + qint64(parametros.fixos.size());
    const qint32 antes = banco.QuantApostas();

    qint64 i = 0;
    const bool coube = SemFaltaDeMemoria([&] {
        banco.Reserva(total, porAposta);
        MontagemAposta montagem(parametros);
        qint64 j = total - 1;
        bool parou = cancelado;
        while (i < total && !parou) {
            montagem.Acrescenta(tabela.Linha(j), colunas, banco);
            exibicao.EscreveLinhaAposta(banco.QuantApostas() - 1, i + 1);
            ++i;
            --j;
            if (i % 13 == 0) {
                if (aviso)
                    aviso(i);
                parou = cancelado;
            }
        }
    });
    // Out of memory: the run stops there as a Cancel would, keeping the bets
    // the display already shows.
    if (!coube)
        banco.Trunca(qint32(antes + i));

    if (parametros.fazerEstatistica)
        exibicao.InsereTextoBanco(u"\r\n"_s + exibicao.RetornaEstatistica() + u"\r\n\r\n\r\n"_s, true);
    exibicao.InsereTextoBanco(u"\r\n"_s, true);
    exibicao.MostraBanco();
    if (!coube)
        return ResultadoTrabalho::Falha;
    return i < total ? ResultadoTrabalho::Cancelado : ResultadoTrabalho::Concluido;
}
