#include "dialogos_arquivo.h"

#include <QFileDialog>

namespace DialogosArquivo {
namespace {
Escolhedor &EscolhedorInstalado()
{
    static Escolhedor e;
    return e;
}
}  // namespace

QString Abrir(QWidget *pai, const QString &titulo, const QString &filtro)
{
    if (EscolhedorInstalado())
        return EscolhedorInstalado()(titulo);
    return QFileDialog::getOpenFileName(pai, titulo, QString(), filtro);
}

QString SalvarComo(QWidget *pai, const QString &titulo, const QString &filtro)
{
    if (EscolhedorInstalado())
        return EscolhedorInstalado()(titulo);
    // The program asks about overwriting itself, and adds no extension.
    return QFileDialog::getSaveFileName(pai, titulo, QString(), filtro, nullptr, QFileDialog::DontConfirmOverwrite);
}

void InstalaEscolhedor(Escolhedor escolhedor) { EscolhedorInstalado() = std::move(escolhedor); }
void RemoveEscolhedor() { EscolhedorInstalado() = nullptr; }

}  // namespace DialogosArquivo
