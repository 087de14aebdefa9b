#include "banco_apostas.h"
#include "falha_alocacao.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

TEST(BancoApostas, AcrescentaELeApostasDeTamanhosDiferentes)
{
    BancoApostas b;
    EXPECT_TRUE(b.Vazio());
    const qint16 a1[] = {1, 2};
    b.AcrescentaNumeros(a1);
    b.AcrescentaNumeros({});  // an empty bet
    const qint16 a3[] = {0, 5, 99};
    b.AcrescentaNumeros(a3);
    ASSERT_EQ(b.QuantApostas(), 3);
    EXPECT_EQ(b.TextoAposta(0), u"01 02 "_s);
    EXPECT_EQ(b.TextoAposta(0).size(), 6);
    EXPECT_EQ(b.TextoAposta(1), QString());
    EXPECT_EQ(b.Tamanho(1), 0);
    EXPECT_EQ(b.TextoAposta(2), u"00 05 99 "_s);
    EXPECT_EQ(b.Celula(2, 2), "99"_L1);
    EXPECT_EQ(b.Numero(2, 1), 5);
    b.Limpa();
    EXPECT_EQ(b.QuantApostas(), 0);
}

TEST(BancoApostas, GuardaAsCelulasComoTexto)
{
    BancoApostas b;
    const QString celulas[] = {u"07"_s, u"12"_s, u"5"_s};
    b.AcrescentaTextos(celulas);
    EXPECT_EQ(b.TextoAposta(0), u"07 12 5  "_s);
    b.Acrescenta("1020", 2);
    EXPECT_EQ(b.TextoAposta(1), u"10 20 "_s);
}

TEST(BancoApostas, MilhoesDeApostasCustamPoucosBytesPorNumero)
{
    BancoApostas b;
    const qint64 n = 1'000'000;
    b.Reserva(n, 15);
    qint16 aposta[15];
    for (int i = 0; i < 15; ++i)
        aposta[i] = qint16(i + 1);
    for (qint64 i = 0; i < n; ++i)
        b.AcrescentaNumeros(aposta);
    EXPECT_EQ(b.QuantApostas(), n);
    EXPECT_LE(b.BytesUsados(), BancoApostas::BytesPara(n, 15) + 64);
    EXPECT_EQ(b.TextoAposta(qint32(n - 1)).size(), 45);
}

TEST(BancoApostas, CopiaCompartilhaAteUmDosDoisMudar)
{
    BancoApostas banco;
    const qint16 a[] = {1, 2, 3};
    const qint16 b[] = {4, 5};
    banco.AcrescentaNumeros(a);
    banco.AcrescentaNumeros(b);

    // Each change of the original after a copy leaves the copy as it was.
    struct Caso {
        const char *nome;
        std::function<void(BancoApostas &)> muda;
        qint32 quantDepois;
    } casos[] = {
        {"acrescenta números", [](BancoApostas &x) { const qint16 c[] = {9}; x.AcrescentaNumeros(c); }, 3},
        {"acrescenta células", [](BancoApostas &x) { x.Acrescenta("07", 1); }, 3},
        {"acrescenta textos", [](BancoApostas &x) { const QString t[] = {u"08"_s}; x.AcrescentaTextos(t); }, 3},
        {"reserva", [](BancoApostas &x) { x.Reserva(1000, 6); }, 2},
        {"limpa", [](BancoApostas &x) { x.Limpa(); }, 0},
        {"troca", [](BancoApostas &x) { BancoApostas vazio; x.Troca(vazio); }, 0},
        {"mantém apostas", [](BancoApostas &x) { const quint8 m[] = {0, 1}; x.MantemApostas(m); }, 1},
        {"encurta apostas", [](BancoApostas &x) { x.EncurtaApostas(1); }, 2},
        {"edita células", [](BancoApostas &x) { x.CelulasEditaveis(0)[0] = '9'; }, 2},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        BancoApostas original = banco;
        const BancoApostas copia = original;
        EXPECT_TRUE(copia.CompartilhaCom(original));
        EXPECT_EQ(copia.Celulas(0).data(), original.Celulas(0).data());
        c.muda(original);
        EXPECT_EQ(original.QuantApostas(), c.quantDepois);
        EXPECT_FALSE(copia.CompartilhaCom(original));
        ASSERT_EQ(copia.QuantApostas(), 2);
        EXPECT_EQ(copia.TextoAposta(0), u"01 02 03 "_s);
        EXPECT_EQ(copia.TextoAposta(1), u"04 05 "_s);
        EXPECT_EQ(copia, banco);
    }
    // The copy changing leaves the original alone just the same.
    BancoApostas copia = banco;
    copia.AcrescentaNumeros(a);
    EXPECT_EQ(banco.QuantApostas(), 2);
    EXPECT_EQ(copia.QuantApostas(), 3);
    EXPECT_FALSE(copia == banco);
    // Equality is by content, shared or not.
    BancoApostas igual;
    igual.AcrescentaNumeros(a);
    igual.AcrescentaNumeros(b);
    EXPECT_FALSE(igual.CompartilhaCom(banco));
    EXPECT_EQ(igual, banco);
    EXPECT_EQ(BancoApostas(), BancoApostas());
}

namespace {

BancoApostas BancoDe(std::initializer_list<std::vector<qint16>> apostas)
{
    BancoApostas b;
    for (const auto &a : apostas)
        b.AcrescentaNumeros(a);
    return b;
}

}  // namespace

TEST(BancoApostas, MantemApostasCompactaNoLugarNaMesmaOrdem)
{
    BancoApostas b = BancoDe({{1, 2, 3}, {}, {4, 5}, {6}, {7, 8, 9, 10}});
    const quint8 mantem[] = {0, 1, 1, 0, 1};
    b.MantemApostas(mantem);
    ASSERT_EQ(b.QuantApostas(), 3);
    EXPECT_EQ(b.TextoAposta(0), QString());
    EXPECT_EQ(b.TextoAposta(1), u"04 05 "_s);
    EXPECT_EQ(b.TextoAposta(2), u"07 08 09 10 "_s);
    EXPECT_EQ(b, BancoDe({{}, {4, 5}, {7, 8, 9, 10}}));

    const quint8 nenhuma[] = {0, 0, 0};
    b.MantemApostas(nenhuma);
    EXPECT_TRUE(b.Vazio());
    EXPECT_EQ(b, BancoApostas());
}

TEST(BancoApostas, EncurtaApostasTiraDoFimDeCadaUmaAteEsvaziar)
{
    BancoApostas b = BancoDe({{1, 2, 3, 4}, {5}, {}, {6, 7, 8}});
    b.EncurtaApostas(0);
    EXPECT_EQ(b, BancoDe({{1, 2, 3, 4}, {5}, {}, {6, 7, 8}}));
    b.EncurtaApostas(-3);
    EXPECT_EQ(b, BancoDe({{1, 2, 3, 4}, {5}, {}, {6, 7, 8}}));
    b.EncurtaApostas(2);
    EXPECT_EQ(b, BancoDe({{1, 2}, {}, {}, {6}}));
    EXPECT_EQ(b.QuantApostas(), 4);
    b.EncurtaApostas(5);
    EXPECT_EQ(b, BancoDe({{}, {}, {}, {}}));
}

TEST(BancoApostas, CelulasEditaveisMudamAApostaNoLugar)
{
    BancoApostas b = BancoDe({{1, 2}, {3, 4, 5}});
    auto c = b.CelulasEditaveis(1);
    ASSERT_EQ(c.size(), 6u);
    std::copy_n("5403", 4, c.data());
    EXPECT_EQ(b.TextoAposta(1), u"54 03 05 "_s);
    EXPECT_EQ(b.TextoAposta(0), u"01 02 "_s);
}

namespace {

// The bank a test starts from: bets 01 02 and 03 04; `comFolga` leaves room
// in the cells for a further bet but none in the index of bet ends.
BancoApostas BancoInicial(bool comFolga)
{
    BancoApostas b;
    const qint16 a[] = {1, 2}, c[] = {3, 4};
    b.AcrescentaNumeros(a);
    if (comFolga)
        b.Reserva(1, 40);
    b.AcrescentaNumeros(c);
    return b;
}

}  // namespace

TEST(BancoApostas, SemMemoriaAApostaNaoEntraEOBancoFicaComoEstava)
{
    const qint16 numeros[] = {5, 6, 7};
    const QString textos[] = {u"05"_s, u"06"_s, u"07"_s};
    const std::pair<const char *, std::function<void(BancoApostas &)>> acrescimos[] = {
        {"Acrescenta", [](BancoApostas &b) { b.Acrescenta("050607", 3); }},
        {"AcrescentaNumeros", [&](BancoApostas &b) { b.AcrescentaNumeros(numeros); }},
        {"AcrescentaTextos", [&](BancoApostas &b) { b.AcrescentaTextos(textos); }},
    };
    for (const bool comFolga : {false, true}) {
        for (const auto &[nome, acrescenta] : acrescimos) {
            SCOPED_TRACE(std::string(nome) + (comFolga ? ", as células cabem e o índice não" : ", nada cabe"));
            BancoApostas b = BancoInicial(comFolga);
            {
                FalhaAlocacao falha(1);
                EXPECT_THROW(acrescenta(b), std::bad_alloc);
                EXPECT_EQ(falha.Falhas(), 1);
            }
            EXPECT_EQ(b, BancoInicial(false));
            EXPECT_EQ(b.TodasCelulas().size(), size_t(2 * b.FinsApostas().back()));
            // It takes the next bet as usual.
            acrescenta(b);
            ASSERT_EQ(b.QuantApostas(), 3);
            EXPECT_EQ(b.TextoAposta(2), u"05 06 07 "_s);
        }
    }
}

TEST(BancoApostas, TruncaGuardaAsPrimeirasApostas)
{
    BancoApostas b;
    for (qint16 i = 1; i <= 4; ++i) {
        const qint16 a[] = {i, qint16(i + 10)};
        b.AcrescentaNumeros(a);
    }
    const BancoApostas copia = b;  // shares the storage
    b.Trunca(2);
    ASSERT_EQ(b.QuantApostas(), 2);
    EXPECT_EQ(b.TextoAposta(1), u"02 12 "_s);
    EXPECT_EQ(b.TodasCelulas().size(), 8u);
    EXPECT_EQ(copia.QuantApostas(), 4);
    EXPECT_EQ(copia.TextoAposta(3), u"04 14 "_s);

    b.Trunca(5);  // more than it holds
    EXPECT_EQ(b.QuantApostas(), 2);
    const qint16 c[] = {7};
    b.AcrescentaNumeros(c);
    EXPECT_EQ(b.TextoAposta(2), u"07 "_s);
    b.Trunca(0);
    EXPECT_TRUE(b.Vazio());
}
