// The main window's commands that reshape the bank: the filters and the
// random elimination.

#include "varimbo.h"

#include "eliminar.h"
#include "filtrar.h"

using namespace Qt::StringLiterals;

void Varimbo::BtnFiltrar_Click()
{
    ComandoEmAndamento emAndamento(estado_);
    // The line is written before the window opens: it stays when the window is cancelled.
    estado_.DescricaoBanco += LinhaDescricao(u": Filtragem de apostas"_s);
    Filtrar janela(estado_, *this, this);
    ExecutaJanela(janela);
}

void Varimbo::BtnEliminar_Click()
{
    ComandoEmAndamento emAndamento(estado_);
    Eliminar janela(estado_, *this, this);
    ExecutaJanela(janela);
}
