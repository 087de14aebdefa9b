#include "jogos.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TabelaJogos, CincoJogosNaOrdemDoMenu)
{
    const auto &t = TabelaJogos();
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[0].nomeMenu, u"Mega-Sena"_s);
    EXPECT_EQ(t[4].nomeJogo, u"LOTOFÁCIL"_s);
    const Jogo *lotomania = JogoPorNome(u"LOTOMANIA"_s);
    ASSERT_NE(lotomania, nullptr);
    EXPECT_EQ(lotomania->menorDezena, 0);
    EXPECT_EQ(lotomania->maiorDezena, 99);
    EXPECT_EQ(lotomania->tamanhoAposta, 50);
    EXPECT_FALSE(lotomania->fechamentoUsavel);
    EXPECT_EQ(JogoPorNomeMenu(u"LOTOFÁCIL"_s), nullptr);  // menu names are exact
    EXPECT_EQ(JogoPorNomeMenu(u"Lotofácil"_s)->faixaGarantia, u"13"_s);
}

TEST(FaixasPremio, PalavrasEAcertos)
{
    EXPECT_EQ(AcertosDaFaixa(u"Duque"_s), 2);
    EXPECT_EQ(AcertosDaFaixa(u"Sena"_s), 6);
    EXPECT_FALSE(AcertosDaFaixa(u"sena"_s).has_value());
    EXPECT_FALSE(AcertosDaFaixa(u"7"_s).has_value());
    EXPECT_EQ(FaixaDosAcertos(4), u"Quadra"_s);
    EXPECT_EQ(FaixaDosAcertos(13), u"13"_s);
    EXPECT_EQ(ListaFecha().size(), 14);
    EXPECT_EQ(ListaFecha().last(), u"15"_s);
    EXPECT_EQ(ListaGarantia().size(), 19);
    EXPECT_EQ(ListaGarantia().last(), u"20"_s);
    EXPECT_EQ(ListaAcertar().size(), 19);
    EXPECT_EQ(ListaAcertar().first(), u"2"_s);
}
