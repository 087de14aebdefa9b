/*
 * Registers the picture resources on the first call only; later calls do nothing.
 */
#include "figuras.h"

#include <QtGlobal>

static void RegistraRecursos() { Q_INIT_RESOURCE(imagens); }

void CarregaFiguras()
{
    static const bool registradas = [] {
        RegistraRecursos();
        return true;
    }();
    (void)registradas;
}
