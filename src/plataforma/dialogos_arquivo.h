#pragma once
// The Open and Save As dialogs, and the question before a file is written
// over. Tests install a scripted chooser in place of the dialogs.

#include <QString>
#include <functional>

class QWidget;

namespace DialogosArquivo {

// The chosen path, or an empty text when the player cancels.
QString Abrir(QWidget *pai, const QString &titulo, const QString &filtro);
QString SalvarComo(QWidget *pai, const QString &titulo, const QString &filtro);

// The program's question before a file is written over an existing one
// ("Este nome de arquivo já existe! Deseja sobrescrever?", No as default).
// True when nothing is at `caminho` or the player answers Yes.
bool ConfirmaSobrescrever(QWidget *pai, const QString &caminho);
QString TextoSobrescrever();

// With a chooser installed no dialog is shown; it gets the title and returns the path.
using Escolhedor = std::function<QString(const QString &titulo)>;
void InstalaEscolhedor(Escolhedor escolhedor);
void RemoveEscolhedor();

}  // namespace DialogosArquivo
