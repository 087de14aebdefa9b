#pragma once
// Scripted answers for message boxes and file dialogs.
//
// A test lists the boxes it expects, in order, with the answer to give; every
// box shown is recorded. A box that was not expected fails the test and is
// answered with its safe answer (No, Cancel or OK).

#include "dialogos_arquivo.h"
#include "mensagens.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

class RoteiroMensagens {
public:
    RoteiroMensagens();
    ~RoteiroMensagens();
    RoteiroMensagens(const RoteiroMensagens &) = delete;
    RoteiroMensagens &operator=(const RoteiroMensagens &) = delete;

    // Expects a box with this text (and style) next, answered with `resposta`.
    RoteiroMensagens &Espera(const QString &texto, Mensagens::Resposta resposta = Mensagens::Resposta::Ok);
    RoteiroMensagens &Espera(Mensagens::Estilo estilo, const QString &texto,
                             Mensagens::Resposta resposta = Mensagens::Resposta::Ok);

    const std::vector<Mensagens::Pedido> &Mostradas() const { return mostradas_; }
    QStringList Textos() const;
    // Every expected box was shown.
    bool Cumprido() const { return esperadas_.empty(); }

private:
    struct Esperada {
        bool verificaEstilo;
        Mensagens::Estilo estilo;
        QString texto;
        Mensagens::Resposta resposta;
    };
    std::deque<Esperada> esperadas_;
    std::vector<Mensagens::Pedido> mostradas_;
};

// Scripted file dialogs: each call takes the next path ("" means cancelled).
class RoteiroArquivos {
public:
    RoteiroArquivos();
    ~RoteiroArquivos();
    RoteiroArquivos(const RoteiroArquivos &) = delete;
    RoteiroArquivos &operator=(const RoteiroArquivos &) = delete;

    RoteiroArquivos &Escolhe(const QString &caminho);
    const QStringList &Titulos() const { return titulos_; }
    bool Cumprido() const { return caminhos_.empty(); }

private:
    std::deque<QString> caminhos_;
    QStringList titulos_;
};
