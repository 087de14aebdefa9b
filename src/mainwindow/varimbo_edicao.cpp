// The main window's commands that fill the bank without the combiner: bets
// drawn by the computer, numbers drawn onto the card, typed bets.

#include "varimbo.h"

#include "digitacao.h"
#include "sort_comb.h"
#include "sortear.h"
#include "texto_numero.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

void Varimbo::BtnSortear_Click()
{
    // The history line goes in before the window opens: it stays when the
    // player cancels or draws nothing.
    estado_.DescricaoBanco += LinhaDescricao(u": Foi feito sorteio de números pelo computador"_s);
    Sortear janela(estado_, *this, TxtDezAp->text(), this);
    janela.exec();
}

void Varimbo::PicSort1_Click()
{
    ComandoEmAndamento emAndamento(estado_);
    SortComb janela(estado_, *this, [this] { return int(Val(TxtEscolhidos->text())); }, this);
    ExecutaJanela(janela);
}

Digitacao *Varimbo::JanelaDigitacao() const { return digitacao_; }

void Varimbo::BtnDigitar_Click()
{
    // One typing window: when it is open it comes forward as it is.
    AbreJanelaModeless(digitacao_, [this] { return new Digitacao(estado_, *this, this); });
}
