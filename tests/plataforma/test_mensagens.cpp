#include "aplicacao.h"
#include "memoria.h"
#include "mensagens.h"
#include "roteiro.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>
#include <functional>
#include <vector>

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

namespace {

// An object whose handler runs out of memory on a user event.
class SemMemoriaNoEvento : public QObject {
public:
    std::function<void()> falha;
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User)
            falha();
        return QObject::event(e);
    }
};

}  // namespace

TEST(AplicacaoVarimbo, FaltaDeMemoriaNumEventoMostraAMensagemEOProgramaSegue)
{
    ASSERT_NE(dynamic_cast<AplicacaoVarimbo *>(QCoreApplication::instance()), nullptr);
    const std::pair<const char *, std::function<void()>> falhas[] = {
        {"bad_alloc", [] { throw std::bad_alloc(); }},
        {"length_error", [] {
             std::vector<char> v;
             v.reserve(v.max_size() + 1);
         }},
    };
    for (const auto &[nome, falha] : falhas) {
        SCOPED_TRACE(nome);
        SemMemoriaNoEvento objeto;
        objeto.falha = falha;
        RoteiroMensagens roteiro;
        roteiro.Espera(Mensagens::Estilo::Recusa, TextoSemMemoria());
        roteiro.Espera(Mensagens::Estilo::Recusa, TextoSemMemoria());
        QEvent direto(QEvent::User);
        EXPECT_FALSE(QCoreApplication::sendEvent(&objeto, &direto));
        // Through the event loop as well.
        QCoreApplication::postEvent(&objeto, new QEvent(QEvent::User));
        QCoreApplication::sendPostedEvents(&objeto, QEvent::User);
        EXPECT_TRUE(roteiro.Cumprido());
    }
}
