#pragma once
// Message boxes in the program's four styles, always titled "Varimbo".
// Tests install a scripted answerer instead of showing the boxes.

#include <QString>
#include <functional>

class QWidget;

namespace Mensagens {

enum class Estilo {
    Recusa,          // stop icon, OK
    Informacao,      // information icon, OK
    Exclamacao,      // exclamation icon, OK
    SimNao,          // question icon, Yes/No
    SimNaoCancelar,  // question icon, Yes/No/Cancel
};

enum class Resposta { Ok, Sim, Nao, Cancelar };

struct Pedido {
    Estilo estilo;
    QString texto;
    Resposta padrao;  // the default button
};

void Recusa(QWidget *pai, const QString &texto);
void Informa(QWidget *pai, const QString &texto);
void Exclama(QWidget *pai, const QString &texto);
// Yes/No question; `padrao` is the default button (Sim or Nao).
Resposta PerguntaSimNao(QWidget *pai, const QString &texto, Resposta padrao = Resposta::Sim);
Resposta PerguntaSimNaoCancelar(QWidget *pai, const QString &texto);

// With an answerer installed no box is shown: every request goes to it.
using Respondedor = std::function<Resposta(const Pedido &)>;
void InstalaRespondedor(Respondedor respondedor);
void RemoveRespondedor();

}  // namespace Mensagens
