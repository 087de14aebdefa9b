#include "insere_vetor.h"

#include "aleatorio.h"
#include "combinador.h"
#include "eventos.h"
#include "insercao.h"
#include "mensagens.h"
#include "texto_numero.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

InsereVetor::InsereVetor(Estado &estado, OperacoesPrincipal &principal, QWidget *pai)
    : JanelaContagem(estado, principal, u"InsereVetor"_s, u"Varimbo"_s, u"Inserindo jogos no banco de apostas..."_s,
                     pai)
{
    connect(BtnCancelar, &QPushButton::clicked, this, &InsereVetor::BtnCancelar_Click);

    // Opening: the game in force now gives the bet size and the highest number.
    const ParametrosInsercao jogo = ParametrosInsercaoDe(estado_, 0);
    tamanhoAposta_ = jogo.tamanhoAposta;
    maiorDezena_ = jogo.maiorDezena;
    Randomize();
}

InsereVetor::~InsereVetor() = default;

void InsereVetor::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!ativada_) {
        ativada_ = true;
        QTimer::singleShot(0, this, &InsereVetor::Ativacao);
    }
}

void InsereVetor::Ativacao()
{
    LblCont->setText(u"0"_s);
    LblTotal->setText(u"de "_s + Str(estado_.TotalCombinacoes));
    if (!insercaoFeita_) {
        InsereVetRes(estado_.DezenasPorAposta);
        insercaoFeita_ = true;
    }
    done(estado_.Cancelado ? QDialog::Rejected : QDialog::Accepted);
}

void InsereVetor::InsereVetRes(qint16 k)
{
    ParametrosInsercao parametros = ParametrosInsercaoDe(estado_, k);
    parametros.tamanhoAposta = tamanhoAposta_;
    parametros.maiorDezena = maiorDezena_;

    // The counter shows the bets written at the multiples of 13 where the
    // event loop runs, on its time budget, and at last the last multiple.
    LacoEventos laco;
    qint64 ultimo = 0;
    const auto aviso = [&](qint64 inseridas) {
        ultimo = inseridas;
        if (laco.Talvez())
            LblCont->setText(Str(double(inseridas)));
    };
    trabalhando_ = true;
    const ResultadoTrabalho r =
        InsereVetResNoBanco(parametros, estado_.VetRes, estado_.Banco, principal_, aviso, estado_.Cancelado);
    trabalhando_ = false;
    if (ultimo > 0)
        LblCont->setText(Str(double(ultimo)));
    if (r == ResultadoTrabalho::Falha) {
        // Treated as a Cancel: the bets written so far stay.
        estado_.Cancelado = true;
        Mensagens::Recusa(this, TextoFalhaMemoria());
    }
}

void InsereVetor::BtnCancelar_Click()
{
    estado_.Cancelado = true;
    done(QDialog::Rejected);
}

void InsereVetor::reject() { BtnCancelar_Click(); }

void InsereVetor::done(int resultado)
{
    // While the work runs the window only hides: the work reads the
    // combinations until it sees the cancel flag, and closes the window
    // properly when it returns.
    if (!trabalhando_) {
        // Closing: the display is shown and the combinations are released.
        principal_.MostraBanco();
        estado_.VetRes.Libera();
    }
    QDialog::done(resultado);
}
