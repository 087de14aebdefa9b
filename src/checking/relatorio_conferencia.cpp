#include "relatorio_conferencia.h"

#include "caixa_rica.h"
#include "figuras_checking.h"
#include "impressao.h"
#include "memoria.h"
#include "mensagens.h"
#include "texto_numero.h"
#include "twips.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The window as the designer left it, in twips.
constexpr int LarguraInicial = 10200;
constexpr int AlturaInicial = 7800;
constexpr int LarguraFrame = 9800;
constexpr int AlturaFrame = 1500;
constexpr int TopoRelatorio = 780;
// Below these the report box would shrink to nothing and the frame climb
// over it, so the window is kept at least this large.
constexpr int LarguraMinima = 5000;
constexpr int AlturaMinima = 4300;

}  // namespace

RelatorioConferencia::RelatorioConferencia(Estado &estado, const QString &nome, const QString &textoLabel4,
                                           QWidget *pai)
    : QDialog(pai), estado_(estado)
{
    CarregaFigurasChecking();
    setObjectName(nome);
    setWindowTitle(u"Conferência de apostas"_s);
    setFont(QFont(u"Arial"_s, 8));
    setSizeGripEnabled(true);
    setMinimumSize(Px(LarguraMinima), Px(AlturaMinima));

    Image1 = new QLabel(this);
    Image1->setObjectName(u"Image1"_s);
    Image1->setPixmap(QIcon(u":/conferencia/conferencia.svg"_s).pixmap(Px(480), Px(480)));
    Posiciona(Image1, 120, 120, 480, 480);

    LblTitulo = new QLabel(this);
    LblTitulo->setObjectName(u"LblTitulo"_s);
    QFont titulo(u"Arial"_s, 12);
    titulo.setBold(true);
    LblTitulo->setFont(titulo);
    Posiciona(LblTitulo, 720, 180, 9000, 420);

    RTFConf = new CaixaRica(this);
    RTFConf->setObjectName(u"RTFConf"_s);
    relatorio_.DefineBanco(&banco_);
    RTFConf->DefineDocumento(&relatorio_);

    FraConf = new QGroupBox(this);
    FraConf->setObjectName(u"FraConf"_s);
    FraConf->resize(Px(LarguraFrame), Px(AlturaFrame));

    Label4 = new QLabel(textoLabel4, FraConf);
    Label4->setObjectName(u"Label4"_s);
    Label4->adjustSize();
    Label4->move(Px(120), Px(330));
    TxtPontos = new QLineEdit(FraConf);
    TxtPontos->setObjectName(u"TxtPontos"_s);
    TxtPontos->setGeometry(Label4->geometry().right() + Px(60), Px(270), Px(500), Px(330));
    Label5 = new QLabel(u"pontos"_s, FraConf);
    Label5->setObjectName(u"Label5"_s);
    Label5->adjustSize();
    Label5->move(TxtPontos->geometry().right() + Px(90), Px(330));

    BtnImprimir = new QPushButton(u"  Imprimir"_s, FraConf);
    BtnImprimir->setObjectName(u"BtnImprimir"_s);
    Posiciona(BtnImprimir, 2200, 780, 1400, 450);
    BtnCancelar = new QPushButton(u"Cancelar"_s, FraConf);
    BtnCancelar->setObjectName(u"BtnCancelar"_s);
    Posiciona(BtnCancelar, 3720, 780, 1400, 450);
    for (QPushButton *b : {BtnImprimir, BtnCancelar})
        b->setAutoDefault(false);

    LblMensagem = new QLabel(FraConf);
    LblMensagem->setObjectName(u"LblMensagem"_s);
    Posiciona(LblMensagem, 5300, 860, 4400, 300);

    connect(BtnImprimir, &QPushButton::clicked, this, &RelatorioConferencia::BtnImprimir_Click);
    connect(BtnCancelar, &QPushButton::clicked, this, &RelatorioConferencia::BtnCancelar_Click);

    resize(Px(LarguraInicial), Px(AlturaInicial));
    Form_Resize();
}

RelatorioConferencia::~RelatorioConferencia()
{
    // The box goes before the document it shows.
    RTFConf->DefineDocumento(nullptr);
}

QPushButton *RelatorioConferencia::CriaBotaoInicio(const QString &texto, const QString &nome)
{
    botaoInicio_ = new QPushButton(texto, FraConf);
    botaoInicio_->setObjectName(nome);
    botaoInicio_->setAutoDefault(false);
    Posiciona(botaoInicio_, 120, 780, 1960, 450);
    return botaoInicio_;
}

QString RelatorioConferencia::MinimoDoJogo(const QString &nomeJogo)
{
    if (nomeJogo == u"MEGA-SENA" || nomeJogo == u"DUPLA SENA")
        return u"4"_s;
    if (nomeJogo == u"QUINA")
        return u"3"_s;
    if (nomeJogo == u"LOTOMANIA")
        return u"0"_s;
    if (nomeJogo == u"LOTOFÁCIL")
        return u"11"_s;
    return QString();
}

// ---- point counting and the test draw --------------------------------------------------------

qint16 RelatorioConferencia::RetPontos(qint32 g) const
{
    return qint16(::RetPontos(BancoDoRelatorio(), g, resultado_));
}

qint16 RelatorioConferencia::RetPontos2(qint32 g) const
{
    return qint16(::RetPontos(BancoDoRelatorio(), g, SorteioPontos(estado_.VetAleat)));
}

QString RelatorioConferencia::RetApostaVetBan(qint32 g) const
{
    return ::RetApostaVetBan(BancoDoRelatorio(), g);
}

bool RelatorioConferencia::TestaRepVAleat(qint16 n) const
{
    return ::TestaRepVAleat(estado_.VetAleat, QuantAleat, n);
}

void RelatorioConferencia::SorteiaVetAleat()
{
    QuantAleat = ::SorteiaVetAleat(estado_.VetAleat, estado_.MenorDezena, estado_.MaiorDezena, estado_.DezenasSorteio);
}

double RelatorioConferencia::MinimoPontos() const
{
    return Val(TxtPontos->text());
}

// ---- the report ------------------------------------------------------------------------------

void RelatorioConferencia::NovoRelatorio()
{
    relatorio_.Esvazia();
    copiaFeita_ = false;
    GaranteCopia();
}

void RelatorioConferencia::RelatorioSemMemoria(const QString &acao)
{
    relatorio_.Esvazia();
    RTFConf->show();
    LblMensagem->clear();
    Mensagens::Recusa(this, TextoSemMemoria(acao));
}

void RelatorioConferencia::GaranteCopia()
{
    if (copiaFeita_)
        return;
    banco_ = estado_.Banco;  // shares the storage; the bank pays for a copy only if it changes
    copiaFeita_ = true;
    relatorio_.DefineBanco(&banco_);
}

void RelatorioConferencia::InsereRTF(qint32 g, qint16 pontos)
{
    GaranteCopia();
    relatorio_.AcrescentaLinhaConferencia(g, quint16(std::max<qint16>(0, pontos)), estado_.QuebraLinha);
}

void RelatorioConferencia::EscreveRTF(const QString &texto, bool negrito)
{
    relatorio_.AcrescentaTexto(texto, CorAnotacao, negrito);
}

void RelatorioConferencia::BtnImprimir_Click()
{
    if (Trabalhando())
        return;
    // Printing lets events run: no run starts and the window stays until it
    // ends (the guard also counts it among the jobs under way).
    Trabalho trabalho(*this);
    Impressao impressao(this);
    if (!impressao.Inicia(windowTitle()))
        return;
    if (impressao.ImprimeLinha(QStringView()))
        impressao.ImprimeDocumento(relatorio_);
    impressao.Termina();
}

void RelatorioConferencia::BtnCancelar_Click()
{
    close();
}

// ---- window ----------------------------------------------------------------------------------

void RelatorioConferencia::Form_Resize()
{
    // The window's outer size, in twips. A window made smaller than its
    // minimum (minimised, for one) gives no negative place or size.
    const QRect fora = frameGeometry();
    const int W = Twips(fora.width()), H = Twips(fora.height());
    FraConf->move(Px(120), Px(std::max(0, H - 2200)));
    Posiciona(RTFConf, 120, TopoRelatorio, std::max(0, W - 350), std::max(0, H - 3000));
}

void RelatorioConferencia::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    Form_Resize();
}

void RelatorioConferencia::closeEvent(QCloseEvent *e)
{
    if (fecho_.Adia()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void RelatorioConferencia::reject()
{
    // Esc and the close box close the window as "Cancelar" does, never under a run.
    if (!fecho_.Adia())
        QDialog::reject();
}

RelatorioConferencia::Trabalho::Trabalho(RelatorioConferencia &janela)
    : janela_(janela), comando_(janela.estado_), ocupacao_(janela.fecho_, janela)
{
    if (janela_.botaoInicio_)
        janela_.botaoInicio_->setEnabled(false);
}

// The start button comes back first; then a close put off during the run is made.
RelatorioConferencia::Trabalho::~Trabalho()
{
    if (janela_.botaoInicio_)
        janela_.botaoInicio_->setEnabled(true);
}
