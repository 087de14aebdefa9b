#include "barra_progresso.h"

#include <cmath>

BarraProgresso::BarraProgresso(QWidget *pai) : QProgressBar(pai)
{
    setTextVisible(false);
    setRange(0, Escala);
    setValue(0);
}

void BarraProgresso::Mostra(const EstadoProgresso &estado)
{
    const double maximo = std::min(estado.MaximoProgresso * Escala, 2.0e9);
    setRange(0, int(std::llround(maximo)));
    setValue(int(std::min<qint64>(estado.ValorBarra * Escala, maximum())));
}
