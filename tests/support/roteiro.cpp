#include "roteiro.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

using Mensagens::Resposta;

RoteiroMensagens::RoteiroMensagens()
{
    Mensagens::InstalaRespondedor([this](const Mensagens::Pedido &p) {
        mostradas_.push_back(p);
        if (esperadas_.empty()) {
            ADD_FAILURE() << "caixa de mensagem inesperada: " << p.texto.toStdString();
        } else {
            const Esperada e = esperadas_.front();
            esperadas_.pop_front();
            EXPECT_EQ(e.texto.toStdString(), p.texto.toStdString());
            if (e.verificaEstilo) {
                EXPECT_EQ(int(e.estilo), int(p.estilo)) << p.texto.toStdString();
            }
            if (e.texto == p.texto)
                return e.resposta;
        }
        switch (p.estilo) {
        case Mensagens::Estilo::SimNao: return Resposta::Nao;
        case Mensagens::Estilo::SimNaoCancelar: return Resposta::Cancelar;
        default: return Resposta::Ok;
        }
    });
}

RoteiroMensagens::~RoteiroMensagens()
{
    // A message the application's safety net posted while the script was in
    // force is answered by it, not left for a real box after it.
    if (QCoreApplication *app = QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(app, QEvent::MetaCall);
    Mensagens::RemoveRespondedor();
    EXPECT_TRUE(esperadas_.empty()) << "caixas esperadas que não vieram: " << esperadas_.size()
                                    << (esperadas_.empty() ? "" : " (primeira: " + esperadas_.front().texto.toStdString() + ")");
}

RoteiroMensagens &RoteiroMensagens::Espera(const QString &texto, Resposta resposta)
{
    esperadas_.push_back({false, Mensagens::Estilo::Recusa, texto, resposta});
    return *this;
}

RoteiroMensagens &RoteiroMensagens::Espera(Mensagens::Estilo estilo, const QString &texto, Resposta resposta)
{
    esperadas_.push_back({true, estilo, texto, resposta});
    return *this;
}

QStringList RoteiroMensagens::Textos() const
{
    QStringList l;
    for (const auto &p : mostradas_)
        l << p.texto;
    return l;
}

RoteiroArquivos::RoteiroArquivos()
{
    DialogosArquivo::InstalaEscolhedor([this](const QString &titulo) {
        titulos_ << titulo;
        if (caminhos_.empty()) {
            ADD_FAILURE() << "diálogo de arquivo inesperado: " << titulo.toStdString();
            return QString();
        }
        QString c = caminhos_.front();
        caminhos_.pop_front();
        return c;
    });
}

RoteiroArquivos::~RoteiroArquivos()
{
    DialogosArquivo::RemoveEscolhedor();
    EXPECT_TRUE(caminhos_.empty()) << "diálogos de arquivo esperados que não vieram";
}

RoteiroArquivos &RoteiroArquivos::Escolhe(const QString &caminho)
{
    caminhos_.push_back(caminho);
    return *this;
}
