#include "conf_apostas.h"

#include "caixa_rica.h"
#include "eventos.h"
#include "memoria.h"
#include "mensagens.h"
#include "pontos.h"
#include "texto_numero.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

using namespace Qt::StringLiterals;

QString TextoInformeResultado()
{
    return u"Informe o resultado na seção \"Escolha de números\""_s;
}

ConfApostas::ConfApostas(Estado &estado, QWidget *pai)
    : RelatorioConferencia(estado, u"ConfApostas"_s,
                           u"Mostrar somente jogos com quantidade de pontos maior ou igual a "_s, pai)
{
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);

    BtnIniciar = CriaBotaoInicio(u"Iniciar conferência"_s, u"BtnIniciar"_s);
    connect(BtnIniciar, &QPushButton::clicked, this, &ConfApostas::BtnIniciar_Click);

    LblTitulo->setText(u"Conferir banco de apostas"_s);
    TxtPontos->setText(MinimoDoJogo(estado_.NomeJogo));
    if (estado_.NomeJogo == u"DUPLA SENA")
        Mensagens::Informa(this, u"Lembrete: não se esqueça de conferir o segundo sorteio!"_s);
    LblTitulo->setText(u"Conferir banco de apostas - "_s + estado_.NomeJogo);
}

ConfApostas::~ConfApostas() = default;

void ConfApostas::CarregaResultado()
{
    std::vector<QString> resultado;
    for (qint16 n : estado_.VetEscolhidos) {
        if (n < 0)
            break;
        resultado.push_back(Format(n, 2));
    }
    temResultado_ = !resultado.empty();
    dezenasEscolhidas_ = estado_.DezenasEscolhidas;
    DefineResultado(SorteioPontos(resultado));
}

bool ConfApostas::event(QEvent *e)
{
    const bool r = RelatorioConferencia::event(e);
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    return r;
}

void ConfApostas::Form_Activate()
{
    if (avisando_ || !isVisible() || temResultado_)
        return;
    avisando_ = true;
    Mensagens::Exclama(this, TextoInformeResultado());
    avisando_ = false;
    close();
}

void ConfApostas::BtnIniciar_Click()
{
    if (Trabalhando())
        return;
    Trabalho trabalho(*this);
    if (!SemFaltaDeMemoria([this] { Confere(); }))
        RelatorioSemMemoria(u"conferir esse banco de apostas"_s);
}

void ConfApostas::Confere()
{
    std::fill(totPontos_.begin(), totPontos_.end(), 0);

    LblMensagem->setText(u"Aguarde, conferindo apostas..."_s);
    LacoEventos().Agora();

    RTFConf->hide();
    NovoRelatorio();
    static const QString crlf = u"\r\n"_s;
    Relatorio().AcrescentaTexto(u"Conferência de apostas da "_s + estado_.NomeJogo + crlf + u"Banco de apostas: "_s
                                    + estado_.NomeArquivoBanco + crlf + crlf,
                                CorPadrao, false);
    EscreveRTF(u"Resultado: "_s + dezenasEscolhidas_ + estado_.QuebraLinha + crlf, true);

    ResultadoConferencia r = ConfereBanco(BancoDoRelatorio(), Resultado(), MinimoPontos());
    totPontos_ = std::move(r.totais);
    Relatorio().AcrescentaLinhasConferencia(std::move(r.listadas), estado_.QuebraLinha);

    EscreveRTF(estado_.QuebraLinha, false);
    for (size_t i = 0; i < totPontos_.size(); ++i)
        if (totPontos_[i] > 0)
            EscreveRTF(LinhaTotal(int(i), totPontos_[i], estado_.QuebraLinha), true);

    RTFConf->show();
    LblMensagem->setText(u"Concluído."_s);
    Mensagens::Informa(this, u"Conferência concluída!"_s);
}
