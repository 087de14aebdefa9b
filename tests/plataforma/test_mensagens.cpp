#include "aplicacao.h"
#include "memoria.h"
#include "mensagens.h"
#include "limite_enderecamento.h"
#include "roteiro.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>
#include <functional>
#include <new>
#include <system_error>
#include <thread>
#include <utility>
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

TEST(AplicacaoVarimbo, FalhaNumEventoMostraAMensagemDepoisDeleEOProgramaSegue)
{
    ASSERT_NE(dynamic_cast<AplicacaoVarimbo *>(QCoreApplication::instance()), nullptr);
    const struct {
        const char *nome;
        std::function<void()> falha;
        QString texto;
    } casos[] = {
        {"bad_alloc", [] { throw std::bad_alloc(); }, TextoSemMemoria()},
        {"length_error",
         [] {
             std::vector<char> v;
             v.reserve(v.max_size() + 1);
         },
         TextoSemMemoria()},
        {"system_error (thread que não inicia)",
         [] { throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)); },
         TextoFalhaSistema()},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        SemMemoriaNoEvento objeto;
        objeto.falha = c.falha;
        RoteiroMensagens roteiro;
        roteiro.Espera(Mensagens::Estilo::Recusa, c.texto);
        roteiro.Espera(Mensagens::Estilo::Recusa, c.texto);
        QEvent direto(QEvent::User);
        EXPECT_FALSE(QCoreApplication::sendEvent(&objeto, &direto));
        // Not inside the failing event: once it has returned.
        EXPECT_TRUE(roteiro.Mostradas().empty());
        QCoreApplication::processEvents();
        EXPECT_EQ(roteiro.Mostradas().size(), 1u);
        // Through the event loop as well.
        QCoreApplication::postEvent(&objeto, new QEvent(QEvent::User));
        QCoreApplication::sendPostedEvents(&objeto, QEvent::User);
        EXPECT_EQ(roteiro.Mostradas().size(), 1u);
        QCoreApplication::processEvents();
        EXPECT_TRUE(roteiro.Cumprido());
    }
}

TEST(AplicacaoVarimbo, FalhaNumaPinturaNaoAbreAMensagemDentroDela)
{
    struct Quadro : QWidget {
        bool falhar = false;
        void paintEvent(QPaintEvent *) override
        {
            if (std::exchange(falhar, false))
                throw std::bad_alloc();
        }
    } quadro;
    quadro.resize(50, 50);
    quadro.show();
    QCoreApplication::processEvents();
    RoteiroMensagens roteiro;
    roteiro.Espera(Mensagens::Estilo::Recusa, TextoSemMemoria());
    quadro.falhar = true;
    quadro.repaint();
    EXPECT_FALSE(quadro.falhar);
    EXPECT_TRUE(roteiro.Mostradas().empty());
    QCoreApplication::processEvents();
    EXPECT_TRUE(roteiro.Cumprido());
}

// Qt's painter splits a large fill over its pool of threads and waits for
// every piece: a thread the system refuses to start would leave that wait
// hanging. The painting still finishes when no new thread can start.
TEST(AplicacaoVarimbo, PinturaGrandeTerminaQuandoOSistemaNaoDaLinhaNova)
{
    if (ComSanitizadorDeEndereco)
        GTEST_SKIP() << "sem limite de endereçamento sob o sanitizador";
    QImage imagem(1200, 900, QImage::Format_ARGB32_Premultiplied);
    imagem.fill(Qt::white);
    QLinearGradient degrade(0, 0, 0, imagem.height());
    degrade.setColorAt(0, QColor(10, 20, 30));
    degrade.setColorAt(1, QColor(200, 150, 100));
    {
        // Less room than one thread's stack.
        const LimiteEnderecamento limite(qint64(1) << 20);
        ASSERT_TRUE(limite.Ativo());
        EXPECT_THROW(std::thread([] {}).join(), std::system_error);
        QPainter pintor(&imagem);
        pintor.fillRect(imagem.rect(), QBrush(degrade));
        pintor.fillRect(QRect(0, 0, 600, 900), QColor(1, 2, 3, 128));
    }
    EXPECT_EQ(imagem.pixelColor(1000, 0), QColor(10, 20, 30));
    EXPECT_NEAR(imagem.pixelColor(1000, 899).red(), 200, 3);
    EXPECT_NE(imagem.pixelColor(0, 450), imagem.pixelColor(1000, 450));
}

namespace {

// An answerer that does `durante` on the first box it is asked for, then
// answers and records every box.
class RespondeComFalha {
public:
    explicit RespondeComFalha(std::function<void()> durante) : durante_(std::move(durante))
    {
        Mensagens::InstalaRespondedor([this](const Mensagens::Pedido &p) {
            textos_ << p.texto;
            if (textos_.size() == 1)
                durante_();
            return Resposta::Ok;
        });
    }
    ~RespondeComFalha() { Mensagens::RemoveRespondedor(); }
    const QStringList &Textos() const { return textos_; }

private:
    std::function<void()> durante_;
    QStringList textos_;
};

}  // namespace

TEST(AplicacaoVarimbo, FalhaDuranteAMensagemNaoCalaAsSeguintes)
{
    SemMemoriaNoEvento objeto;
    objeto.falha = [] { throw std::bad_alloc(); };
    const auto falhaNoEvento = [&objeto] {
        QEvent e(QEvent::User);
        QCoreApplication::sendEvent(&objeto, &e);
    };
    const std::pair<const char *, std::function<void()>> casos[] = {
        // Another event fails while the box is up: only dropped.
        {"outra falha com a mensagem aberta", [&] {
             falhaNoEvento();
             QCoreApplication::processEvents();
         }},
        // The box itself cannot be made.
        {"a mensagem não se forma", [] { throw std::bad_alloc(); }},
        {"a mensagem não se forma (system_error)",
         [] { throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)); }},
    };
    for (const auto &[nome, durante] : casos) {
        SCOPED_TRACE(nome);
        RespondeComFalha responde(durante);
        falhaNoEvento();
        QCoreApplication::processEvents();
        ASSERT_EQ(responde.Textos(), QStringList{TextoSemMemoria()});
        // The next failure after the box is reported.
        falhaNoEvento();
        QCoreApplication::processEvents();
        EXPECT_EQ(responde.Textos(), QStringList({TextoSemMemoria(), TextoSemMemoria()}));
    }
}
