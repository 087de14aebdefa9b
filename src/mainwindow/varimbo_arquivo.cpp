// The main window's bet file: New, Open, Save and Save As.

#include "varimbo.h"

#include "arquivo_apostas.h"
#include "caixa_rica.h"
#include "controles.h"
#include "dialogos_arquivo.h"
#include "documento_banco.h"
#include "memoria.h"
#include "mensagens.h"
#include "rtf.h"
#include "texto_numero.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {
const QString FiltroApostas = u"Arquivo de apostas (*.Apo)"_s;
}  // namespace

void Varimbo::NovoArquivo()
{
    estado_.NomeArquivo.clear();
    setWindowTitle(u"Varimbo"_s);
    if (!LimpaBancoApostas())
        return;
    // A save made on the way adopted its file: the new bank has none.
    estado_.NomeArquivo.clear();
    LimpaNumeros();
    estado_.DescricaoBanco.clear();
}

void Varimbo::SalvarComo()
{
    const QString anterior = estado_.NomeArquivo;
    estado_.NomeArquivo.clear();
    // A file that could not be written is not adopted: the next Save goes
    // where it went before.
    if (SalvaArquivo() == ResultadoSalvar::Falhou)
        estado_.NomeArquivo = anterior;
}

Varimbo::ResultadoSalvar Varimbo::SalvaArquivo()
{
    // What a failed write gives back. A path declined at the overwrite
    // question stays chosen: only a write that failed undoes the choice.
    const QString nomeAnterior = estado_.NomeArquivo;
    const QString nomeBancoAnterior = estado_.NomeArquivoBanco;
    if (estado_.NomeArquivo.isEmpty()) {
        const QString caminho = DialogosArquivo::SalvarComo(this, u"Salvar arquivo de apostas"_s, FiltroApostas);
        if (caminho.isEmpty())
            return ResultadoSalvar::Abandonado;
        estado_.NomeArquivo = caminho;
    }
    estado_.NomeArquivoBanco = estado_.NomeArquivo;
    if (!DialogosArquivo::ConfirmaSobrescrever(this, estado_.NomeArquivo))
        return ResultadoSalvar::Abandonado;

    TextosArquivoApostas t;
    t.NomeJogo = estado_.NomeJogo;
    t.EscolhidosCartao = cartela_.DezenasConcatenadas(EstadoNumero::Escolhido);
    t.TxtQuantApostas = TxtQuantApostas->text();
    t.TxtValorApostas = TxtValorApostas->text();
    t.EstatisticaBanco = estado_.EstatisticaBanco;
    t.DezenasEscolhidas = estado_.DezenasEscolhidas;
    t.DescricaoBanco = estado_.DescricaoBanco;
    t.FixosCartao = cartela_.DezenasConcatenadas(EstadoNumero::Fixo);
    t.TxtValAp = TxtValAp->text();
    t.TxtDezAp = TxtDezAp->text();
    t.TxtDezAp2 = TxtDezAp2->text();
    t.CmbGarantia = CmbGarantia->currentText();
    t.CmbAcertar = CmbAcertar->currentText();
    const DocumentoBanco &documento = *TxtBanco->Documento();
    const ResultadoGravacao r = GravaArquivoApostas(estado_.NomeArquivo, t, estado_.Banco, [&](const EscreveBytes &escreve) {
        bool ok = true;
        GravaRtf(documento, [&](QByteArrayView bytes) {
            if (ok)
                ok = escreve(bytes);
        });
        return ok;
    });
    if (!r) {
        // Nothing was saved: the bank stays marked as modified, and the next
        // Save writes where this one would have had it before.
        estado_.NomeArquivo = nomeAnterior;
        estado_.NomeArquivoBanco = nomeBancoAnterior;
        Mensagens::Recusa(this, r.Erro);
        return ResultadoSalvar::Falhou;
    }
    estado_.BancoAlterado = false;
    return ResultadoSalvar::Gravado;
}

void Varimbo::AbreArquivo()
{
    if (!LimpaBancoApostas())
        return;
    LimpaNumeros();
    const QString caminho = DialogosArquivo::Abrir(this, u"Abrir arquivo de apostas"_s, FiltroApostas);
    if (caminho.isEmpty())
        return;

    LeituraArquivoApostas leitura = LeArquivoApostas(caminho);
    if (!leitura) {
        // The bank and the card stay cleared.
        Mensagens::Recusa(this, leitura.Erro);
        return;
    }
    ArquivoApostasLido &lido = *leitura.Arquivo;
    const TextosArquivoApostas &t = lido.Textos;

    estado_.NomeArquivo = caminho;
    setWindowTitle(u"Varimbo - "_s + caminho);
    estado_.NomeArquivoBanco = caminho;
    estado_.NomeJogo = t.NomeJogo;
    MudaLoteria(t.NomeJogo);
    cartela_.MarcaDezenasConcatenadas(t.EscolhidosCartao, EstadoNumero::Escolhido);
    MostraCartela();

    // The bank comes in before its display, so the display's bet lines are
    // recognised as the bank's and cost no memory of their own.
    estado_.Banco.Troca(lido.Banco);
    OcultaBanco();
    EsvaziaBanco();
    if (!SemFaltaDeMemoria([&] {
            LeitorRtf leitor(*TxtBanco->Documento());
            const QByteArrayView rtf = lido.Rtf();
            constexpr qsizetype Pedaco = 1 << 20;
            for (qsizetype p = 0; p < rtf.size(); p += Pedaco)
                leitor.Le(rtf.sliced(p, std::min(Pedaco, rtf.size() - p)));
            leitor.Conclui();
        })) {
        // As a file that cannot be read: the bank, its display and the card
        // stay cleared.
        estado_.Banco.Limpa();
        EsvaziaBanco();
        MostraBanco();
        LimpaNumeros();
        estado_.NomeArquivo.clear();
        setWindowTitle(u"Varimbo"_s);
        Mensagens::Recusa(this, TextoSemMemoria(u"abrir este arquivo de apostas"_s));
        return;
    }
    MostraBanco();
    TxtQuantApostas->setText(t.TxtQuantApostas);
    TxtValorApostas->setText(t.TxtValorApostas);

    estado_.EstatisticaBanco = t.EstatisticaBanco;
    estado_.DezenasEscolhidas = t.DezenasEscolhidas;
    estado_.DescricaoBanco = t.DescricaoBanco;
    cartela_.MarcaDezenasConcatenadas(t.FixosCartao, EstadoNumero::Fixo);
    MostraCartela();

    TxtValAp->setText(t.TxtValAp);
    estado_.ValorAposta = Val(DesformataNumero(TxtValAp->text()));
    TxtDezAp->setText(t.TxtDezAp);
    SpbDezAp->DefineValor(CLng(Val(t.TxtDezAp)).value_or(0));
    TxtDezAp2->setText(t.TxtDezAp2);
    SpbDezAp2->DefineValor(CLng(Val(t.TxtDezAp2)).value_or(0));
    DefineTextoCombo(CmbGarantia, t.CmbGarantia);
    DefineTextoCombo(CmbAcertar, t.CmbAcertar);
    AtualizaEscolhidos();
    // Restoring the display counts as a change.
    estado_.BancoAlterado = true;
}
