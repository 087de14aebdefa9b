#pragma once
// The main window: the number card, the bank of bets and the commands that
// open every other window.

#include "cartela.h"
#include "estado.h"
#include "operacoes_principal.h"

#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <array>

class BotaoGiro;
class Digitacao;
class CaixaFigura;
class JogoAJogo;
class ConfApostas;
class QAction;
class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class CaixaRica;
class QPushButton;
class QScrollBar;
class QTimer;
class QToolBar;
class QToolButton;
class RotuloClicavel;

// The card's colours: each label shows the state of its place on the card
// (the model `Cartela`) in these colours.
struct PaletaCores {
    QColor CorFundoNormal;
    QColor CorTextoNormal;
    QColor CorEscolhido;
    QColor CorFixo;
    QColor CorTextoMarcado;
};

class Varimbo : public QMainWindow, public OperacoesPrincipal {
    Q_OBJECT
public:
    explicit Varimbo(Estado &estado, QWidget *pai = nullptr);
    ~Varimbo() override;

    Estado &estado() { return estado_; }

    // Window-level behaviour.
    void Form_Resize();
    void BarraHoriz_Change();
    void BarraVert_Change();
    void MenuSair_Click();
    void Timer1_Timer();
    // A close asked for while a command was under way, waiting for it to end.
    bool FechamentoPendente() const { return fechamentoPendente_; }
    void EscondeAjuda();
    qint16 ContaAjuda() const { return contaAjuda_; }
    qint16 ContaCancelado() const { return contaCancelado_; }

    // Game table and card colours.
    void MudaLoteria(const QString &nome);
    void DesmarcaMenus();
    void DefineCores();
    void DesmarcaNumero(int indice);
    const PaletaCores &Paleta() const { return paleta_; }

    // Number card.
    void Num_Click(int indice);
    int ContaNumeros() const;
    void BtnLimpar_Click();
    // The card's state, which the labels show.
    const Cartela &ModeloCartela() const { return cartela_; }

    // Bank.
    void BtnLimparBanco_Click();
    void InsereEscolhidos();

    // Bank filters and random elimination.
    void BtnFiltrar_Click();
    void BtnEliminar_Click();

    // OperacoesPrincipal.
    void CarregaNumeros() override;
    void CarregaVetDezenas() override;
    void LimpaNumeros() override;
    void MarcaNumero(int indice) override;
    void AtualizaEscolhidos() override;
    bool LimpaBancoApostas() override;
    QString RetornaEstatistica() override;
    void EscreveBanco() override;
    void EscreveLinhaAposta(qint32 aposta, qint64 numero) override;
    void InsereTextoBanco(const QString &texto, bool negrito) override;
    QString CabecalhoBanco() const override;
    void EsvaziaBanco() override;
    void ReescreveBanco() override;
    void ReescreveBancoComCabecalho(const std::function<void(qint64 linhas)> &contagem) override;
    void OcultaBanco() override;
    void MostraBanco() override;
    bool BancoVazio() const override;
    void CursorNoFimBanco() override;

    // Combination commands.
    void BtnIniciar_Click();
    void BtnFechar_Click();

    // Reduction commands.
    void BtnReduz_Click();
    void ChkReduzir_Click();
    void CmbGarantia_Click();
    // Random bets, random numbers for the card, typed bets.
    void BtnSortear_Click();
    void PicSort1_Click();
    void BtnDigitar_Click();
    // The typing window while it is open.
    Digitacao *JanelaDigitacao() const;

    // Bet file.
    void NovoArquivo();
    void AbreArquivo();
    // How a save ended: written, abandoned by the player (dialog cancelled,
    // overwrite refused), or failed with an error already reported.
    enum class ResultadoSalvar { Gravado, Abandonado, Falhou };
    ResultadoSalvar SalvaArquivo();
    void SalvarComo();

    // Bank check: loads the card and shows the check window, or brings the
    // open one forward with the result loaded again.
    void BtnConferir_Click();
    ConfApostas *JanelaConferencia() const;
    // The hit statistic over test draws, modal.
    void CommandButton2_Click();
    // The bank listing, modal (menu "Relatórios", "Banco de apostas", and toolbar button 4).
    void MenuImpBanco_Click();

    // Toolbar.
    void BarraSup_ButtonClick(int indice);
    // Game switch from the menu "Loterias" (or toolbar buttons 6 to 10).
    void TrocaJogo(QAction *item);

    // Help: the icons' pages, the topic index, the About box, the web page.
    void HelpRotina_Click(int indice);
    void MenuTopicos_Click();
    void MenuSobre_Click();
    void MenuNovidades_Click();

    // The bet-by-bet viewer: opened modeless, or brought forward when open.
    void CommandButton1_Click();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void MontaMenus();
    void MontaBarraSup();
    void MontaPainel();
    void MontaFrame1();
    void MontaFrame2();
    void MontaFrame3();
    void MontaFrame5();
    void MontaFraBanco();
    void MontaAjuda();
    void LigaAjuda();
    QLabel *Rotulo(QWidget *pai, const QString &texto, int esquerda, int topo, int largura, int altura);
    QLineEdit *Caixa(QWidget *pai, const QString &nome, int esquerda, int topo, int largura, int altura);
    QPushButton *Botao(QWidget *pai, const QString &nome, const QString &texto, int esquerda, int topo, int largura, int altura);
    void CaixaComGiro(QWidget *pai, const QString &nomeCaixa, const QString &nomeGiro, int esquerda, int topo,
                      QLineEdit *&caixa, BotaoGiro *&giro);
    QComboBox *Combo(QWidget *pai, const QString &nome, const QStringList &itens, const QString &texto, int esquerda, int topo, int largura);
    void MouseNoFrame(QGroupBox *frame, QPoint posicao);
    void MouseNoBotao(QObject *botao);
    void SpbDezAp_Change();
    // Label `indice` (0 to 104) in the colours of its place's state.
    void MostraNumero(int indice);
    void MostraCartela();
    // The complete closing: the first `quantos` numbers become chosen; their
    // labels take the chosen back colour and keep their text colour.
    void EscolhePrimeirosNumeros(int quantos);
    // A number typed into a box, refused when it does not fit 16 bits.
    bool LeNumeroCaixa(const QString &texto, qint16 &destino);
    // The refusal of a command whose bets would hold `numerosAposta` numbers,
    // more than a bet of the bank can; true, and no message, when they fit.
    bool ApostaCabeNoBanco(qint64 numerosAposta);
    // After the combination dialog: the question about clearing the bank and the insertion.
    void InsereCombinacoes();
    void SpbDezAp2_Change();
    // Gives the focus to the first control of the tab order.
    void FocoNoPrimeiroControle();

    // Brings forward the modeless window `janela` when it is open, else
    // makes it with `cria` and shows it; it is deleted when it closes.
    template <typename T, typename Cria>
    T *AbreJanelaModeless(QPointer<T> &janela, Cria cria);
    // Closes every modeless window opened from here.
    void FechaJanelasModeless();
    // Shows the modal window of the command under way. A close of this window
    // asked for while it is open presses its close box (its Cancel, where it
    // has one); after such a close it is not shown at all, as if cancelled.
    int ExecutaJanela(QDialog &janela);

    Estado &estado_;
    PaletaCores paleta_;
    Cartela cartela_;
    qint16 contaAjuda_ = 0;
    qint16 contaCancelado_ = 0;
    // Modeless windows opened from here, while open; each closes with the
    // main window.
    QPointer<ConfApostas> confApostas_;
    QPointer<Digitacao> digitacao_;
    QPointer<JogoAJogo> jogoAJogo_;
    // The modal window of the command under way, while it is open.
    QPointer<QDialog> janelaComando_;
    bool fechamentoPendente_ = false;

public:
    // Controls, named as the program names them.
    QMenu *MenuArquivo = nullptr;
    QAction *MenuNovo = nullptr;
    QAction *MenuAbrir = nullptr;
    QAction *MenuSalvar = nullptr;
    QAction *MenuSalvarComo = nullptr;
    QAction *MenuImprimir = nullptr;
    QAction *MenuSair = nullptr;
    QMenu *MenuLoterias = nullptr;
    QAction *MenuMegaSena = nullptr;
    QAction *MenuDuplaSena = nullptr;
    QAction *MenuQuina = nullptr;
    QAction *MenuLotomania = nullptr;
    QAction *MenuLotoFacil = nullptr;
    QMenu *MenuRelatorios = nullptr;
    QAction *MenuImpBanco = nullptr;
    QMenu *MenuInternet = nullptr;
    QAction *MenuNovidades = nullptr;
    QMenu *MenuAjuda = nullptr;
    QAction *MenuTopicos = nullptr;
    QAction *MenuSobre = nullptr;

    QToolBar *BarraSup = nullptr;
    std::array<QToolButton *, 10> BotoesBarraSup{};
    QLineEdit *TxtLoteria = nullptr;
    QScrollBar *BarraHoriz = nullptr;
    QScrollBar *BarraVert = nullptr;
    QWidget *Cliente = nullptr;
    QWidget *PicLoteria = nullptr;

    QGroupBox *Frame1 = nullptr;
    std::array<RotuloClicavel *, 105> Num{};
    QCheckBox *ChkFixar = nullptr;
    QLineEdit *TxtEscolhidos = nullptr;
    QLineEdit *TxtValAp = nullptr;
    QPushButton *BtnLimpar = nullptr;
    CaixaFigura *PicSort1 = nullptr;
    CaixaFigura *PicSort2 = nullptr;
    CaixaFigura *PicSort3 = nullptr;

    QGroupBox *Frame2 = nullptr;
    QLineEdit *TxtDezAp = nullptr;
    BotaoGiro *SpbDezAp = nullptr;
    QPushButton *BtnIniciar = nullptr;

    QGroupBox *Frame3 = nullptr;
    QComboBox *CmbFecha = nullptr;
    QPushButton *BtnFechar = nullptr;
    QPushButton *BtnSortear = nullptr;
    QPushButton *BtnDigitar = nullptr;
    QPushButton *BtnEliminar = nullptr;
    QPushButton *CommandButton1 = nullptr;

    QGroupBox *Frame5 = nullptr;
    QComboBox *CmbGarantia = nullptr;
    QLineEdit *TxtDezAp2 = nullptr;
    BotaoGiro *SpbDezAp2 = nullptr;
    QCheckBox *ChkReduzir = nullptr;
    QComboBox *CmbAcertar = nullptr;
    QPushButton *BtnReduz = nullptr;

    QGroupBox *FraBanco = nullptr;
    CaixaRica *TxtBanco = nullptr;
    QLineEdit *TxtQuantApostas = nullptr;
    QLineEdit *TxtValorApostas = nullptr;
    QPushButton *BtnFiltrar = nullptr;
    QPushButton *CommandButton2 = nullptr;
    QPushButton *BtnConferir = nullptr;
    QPushButton *BtnLimparBanco = nullptr;
    QPushButton *BtnSeta = nullptr;

    std::array<CaixaFigura *, 8> HelpRotina{};
    QTimer *Timer1 = nullptr;
};

template <typename T, typename Cria>
T *Varimbo::AbreJanelaModeless(QPointer<T> &janela, Cria cria)
{
    if (!janela) {
        janela = cria();
        janela->setAttribute(Qt::WA_DeleteOnClose);
        janela->show();
    }
    janela->showNormal();
    janela->raise();
    janela->activateWindow();
    return janela;
}
