#include "insere_vetor_reduz.h"

#include "combinador.h"
#include "eventos.h"
#include "insercao.h"
#include "mensagens.h"
#include "texto_numero.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QString Contagem(qint64 n) { return Format(n, 6); }

}  // namespace

InsereVetorReduz::InsereVetorReduz(Estado &estado, OperacoesPrincipal &principal, QWidget *pai)
    : JanelaContagem(estado, principal, u"InsereVetorReduz"_s, u"Varimbo"_s,
                     u"Inserindo jogos no banco de apostas..."_s, pai)
{
    connect(BtnCancelar, &QPushButton::clicked, this, &InsereVetorReduz::BtnCancelar_Click);
}

InsereVetorReduz::~InsereVetorReduz() = default;

void InsereVetorReduz::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Activation: the work starts once; a later activation while it runs
    // (the work lets window events run) starts nothing.
    if (!estado_.ReduzEmAndamento) {
        estado_.ReduzEmAndamento = true;
        trabalhando_ = true;
        QTimer::singleShot(0, this, &InsereVetorReduz::ExecutaReducao);
    }
}

void InsereVetorReduz::ExecutaReducao()
{
    LblCont->setText(Contagem(0));
    LacoEventos intervalo;
    if (!cancelado_) {
        const std::vector<qint16> fixos = DezenasFixas(estado_);

        OpcoesReducao opcoes;
        opcoes.MemoriaDisponivel = memoria_;
        EtapaReducao etapaMostrada = EtapaReducao::Copia;
        bool primeira = true;
        opcoes.Aviso = [&](EtapaReducao etapa, qint64 contagem) {
            if (primeira || etapa != etapaMostrada) {
                primeira = false;
                etapaMostrada = etapa;
                switch (etapa) {
                case EtapaReducao::Copia: LblMensagem->setText(u"Combinando números..."_s); break;
                case EtapaReducao::Espera: LblMensagem->setText(u"Aguarde alguns minutos..."_s); break;
                case EtapaReducao::Reducao: LblMensagem->setText(u"Reduzindo combinações..."_s); break;
                }
                if (etapa != EtapaReducao::Espera)
                    LblCont->setText(Contagem(contagem));
                intervalo.Agora();
                return;
            }
            if (intervalo.Vencido()) {
                LblCont->setText(Contagem(contagem));
                intervalo.Agora();
            }
        };

        BancoApostas reduzidas;
        if (!SemFaltaDeMemoria([&] {
                resultado_ = Reduz(estado_.VetRes, estado_.QuantDezenas, estado_.DezenasPorAposta,
                                   estado_.DezenasPorApostaReduz, estado_.VetEscolhidos, fixos, reduzidas, cancelado_,
                                   opcoes);
            }))
            resultado_.Resultado = ResultadoTrabalho::Falha;
        // The subsets are no longer needed: their memory goes before the display is written.
        estado_.VetRes.Libera();
        if (resultado_.Resultado == ResultadoTrabalho::Concluido && !cancelado_) {
            // Bank swap: the reduced bets replace the whole bank.
            estado_.Banco.Troca(reduzidas);
            reduzidas.Limpa();
            bool escrita = false;
            if (!SemFaltaDeMemoria([&] { escrita = InsereBancoReduz(); }))
                Mensagens::Recusa(this, TextoFalhaMemoria());
            if (escrita) {
                trabalhando_ = false;
                done(QDialog::Accepted);
                return;
            }
        } else if (resultado_.Resultado == ResultadoTrabalho::Falha) {
            Mensagens::Recusa(this, TextoFalhaMemoria());
        }
    }
    // Cancelled or failed: an empty bank under its header.
    estado_.Banco.Limpa();
    SoCabecalho();
    trabalhando_ = false;
    done(QDialog::Rejected);
}

bool InsereVetorReduz::InsereBancoReduz()
{
    if (!EscreveApostasNaExibicao(cancelado_))
        return false;
    principal_.InsereTextoBanco(u"\r\n"_s, true);
    principal_.MostraBanco();
    return true;
}

void InsereVetorReduz::SoCabecalho()
{
    principal_.EsvaziaBanco();
    principal_.InsereTextoBanco(principal_.CabecalhoBanco(), true);
    principal_.MostraBanco();
}

void InsereVetorReduz::BtnCancelar_Click()
{
    estado_.Cancelado = true;
    if (trabalhando_) {
        // The run sees the flag at its next look and closes the window itself.
        cancelado_ = true;
        return;
    }
    done(QDialog::Rejected);
}

void InsereVetorReduz::reject() { BtnCancelar_Click(); }

void InsereVetorReduz::done(int resultado)
{
    // Closing: the display is shown, the work table released and the guard
    // let go.
    principal_.MostraBanco();
    estado_.VetRes.Libera();
    estado_.ReduzEmAndamento = false;
    QDialog::done(resultado);
}
