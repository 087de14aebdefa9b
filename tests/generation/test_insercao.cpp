#include "insercao.h"
#include "jogo_em_vigor.h"
#include "principal_falso.h"

#include "aleatorio.h"
#include "combinador.h"
#include "falha_alocacao.h"
#include "jogos.h"
#include "texto_numero.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <cmath>
#include <set>

using namespace Qt::StringLiterals;

namespace {

std::vector<qint16> DeAte(int a, int b)
{
    std::vector<qint16> v;
    for (int i = a; i <= b; ++i)
        v.push_back(qint16(i));
    return v;
}

class MotorInsercao : public ::testing::Test {
protected:
    // The game in force, as the main window sets it.
    void Jogo(const QString &nomeJogo)
    {
        ASSERT_NE(PoeJogoEmVigor(estado, nomeJogo), nullptr);
    }

    // Loads the card and combines its chosen numbers k at a time, as the
    // combination dialog does; returns the parameters of the insertion.
    ParametrosInsercao Combina(std::vector<qint16> escolhidos, qint16 k, std::vector<qint16> fixos = {})
    {
        principal.escolhidos = std::move(escolhidos);
        principal.fixos = std::move(fixos);
        EXPECT_EQ(principal.CombinaCartela(k), ResultadoTrabalho::Concluido);
        return ParametrosInsercaoDe(estado, k);
    }

    ResultadoTrabalho Insere(const ParametrosInsercao &p, const AvisoInsercao &aviso = {},
                             const bool &cancelado = SemCancelamento)
    {
        return InsereVetResNoBanco(p, estado.VetRes, estado.Banco, principal, aviso, cancelado);
    }

    // The bet lines of the display, in order.
    QStringList LinhasApostas() const
    {
        static const QRegularExpression linhaAposta(u"^\\d{5,}\\)   "_s);
        QStringList l;
        for (const QString &linha : principal.texto.split(u"\r\n"_s))
            if (linhaAposta.match(linha).hasMatch())
                l << linha;
        return l;
    }

    // The numbers of bet b.
    std::vector<int> Numeros(qint32 b) const
    {
        std::vector<int> v;
        for (qsizetype p = 0; p < estado.Banco.Tamanho(b); ++p)
            v.push_back(estado.Banco.Numero(b, p));
        return v;
    }

    Estado estado;
    PrincipalFalso principal{estado};
};

}  // namespace

TEST_F(MotorInsercao, CombinacoesViramApostasELinhasNumeradasDesde00001)
{
    struct Caso {
        const char *nome;
        std::vector<qint16> escolhidos;
        qint16 k;
        std::vector<qint16> fixos;
        int anteriores;  // bets already in the bank
        qint32 apostas;  // bets inserted
        QString primeira, ultima;
    };
    const Caso casos[] = {
        {"banco vazio", DeAte(1, 10), 6, {}, 0, 210, u"01 02 03 04 05 06 "_s, u"05 06 07 08 09 10 "_s},
        {"apostas anteriores mantidas", DeAte(1, 10), 6, {}, 50, 210, u"01 02 03 04 05 06 "_s,
         u"05 06 07 08 09 10 "_s},
        {"fixos depois das escolhidas", DeAte(1, 8), 4, {30, 31}, 0, 70, u"01 02 03 04 30 31 "_s,
         u"05 06 07 08 30 31 "_s},
        {"fixo antes das escolhidas", DeAte(10, 13), 4, {5}, 0, 1, u"05 10 11 12 13 "_s, u"05 10 11 12 13 "_s},
        {"fixos entre as escolhidas", {2, 4, 6}, 2, {1, 5}, 3, 3, u"01 02 04 05 "_s, u"01 04 05 06 "_s},
        {"nenhuma combinação", DeAte(1, 5), 6, {}, 0, 0, {}, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        estado = Estado();
        principal.texto.clear();
        principal.anotacoesNegrito.clear();
        principal.ocultacoes = 0;
        Jogo(u"MEGA-SENA"_s);
        estado.DescricaoBanco = u"H\r\n"_s;
        for (int i = 0; i < c.anteriores; ++i)
            estado.Banco.AcrescentaNumeros(std::array<qint16, 2>{1, 2});
        const ParametrosInsercao p = Combina(c.escolhidos, c.k, c.fixos);
        ASSERT_EQ(p.total, c.apostas);

        EXPECT_EQ(Insere(p), ResultadoTrabalho::Concluido);

        ASSERT_EQ(estado.QuantApostas(), c.anteriores + c.apostas);
        if (c.apostas > 0) {
            EXPECT_EQ(estado.Banco.TextoAposta(c.anteriores), c.primeira);
            EXPECT_EQ(estado.Banco.TextoAposta(c.anteriores + c.apostas - 1), c.ultima);
        }
        // The earlier bets are left alone.
        for (qint32 b = 0; b < c.anteriores; ++b)
            ASSERT_EQ(estado.Banco.TextoAposta(b), u"01 02 "_s);
        // Lexicographic order, every bet of this insertion distinct and sorted.
        std::set<std::vector<int>> vistas;
        for (qint32 b = c.anteriores; b < estado.QuantApostas(); ++b) {
            const std::vector<int> numeros = Numeros(b);
            EXPECT_TRUE(std::is_sorted(numeros.begin(), numeros.end())) << b;
            if (b > c.anteriores) {
                EXPECT_LT(Numeros(b - 1), numeros) << b;
            }
            vistas.insert(numeros);
        }
        EXPECT_EQ(qint32(vistas.size()), c.apostas);

        // The display: the green bold header, one line per new bet numbered
        // from 00001, the final green line end.
        const QString cabecalho = u"Dezenas escolhidas: "_s + estado.DezenasEscolhidas + u"\r\nH\r\n\r\n"_s;
        QString esperado = cabecalho;
        for (qint32 i = 0; i < c.apostas; ++i)
            esperado += Format(i + 1, 5) + u")   "_s + estado.Banco.TextoAposta(c.anteriores + i) + u"\r\n"_s;
        esperado += u"\r\n"_s;
        EXPECT_EQ(principal.texto, esperado);
        EXPECT_EQ(principal.anotacoesNegrito, (QStringList{cabecalho, u"\r\n"_s}));
        EXPECT_EQ(principal.ocultacoes, 1);
        EXPECT_FALSE(principal.oculto);
    }
}

TEST_F(MotorInsercao, EstatisticaVemDepoisDaUltimaLinhaEAntesDoFim)
{
    Jogo(u"MEGA-SENA"_s);
    ParametrosInsercao p = Combina(DeAte(1, 10), 6);
    p.fazerEstatistica = true;
    EXPECT_EQ(Insere(p), ResultadoTrabalho::Concluido);
    EXPECT_TRUE(principal.texto.endsWith(u"00210)   05 06 07 08 09 10 \r\n\r\nESTATÍSTICA\r\n\r\n\r\n\r\n"_s));
    ASSERT_EQ(principal.anotacoesNegrito.size(), 3);
    EXPECT_EQ(principal.anotacoesNegrito[1], u"\r\nESTATÍSTICA\r\n\r\n\r\n"_s);
    EXPECT_EQ(estado.EstatisticaBanco, u"ESTATÍSTICA"_s);
}

TEST_F(MotorInsercao, AvisaCadaMultiploDe13)
{
    Jogo(u"MEGA-SENA"_s);
    for (const auto &[n, k] : {std::pair{10, 6}, std::pair{14, 13}, std::pair{28, 27}, std::pair{5, 3}}) {
        SCOPED_TRACE(n);
        estado.Banco.Limpa();
        const ParametrosInsercao p = Combina(DeAte(1, n), qint16(k));
        std::vector<qint64> avisos;
        qint32 noBancoAoAvisar = -1;
        Insere(p, [&](qint64 inseridas) {
            avisos.push_back(inseridas);
            noBancoAoAvisar = estado.QuantApostas();
        });
        std::vector<qint64> esperados;
        for (qint64 m = 13; m <= p.total; m += 13)
            esperados.push_back(m);
        EXPECT_EQ(avisos, esperados);
        if (!esperados.empty()) {
            EXPECT_EQ(noBancoAoAvisar, esperados.back());  // the bets counted are in the bank
        }
    }
}

TEST_F(MotorInsercao, CancelarParaNoMultiploDe13EFechaOBancoEAExibicao)
{
    Jogo(u"LOTOFÁCIL"_s);
    struct Caso {
        const char *nome;
        qint64 cancelaEm;  // the count heard when the flag is set; 0: before the start
        qint64 esperadas;
        ResultadoTrabalho resultado;
    };
    // 1 287 rows: C(13, 5).
    const Caso casos[] = {
        {"antes de começar", 0, 0, ResultadoTrabalho::Cancelado},
        {"no primeiro aviso", 13, 13, ResultadoTrabalho::Cancelado},
        {"no meio", 650, 650, ResultadoTrabalho::Cancelado},
        {"no último aviso, com tudo feito", 1287, 1287, ResultadoTrabalho::Concluido},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        estado.Banco.Limpa();
        principal.texto.clear();
        principal.anotacoesNegrito.clear();
        ParametrosInsercao p = Combina(DeAte(1, 13), 5);
        ASSERT_EQ(p.total, 1287);
        p.fazerEstatistica = true;
        bool cancelado = c.cancelaEm == 0;
        qint64 ultimoAviso = 0;
        const ResultadoTrabalho r = Insere(
            p,
            [&](qint64 inseridas) {
                ultimoAviso = inseridas;
                if (inseridas == c.cancelaEm)
                    cancelado = true;
            },
            cancelado);
        EXPECT_EQ(r, c.resultado);
        EXPECT_EQ(ultimoAviso, c.cancelaEm);
        ASSERT_EQ(estado.QuantApostas(), c.esperadas);
        const QStringList linhas = LinhasApostas();
        ASSERT_EQ(linhas.size(), c.esperadas);
        if (c.esperadas > 0) {
            EXPECT_EQ(linhas.last(), Format(c.esperadas, 5) + u")   "_s + estado.Banco.TextoAposta(qint32(c.esperadas - 1)));
            EXPECT_EQ(estado.Banco.TextoAposta(0), u"01 02 03 04 05 "_s);
        }
        // The statistic and the final line end still come, and the display shows again.
        EXPECT_TRUE(principal.texto.endsWith(u"\r\nESTATÍSTICA\r\n\r\n\r\n\r\n"_s));
        ASSERT_EQ(principal.anotacoesNegrito.size(), 3);
        EXPECT_FALSE(principal.oculto);
    }
}

TEST_F(MotorInsercao, AutoCompletarChegaAoTamanhoDaApostaSemRepetirNem00)
{
    Jogo(u"MEGA-SENA"_s);
    ParametrosInsercao p = Combina(DeAte(1, 60), 2);  // closing at "Duque"
    p.autoCompletar = true;
    ASSERT_EQ(p.tamanhoAposta, 6);
    ASSERT_EQ(p.total, 1770);
    RandomizeCom(7);
    EXPECT_EQ(Insere(p), ResultadoTrabalho::Concluido);
    ASSERT_EQ(estado.QuantApostas(), 1770);

    std::set<int> sorteados;
    qint32 b = 0;
    for (int a = 1; a <= 60; ++a)
        for (int c = a + 1; c <= 60; ++c, ++b) {
            ASSERT_EQ(estado.Banco.Tamanho(b), 6) << b;
            const std::vector<int> numeros = Numeros(b);
            const std::set<int> vistos(numeros.begin(), numeros.end());
            EXPECT_EQ(vistos.size(), 6u) << b;  // no repeats
            EXPECT_TRUE(std::is_sorted(numeros.begin(), numeros.end())) << b;
            EXPECT_GE(*vistos.begin(), 1) << b;  // never 00
            EXPECT_LE(*vistos.rbegin(), 60) << b;
            // The row's two numbers, in lexicographic order of the rows.
            EXPECT_TRUE(vistos.count(a) == 1 && vistos.count(c) == 1) << b;
            for (int x : vistos)
                if (x != a && x != c)
                    sorteados.insert(x);
        }
    // The draw reaches every number of the game.
    EXPECT_EQ(sorteados.size(), 60u);
}

TEST_F(MotorInsercao, AutoCompletarSegueASementeDoGerador)
{
    Jogo(u"LOTOFÁCIL"_s);
    ParametrosInsercao p = Combina(DeAte(1, 25), 3);
    p.autoCompletar = true;
    const auto banco = [&](unsigned long long semente) {
        estado.Banco.Limpa();
        RandomizeCom(semente);
        Insere(p);
        return estado.Banco;
    };
    const BancoApostas a = banco(3);
    ASSERT_EQ(a.QuantApostas(), 2300);
    EXPECT_EQ(a.Tamanho(0), 15);
    EXPECT_TRUE(banco(3) == a);
    EXPECT_FALSE(banco(4) == a);
}

TEST_F(MotorInsercao, AutoCompletarDaLotomaniaSorteia00)
{
    Jogo(u"LOTOMANIA"_s);
    ParametrosInsercao p = Combina(DeAte(1, 5), 2);
    p.autoCompletar = true;
    ASSERT_EQ(p.tamanhoAposta, 50);
    RandomizeCom(11);
    Insere(p);
    ASSERT_EQ(estado.QuantApostas(), 10);
    bool viu00 = false;
    for (qint32 b = 0; b < estado.QuantApostas(); ++b) {
        ASSERT_EQ(estado.Banco.Tamanho(b), 50);
        const std::vector<int> numeros = Numeros(b);
        const std::set<int> vistos(numeros.begin(), numeros.end());
        EXPECT_EQ(vistos.size(), 50u);
        EXPECT_LE(*vistos.rbegin(), 99);
        viu00 = viu00 || vistos.count(0) == 1;
    }
    EXPECT_TRUE(viu00);  // Lotomania's 00 is a number like any other
}

TEST_F(MotorInsercao, AutoCompletarNaoAcrescentaNadaQuandoALinhaJaTemOTamanho)
{
    Jogo(u"MEGA-SENA"_s);
    ParametrosInsercao p = Combina(DeAte(1, 7), 6);  // closing at "Sena"
    p.autoCompletar = true;
    RandomizeCom(1);
    const double proximo = Rnd();
    RandomizeCom(1);
    Insere(p);
    ASSERT_EQ(estado.QuantApostas(), 7);
    EXPECT_EQ(estado.Banco.TextoAposta(0), u"01 02 03 04 05 06 "_s);
    EXPECT_EQ(estado.Banco.TextoAposta(6), u"02 03 04 05 06 07 "_s);
    EXPECT_EQ(Rnd(), proximo);  // nothing was drawn
}

TEST_F(MotorInsercao, AutoCompletarParaQuandoNaoHaMaisNumerosASortear)
{
    // A game of five numbers whose bet would be ten: the bet takes the five.
    ParametrosInsercao p;
    TabelaCombinacoes tabela;
    tabela.Prepara(1, 2);
    const quint8 linha[2] = {2, 4};
    tabela.Grava(linha);
    p.k = 2;
    p.total = 1;
    p.autoCompletar = true;
    p.tamanhoAposta = 10;
    p.menorDezena = 1;
    p.maiorDezena = 5;
    RandomizeCom(2);
    EXPECT_EQ(InsereVetResNoBanco(p, tabela, estado.Banco, principal), ResultadoTrabalho::Concluido);
    ASSERT_EQ(estado.QuantApostas(), 1);
    EXPECT_EQ(estado.Banco.TextoAposta(0), u"01 02 03 04 05 "_s);
}

// The engine drops no number of a bet, however long: refusing bets past the
// bank's limit is the commands' work, before anything is combined.
TEST_F(MotorInsercao, ApostaGuardaTodosOsSeusNumeros)
{
    Jogo(u"LOTOMANIA"_s);
    const ParametrosInsercao p = Combina(DeAte(0, 79), 80, {90, 91, 92, 93, 94});
    ASSERT_EQ(p.total, 1);
    Insere(p);
    ASSERT_EQ(estado.QuantApostas(), 1);
    std::vector<int> esperados;
    for (int x = 0; x <= 79; ++x)
        esperados.push_back(x);
    for (int x = 90; x <= 94; ++x)
        esperados.push_back(x);
    EXPECT_EQ(Numeros(0), esperados);

    // Without fixed numbers, a row of 82 as stored.
    estado.Banco.Limpa();
    const ParametrosInsercao semFixos = Combina(DeAte(0, 81), 82);
    Insere(semFixos);
    ASSERT_EQ(estado.QuantApostas(), 1);
    EXPECT_EQ(estado.Banco.Tamanho(0), 82);
    EXPECT_EQ(estado.Banco.Numero(0, 81), 81);
}

TEST(SorteioAutoCompletar, ProdutoEmPrecisaoSimplesComGuarda)
{
    struct Caso {
        qint16 maior;
        double r;
        int esperado;
    };
    const Caso casos[] = {
        {60, 0.0, 0},
        {60, 0.5, 30},
        {60, 0.98, 59},
        {60, 0.9999999, 60},
        // Just below 3/61: in double precision the product is 2.99..., in
        // single precision it rounds to 3.
        {60, 0.049180327868852451, 3},
        // Just below 1: the single-precision product is 61, beyond the game.
        {60, 0.99999999, -1},
        {60, std::nextafter(1.0, 0.0), -1},
        {99, 0.999, 99},
        {99, 0.004, 0},
        {24, 0.99999999, -1},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(DezenaAutoCompletar(c.maior, c.r), c.esperado) << c.maior << " " << c.r;
}

TEST(ParametrosDaInsercao, LidosDoEstadoCompartilhado)
{
    Estado estado;
    estado.NomeJogo = u"LOTOFÁCIL"_s;
    estado.MenorDezena = 1;
    estado.MaiorDezena = 25;
    estado.TotalCombinacoes = 42;
    estado.AutoCompletar = 1;
    estado.FazerEstatistica = 2;
    estado.VetFixos[0] = u"07"_s;
    estado.VetFixos[1] = u"19"_s;
    estado.VetFixos[3] = u"22"_s;  // after the first empty entry: not read
    const ParametrosInsercao p = ParametrosInsercaoDe(estado, 13);
    EXPECT_EQ(p.k, 13);
    EXPECT_EQ(p.total, 42);
    EXPECT_TRUE(p.autoCompletar);
    EXPECT_TRUE(p.fazerEstatistica);
    EXPECT_EQ(p.tamanhoAposta, 15);
    EXPECT_EQ(p.menorDezena, 1);
    EXPECT_EQ(p.maiorDezena, 25);
    EXPECT_EQ(p.fixos, (std::vector<qint16>{7, 19}));

    const std::pair<const char16_t *, qint16> tamanhos[] = {
        {u"MEGA-SENA", 6}, {u"DUPLA SENA", 6}, {u"QUINA", 5}, {u"LOTOMANIA", 50}, {u"LOTOFÁCIL", 15}, {u"Quina", 0}};
    for (const auto &[nome, tamanho] : tamanhos) {
        estado.NomeJogo = QString::fromUtf16(nome);
        EXPECT_EQ(ParametrosInsercaoDe(estado, 2).tamanhoAposta, tamanho) << estado.NomeJogo.toStdString();
    }
    estado.AutoCompletar = 2;  // only 1 asks for it
    estado.FazerEstatistica = 0;
    estado.VetFixos[0].clear();
    const ParametrosInsercao q = ParametrosInsercaoDe(estado, 2);
    EXPECT_FALSE(q.autoCompletar);
    EXPECT_FALSE(q.fazerEstatistica);
    EXPECT_TRUE(q.fixos.empty());
}

TEST_F(MotorInsercao, SemMemoriaParaComoUmCancelarEOBancoSegueAExibicao)
{
    Jogo(u"LOTOFÁCIL"_s);
    // Three bets already there, then C(20, 10) = 184 756 rows, whose room in
    // the bank is over a megabyte.
    const ParametrosInsercao p = Combina(DeAte(1, 20), 10);
    const std::vector<qint16> antigas[] = {DeAte(1, 15), DeAte(2, 16), DeAte(3, 17)};
    BancoApostas esperado;
    for (const auto &a : antigas)
        esperado.AcrescentaNumeros(a);

    {
        SCOPED_TRACE("a reserva do banco falha: nenhuma aposta nova");
        estado.Banco.Limpa();
        for (const auto &a : antigas)
            estado.Banco.AcrescentaNumeros(a);
        principal.texto.clear();
        ResultadoTrabalho r;
        {
            FalhaAlocacao falha(1 << 20);
            r = Insere(p);
            EXPECT_GT(falha.Falhas(), 0);
        }
        EXPECT_EQ(r, ResultadoTrabalho::Falha);
        EXPECT_EQ(estado.Banco, esperado);
        EXPECT_TRUE(LinhasApostas().isEmpty());
        EXPECT_TRUE(principal.texto.endsWith(u"\r\n"_s));
        EXPECT_FALSE(principal.oculto);
    }
    {
        SCOPED_TRACE("a exibição falha na linha 40: ficam as 39 apostas já mostradas");
        PrincipalFalso exibicao(estado);
        exibicao.falhaNaLinha = 40;
        estado.Banco.Limpa();
        for (const auto &a : antigas)
            estado.Banco.AcrescentaNumeros(a);
        const ResultadoTrabalho r = InsereVetResNoBanco(p, estado.VetRes, estado.Banco, exibicao);
        EXPECT_EQ(r, ResultadoTrabalho::Falha);
        ASSERT_EQ(estado.QuantApostas(), 3 + 39);
        for (qint32 b = 0; b < 3; ++b)
            EXPECT_EQ(estado.Banco.TextoAposta(b), esperado.TextoAposta(b));
        // The bets in order from the first subset; the last one kept is the
        // last one the display shows.
        EXPECT_EQ(estado.Banco.TextoAposta(3), u"01 02 03 04 05 06 07 08 09 10 "_s);
        const qsizetype fimUltima = exibicao.texto.lastIndexOf(u"00039)   "_s);
        ASSERT_GE(fimUltima, 0);
        EXPECT_TRUE(exibicao.texto.mid(fimUltima).startsWith(u"00039)   "_s + estado.Banco.TextoAposta(3 + 38)));
        EXPECT_EQ(estado.Banco.TodasCelulas().size(), size_t(2 * estado.Banco.FinsApostas().back()));
        EXPECT_FALSE(exibicao.oculto);
    }
}
