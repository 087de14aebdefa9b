#include "comb_super_reduz.h"

#include "combinador.h"
#include "insercao.h"
#include "mensagens.h"
#include "pasta_programa.h"
#include "super_reducao.h"
#include "texto_numero.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <vector>

using namespace Qt::StringLiterals;

CombSuperReduz::CombSuperReduz(Estado &estado, OperacoesPrincipal &principal, QWidget *pai)
    : JanelaContagem(estado, principal, u"CombSuperReduz"_s, u"Combinações super reduzidas"_s,
                     u"Efetuando reduções, aguarde..."_s, pai)
{
    connect(BtnCancelar, &QPushButton::clicked, this, &CombSuperReduz::BtnCancelar_Click);
}

CombSuperReduz::~CombSuperReduz() = default;

void CombSuperReduz::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!ativada_) {
        ativada_ = true;
        trabalhando_ = true;
        QTimer::singleShot(0, this, &CombSuperReduz::ExecutaSuperReducao);
    }
}

void CombSuperReduz::ExecutaSuperReducao()
{
    // The chosen numbers in card order, up to the end mark.
    std::vector<qint16> escolhidos;
    for (const QString &t : estado_.VetDezenas) {
        if (t == u"#"_s || t.isEmpty())
            break;
        escolhidos.push_back(qint16(Val(t)));
    }
    const std::vector<qint16> fixos = DezenasFixas(estado_);

    const qint32 antes = estado_.Banco.QuantApostas();
    const bool coube = SemFaltaDeMemoria([&] {
        SuperReducao r =
            MontaSuperReducao(PastaPrograma(), estado_.NomeJogo, estado_.QuantDezenas, estado_.QuantAcertar,
                              estado_.DezenasPorAposta, estado_.DezenasPorApostaReduz, escolhidos, fixos);
        // A Cancel pressed while the table was read: nothing reaches the bank.
        QCoreApplication::processEvents();
        if (!cancelado_) {
            switch (r.Resultado) {
            case ResultadoSuperReducao::SemBloco:
                Mensagens::Recusa(this, TextoSemSuperReducao());
                break;
            case ResultadoSuperReducao::TabelaDefeituosa:
                Mensagens::Recusa(this, r.Falha);
                break;
            case ResultadoSuperReducao::Feita:
                // The bets are appended to the bank (emptied by the command).
                if (estado_.Banco.Vazio()) {
                    estado_.Banco.Troca(r.Apostas);
                } else {
                    for (qint32 b = 0; b < r.Apostas.QuantApostas(); ++b) {
                        const auto c = r.Apostas.Celulas(b);
                        estado_.Banco.Acrescenta(c.data(), qsizetype(c.size() / 2));
                    }
                }
                InsereBancoReduz();
                break;
            }
        }
    });
    if (!coube) {
        // The bank goes back to what it held, under its header.
        estado_.Banco.Trunca(antes);
        principal_.ReescreveBancoComCabecalho({});
        Mensagens::Recusa(this, TextoFalhaMemoria());
    }
    trabalhando_ = false;
    done(cancelado_ ? QDialog::Rejected : QDialog::Accepted);
}

void CombSuperReduz::InsereBancoReduz()
{
    // Once the bets are in the bank the display follows them to its end, so
    // the two stay in step; a Cancel now only closes the window afterwards.
    EscreveApostasNaExibicao(SemCancelamento);
    principal_.MostraBanco();
}

void CombSuperReduz::BtnCancelar_Click()
{
    estado_.Cancelado = true;
    if (trabalhando_) {
        cancelado_ = true;
        return;
    }
    done(QDialog::Rejected);
}

void CombSuperReduz::reject() { BtnCancelar_Click(); }
