#include "digitacao.h"

#include "apostas_digitadas.h"
#include "caixa_rascunho.h"
#include "caixas_numero.h"
#include "controles.h"
#include "mensagens.h"
#include "teclado.h"
#include "twips.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QString TextoRepetido = u"Número Repetido!"_s;
const QString TextoVazio = u"Não pode inserir, campo vazio!"_s;
const QString LegendaExcluir = u"Excluir\rselecionado"_s;
const QString LegendaInserirBanco = u"Inserir no\rbanco de apostas"_s;
constexpr int IdAposta = Qt::UserRole;

const QColor Lilas(128, 128, 255);
const QColor Branco(255, 255, 255);
const QColor Cinza(128, 128, 128);

}  // namespace

Digitacao::Digitacao(Estado &estado, OperacoesPrincipal &principal, QWidget *pai)
    : QWidget(pai, Qt::Window), estado_(estado), principal_(principal)
{
    setObjectName(u"Digitacao"_s);
    setWindowTitle(u"Digitação de apostas"_s);
    setFont(QFont(u"Arial"_s, 8));
    setFixedSize(Px(9600), Px(6900));

    auto *rotulo = new QLabel(u"Quantidade de números por aposta:"_s, this);
    Posiciona(rotulo, 240, 260, 2900, 255);
    TxtQNum = new QLineEdit(u"6"_s, this);
    TxtQNum->setObjectName(u"TxtQNum"_s);
    AceitaSoDigitos(TxtQNum, 2);
    CoresCaixa(TxtQNum, Lilas, Branco);
    Posiciona(TxtQNum, 3200, 210, 500, 315);
    TxtQNum->installEventFilter(this);
    connect(TxtQNum, &QLineEdit::textChanged, this, &Digitacao::AtualizaCaixas);

    // Three rows of twenty boxes.
    for (int i = 0; i < QuantCaixasDigitacao; ++i) {
        QLineEdit *c = CaixaNumero(this, u"TxtNum_"_s + QString::number(i));
        Posiciona(c, 240 + 450 * (i % 20), 720 + 420 * (i / 20), 405, 315);
        c->installEventFilter(this);
        TxtNum[size_t(i)] = c;
    }

    LstApostas = new QListWidget(this);
    LstApostas->setObjectName(u"LstApostas"_s);
    LstApostas->setSelectionMode(QAbstractItemView::SingleSelection);
    CoresCaixa(LstApostas, Lilas, Branco);
    Posiciona(LstApostas, 240, 2040, 9000, 1800);

    BtnInserir = new BotaoComando(u"Inserir"_s, this);
    BtnInserir->setObjectName(u"BtnInserir"_s);
    BtnExcluir = new BotaoComando(LegendaExcluir, this);
    BtnExcluir->setObjectName(u"BtnExcluir"_s);
    BtnInserirBanco = new BotaoComando(LegendaInserirBanco, this);
    BtnInserirBanco->setObjectName(u"BtnInserirBanco"_s);
    BtnInserirBanco->setEnabled(false);
    BtnSair = new BotaoComando(u"Sair"_s, this);
    BtnSair->setObjectName(u"BtnSair"_s);
    int x = 240;
    for (BotaoComando *b : {BtnInserir, BtnExcluir, BtnInserirBanco, BtnSair}) {
        Posiciona(b, x, 3960, 2100, 540);
        b->setAutoDefault(false);
        x += 2300;
    }
    BtnInserir->installEventFilter(this);
    connect(BtnInserir, &QPushButton::clicked, this, &Digitacao::BtnInserir_Click);
    connect(BtnExcluir, &QPushButton::clicked, this, &Digitacao::BtnExcluir_Click);
    connect(BtnInserirBanco, &QPushButton::clicked, this, &Digitacao::BtnInserirBanco_Click);
    connect(BtnSair, &QPushButton::clicked, this, &Digitacao::BtnSair_Click);

    auto *rascunho = new QLabel(u"Rascunho:"_s, this);
    Posiciona(rascunho, 240, 4620, 1500, 255);
    RTFRascunho = new CaixaRascunho(this);
    RTFRascunho->setObjectName(u"RTFRascunho"_s);
    RTFRascunho->setTabChangesFocus(true);
    Posiciona(RTFRascunho, 240, 4900, 9000, 1800);

    // Tab order: the count, the sixty boxes, "Inserir", "Sair", the list,
    // "Excluir selecionado", "Inserir no banco de apostas".
    QWidget *anterior = TxtQNum;
    auto segue = [&anterior](QWidget *w) {
        QWidget::setTabOrder(anterior, w);
        anterior = w;
    };
    for (QLineEdit *c : TxtNum)
        segue(c);
    for (QWidget *w : {static_cast<QWidget *>(BtnInserir), static_cast<QWidget *>(BtnSair),
                       static_cast<QWidget *>(LstApostas), static_cast<QWidget *>(BtnExcluir),
                       static_cast<QWidget *>(BtnInserirBanco), static_cast<QWidget *>(RTFRascunho)})
        segue(w);

    InstalaEnterComoTab(this);
    AtualizaCaixas();
    TxtQNum->setFocus(Qt::OtherFocusReason);
}

Digitacao::~Digitacao() = default;

void Digitacao::AtualizaCaixas()
{
    const int ativas = CaixasAtivas(TxtQNum->text());
    for (int i = 0; i < QuantCaixasDigitacao; ++i) {
        QLineEdit *c = TxtNum[size_t(i)];
        const bool ativa = i < ativas;
        c->setEnabled(ativa);
        CoresCaixa(c, ativa ? FundoCartela : Cinza, TextoCartela);
    }
}

void Digitacao::LimpaCaixas()
{
    for (QLineEdit *c : TxtNum)
        c->clear();
}

QStringList Digitacao::TextosAtivos() const
{
    QStringList t;
    const int ativas = CaixasAtivas(TxtQNum->text());
    for (int i = 0; i < ativas; ++i)
        t << TxtNum[size_t(i)]->text();
    return t;
}

bool Digitacao::TestaVazio() const { return AlgumaCaixaVazia(TextosAtivos()); }

bool Digitacao::TestaRepeticao(const QString &t, qint16 k) const
{
    return NumeroDigitadoRepetido(TextosAtivos(), t, k);
}

void Digitacao::EntradaCaixa(int i, Qt::FocusReason motivo)
{
    QLineEdit *c = TxtNum[size_t(i)];
    QTimer::singleShot(0, c, [c] { SelecionaTexto(c); });
    caixaAtual_ = qint16(i);
    // Coming back to the window is no move between boxes.
    if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason)
        return;
    if (i >= 1 && !avisado_ && TestaRepeticao(TxtNum[size_t(i - 1)]->text(), qint16(i - 1))) {
        Mensagens::Recusa(this, TextoRepetido);
        avisado_ = true;
        QLineEdit *anterior = TxtNum[size_t(i - 1)];
        anterior->clear();
        anterior->setFocus(Qt::OtherFocusReason);
    }
}

void Digitacao::FormataCaixas()
{
    const int ativas = CaixasAtivas(TxtQNum->text());
    for (int i = 0; i < ativas; ++i)
        TxtNum[size_t(i)]->setText(FormataDigitado(TxtNum[size_t(i)]->text()));
}

bool Digitacao::VerificaSaida()
{
    FormataCaixas();
    const int repetido = PrimeiraCaixaRepetida(TextosAtivos());
    if (repetido < 0)
        return false;
    Mensagens::Recusa(this, TextoRepetido);
    avisado_ = true;
    TxtNum[size_t(repetido)]->clear();
    TxtNum[size_t(repetido)]->setFocus(Qt::OtherFocusReason);
    return true;
}

bool Digitacao::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == TxtQNum) {
        if (evento->type() == QEvent::FocusIn)
            QTimer::singleShot(0, TxtQNum, [this] { SelecionaTexto(TxtQNum); });
        return QWidget::eventFilter(objeto, evento);
    }
    if (objeto == BtnInserir) {
        if (evento->type() == QEvent::FocusIn) {
            const auto motivo = static_cast<QFocusEvent *>(evento)->reason();
            // Reached by Tab or Enter from the boxes: the boxes are checked
            // now. A mouse press is followed by the click, which checks them
            // itself, so they are only formatted here (one warning, not two).
            if (motivo == Qt::MouseFocusReason)
                FormataCaixas();
            else if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
                VerificaSaida();
        }
        return QWidget::eventFilter(objeto, evento);
    }
    for (int i = 0; i < QuantCaixasDigitacao; ++i) {
        if (objeto != TxtNum[size_t(i)])
            continue;
        if (evento->type() == QEvent::FocusIn) {
            EntradaCaixa(i, static_cast<QFocusEvent *>(evento)->reason());
        } else if (evento->type() == QEvent::KeyPress) {
            auto *tecla = static_cast<QKeyEvent *>(evento);
            if (tecla->key() == Qt::Key_Left && i > 0) {
                TxtNum[size_t(i - 1)]->setFocus(Qt::BacktabFocusReason);
                return true;
            }
            // A key typed into the box (not the Tab that leaves it) ends the warning.
            if (tecla->key() != Qt::Key_Tab && tecla->key() != Qt::Key_Backtab)
                avisado_ = false;
        }
        break;
    }
    return QWidget::eventFilter(objeto, evento);
}

void Digitacao::BtnInserir_Click()
{
    if (!QuantidadeValida(TxtQNum->text())) {
        Mensagens::Recusa(this, u"Quantidade inválida!"_s);
        TxtQNum->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (VerificaSaida())
        return;
    const QStringList numeros = TextosAtivos();
    if (AlgumaCaixaVazia(numeros)) {
        Mensagens::Recusa(this, TextoVazio);
        int destino = caixaAtual_;
        if (destino >= numeros.size() || !numeros[destino].isEmpty())
            destino = int(numeros.indexOf(QString()));
        TxtNum[size_t(destino)]->setFocus(Qt::OtherFocusReason);
        return;
    }
    auto *item = new QListWidgetItem(LinhaLista(numeros));
    item->setData(IdAposta, numeros);
    LstApostas->addItem(item);
    LstApostas->setCurrentItem(item);
    item->setSelected(true);
    BtnInserirBanco->setEnabled(true);
    LimpaCaixas();
    TxtNum[0]->setFocus(Qt::OtherFocusReason);
}

void Digitacao::BtnExcluir_Click()
{
    const QList<QListWidgetItem *> selecionados = LstApostas->selectedItems();
    if (selecionados.isEmpty())
        return;
    delete LstApostas->takeItem(LstApostas->row(selecionados.first()));
    // A deletion leaves no line selected.
    LstApostas->clearSelection();
    LstApostas->setCurrentRow(-1, QItemSelectionModel::Clear);
}

QStringList Digitacao::ApostaListada(int i) const { return LstApostas->item(i)->data(IdAposta).toStringList(); }

void Digitacao::InsereRascunhoBanco()
{
    std::vector<QStringList> apostas;
    apostas.reserve(size_t(LstApostas->count()));
    for (int i = 0; i < LstApostas->count(); ++i)
        apostas.push_back(ApostaListada(i));
    InsereApostasDigitadas(apostas, estado_.Banco, [this] { principal_.EscreveBanco(); });
}

void Digitacao::BtnInserirBanco_Click()
{
    InsereRascunhoBanco();
    BtnInserir->setEnabled(false);
    BtnExcluir->setEnabled(false);
    BtnInserirBanco->setEnabled(false);
}

void Digitacao::BtnSair_Click() { close(); }

void Digitacao::closeEvent(QCloseEvent *e)
{
    // "Sair" and the close box alike: typed bets are never dropped unasked.
    if (BtnInserirBanco->isEnabled()
        && Mensagens::PerguntaSimNao(
               this, u"As apostas digitadas não foram incluídas no banco de apostas!\rDeseja incluí-las agora?"_s,
               Mensagens::Resposta::Sim)
               == Mensagens::Resposta::Sim)
        BtnInserirBanco_Click();
    BtnInserirBanco->setEnabled(false);
    e->accept();
}

void Digitacao::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        BtnExcluir->setText(LegendaExcluir);
        BtnInserirBanco->setText(LegendaInserirBanco);
        AtualizaCaixas();
    }
}
