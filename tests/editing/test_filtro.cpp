// The filter engine: each test on its own cases, the copies, the thresholds,
// and the fast filter against a plain one written straight from the rules.

#include "filtro.h"

#include "nome_caso.h"
#include "texto_numero.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <random>

using namespace Qt::StringLiterals;

namespace {

using T = TesteFiltro;

BancoApostas Banco(const QStringList &apostas)
{
    BancoApostas b;
    for (const QString &a : apostas) {
        const QStringList celulas = a.split(u' ', Qt::SkipEmptyParts);
        std::vector<QString> v(celulas.begin(), celulas.end());
        b.AcrescentaTextos(v);
    }
    return b;
}

QStringList Apostas(const BancoApostas &b)
{
    QStringList l;
    for (qint32 i = 0; i < b.QuantApostas(); ++i)
        l << b.TextoAposta(i).trimmed();
    return l;
}

ParametrosFiltro Parametros(std::initializer_list<std::pair<T, int>> testes, qint16 numLinhas = 6)
{
    ParametrosFiltro p;
    p.NumLinhas = numLinhas;
    for (const auto &[t, limite] : testes) {
        p.Marcado[size_t(t)] = true;
        if (t != T::Igual)
            p.Limite[size_t(t)] = qint16(limite);
    }
    return p;
}

// ---- The plain filter: the rules written straight, bet by bet, each copy
// compared with every other bet. ------------------------------------------------

class FiltroSimples {
public:
    FiltroSimples(const BancoApostas &banco, const ParametrosFiltro &p) : p_(p)
    {
        for (qint32 b = 0; b < banco.QuantApostas(); ++b) {
            std::vector<QString> aposta;
            for (qsizetype j = 0; j < banco.Tamanho(b); ++j)
                aposta.push_back(QString(banco.Celula(b, j)));
            aposta.push_back(u"#"_s);
            aux_.push_back(aposta);
        }
        marcada_.assign(aux_.size(), false);
    }

    QStringList Filtra()
    {
        QStringList ficam;
        for (atual_ = 0; atual_ < aux_.size(); ++atual_) {
            if (Filtro()) {
                QString t;
                for (const QString &c : aux_[atual_])
                    if (c != u"#"_s)
                        t += c + u' ';
                ficam << t.trimmed();
            }
        }
        return ficam;
    }

private:
    // Line and column of a number; 00 is 100; -1 outside the card. The line
    // only within the game's lines, the column for every number from 1 to 100.
    void Lugar(qint64 x, int &linha, int &coluna) const
    {
        const qint64 v = x == 0 ? 100 : x;
        linha = coluna = -1;
        if (v >= 1 && v <= 100) {
            coluna = int((v - 1) % 10);
            if ((v - 1) / 10 < p_.NumLinhas)
                linha = int((v - 1) / 10);
        }
    }

    bool Filtro()
    {
        const std::vector<QString> &a = aux_[atual_];
        if (p_.Marca(T::Seq)) {
            int contador = 0;
            for (size_t j = 0; a[j] != u"#"_s; ++j) {
                const qint64 x = qint64(Val(a[j]));
                ++contador;
                if (a[j + 1] != Format(x + 1, 2) && contador < p_.LimiteDe(T::Seq))
                    contador = 0;
            }
            if (contador >= p_.LimiteDe(T::Seq))
                return false;
        }
        int contagem[11];
        auto conta = [&](bool porLinha) {
            std::fill(std::begin(contagem), std::end(contagem), 0);
            for (size_t j = 0; a[j] != u"#"_s; ++j) {
                int l, c;
                Lugar(qint64(Val(a[j])), l, c);
                const int i = porLinha ? l : c;
                if (i >= 0)
                    ++contagem[i];
            }
        };
        if (p_.Marca(T::Lin)) {
            conta(true);
            for (int l = 0; l < p_.NumLinhas; ++l)
                if (contagem[l] >= p_.LimiteDe(T::Lin))
                    return false;
        }
        if (p_.Marca(T::Col)) {
            conta(false);
            for (int c = 0; c <= 9; ++c)
                if (contagem[c] >= p_.LimiteDe(T::Col))
                    return false;
        }
        if (p_.Marca(T::LinVaz)) {
            conta(true);
            int vazias = 0;
            for (int l = 0; l < p_.NumLinhas; ++l)
                vazias += contagem[l] == 0 ? 1 : 0;
            if (vazias >= p_.LimiteDe(T::LinVaz))
                return false;
        }
        if (p_.Marca(T::ColVaz)) {
            conta(false);
            int vazias = 0;
            for (int c = 0; c <= 9; ++c)
                vazias += contagem[c] == 0 ? 1 : 0;
            if (vazias >= p_.LimiteDe(T::ColVaz))
                return false;
        }
        if (p_.Marca(T::Par) || p_.Marca(T::Impar)) {
            int pares = 0, impares = 0;
            for (size_t j = 0; a[j] != u"#"_s; ++j)
                (qint64(Val(a[j])) % 2 == 0 ? pares : impares) += 1;
            if (p_.Marca(T::Par) && pares >= p_.LimiteDe(T::Par))
                return false;
            if (p_.Marca(T::Impar) && impares >= p_.LimiteDe(T::Impar))
                return false;
        }
        if (p_.Marca(T::Igual)) {
            for (size_t k = 0; k < aux_.size(); ++k) {
                // Whole bets, end mark included; a bet already found a copy
                // matches nothing (its mark).
                if (k != atual_ && !marcada_[k] && aux_[k] == a) {
                    marcada_[atual_] = true;
                    return false;
                }
            }
        }
        return true;
    }

    ParametrosFiltro p_;
    std::vector<std::vector<QString>> aux_;
    std::vector<bool> marcada_;
    size_t atual_ = 0;
};

// A bank of `quantas` bets of the game's numbers: sorted and typed (unsorted)
// bets of 0 to 12 numbers, runs, and copies and prefixes of earlier bets.
BancoApostas BancoSorteado(int quantas, int menor, int maior, unsigned semente)
{
    std::mt19937 g(semente);
    auto ate = [&](int n) { return int(g() % unsigned(n)); };
    std::vector<std::vector<qint16>> apostas;
    for (int i = 0; i < quantas; ++i) {
        const int tipo = ate(10);
        std::vector<qint16> a;
        if (tipo <= 1 && !apostas.empty()) {
            a = apostas[size_t(ate(int(apostas.size())))];  // a copy
            if (tipo == 1 && !a.empty() && ate(2))
                a.pop_back();  // or its prefix
        } else if (tipo == 2) {
            const int inicio = menor + ate(maior - menor - 4);
            for (int x = inicio; x < inicio + 2 + ate(4); ++x)
                a.push_back(qint16(x));
            a.push_back(qint16(menor + ate(maior - menor + 1)));
        } else {
            const int n = ate(13);
            std::vector<qint16> todos;
            for (int x = menor; x <= maior; ++x)
                todos.push_back(qint16(x));
            std::shuffle(todos.begin(), todos.end(), g);
            a.assign(todos.begin(), todos.begin() + n);
            if (tipo < 8)
                std::sort(a.begin(), a.end());
        }
        apostas.push_back(a);
    }
    BancoApostas b;
    for (const auto &a : apostas)
        b.AcrescentaNumeros(a);
    return b;
}

QStringList Rapido(BancoApostas banco, const ParametrosFiltro &p)
{
    EXPECT_EQ(FiltraBanco(banco, p, {}, qint64(1) << 40), ResultadoFiltro::Concluido);
    return Apostas(banco);
}

}  // namespace

// ---- tests 1 to 7 -----------------------------------------------------------------

struct CasoTeste {
    const char *nome;
    qint16 numLinhas;
    std::vector<std::pair<T, int>> testes;
    QString aposta;
    bool fica;
};

// Shown by GoogleTest wherever it names the case's parameter.
void PrintTo(const CasoTeste &c, std::ostream *os)
{
    *os << c.nome;
}

class TestesContagem : public ::testing::TestWithParam<CasoTeste> {};

TEST_P(TestesContagem, DecideSeAApostaFica)
{
    const CasoTeste &c = GetParam();
    ParametrosFiltro p;
    p.NumLinhas = c.numLinhas;
    for (const auto &[t, limite] : c.testes) {
        p.Marcado[size_t(t)] = true;
        p.Limite[size_t(t)] = qint16(limite);
    }
    const BancoApostas b = Banco({c.aposta});
    EXPECT_EQ(Filtro(b.Celulas(0), p), c.fica) << c.nome << ": " << c.aposta.toStdString();
    // The plain filter agrees.
    EXPECT_EQ(FiltroSimples(b, p).Filtra().size(), c.fica ? 1 : 0) << c.nome;
}

constexpr qint16 Mega = 6, Dupla = 5, Quina = 8, Lotomania = 10, Lotofacil = 0;

INSTANTIATE_TEST_SUITE_P(
    Casos, TestesContagem,
    ::testing::Values(
        // Runs, in stored order.
        CasoTeste{"seq fim", Mega, {{T::Seq, 3}}, u"01 05 10 11 12"_s, false},
        CasoTeste{"seq inicio", Mega, {{T::Seq, 3}}, u"01 02 03 10 20"_s, false},
        CasoTeste{"seq quatro", Mega, {{T::Seq, 3}}, u"01 05 06 07 08 20"_s, false},
        CasoTeste{"seq pares de dois", Mega, {{T::Seq, 3}}, u"01 02 10 11 20 21"_s, true},
        CasoTeste{"seq decrescente", Mega, {{T::Seq, 3}}, u"03 02 01 10 20 30"_s, true},
        CasoTeste{"seq fora de ordem", Mega, {{T::Seq, 3}}, u"12 13 01 14"_s, true},
        CasoTeste{"seq limite 4", Mega, {{T::Seq, 4}}, u"01 02 03 10"_s, true},
        CasoTeste{"seq limite 1", Mega, {{T::Seq, 1}}, u"07"_s, false},
        CasoTeste{"seq limite 1 vazia", Mega, {{T::Seq, 1}}, u""_s, true},
        CasoTeste{"seq limite 0 vazia", Mega, {{T::Seq, 0}}, u""_s, false},
        CasoTeste{"seq negativo", Mega, {{T::Seq, -5}}, u"40"_s, false},
        CasoTeste{"seq 98 99", Lotomania, {{T::Seq, 2}}, u"98 99"_s, false},
        CasoTeste{"seq 99 00", Lotomania, {{T::Seq, 2}}, u"99 00"_s, true},
        CasoTeste{"seq 09 10", Mega, {{T::Seq, 2}}, u"09 10"_s, false},
        // Lines.
        CasoTeste{"linha 0", Mega, {{T::Lin, 3}}, u"01 05 10 21 35 47"_s, false},
        CasoTeste{"linha 10 e 11", Mega, {{T::Lin, 3}}, u"10 11 20 30 40 50"_s, true},
        CasoTeste{"linha ultima quina", Quina, {{T::Lin, 3}}, u"71 75 80"_s, false},
        CasoTeste{"linha ultima dupla", Dupla, {{T::Lin, 3}}, u"41 42 50"_s, false},
        CasoTeste{"fora da cartela sem linha", Mega, {{T::Lin, 1}}, u"61 62 70"_s, true},
        CasoTeste{"linha limite 0", Mega, {{T::Lin, 0}}, u""_s, false},
        // Columns.
        CasoTeste{"coluna 0", Mega, {{T::Col, 3}}, u"01 11 21 32 43 54"_s, false},
        CasoTeste{"coluna 9", Mega, {{T::Col, 3}}, u"10 20 30 41 52 03"_s, false},
        CasoTeste{"linha e coluna", Mega, {{T::Lin, 3}, {T::Col, 3}}, u"01 02 13 24 35 46"_s, true},
        // Past the game's lines a number still lies in its column.
        CasoTeste{"fora da cartela na coluna 0", Mega, {{T::Col, 3}}, u"01 61 71 75"_s, false},
        CasoTeste{"fora da cartela duas na coluna 0", Mega, {{T::Col, 3}}, u"01 61 75"_s, true},
        CasoTeste{"fora da cartela 99 na coluna 8", Dupla, {{T::Col, 2}}, u"99 49"_s, false},
        CasoTeste{"fora da cartela 99 e 50", Dupla, {{T::Col, 2}}, u"99 50"_s, true},
        CasoTeste{"fora da cartela sem linha mas na coluna", Mega, {{T::Lin, 1}, {T::Col, 2}}, u"61 72 83"_s, true},
        CasoTeste{"negativo sem coluna", Mega, {{T::Col, 1}}, u"-1"_s, true},
        // Empty lines and columns.
        CasoTeste{"linhas vazias", Mega, {{T::LinVaz, 3}}, u"01 02 03 04 05 60"_s, false},
        CasoTeste{"nenhuma linha vazia", Mega, {{T::LinVaz, 3}}, u"01 11 21 31 41 51"_s, true},
        CasoTeste{"fora da cartela deixa linhas vazias", Mega, {{T::LinVaz, 6}}, u"61 62"_s, false},
        CasoTeste{"colunas vazias seis numeros", Mega, {{T::ColVaz, 3}}, u"01 12 23 34 45 56"_s, false},
        CasoTeste{"colunas vazias limite 5", Mega, {{T::ColVaz, 5}}, u"01 12 23 34 45 56"_s, true},
        CasoTeste{"colunas vazias limite 4", Mega, {{T::ColVaz, 4}}, u"01 12 23 34 45 56"_s, false},
        CasoTeste{"fora da cartela enche colunas", Mega, {{T::ColVaz, 9}}, u"61 72"_s, true},
        CasoTeste{"fora da cartela enche colunas, limite 8", Mega, {{T::ColVaz, 8}}, u"61 72 83"_s, true},
        CasoTeste{"fora da cartela enche uma coluna", Mega, {{T::ColVaz, 10}}, u"61 71 81"_s, true},
        CasoTeste{"fora da cartela deixa colunas vazias", Mega, {{T::ColVaz, 8}}, u"61 71 81"_s, false},
        // Even and odd.
        CasoTeste{"pares", Mega, {{T::Par, 3}}, u"02 04 06 07 09 11"_s, false},
        CasoTeste{"impares", Mega, {{T::Impar, 3}}, u"02 04 06 07 09 11"_s, false},
        CasoTeste{"passa pares", Mega, {{T::Par, 3}}, u"02 04 07 09 11 13"_s, true},
        CasoTeste{"cai nos impares", Mega, {{T::Par, 3}, {T::Impar, 3}}, u"02 04 07 09 11 13"_s, false},
        CasoTeste{"00 e par", Lotomania, {{T::Par, 2}}, u"00 02 05"_s, false},
        CasoTeste{"limites altos", Lotofacil, {{T::Par, 32767}, {T::Impar, 32767}, {T::Seq, 32767}}, u"01 02 03 04 05 06 07 08 09 10 11 12 13 14 15"_s, true},
        // Lotomania's 00: line 9, column 9.
        CasoTeste{"00 na linha 9", Lotomania, {{T::Lin, 2}}, u"00 91"_s, false},
        CasoTeste{"00 na coluna 9", Lotomania, {{T::Col, 2}}, u"00 10"_s, false},
        CasoTeste{"00 enche a linha 9", Lotomania, {{T::LinVaz, 9}}, u"00"_s, false},
        CasoTeste{"00 enche a linha 9, limite 10", Lotomania, {{T::LinVaz, 10}}, u"00"_s, true},
        CasoTeste{"00 enche a coluna 9", Lotomania, {{T::ColVaz, 9}}, u"00 01"_s, true},
        CasoTeste{"00 fora da cartela da quina", Quina, {{T::Lin, 1}}, u"00"_s, true},
        CasoTeste{"00 na coluna 9 da quina", Quina, {{T::Col, 2}}, u"00 80"_s, false}),
    NomeDoCaso<CasoTeste>);

// ---- copies ---------------------------------------------------------------------

TEST(FiltroIguais, DeCadaGrupoFicaOUltimo)
{
    const auto p = Parametros({{T::Igual, 0}});
    struct Caso {
        QStringList banco;
        QStringList ficam;
    };
    const Caso casos[] = {
        {{u"01 02 03"_s, u"04 05 06"_s, u"01 02 03"_s, u"01 02 03"_s}, {u"04 05 06"_s, u"01 02 03"_s}},
        // Exact equality: a prefix is another bet, the end counts.
        {{u"01 02 03"_s, u"01 02 03 04"_s}, {u"01 02 03"_s, u"01 02 03 04"_s}},
        {{u"01 02 03 04"_s, u"01 02 03"_s}, {u"01 02 03 04"_s, u"01 02 03"_s}},
        // The same numbers in another order are another bet.
        {{u"03 02 01"_s, u"01 02 03"_s}, {u"03 02 01"_s, u"01 02 03"_s}},
        // An empty bet equals only another empty bet.
        {{u""_s, u"01 02"_s, u""_s, u"05"_s}, {u"01 02"_s, u""_s, u"05"_s}},
        {{u""_s, u"01 02"_s}, {u""_s, u"01 02"_s}},
        // Two groups of three, interleaved.
        {{u"10 20"_s, u"30 40"_s, u"10 20"_s, u"30 40"_s, u"30 40"_s, u"10 20"_s},
         {u"30 40"_s, u"10 20"_s}},
    };
    for (const Caso &c : casos) {
        const BancoApostas b = Banco(c.banco);
        EXPECT_EQ(Rapido(b, p), c.ficam) << c.banco.join(u" / "_s).toStdString();
        EXPECT_EQ(FiltroSimples(b, p).Filtra(), c.ficam);
    }
}

TEST(FiltroIguais, CopiasQueCaemEmOutroTesteSaemTodas)
{
    const auto p = Parametros({{T::Seq, 3}, {T::Igual, 0}});
    const BancoApostas b = Banco({u"01 02 03"_s, u"05 09"_s, u"01 02 03"_s, u"05 09"_s});
    EXPECT_EQ(Rapido(b, p), QStringList({u"05 09"_s}));
}

TEST(FiltroIguais, MuitasApostasIguaisEDistintas)
{
    // Every bet of 3 of 1..30 three times over, interleaved: each group keeps
    // its last copy, in the order of the last copies.
    BancoApostas b;
    QStringList esperado;
    std::vector<std::array<qint16, 3>> todas;
    for (qint16 x = 1; x <= 30; ++x)
        for (qint16 y = x + 1; y <= 30; ++y)
            for (qint16 z = y + 1; z <= 30; ++z)
                todas.push_back({x, y, z});
    for (int volta = 0; volta < 3; ++volta)
        for (size_t i = 0; i < todas.size(); ++i)
            b.AcrescentaNumeros(todas[(i * 3 + size_t(volta)) % todas.size()]);
    BancoApostas filtrado = b;
    ASSERT_EQ(FiltraBanco(filtrado, Parametros({{T::Igual, 0}}), {}, qint64(1) << 40), ResultadoFiltro::Concluido);
    ASSERT_EQ(filtrado.QuantApostas(), qint32(todas.size()));
    // Each round holds one copy of every bet: the last round stays, in its order.
    for (qint32 i = 0; i < filtrado.QuantApostas(); ++i)
        EXPECT_EQ(filtrado.TextoAposta(i), b.TextoAposta(qint32(2 * todas.size()) + i)) << i;
}

TEST(FiltroIguais, CentenasDeMilharesDeCopiasDePoucasApostas)
{
    // Five bets over and over, then a bet of its own: the last copy of each stays.
    BancoApostas b;
    const std::vector<qint16> apostas[] = {{1, 2}, {3, 4, 5}, {}, {6}, {7, 8, 9, 10}};
    for (int i = 0; i < 300000; ++i)
        b.AcrescentaNumeros(apostas[(i * 2) % 5]);
    const qint16 sozinha[] = {11};
    b.AcrescentaNumeros(sozinha);
    ASSERT_EQ(FiltraBanco(b, Parametros({{T::Igual, 0}}), {}, qint64(1) << 40), ResultadoFiltro::Concluido);
    // The last five of the cycle 0, 2, 4, 1, 3 are 0, 2, 4, 1, 3 again.
    EXPECT_EQ(Apostas(b), QStringList({u"01 02"_s, u""_s, u"07 08 09 10"_s, u"03 04 05"_s, u"06"_s, u"11"_s}));
}

// ---- thresholds ---------------------------------------------------------------------

TEST(FiltroLimites, LeituraDaCaixa)
{
    const std::pair<QString, std::optional<qint16>> casos[] = {
        {u"03"_s, 3},       {u" 7 "_s, 7},          {u"-2"_s, -2},          {u"3abc"_s, 3},
        {u"40000"_s, 32767}, {u"-40000"_s, -32768}, {u"1e9"_s, 32767},       {u"32767"_s, 32767},
        {u""_s, std::nullopt}, {u"   "_s, std::nullopt}, {u"abc"_s, std::nullopt}, {u"-"_s, std::nullopt},
        {u",5"_s, std::nullopt},
    };
    for (const auto &[texto, esperado] : casos)
        EXPECT_EQ(LeLimite(texto), esperado) << texto.toStdString();
}

TEST(FiltroLimites, LinhasPorJogo)
{
    EXPECT_EQ(LinhasCartao(u"MEGA-SENA"_s), 6);
    EXPECT_EQ(LinhasCartao(u"DUPLA SENA"_s), 5);
    EXPECT_EQ(LinhasCartao(u"QUINA"_s), 8);
    EXPECT_EQ(LinhasCartao(u"LOTOMANIA"_s), 10);
    EXPECT_EQ(LinhasCartao(u"LOTOFÁCIL"_s), 0);
}

// ---- the whole bank -----------------------------------------------------------------

TEST(FiltraBanco, ProgressoACada13ApostasEBancoIntactoAteOFim)
{
    BancoApostas b = BancoSorteado(27, 1, 60, 5);
    const BancoApostas antes = b;
    std::vector<qint64> avisos;
    ASSERT_EQ(FiltraBanco(b, Parametros({{T::Seq, 0}}),
                          [&](qint64 j) {
                              avisos.push_back(j);
                              EXPECT_EQ(b, antes);  // nothing changes while the work can be seen
                          },
                          qint64(1) << 40),
              ResultadoFiltro::Concluido);
    EXPECT_EQ(avisos, std::vector<qint64>({0, 13, 26}));
    EXPECT_EQ(b.QuantApostas(), 0);  // a threshold of 0 removes every bet
}

TEST(FiltraBanco, BuscaDeCopiasDeixaOEventoRodarComOBancoIntacto)
{
    BancoApostas b = BancoSorteado(200000, 1, 60, 12);
    const BancoApostas antes = b;
    int esperas = 0;
    qint64 ultimoAviso = -1;
    ASSERT_EQ(FiltraBanco(
                  b, Parametros({{T::Igual, 0}}), [&](qint64 j) { ultimoAviso = j; }, qint64(1) << 40,
                  [&] {
                      ++esperas;
                      EXPECT_EQ(ultimoAviso, 199992);  // after the last bet was tested
                      EXPECT_TRUE(b == antes);
                  }),
              ResultadoFiltro::Concluido);
    EXPECT_GE(esperas, 4);
    EXPECT_LT(b.QuantApostas(), antes.QuantApostas());
}

TEST(FiltraBanco, NenhumTesteMarcadoMantemTudoEBancoVazio)
{
    BancoApostas b = BancoSorteado(100, 1, 60, 9);
    const BancoApostas antes = b;
    EXPECT_EQ(FiltraBanco(b, ParametrosFiltro{}), ResultadoFiltro::Concluido);
    EXPECT_EQ(b, antes);
    BancoApostas vazio;
    EXPECT_EQ(FiltraBanco(vazio, Parametros({{T::Igual, 0}, {T::Seq, 3}})), ResultadoFiltro::Concluido);
    EXPECT_TRUE(vazio.Vazio());
}

TEST(FiltraBanco, SemMemoriaRecusaAntesDeMudarQualquerCoisa)
{
    BancoApostas b = BancoSorteado(1000, 1, 60, 3);
    const BancoApostas antes = b;
    const auto p = Parametros({{T::Igual, 0}});
    EXPECT_GT(MemoriaFiltro(1000, true), MemoriaFiltro(1000, false));
    EXPECT_EQ(FiltraBanco(b, p, {}, MemoriaFiltro(1000, true) - 1), ResultadoFiltro::SemMemoria);
    EXPECT_EQ(b, antes);
    EXPECT_EQ(FiltraBanco(b, p, {}, MemoriaFiltro(1000, true)), ResultadoFiltro::Concluido);
}

// The fast filter equals the plain one on 2 000 bets of each game (and of
// Mega-Sena bets holding any number from 00 to 99), for every test alone and
// all together, at several thresholds.
TEST(FiltraBanco, IgualAoFiltroSimples)
{
    struct Jogo {
        const char *nome;
        int menor, maior;
        qint16 numLinhas;
    };
    const Jogo jogos[] = {{"MEGA-SENA", 1, 60, 6}, {"DUPLA SENA", 1, 50, 5}, {"QUINA", 1, 80, 8},
                          {"LOTOMANIA", 0, 99, 10}, {"LOTOFÁCIL", 1, 25, 0},
                          // Typed bets and files written elsewhere: numbers past the card's lines.
                          {"MEGA-SENA de 00 a 99", 0, 99, 6}};
    const T contagens[] = {T::Seq, T::Lin, T::Col, T::LinVaz, T::ColVaz, T::Par, T::Impar};
    unsigned semente = 1;
    for (const Jogo &j : jogos) {
        const BancoApostas b = BancoSorteado(2000, j.menor, j.maior, semente++);
        auto compara = [&](const ParametrosFiltro &p, const std::string &oque) {
            const QStringList simples = FiltroSimples(b, p).Filtra();
            const QStringList rapido = Rapido(b, p);
            EXPECT_EQ(rapido, simples) << j.nome << " " << oque;
            return rapido.size();
        };
        for (T t : contagens)
            for (int limite : {0, 1, 2, 3, 5}) {
                ParametrosFiltro p;
                p.NumLinhas = j.numLinhas;
                p.Marcado[size_t(t)] = true;
                p.Limite[size_t(t)] = qint16(limite);
                compara(p, "teste " + std::to_string(int(t) + 1) + " limite " + std::to_string(limite));
            }
        ParametrosFiltro iguais;
        iguais.NumLinhas = j.numLinhas;
        iguais.Marcado[size_t(T::Igual)] = true;
        const qsizetype ficam = compara(iguais, "iguais");
        EXPECT_LT(ficam, b.QuantApostas()) << "o banco sorteado tem cópias";
        ParametrosFiltro todos = iguais;
        todos.Marcado.fill(true);
        if (j.numLinhas == 0) {
            // Lotofácil offers no line or column test.
            for (T t : {T::Lin, T::Col, T::LinVaz, T::ColVaz})
                todos.Marcado[size_t(t)] = false;
        }
        todos.Limite = {4, 4, 4, 8, 9, 7, 7};
        const qsizetype juntos = compara(todos, "todos");
        EXPECT_GT(juntos, 0);
        EXPECT_LT(juntos, ficam);
    }
}
