#include "mensagens.h"
#include "roteiro.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Mensagens::Estilo;
using Mensagens::Resposta;

TEST(Mensagens, RoteiroRespondeNaOrdemERegistraOEstilo)
{
    RoteiroMensagens roteiro;
    roteiro.Espera(Estilo::SimNaoCancelar, u"Deseja salvar as apostas atuais?"_s, Resposta::Cancelar)
        .Espera(Estilo::SimNao, u"Tem certeza?"_s, Resposta::Sim)
        .Espera(Estilo::Recusa, u"Quantidade inválida!"_s);
    EXPECT_EQ(Mensagens::PerguntaSimNaoCancelar(nullptr, u"Deseja salvar as apostas atuais?"_s), Resposta::Cancelar);
    EXPECT_EQ(Mensagens::PerguntaSimNao(nullptr, u"Tem certeza?"_s, Resposta::Nao), Resposta::Sim);
    Mensagens::Recusa(nullptr, u"Quantidade inválida!"_s);
    ASSERT_EQ(roteiro.Mostradas().size(), 3u);
    EXPECT_EQ(roteiro.Mostradas()[1].padrao, Resposta::Nao);
    EXPECT_TRUE(roteiro.Cumprido());
}
