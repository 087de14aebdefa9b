#include "dialogos_arquivo.h"

#include "mensagens.h"

#include <QFileDialog>
#include <QFileInfo>

using namespace Qt::StringLiterals;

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

QString TextoSobrescrever() { return u"Este nome de arquivo já existe! Deseja sobrescrever?"_s; }

bool ConfirmaSobrescrever(QWidget *pai, const QString &caminho)
{
    return !QFileInfo::exists(caminho)
           || Mensagens::PerguntaSimNao(pai, TextoSobrescrever(), Mensagens::Resposta::Nao) == Mensagens::Resposta::Sim;
}

void InstalaEscolhedor(Escolhedor escolhedor) { EscolhedorInstalado() = std::move(escolhedor); }
void RemoveEscolhedor() { EscolhedorInstalado() = nullptr; }

}  // namespace DialogosArquivo
