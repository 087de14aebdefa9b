// The main window's commands that read the bank: the bank check, the hit
// statistic over test draws and the bank listing.

#include "varimbo.h"

#include "conf_apostas.h"
#include "entra_texto.h"
#include "estatisticas.h"
#include "rel_banco.h"

void Varimbo::BtnConferir_Click()
{
    CarregaNumeros();
    CarregaVetDezenas();
    // A window closed a moment ago waits for its deletion: it counts as gone.
    if (confApostas_ && !confApostas_->isVisible())
        confApostas_ = nullptr;
    if (!confApostas_) {
        confApostas_ = new ConfApostas(estado_, this);
        confApostas_->CarregaResultado();
        confApostas_->show();
        return;
    }
    // Already open: only brought forward and activated, with the result
    // loaded again. A window that is active already hears no activation, so
    // its check runs here.
    confApostas_->CarregaResultado();
    const bool jaAtiva = confApostas_->isActiveWindow();
    confApostas_->show();
    confApostas_->raise();
    confApostas_->activateWindow();
    if (jaAtiva)
        confApostas_->Form_Activate();
}

ConfApostas *Varimbo::JanelaConferencia() const
{
    return confApostas_;
}

void Varimbo::CommandButton2_Click()
{
    ComandoEmAndamento emAndamento(estado_);
    Estatisticas janela(estado_, &PerguntaTexto, this);
    ExecutaJanela(janela);
}

void Varimbo::MenuImpBanco_Click()
{
    RelBanco janela(estado_, this);
    janela.exec();
}
