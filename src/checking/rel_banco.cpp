#include "rel_banco.h"

#include "caixa_editavel.h"
#include "caixa_rica.h"
#include "figuras_checking.h"
#include "impressao.h"
#include "memoria.h"
#include "mensagens.h"
#include "texto_numero.h"
#include "twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

using namespace Qt::StringLiterals;

QString RelBanco::TextoSomenteLeitura()
{
    return u"Listagem muito grande para ser alterada: os dados poderão ser selecionados, copiados e impressos."_s;
}

QString RelBanco::TextoObsSomenteLeitura()
{
    return u"Obs.: os dados do relatório poderão ser copiados, mas não alterados."_s;
}

QStringList FontesDaListagem()
{
    QStringList fontes = QFontDatabase::families();
    // Where Arial is only an alias of a font with the same measures (the
    // usual Linux desktop), it is offered all the same: it is the design font.
    if (!fontes.contains(u"Arial"_s, Qt::CaseInsensitive)) {
        auto it = std::lower_bound(fontes.begin(), fontes.end(), u"Arial"_s,
                                   [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        fontes.insert(it, u"Arial"_s);
    }
    return fontes;
}

RelBanco::RelBanco(Estado &estado, QWidget *pai) : QDialog(pai), estado_(estado)
{
    CarregaFigurasChecking();
    setObjectName(u"RelBanco"_s);
    setWindowTitle(u"Listagem do banco de apostas"_s);
    setModal(true);
    setFont(QFont(u"Arial"_s, 8));
    setSizeGripEnabled(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(u"Image1"_s);
    Image1->setPixmap(QIcon(u":/imagens/listagem.svg"_s).pixmap(Px(480), Px(480)));
    Image1->setGeometry(RetTwips(120, 60, 480, 480));

    Label1 = new QLabel(u"Listagem do banco de apostas - Preview"_s, this);
    Label1->setObjectName(u"Label1"_s);
    QFont titulo(u"Arial"_s, 10);
    titulo.setBold(true);
    Label1->setFont(titulo);
    Label1->setGeometry(RetTwips(720, 60, 5200, 280));
    Label2 = new QLabel(u"Obs.: os dados do relatório poderão ser copiados ou alterados."_s, this);
    Label2->setObjectName(u"Label2"_s);
    Label2->setGeometry(RetTwips(720, 340, 5200, 240));

    CmbFonte = new QComboBox(this);
    CmbFonte->setObjectName(u"CmbFonte"_s);
    CmbFonte->setEditable(false);  // only the fonts of the list
    CmbTamanho = new QComboBox(this);
    CmbTamanho->setObjectName(u"CmbTamanho"_s);
    CmbTamanho->setEditable(false);  // only the sizes of the list
    BtnImprimir = new QPushButton(u"  Imprimir"_s, this);
    BtnImprimir->setObjectName(u"BtnImprimir"_s);
    BtnCancelar = new QPushButton(u"  Cancelar"_s, this);
    BtnCancelar->setObjectName(u"BtnCancelar"_s);
    for (QPushButton *b : {BtnImprimir, BtnCancelar})
        b->setAutoDefault(false);

    LblSomenteLeitura = new QLabel(TextoSomenteLeitura(), this);
    LblSomenteLeitura->setObjectName(u"LblSomenteLeitura"_s);
    LblSomenteLeitura->hide();

    caixaTexto_ = new CaixaEditavel(this);  // lines never wrap
    caixaTexto_->setObjectName(u"RTFRel"_s);
    QFont desenho(u"Arial"_s);
    desenho.setPointSizeF(9.75);
    caixaTexto_->setFont(desenho);

    connect(CmbFonte, &QComboBox::activated, this, &RelBanco::CmbFonte_Click);
    connect(CmbTamanho, &QComboBox::activated, this, &RelBanco::CmbTamanho_Click);
    connect(BtnImprimir, &QPushButton::clicked, this, &RelBanco::BtnImprimir_Click);
    connect(BtnCancelar, &QPushButton::clicked, this, &RelBanco::BtnCancelar_Click);

    // Load.
    CmbFonte->addItems(FontesDaListagem());
    CmbFonte->setCurrentIndex(CmbFonte->findText(u"Arial"_s));
    for (int t = 6; t <= 24; ++t)
        CmbTamanho->addItem(QString::number(t));
    CmbTamanho->setCurrentIndex(CmbTamanho->findText(u"10"_s));
    const QRect tela = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry()
                                                        : QRect(0, 0, Px(12000), Px(9000));
    setGeometry(0, 0, tela.width(), std::max(Px(4000), tela.height() - Px(400)));
    move(0, 0);
    if (estado_.NomeJogo == u"LOTOMANIA") {
        QFont f = caixaTexto_->font();
        f.setPointSizeF(8);
        caixaTexto_->setFont(f);
        CmbTamanho->setCurrentIndex(CmbTamanho->findText(u"8"_s));
    }
    Posiciona();
}

RelBanco::~RelBanco()
{
    // The box lets go of the document before the document goes.
    if (caixaVirtual_)
        caixaVirtual_->DefineDocumento(nullptr);
    if (caixaTexto_)
        caixaTexto_->DefineBase(nullptr);
}

QWidget *RelBanco::RTFRel() const
{
    return caixaVirtual_ ? static_cast<QWidget *>(caixaVirtual_) : static_cast<QWidget *>(caixaTexto_);
}

void RelBanco::Posiciona()
{
    const int W = Twips(width()), H = Twips(height());
    int x = std::max(6000, W - 200 - 1400 - 1400 - 900 - 2800 - 360);
    CmbFonte->setGeometry(RetTwips(x, 120, 2800, 330));
    x += 2800 + 120;
    CmbTamanho->setGeometry(RetTwips(x, 120, 900, 330));
    x += 900 + 120;
    BtnImprimir->setGeometry(RetTwips(x, 60, 1400, 450));
    x += 1400 + 120;
    BtnCancelar->setGeometry(RetTwips(x, 60, 1400, 450));
    RTFRel()->setGeometry(RetTwips(120, 620, std::max(0, W - 400), std::max(0, H - 1100)));
    LblSomenteLeitura->setGeometry(RetTwips(120, 620 + std::max(0, H - 1100) + 60, std::max(0, W - 400), 260));
}

void RelBanco::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    Posiciona();
}

bool RelBanco::event(QEvent *e)
{
    const bool r = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    return r;
}

void RelBanco::Form_Activate()
{
    if (listagemFeita_)
        return;
    if (estado_.QuantApostas() > 0) {
        RTFRel()->hide();
        if (!SemFaltaDeMemoria([this] { MontaListagem(); }))
            Mensagens::Recusa(this, TextoSemMemoria(u"listar esse banco de apostas"_s));
        RTFRel()->show();
    }
    listagemFeita_ = true;
}

void RelBanco::MontaListagem()
{
    DadosListagem dados;
    dados.nomeJogo = estado_.NomeJogo;
    dados.quando = QDateTime::currentDateTime();
    dados.nomeArquivo = estado_.NomeArquivoBanco;
    dados.dezenasEscolhidas = estado_.DezenasEscolhidas;
    dados.descricao = estado_.DescricaoBanco;
    dados.estatistica = estado_.EstatisticaBanco;
    // Rendered from the bank as it is now.
    banco_ = estado_.Banco;  // shares the storage
    MontaDocumentoListagem(documento_, banco_, dados);
    if (LinhasComApostas(banco_.QuantApostas(), ColunasLinha(dados.nomeJogo)) <= LimiteLinhasEditaveis) {
        caixaTexto_->DefineBase(&documento_);
        return;
    }
    // Too large to edit.
    caixaVirtual_ = new CaixaRica(this);
    caixaVirtual_->setObjectName(u"RTFRel"_s);
    caixaVirtual_->setFont(caixaTexto_->font());
    caixaVirtual_->hide();
    caixaVirtual_->DefineDocumento(&documento_);
    delete caixaTexto_;
    caixaTexto_ = nullptr;
    LblSomenteLeitura->show();
    Label2->setText(TextoObsSomenteLeitura());
    Posiciona();
}

QString RelBanco::TextoListagem() const
{
    return caixaVirtual_ ? documento_.Texto() : caixaTexto_->Texto();
}

void RelBanco::AplicaFonte(const QFont &fonte)
{
    RTFRel()->setFont(fonte);
}

void RelBanco::CmbFonte_Click()
{
    QFont f = RTFRel()->font();
    f.setFamily(CmbFonte->currentText());
    AplicaFonte(f);
}

void RelBanco::CmbTamanho_Click()
{
    const double tamanho = Val(CmbTamanho->currentText());
    if (!(tamanho > 0))
        return;
    QFont f = RTFRel()->font();
    f.setPointSizeF(tamanho);
    AplicaFonte(f);
}

void RelBanco::BtnImprimir_Click()
{
    if (Imprimindo())
        return;
    // Printing lets events run: the window stays as it is until it ends.
    ComandoEmAndamento emAndamento(estado_);
    const FechoAdiado::Trabalho trabalho(fecho_, *this);
    Impressao impressao(this);
    if (impressao.Inicia(windowTitle()))
        Imprime(impressao);
}

void RelBanco::Imprime(Impressao &impressao)
{
    impressao.ImprimeLinha(QStringView());
    impressao.DefineFonte(CmbFonte->currentText(), Val(CmbTamanho->currentText()));
    if (caixaVirtual_) {
        impressao.ImprimeDocumento(documento_);
    } else if (!caixaTexto_->Conteudo().Vazio()) {
        const TextoEditavel &texto = caixaTexto_->Conteudo();
        for (qint64 l = 0; l < texto.QuantLinhas(); ++l)
            if (!impressao.ImprimeLinha(texto.Linha(l)))
                break;
    }
    impressao.Termina();
}

void RelBanco::closeEvent(QCloseEvent *e)
{
    // The listing being printed stays until the printing ends.
    if (fecho_.Adia()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void RelBanco::reject()
{
    if (!fecho_.Adia())
        QDialog::reject();
}

void RelBanco::BtnCancelar_Click()
{
    close();
}
