/*
 * Builds the main window and handles its window-level behaviour. It makes the menus, a toolbar,
 * and one panel widget, PicLoteria, that holds five frames with the number card, the bank display
 * and eight help icons. Every control is placed by Posiciona in twips, and the order of building
 * sets the tab order. A 500 ms timer drives an idle count: the count hides the help icons,
 * refreshes the bet totals and clears the cancel flag. While estado_.ComandosEmAndamento is above
 * zero a close is put off. fechamentoPendente_ makes ExecutaJanela refuse new dialogs, and
 * AoTerminarComandos posts the close again when the last command ends.
 */
#include "varimbo.h"

#include "caixa_rica.h"
#include "conf_apostas.h"
#include "controles.h"
#include "digitacao.h"
#include "documento_banco.h"
#include "figuras.h"
#include "jogo_a_jogo.h"
#include "jogos.h"
#include "mensagens.h"
#include "pasta_programa.h"
#include "sistema_operacional.h"
#include "teclado.h"
#include "texto_numero.h"
#include "twips.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Heights of the main window's regions, in twips.
constexpr int AlturaBarraSup = 600;
// The panel's size; the toolbar and the opening window are 700 twips wider than it.
constexpr int LarguraPainel = 12240;
constexpr int AlturaPainel = 7800;

// Makes sure the resources are registered before any lookup, so a picture asked for before any
// window exists still loads; "ajuda" gives ":/imagens/ajuda.svg".
QIcon Figura(const QString &nome)
{
    CarregaFiguras();
    return QIcon(u":/imagens/"_s + nome + u".svg"_s);
}

}  // namespace

// Menus, panel and toolbar are built before the state is loaded, so MudaLoteria, DesmarcaMenus and
// the colour setup act on controls that already exist.
Varimbo::Varimbo(Estado &estado, QWidget *pai) : QMainWindow(pai), estado_(estado)
{
    setObjectName(u"Varimbo"_s);
    setWindowTitle(u"Varimbo"_s);
    setWindowIcon(Figura(u"varimbo"_s));
    setFont(QFont(u"Arial"_s, 8));

    MontaMenus();

    // Cliente has no layout: every child is placed by absolute geometry, and Form_Resize and the
    // scroll handlers move them by hand.
    Cliente = new QWidget(this);
    Cliente->setObjectName(u"Cliente"_s);
    setCentralWidget(Cliente);

    // The panel comes before the toolbar; MontaBarraSup raises the toolbar so the panel, when
    // scrolled up, passes under it.
    MontaPainel();
    MontaBarraSup();
    LigaAjuda();

    // Both bars run from 1 to 100; value 1 is the panel's home position (see BarraHoriz_Change and
    // BarraVert_Change).
    BarraHoriz = new QScrollBar(Qt::Horizontal, Cliente);
    BarraHoriz->setObjectName(u"BarraHoriz"_s);
    BarraVert = new QScrollBar(Qt::Vertical, Cliente);
    BarraVert->setObjectName(u"BarraVert"_s);
    for (QScrollBar *b : {BarraHoriz, BarraVert}) {
        b->setRange(1, 100);
        b->setValue(1);
        b->setSingleStep(1);
        b->setPageStep(10);
    }
    BarraHoriz->setFixedHeight(Px(255));
    BarraVert->setFixedWidth(Px(255));
    connect(BarraHoriz, &QScrollBar::valueChanged, this, &Varimbo::BarraHoriz_Change);
    connect(BarraVert, &QScrollBar::valueChanged, this, &Varimbo::BarraVert_Change);

    // Each tick is half a second: help icons hide after 11 idle ticks (5.5 s), totals refresh
    // every 1.5 s, and the cancel flag is looked at every 31 ticks.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &Varimbo::Timer1_Timer);

    InstalaEnterComoTab(this);

    // Opening size: the whole panel, its toolbar and scroll bars in view.
    resize(Px(LarguraPainel + 700), Px(AlturaBarraSup + AlturaPainel + 1300) + menuBar()->sizeHint().height());

    // Loading.
    estado_.QuebraLinha = RegraQuebraLinha(clsOS().OS_Name());
    DefineCores();
    MudaLoteria(u"Mega-Sena"_s);
    // The game items are not in an action group, so all are cleared before the opening game's item
    // is checked.
    DesmarcaMenus();
    MenuMegaSena->setChecked(true);
    // The timer starts only after a game is loaded, since its refresh reads the bet count and
    // value from the state.
    Timer1->start();

    // A close that waited for the commands under way is made when the last
    // one ends, from the event loop once its handler has returned.
    estado_.AoTerminarComandos = [this] {
        // The queued close runs closeEvent again, which now finds no command under way and goes on
        // to the offer to save.
        if (fechamentoPendente_)
            QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
    };

    // The game's defaults moved the spin buttons, whose handlers leave the
    // focus in their boxes: the window opens on the first control instead.
    FocoNoPrimeiroControle();
}

// Walks the focus chain from the window. It skips controls without tab focus (the toolbar buttons
// and TxtLoteria are NoFocus), disabled ones and hidden ones. It stops at the first control that
// passes, or when the chain comes back to the window.
void Varimbo::FocoNoPrimeiroControle()
{
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        // The mask test lets StrongFocus and WheelFocus controls through too, since both include
        // TabFocus.
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled() && w->isVisibleTo(this)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

Varimbo::~Varimbo()
{
    // Cleared first so a command that ends after this point never calls into a destroyed window.
    estado_.AoTerminarComandos = nullptr;
    // The modeless windows read the shared state: none outlives this window.
    delete jogoAJogo_;
}

// Builds the menu bar through two helpers. acao names an action and sets a shortcut only when one
// is given. menu names a menu and its bar entry "<nome>_Item", e.g. "MenuArquivo_Item".
void Varimbo::MontaMenus()
{
    auto acao = [this](QMenu *menu, const QString &nome, const QString &texto, const QKeySequence &atalho = {}) {
        auto *a = menu->addAction(texto);
        a->setObjectName(nome);
        if (!atalho.isEmpty())
            a->setShortcut(atalho);
        return a;
    };
    auto menu = [this](const QString &nome, const QString &texto) {
        QMenu *m = menuBar()->addMenu(texto);
        m->setObjectName(nome);
        m->menuAction()->setObjectName(nome + u"_Item"_s);
        return m;
    };

    MenuArquivo = menu(u"MenuArquivo"_s, u"Arquivo"_s);
    MenuNovo = acao(MenuArquivo, u"MenuNovo"_s, u"Novo"_s, QKeySequence(Qt::CTRL | Qt::Key_N));
    // The item's object name really is spelled "MenuÄbrir" (with the umlaut),
    // as the program has always named it; tests and tools find it by it.
    MenuAbrir = acao(MenuArquivo, u"MenuÄbrir"_s, u"Abrir"_s, QKeySequence(Qt::CTRL | Qt::Key_O));
    MenuSalvar = acao(MenuArquivo, u"MenuSalvar"_s, u"Salvar"_s, QKeySequence(Qt::CTRL | Qt::Key_S));
    MenuSalvarComo = acao(MenuArquivo, u"MenuSalvarComo"_s, u"Salvar Como"_s);
    MenuArquivo->addSeparator();
    MenuImprimir = acao(MenuArquivo, u"MenuImprimir"_s, u"Imprimir"_s, QKeySequence(Qt::CTRL | Qt::Key_P));
    MenuArquivo->addSeparator();
    MenuSair = acao(MenuArquivo, u"MenuSair"_s, u"Sair"_s, QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(MenuSair, &QAction::triggered, this, &Varimbo::MenuSair_Click);
    connect(MenuNovo, &QAction::triggered, this, &Varimbo::NovoArquivo);
    connect(MenuAbrir, &QAction::triggered, this, &Varimbo::AbreArquivo);
    connect(MenuSalvar, &QAction::triggered, this, &Varimbo::SalvaArquivo);
    connect(MenuSalvarComo, &QAction::triggered, this, &Varimbo::SalvarComo);

    MenuLoterias = menu(u"MenuLoterias"_s, u"Loterias"_s);
    MenuMegaSena = acao(MenuLoterias, u"MenuMegaSena"_s, u"Mega-Sena"_s);
    MenuDuplaSena = acao(MenuLoterias, u"MenuDuplaSena"_s, u"Dupla Sena"_s);
    MenuQuina = acao(MenuLoterias, u"MenuQuina"_s, u"Quina"_s);
    MenuLotomania = acao(MenuLoterias, u"MenuLotomania"_s, u"Lotomania"_s);
    MenuLotoFacil = acao(MenuLoterias, u"MenuLotoFacil"_s, u"Lotofácil"_s);
    // Each game item is checkable, and its lambda captures its own action, so TrocaJogo knows
    // which game was chosen.
    for (QAction *a : {MenuMegaSena, MenuDuplaSena, MenuQuina, MenuLotomania, MenuLotoFacil}) {
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, a] { TrocaJogo(a); });
    }

    MenuRelatorios = menu(u"MenuRelatorios"_s, u"Relatórios"_s);
    MenuImpBanco = acao(MenuRelatorios, u"MenuImpBanco"_s, u"Banco de apostas"_s);
    connect(MenuImpBanco, &QAction::triggered, this, &Varimbo::MenuImpBanco_Click);
    MenuInternet = menu(u"MenuInternet"_s, u"Internet"_s);
    MenuNovidades = acao(MenuInternet, u"MenuNovidades"_s, u"Novidades"_s);
    MenuAjuda = menu(u"MenuAjuda"_s, u"Ajuda"_s);
    MenuTopicos = acao(MenuAjuda, u"MenuTopicos"_s, u"Tópicos da ajuda"_s);
    MenuSobre = acao(MenuAjuda, u"MenuSobre"_s, u"Sobre o Varimbo"_s);
}

// The toolbar is a plain child of Cliente, not docked in the main window. It keeps its place at
// the top while only PicLoteria moves under the scroll bars.
void Varimbo::MontaBarraSup()
{
    BarraSup = new QToolBar(Cliente);
    BarraSup->setObjectName(u"BarraSup"_s);
    BarraSup->setMovable(false);
    BarraSup->setFloatable(false);
    BarraSup->setIconSize(QSize(24, 24));
    // As wide as the opening window: the panel plus 700 twips.
    BarraSup->setGeometry(0, 0, Px(LarguraPainel + 700), Px(AlturaBarraSup));

    struct Item {
        const char16_t *figura;
        const char16_t *dica;
    };
    // Ten entries. Entry i becomes button i+1 and its click passes i+1, so "barra_megasena" at
    // index 5 is button 6, the first of the game buttons 6 to 10.
    static const Item itens[10] = {
        {u"barra_novo", u"Criar novo arquivo de jogos"},
        {u"barra_abrir", u"Abrir arquivo de jogos"},
        {u"barra_salvar", u"Salvar jogos em arquivo"},
        {u"barra_imprimir", u"Imprimir jogos na impressora"},
        {nullptr, nullptr},
        {u"barra_megasena", u"Seleciona Mega-Sena"},
        {u"barra_duplasena", u"Seleciona Dupla Sena"},
        {u"barra_quina", u"Seleciona Quina"},
        {u"barra_lotomania", u"Seleciona Lotomania"},
        {u"barra_lotofacil", u"Seleciona Lotofácil"},
    };
    for (int i = 0; i < 10; ++i) {
        auto *b = new QToolButton(BarraSup);
        b->setObjectName(u"BarraSup_"_s + QString::number(i + 1));
        b->setAutoRaise(true);
        // NoFocus keeps the toolbar buttons out of the tab order and out of
        // FocoNoPrimeiroControle's search.
        b->setFocusPolicy(Qt::NoFocus);
        if (itens[i].figura) {
            b->setIcon(Figura(QString::fromUtf16(itens[i].figura)));
            b->setToolTip(QString::fromUtf16(itens[i].dica));
        } else {
            // The fifth button has no picture: it parts the file buttons from the games.
            b->setFixedWidth(10);
        }
        BarraSup->addWidget(b);
        BotoesBarraSup[size_t(i)] = b;
        // i is captured by value; capturing the loop variable by reference would give every button
        // the index after the loop.
        connect(b, &QToolButton::clicked, this, [this, i] { BarraSup_ButtonClick(i + 1); });
    }
    BarraSup->addSeparator();
    // TxtLoteria is a read-only, unfocusable box showing the current game's name in bold.
    TxtLoteria = new QLineEdit(BarraSup);
    TxtLoteria->setObjectName(u"TxtLoteria"_s);
    TxtLoteria->setReadOnly(true);
    TxtLoteria->setAlignment(Qt::AlignCenter);
    TxtLoteria->setFocusPolicy(Qt::NoFocus);
    TxtLoteria->setFixedWidth(Px(1900));
    QFont f = TxtLoteria->font();
    f.setBold(true);
    TxtLoteria->setFont(f);
    BarraSup->addWidget(TxtLoteria);
    // Keeps the toolbar above PicLoteria, which is a sibling built earlier and may be scrolled up
    // beneath it.
    BarraSup->raise();
}

// Labels are made, placed and left unstored: nothing refers to them after building.
QLabel *Varimbo::Rotulo(QWidget *pai, const QString &texto, int esquerda, int topo, int largura, int altura)
{
    auto *l = new QLabel(texto, pai);
    Posiciona(l, esquerda, topo, largura, altura);
    return l;
}

QLineEdit *Varimbo::Caixa(QWidget *pai, const QString &nome, int esquerda, int topo, int largura, int altura)
{
    auto *c = new QLineEdit(pai);
    c->setObjectName(nome);
    Posiciona(c, esquerda, topo, largura, altura);
    return c;
}

// Every command button is a BotaoComando with auto-default off; the caller stores and connects it.
QPushButton *Varimbo::Botao(QWidget *pai, const QString &nome, const QString &texto, int esquerda, int topo, int largura, int altura)
{
    auto *b = new BotaoComando(texto, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    Posiciona(b, esquerda, topo, largura, altura);
    return b;
}

// The starting item is found by its text. If texto is not in itens, indexOf gives -1 and the combo
// starts with no item shown. The height is always 330 twips.
QComboBox *Varimbo::Combo(QWidget *pai, const QString &nome, const QStringList &itens, const QString &texto, int esquerda, int topo, int largura)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(nome);
    c->addItems(itens);
    c->setCurrentIndex(int(itens.indexOf(texto)));
    c->setMaxVisibleItems(20);
    Posiciona(c, esquerda, topo, largura, 330);
    return c;
}

// PicLoteria holds every frame and moves as a whole under the scroll bars. Its event filter
// catches a press on its background, which hides the help icons.
void Varimbo::MontaPainel()
{
    PicLoteria = new QWidget(Cliente);
    PicLoteria->setObjectName(u"PicLoteria"_s);
    Posiciona(PicLoteria, 0, AlturaBarraSup, LarguraPainel, AlturaPainel);
    PicLoteria->installEventFilter(this);

    // Mouse tracking makes moves without a pressed button reach eventFilter, which shows the
    // frame's help icons.
    auto frame = [this](const QString &nome, const QString &titulo, int esquerda, int topo, int largura, int altura) {
        auto *f = new QGroupBox(titulo, PicLoteria);
        f->setObjectName(nome);
        Posiciona(f, esquerda, topo, largura, altura);
        f->setMouseTracking(true);
        f->installEventFilter(this);
        return f;
    };
    // Card and commands on the left, the bank on the right, the arrow between them.
    Frame1 = frame(u"Frame1"_s, u"Escolha de números"_s, 120, 60, 5700, 4150);
    Frame2 = frame(u"Frame2"_s, u"Combinações completas"_s, 120, 4270, 5700, 1250);
    Frame3 = frame(u"Frame3"_s, u"Outras opções"_s, 120, 5580, 5700, 2160);
    FraBanco = frame(u"FraBanco"_s, u"Banco de apostas"_s, 6420, 60, 5700, 5000);
    Frame5 = frame(u"Frame5"_s, u"Combinações reduzidas"_s, 6420, 5180, 5700, 2560);

    // Tab order follows the building order: card, full combinations, other
    // options, the arrow, the bank, reduced combinations.
    MontaFrame1();
    MontaFrame2();
    MontaFrame3();

    // The arrow sits in the gap between the left frames (ending at 120+5700 = 5820) and the bank
    // (starting at 6420): 5880 to 6360.
    BtnSeta = new BotaoComando(QString(), PicLoteria);
    BtnSeta->setObjectName(u"BtnSeta"_s);
    BtnSeta->setIcon(Figura(u"seta_banco"_s));
    BtnSeta->setIconSize(QSize(Px(420), Px(660)));
    BtnSeta->setToolTip(u"Incluir os números marcados no banco de apostas"_s);
    BtnSeta->setAutoDefault(false);
    Posiciona(BtnSeta, 5880, 1700, 480, 720);
    connect(BtnSeta, &QPushButton::clicked, this, &Varimbo::InsereEscolhidos);

    MontaFraBanco();
    MontaFrame5();
    // Must come last: it reads the frames and the buttons BtnIniciar, BtnFechar, BtnSortear,
    // BtnDigitar and BtnReduz, which are null before their frames are built.
    MontaAjuda();
}

// The card: 105 labels in 15 columns by 7 rows at a 360-twip pitch, each 255 twips square.
void Varimbo::MontaFrame1()
{
    QFont fonteCartela(u"Arial"_s, 9);
    fonteCartela.setBold(true);
    for (int i = 0; i < 105; ++i) {
        auto *l = new RotuloClicavel(Frame1);
        l->setObjectName(u"Num_"_s + QString::number(i));
        l->setAlignment(Qt::AlignCenter);
        l->setFont(fonteCartela);
        // Label i goes to column i%15 and row i/15. For example, i = 16 is at (480, 720), and the
        // last row (i up to 104) has its top at 2520, above the draw button at 3000.
        Posiciona(l, 120 + 360 * (i % 15), 360 + 360 * (i / 15), 255, 255);
        l->DefineCores(QColor(0, 64, 0), QColor(0, 255, 0));
        connect(l, &RotuloClicavel::Clicado, this, [this, i] { Num_Click(i); });
        // Num[i] and Num_Click(i) share the index, so a label's click always names its own place.
        Num[size_t(i)] = l;
    }

    // PicSort1 is the visible draw button. PicSort2 and PicSort3 are hidden in the same place and
    // only hold the hover and normal pictures it copies.
    PicSort1 = new CaixaFigura(Frame1);
    PicSort1->setObjectName(u"PicSort1"_s);
    PicSort1->setToolTip(u"Sortear números para combinação"_s);
    Posiciona(PicSort1, 240, 3000, 540, 480);
    PicSort2 = new CaixaFigura(Frame1);
    PicSort2->setObjectName(u"PicSort2"_s);
    PicSort3 = new CaixaFigura(Frame1);
    PicSort3->setObjectName(u"PicSort3"_s);
    PicSort2->setPixmap(Figura(u"sortear_destaque"_s).pixmap(36, 32));
    PicSort3->setPixmap(Figura(u"sortear_normal"_s).pixmap(36, 32));
    for (CaixaFigura *p : {PicSort2, PicSort3}) {
        Posiciona(p, 240, 3000, 540, 480);
        p->hide();
    }
    PicSort1->setPixmap(PicSort3->pixmap());
    // The picture button: hover picture, pressed look, and the card draw.
    connect(PicSort1, &CaixaFigura::MouseMovido, this, [this] { PicSort1->setPixmap(PicSort2->pixmap()); });
    // While pressed, the picture moves 20 twips right and down, and back on release, which makes
    // it look pushed.
    connect(PicSort1, &CaixaFigura::Pressionado, this, [this] { Posiciona(PicSort1, 260, 3020, 540, 480); });
    connect(PicSort1, &CaixaFigura::Solto, this, [this] { Posiciona(PicSort1, 240, 3000, 540, 480); });
    connect(PicSort1, &CaixaFigura::Clicado, this, &Varimbo::PicSort1_Click);

    Rotulo(Frame1, u"Total escolhidos:"_s, 960, 3060, 1350, 255);
    TxtEscolhidos = Caixa(Frame1, u"TxtEscolhidos"_s, 2350, 3010, 500, 315);
    TxtEscolhidos->setReadOnly(true);
    TxtEscolhidos->setAlignment(Qt::AlignCenter);
    ChkFixar = new QCheckBox(u"Fixar números"_s, Frame1);
    ChkFixar->setObjectName(u"ChkFixar"_s);
    Posiciona(ChkFixar, 3900, 3040, 1550, 300);

    Rotulo(Frame1, u"Valor da aposta:"_s, 960, 3640, 1350, 255);
    TxtValAp = Caixa(Frame1, u"TxtValAp"_s, 2350, 3590, 700, 315);
    BtnLimpar = Botao(Frame1, u"BtnLimpar"_s, u"  Limpar"_s, 3900, 3550, 1450, 400);
    connect(BtnLimpar, &QPushButton::clicked, this, &Varimbo::BtnLimpar_Click);
}

// The box and spin button come back through the reference parameters, so the caller's members are
// set directly.
void Varimbo::CaixaComGiro(QWidget *pai, const QString &nomeCaixa, const QString &nomeGiro, int esquerda, int topo,
                           QLineEdit *&caixa, BotaoGiro *&giro)
{
    // A box of at most three characters with its spin button (0 to 100) at its right.
    caixa = Caixa(pai, nomeCaixa, esquerda, topo, 500, 315);
    caixa->setMaxLength(3);
    giro = new BotaoGiro(pai);
    giro->setObjectName(nomeGiro);
    giro->DefineFaixa(0, 100);
    // The spin button starts at the box's right edge, e.g. a box at 1900 gives a spin button at
    // 2400.
    Posiciona(giro, esquerda + 500, topo, 255, 315);
}

void Varimbo::MontaFrame2()
{
    Rotulo(Frame2, u"Dezenas por aposta:"_s, 240, 340, 1600, 255);
    CaixaComGiro(Frame2, u"TxtDezAp"_s, u"SpbDezAp"_s, 1900, 300, TxtDezAp, SpbDezAp);
    connect(SpbDezAp, &BotaoGiro::Mudou, this, &Varimbo::SpbDezAp_Change);
    BtnIniciar = Botao(Frame2, u"BtnIniciar"_s, u" Iniciar Combinação completa"_s, 2700, 660, 2700, 420);
    connect(BtnIniciar, &QPushButton::clicked, this, &Varimbo::BtnIniciar_Click);
}

void Varimbo::MontaFrame3()
{
    BtnSortear = Botao(Frame3, u"BtnSortear"_s, u"  Sortear apostas pelo computador"_s, 120, 660, 2750, 420);
    connect(BtnSortear, &QPushButton::clicked, this, &Varimbo::BtnSortear_Click);
    Rotulo(Frame3, u"Garantia de:"_s, 3100, 320, 1000, 255);
    // The closing guarantee starts at "Quina".
    CmbFecha = Combo(Frame3, u"CmbFecha"_s, ListaFecha(), u"Quina"_s, 4150, 270, 1150);
    BtnFechar = Botao(Frame3, u"BtnFechar"_s, u" Iniciar fechamento"_s, 3100, 660, 2150, 420);
    connect(BtnFechar, &QPushButton::clicked, this, &Varimbo::BtnFechar_Click);
    BtnDigitar = Botao(Frame3, u"BtnDigitar"_s, u"  Digitar apostas"_s, 120, 1420, 2750, 420);
    connect(BtnDigitar, &QPushButton::clicked, this, &Varimbo::BtnDigitar_Click);
    BtnEliminar = Botao(Frame3, u"BtnEliminar"_s, u"Eliminação de números"_s, 3100, 1180, 2150, 380);
    connect(BtnEliminar, &QPushButton::clicked, this, &Varimbo::BtnEliminar_Click);
    CommandButton1 = Botao(Frame3, u"CommandButton1"_s, u"Jogo a jogo"_s, 3100, 1620, 2150, 380);
    connect(CommandButton1, &QPushButton::clicked, this, &Varimbo::CommandButton1_Click);
}

// CmbAcertar starts disabled; ChkReduzir_Click handles the checkbox's toggled signal.
void Varimbo::MontaFrame5()
{
    Rotulo(Frame5, u"Garantia de:"_s, 240, 340, 1000, 255);
    CmbGarantia = Combo(Frame5, u"CmbGarantia"_s, ListaGarantia(), u"Quina"_s, 1250, 290, 1150);
    Rotulo(Frame5, u"Dezenas por aposta:"_s, 2600, 340, 1600, 255);
    CaixaComGiro(Frame5, u"TxtDezAp2"_s, u"SpbDezAp2"_s, 4250, 300, TxtDezAp2, SpbDezAp2);
    connect(SpbDezAp2, &BotaoGiro::Mudou, this, &Varimbo::SpbDezAp2_Change);
    BtnReduz = Botao(Frame5, u"BtnReduz"_s, u" Iniciar Combinação reduzida"_s, 2700, 740, 2700, 420);
    connect(BtnReduz, &QPushButton::clicked, this, &Varimbo::BtnReduz_Click);
    ChkReduzir = new QCheckBox(u"Reduzir quant. de jogos ao mínimo possível"_s, Frame5);
    ChkReduzir->setObjectName(u"ChkReduzir"_s);
    Posiciona(ChkReduzir, 240, 1320, 5200, 300);
    connect(ChkReduzir, &QCheckBox::toggled, this, &Varimbo::ChkReduzir_Click);
    Rotulo(Frame5, u"Se acertar"_s, 240, 1800, 900, 255);
    CmbAcertar = Combo(Frame5, u"CmbAcertar"_s, ListaAcertar(), u"5"_s, 1150, 1750, 800);
    CmbAcertar->setEnabled(false);
    // activated is emitted only for the user's choices, not when the code sets the index.
    connect(CmbGarantia, &QComboBox::activated, this, &Varimbo::CmbGarantia_Click);
    Rotulo(Frame5, u"números dentro dos números escolhidos."_s, 2050, 1800, 3500, 255);
}

// TxtBanco shows estado_.Banco through its document, which is given a pointer into the shared
// state. The state must therefore outlive this window.
void Varimbo::MontaFraBanco()
{
    TxtBanco = new CaixaRica(FraBanco);
    TxtBanco->setObjectName(u"TxtBanco"_s);
    // StrongFocus lets the bank display take focus both by tab and by click.
    TxtBanco->setFocusPolicy(Qt::StrongFocus);
    TxtBanco->Documento()->DefineBanco(&estado_.Banco);
    // Every change of the display marks the bank as modified.
    connect(TxtBanco->Documento(), &DocumentoBanco::Alterado, this, [this] { estado_.BancoAlterado = true; });
    Posiciona(TxtBanco, 120, 300, 5460, 3380);

    Rotulo(FraBanco, u"Qtd. Apostas:"_s, 120, 3840, 1100, 255);
    // TxtQuantApostas and TxtValorApostas are filled by Timer1_Timer on every third tick.
    TxtQuantApostas = Caixa(FraBanco, u"TxtQuantApostas"_s, 1200, 3790, 1300, 315);
    Rotulo(FraBanco, u"Valor Total:"_s, 2650, 3840, 950, 255);
    TxtValorApostas = Caixa(FraBanco, u"TxtValorApostas"_s, 3600, 3790, 1450, 315);
    BtnLimparBanco = Botao(FraBanco, u"BtnLimparBanco"_s, QString(), 5150, 3760, 430, 380);
    BtnLimparBanco->setIcon(Figura(u"limpar_banco"_s));
    BtnLimparBanco->setIconSize(QSize(Px(330), Px(300)));
    BtnLimparBanco->setToolTip(u"Limpar banco de apostas"_s);
    connect(BtnLimparBanco, &QPushButton::clicked, this, &Varimbo::BtnLimparBanco_Click);

    BtnFiltrar = Botao(FraBanco, u"BtnFiltrar"_s, u" Filtrar banco de apostas"_s, 120, 4380, 1700, 500);
    connect(BtnFiltrar, &QPushButton::clicked, this, &Varimbo::BtnFiltrar_Click);
    CommandButton2 = Botao(FraBanco, u"CommandButton2"_s, u"Estatística de acerto"_s, 1980, 4380, 1500, 500);
    connect(CommandButton2, &QPushButton::clicked, this, &Varimbo::CommandButton2_Click);
    BtnConferir = Botao(FraBanco, u"BtnConferir"_s, u"Conferir banco"_s, 3640, 4380, 1500, 500);
    connect(BtnConferir, &QPushButton::clicked, this, &Varimbo::BtnConferir_Click);
}

// Eight help icons; HelpRotina[i] is entry i below. Icon 0 is beside BtnIniciar. Icons 1 and 2 are
// beside BtnFechar and BtnSortear, and 3 beside BtnDigitar. Icons 4 and 5 are beside BtnFiltrar
// and BtnConferir, 6 beside BtnReduz, and 7 is in Frame1. MouseNoFrame and MouseNoBotao use these
// indices.
void Varimbo::MontaAjuda()
{
    struct Lugar {
        QGroupBox *frame;
        int esquerda, topo;
    };
    const Lugar lugares[8] = {
        {Frame2, 5450, 720},   {Frame3, 5280, 720},   {Frame3, 2920, 720},  {Frame3, 2920, 1480},
        {FraBanco, 1850, 4605}, {FraBanco, 5200, 4605}, {Frame5, 5450, 800}, {Frame1, 5480, 3120},
    };
    // One pixmap is made once and shared by all eight icons.
    const QPixmap figura = Figura(u"ajuda"_s).pixmap(Px(135), Px(255));
    for (int i = 0; i < 8; ++i) {
        auto *h = new CaixaFigura(lugares[i].frame);
        h->setObjectName(u"HelpRotina_"_s + QString::number(i));
        h->setToolTip(u"O que é isto?"_s);
        h->setPixmap(figura);
        Posiciona(h, lugares[i].esquerda, lugares[i].topo, 135, 255);
        h->hide();
        HelpRotina[size_t(i)] = h;
    }
    // The commands that hide the icons explaining them when the mouse reaches them.
    for (QWidget *b : {static_cast<QWidget *>(BtnIniciar), static_cast<QWidget *>(BtnFechar),
                       static_cast<QWidget *>(BtnSortear), static_cast<QWidget *>(BtnDigitar),
                       static_cast<QWidget *>(BtnReduz)}) {
        // With tracking on, a plain hover over one of these buttons reaches eventFilter and hides
        // its icon.
        b->setMouseTracking(true);
        b->installEventFilter(this);
    }
}

// --- window-level behaviour -------------------------------------------------

bool Varimbo::eventFilter(QObject *objeto, QEvent *evento)
{
    // Moves over a frame go to MouseNoFrame. Moves over any other watched object go to
    // MouseNoBotao, which ignores objects that are none of the five buttons (PicLoteria, for
    // instance).
    if (evento->type() == QEvent::MouseMove) {
        auto *m = static_cast<QMouseEvent *>(evento);
        if (auto *frame = qobject_cast<QGroupBox *>(objeto)) {
            // A position in the frame's own pixel coordinates.
            const QPoint p = m->position().toPoint();
            // Only the frame's own area: a move over one of its controls is the control's.
            if (!frame->childAt(p))
                MouseNoFrame(frame, p);
        } else {
            MouseNoBotao(objeto);
        }
    } else if (evento->type() == QEvent::MouseButtonPress && objeto == PicLoteria) {
        EscondeAjuda();
    }
    // The base result is returned, so every event still reaches its target.
    return QMainWindow::eventFilter(objeto, evento);
}

// Resetting the idle count keeps Timer1_Timer from hiding the icons for another 11 ticks. All
// icons are hidden, then only this frame's are shown.
void Varimbo::MouseNoFrame(QGroupBox *frame, QPoint posicao)
{
    if (frame == Frame1)
        PicSort1->setPixmap(PicSort3->pixmap());
    contaAjuda_ = 0;
    EscondeAjuda();
    // Pixels become twips so the tests below compare against the layout's numbers.
    const int x = Twips(posicao.x()), y = Twips(posicao.y());
    auto mostra = [this](int i) { HelpRotina[size_t(i)]->show(); };
    if (frame == Frame2) {
        mostra(0);
    } else if (frame == Frame3) {
        // The upper row of Frame3. For example, y = 700 shows icons 1 and 2 beside BtnFechar and
        // BtnSortear, while y = 1500 shows icon 3 beside BtnDigitar.
        if (y < 960) {
            mostra(1);
            mostra(2);
        } else {
            mostra(3);
        }
    } else if (frame == FraBanco) {
        // The left half of the bank shows icon 4, beside BtnFiltrar; from x = 2800 on it shows
        // icon 5, beside BtnConferir.
        mostra(x < 2800 ? 4 : 5);
    } else if (frame == Frame5) {
        mostra(6);
    } else if (frame == Frame1) {
        mostra(7);
    }
}

// Hides the icon beside the button the mouse reached. Icons 4, 5 and 7 have no button here; they
// hide through the timer or a press on the panel.
void Varimbo::MouseNoBotao(QObject *botao)
{
    auto esconde = [this](int i) { HelpRotina[size_t(i)]->hide(); };
    if (botao == BtnIniciar) {
        esconde(0);
    } else if (botao == BtnFechar) {
        esconde(1);
    } else if (botao == BtnSortear || botao == BtnDigitar) {
        esconde(2);
        esconde(3);
    } else if (botao == BtnReduz) {
        esconde(6);
    }
}

void Varimbo::resizeEvent(QResizeEvent *e)
{
    // The base handler runs first, so the frame geometry that Form_Resize reads is the new one.
    QMainWindow::resizeEvent(e);
    Form_Resize();
}

void Varimbo::Form_Resize()
{
    // The window's outer size, in twips; each placement stands alone, and one
    // that would give a negative size is skipped.
    const QRect fora = frameGeometry();
    // For example, an outer height of 9000 twips puts the horizontal bar's top at 7900 twips and
    // makes the vertical bar 7575 twips tall.
    const int W = Twips(fora.width()), H = Twips(fora.height());
    // Placements are made in the client area, below the menu bar.
    BarraHoriz->move(BarraHoriz->x(), Px(H - 1100));
    BarraVert->move(Px(W - 370), BarraVert->y());
    // These size checks skip the resize when the result would be negative, e.g. a width under 370
    // twips.
    if (W - 370 >= 0)
        BarraHoriz->resize(Px(W - 370), BarraHoriz->height());
    if (H - 1425 >= 0)
        BarraVert->resize(BarraVert->width(), Px(H - 1425));
    // The toolbar is never narrower than the panel, even when the window is.
    if (BarraSup)
        BarraSup->resize(std::max(width(), Px(LarguraPainel)), BarraSup->height());
}

// Value 1 puts the panel at x = 0. Any other value v shifts it left by v*100 twips, e.g. v = 10
// gives -1000 twips.
void Varimbo::BarraHoriz_Change()
{
    const int v = BarraHoriz->value();
    PicLoteria->move(v == 1 ? 0 : Px(-(v * 100)), PicLoteria->y());
}

// Value 1 puts the panel at its home just below the toolbar (600 twips). Any other value v gives
// -(v*100) twips, e.g. v = 2 gives -200, which slides the panel under the raised toolbar.
void Varimbo::BarraVert_Change()
{
    const int v = BarraVert->value();
    PicLoteria->move(PicLoteria->x(), v == 1 ? Px(AlturaBarraSup) : Px(-(v * 100)));
}

// Goes through closeEvent, so the wait for commands and the offer to save apply to the menu too.
void Varimbo::MenuSair_Click() { close(); }

void Varimbo::Timer1_Timer()
{
    // The idle count stops at its top: the refresh on every third tick and
    // the hiding of the icons go on from there.
    if (contaAjuda_ < 32766)
        ++contaAjuda_;
    else
        contaAjuda_ = 32766 - 2;  // stays on the cycle of three: ..., 32764, 32765, 32766, 32764, ...
    // After 11 idle ticks the icons hide, and they keep being hidden on each later tick until
    // MouseNoFrame resets the count.
    if (contaAjuda_ > 10)
        EscondeAjuda();
    if (contaAjuda_ % 3 == 0) {
        TxtQuantApostas->setText(Str(estado_.QuantApostas()));
        // The value is computed from the count as shown in the box, read back with Val, times the
        // bet's value.
        const double c = Val(TxtQuantApostas->text());
        TxtValorApostas->setText(FormataNumero(Str(c * estado_.ValorAposta)));
    }
    // Every 31st tick clears the cancel flag, except while a command that
    // started long work is still under way: a Cancel stays in force until
    // that command has ended.
    ++contaCancelado_;
    // The 31st increment resets the counter to 0.
    if (contaCancelado_ > 30) {
        contaCancelado_ = 0;
        if (estado_.ComandosEmAndamento == 0)
            estado_.Cancelado = false;
    }
}

void Varimbo::EscondeAjuda()
{
    for (CaixaFigura *h : HelpRotina)
        h->hide();
}

void Varimbo::closeEvent(QCloseEvent *e)
{
    // Nothing closes under a command under way: its windows live on its
    // handler's stack and its work lets the event loop run. The close waits
    // for the last command to end, then comes again (with its offer to save);
    // meanwhile the cancel flag stops the work that has a Cancel, and the
    // command's window is closed as its close box would close it.
    if (estado_.ComandosEmAndamento > 0) {
        e->ignore();
        fechamentoPendente_ = true;
        estado_.Cancelado = true;
        // Rejecting ends the dialog's exec() inside ExecutaJanela, so its command returns as if
        // cancelled.
        if (janelaComando_)
            janelaComando_->reject();
        return;
    }
    // This close is going ahead, so a later close is not mistaken for one that is waiting.
    fechamentoPendente_ = false;
    // The typing window closes first: its bets not yet inserted are offered
    // to the bank before the offer to save it.
    if (digitacao_)
        digitacao_->close();
    // The last offer to save has no Cancel: the closing goes on when the
    // player abandons the save, but not when it failed, or the bets he asked
    // to keep would be lost; the error was reported and the window stays.
    if (!BancoVazio() && estado_.BancoAlterado
        && Mensagens::PerguntaSimNao(this, u"Deseja salvar as apostas atuais?"_s) == Mensagens::Resposta::Sim
        && SalvaArquivo() == ResultadoSalvar::Falhou) {
        e->ignore();
        return;
    }
    // Every accepted close deletes this file from the program folder.
    ApagaArquivo(ArquivoNaPastaPrograma(u"00001.txt"_s));
    // Closing these windows deletes them, since AbreJanelaModeless gave them WA_DeleteOnClose; the
    // typing window was closed earlier.
    FechaJanelasModeless();
    e->accept();
}

int Varimbo::ExecutaJanela(QDialog &janela)
{
    // With a close pending, no dialog is shown. The flag is set and Rejected is returned, so the
    // caller takes its cancel path.
    if (fechamentoPendente_) {
        estado_.Cancelado = true;
        return QDialog::Rejected;
    }
    // The previous window is kept so a nested command dialog gives the outer one back as current
    // when it returns. QPointer reads null if that window was deleted.
    const QPointer<QDialog> anterior = janelaComando_;
    janelaComando_ = &janela;
    // exec() runs a nested event loop, in which closeEvent may come and reject this very window.
    const int resultado = janela.exec();
    janelaComando_ = anterior;
    return resultado;
}

// Only the check window and the bet-by-bet viewer are closed here; the typing window is closed by
// closeEvent before the offer to save.
void Varimbo::FechaJanelasModeless()
{
    for (QWidget *janela : std::initializer_list<QWidget *>{jogoAJogo_, confApostas_})
        if (janela)
            janela->close();
}

void Varimbo::CommandButton1_Click()
{
    // Only one viewer exists at a time: a second click brings the open one forward instead of
    // making another.
    AbreJanelaModeless(jogoAJogo_, [this] { return new JogoAJogo(estado_); });
}
