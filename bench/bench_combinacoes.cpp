// The combiner's cases: the complete closings and the full combination with
// the hit statistic, from the command to the bets in the bank (the display is
// not part of them).

#include "registro_bench.h"

#include "banco_apostas.h"
#include "combinador.h"
#include "estatistica_acertos.h"

#include <QElapsedTimer>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

std::vector<qint16> DeUmAte(int maior)
{
    std::vector<qint16> v;
    for (int x = 1; x <= maior; ++x)
        v.push_back(qint16(x));
    v.resize(101, -1);
    return v;
}

// The window's side of the progress: shows the value and lets the event loop
// run when 30 ms have passed since it last did.
struct JanelaSimulada {
    QElapsedTimer relogio;
    qint64 valor = 0;
    int pausas = 0;

    JanelaSimulada() { relogio.start(); }
    Progresso::Aviso Aviso()
    {
        return [this](const EstadoProgresso &e) {
            valor = e.ValorBarra;
            if (relogio.elapsed() >= 30) {
                ++pausas;
                relogio.restart();
            }
        };
    }
};

// The rows of the table appended to the bank as the insertion appends them:
// from the last row to the first, so the bets come in lexicographic order.
void InsereNoBanco(const TabelaCombinacoes &tabela, BancoApostas &banco)
{
    static const auto digitos = [] {
        std::array<char, 200> d{};
        for (int v = 0; v < 100; ++v) {
            d[size_t(2 * v)] = char('0' + v / 10);
            d[size_t(2 * v + 1)] = char('0' + v % 10);
        }
        return d;
    }();
    const int k = tabela.K();
    banco.Reserva(tabela.Gravadas(), k);
    char celulas[2 * 82];
    for (qint64 j = tabela.Gravadas() - 1; j >= 0; --j) {
        const quint8 *linha = tabela.Linha(j);
        for (int i = 0; i < k; ++i) {
            celulas[2 * i] = digitos[size_t(2 * linha[i])];
            celulas[2 * i + 1] = digitos[size_t(2 * linha[i] + 1)];
        }
        banco.Acrescenta(celulas, k);
    }
}

// A complete closing of a game over all its numbers at tier k: the
// combination, then the bank; the table is released as the insertion window
// does when it closes.
std::string Fechamento(int maior, int k, int dezenasApostaBanco)
{
    const qint64 N = ContaCombinacoes(maior, k).value();
    const std::vector<qint16> escolhidos = DeUmAte(maior);
    EstadoProgresso estado;
    TabelaCombinacoes tabela;
    BancoApostas banco;
    JanelaSimulada janela;

    OpcoesCombina opcoes;
    opcoes.DezenasApostaBanco = dezenasApostaBanco;
    const qint64 necessaria = MemoriaNecessaria(N, k, dezenasApostaBanco);
    const auto disponivel = MemoriaDisponivelSistema();
    QElapsedTimer etapa;
    etapa.start();
    IniciaProgresso(estado, N);
    Progresso progresso(estado, janela.Aviso());
    const ResultadoTrabalho r = Combina(qint16(maior), qint16(k), N, escolhidos, tabela, progresso, opcoes);
    const std::string memoria = "necessária " + std::to_string(necessaria >> 20) + " MB de "
                                + std::to_string(disponivel ? MemoriaUtilizavel(*disponivel) >> 20 : -1)
                                + " MB utilizáveis";
    if (r == ResultadoTrabalho::Falha)
        return "recusado antes de começar (" + memoria + ")";
    if (r != ResultadoTrabalho::Concluido || tabela.Gravadas() != N)
        throw std::runtime_error("combinação incompleta");

    const qint64 msCombina = etapa.restart();
    InsereNoBanco(tabela, banco);
    tabela.Libera();
    const qint64 msBanco = etapa.elapsed();
    if (banco.QuantApostas() != N)
        throw std::runtime_error("banco incompleto");
    return std::to_string(N) + " apostas, de " + banco.TextoAposta(0).toStdString() + "a "
           + banco.TextoAposta(qint32(N - 1)).toStdString() + "; barra em "
           + std::to_string(janela.valor) + ", " + std::to_string(janela.pausas)
           + " pausas para eventos; combinação " + std::to_string(msCombina) + " ms, banco "
           + std::to_string(msBanco) + " ms; " + memoria;
}

const bool registrados[] = {
    RegistraCasoBench({"fechamento-lotofacil-13",
                       "Lotofácil, fechamento completo em \"13\": 5 200 300 apostas da tabela ao banco",
                       5, [] { return Fechamento(25, 13, 13); }}),

    RegistraCasoBench({"mega-sena-20-10-estatistica",
                       "Mega-Sena, 20 dezenas, 10 por aposta (184 756) com a estatística de acertos, até o banco",
                       7, [] {
                           const qint64 N = 184756;
                           const std::vector<qint16> escolhidos = DeUmAte(20);
                           EstadoProgresso estado;
                           TabelaCombinacoes tabela;
                           BancoApostas banco;
                           JanelaSimulada janela;
                           OpcoesCombina opcoes;
                           opcoes.DezenasApostaBanco = 10;
                           IniciaProgresso(estado, N);
                           Progresso progresso(estado, janela.Aviso());
                           if (Combina(20, 10, N, escolhidos, tabela, progresso, opcoes)
                               != ResultadoTrabalho::Concluido)
                               throw std::runtime_error("combinação falhou");
                           IniciaProgresso(estado, 6 * N);
                           ContadoresAcertos contadores;
                           if (EstatisticaAcertos(u"MEGA-SENA"_s, escolhidos, tabela, contadores, progresso)
                               != ResultadoTrabalho::Concluido)
                               throw std::runtime_error("estatística falhou");
                           if (contadores.AcertosQuadra[2] != 45045)
                               throw std::runtime_error("estatística errada");
                           InsereNoBanco(tabela, banco);
                           tabela.Libera();
                           const QString texto = TextoEstatistica(u"MEGA-SENA"_s, contadores);
                           return texto.section(u'\n', 2).toStdString();
                       }}),

    RegistraCasoBench({"fechamento-mega-sena-sena",
                       "Mega-Sena, fechamento completo em \"Sena\" (50 063 860): feito na memória ou recusado antes",
                       3, [] { return Fechamento(60, 6, 6); }}),
};

}  // namespace
