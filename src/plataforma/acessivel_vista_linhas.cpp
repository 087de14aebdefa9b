#include "acessivel_vista_linhas.h"

#include "caixa_editavel.h"
#include "caixa_rica.h"
#include "documento_banco.h"
#include "vista_linhas.h"

#include <QFontMetricsF>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <climits>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

int Int(qint64 v)
{
    return int(std::clamp<qint64>(v, INT_MIN, INT_MAX));
}

AcessivelVistaLinhas::Receptor receptor = nullptr;

bool Ativa()
{
    return receptor || QAccessible::isActive();
}

void Envia(QAccessibleEvent *evento)
{
    if (receptor)
        receptor(evento);
    else
        QAccessible::updateAccessibility(evento);
}

QAccessibleInterface *Fabrica(const QString &, QObject *objeto)
{
    if (auto *vista = qobject_cast<VistaLinhas *>(objeto))
        return new AcessivelVistaLinhas(vista);
    return nullptr;
}

// A format run as Qt's own text boxes describe it.
QString Atributos(const QFont &fonte, bool negrito, const QColor &cor)
{
    return u"font-family:\""_s + fonte.family() + u"\";font-size:"_s + QString::number(fonte.pointSizeF())
           + u"pt;font-weight:"_s + (negrito ? u"bold"_s : u"normal"_s) + u";color:rgb("_s + QString::number(cor.red())
           + u","_s + QString::number(cor.green()) + u","_s + QString::number(cor.blue()) + u");"_s;
}

}  // namespace

AcessivelVistaLinhas::AcessivelVistaLinhas(VistaLinhas *vista) : QAccessibleWidget(vista, QAccessible::EditableText)
{
}

void AcessivelVistaLinhas::DefineReceptor(Receptor r)
{
    receptor = r;
}

void AcessivelVistaLinhas::Registra()
{
    static const bool registrado = [] {
        QAccessible::installFactory(&Fabrica);
        return true;
    }();
    Q_UNUSED(registrado);
}

VistaLinhas *AcessivelVistaLinhas::Vista() const
{
    return static_cast<VistaLinhas *>(widget());
}

bool AcessivelVistaLinhas::Editavel() const
{
    return qobject_cast<CaixaEditavel *>(widget()) != nullptr;
}

qint64 AcessivelVistaLinhas::Caracteres() const
{
    return std::min<qint64>(Vista()->QuantCaracteresVista(), INT_MAX);
}

qint64 AcessivelVistaLinhas::LinhaDe(qint64 offset) const
{
    return Vista()->LugarVista(offset).linha;
}

qint64 AcessivelVistaLinhas::InicioLinha(qint64 linha) const
{
    return Vista()->PosicaoVista({linha, 0});
}

qint64 AcessivelVistaLinhas::FimLinha(qint64 linha) const
{
    const VistaLinhas *v = Vista();
    return linha + 1 < v->QuantLinhasVista() ? v->PosicaoVista({linha + 1, 0}) : v->QuantCaracteresVista();
}

// ---------------------------------------------------------------- events

void AcessivelVistaLinhas::AvisaCursor(VistaLinhas *vista, bool haviaSelecao)
{
    if (!Ativa())
        return;
    const qint64 c = vista->PosicaoVista(vista->cursor_);
    if (haviaSelecao || vista->ancora_ != vista->cursor_) {
        const qint64 a = vista->PosicaoVista(vista->ancora_);
        QAccessibleTextSelectionEvent selecao(vista, Int(std::min(a, c)), Int(std::max(a, c)));
        selecao.setCursorPosition(Int(c));
        Envia(&selecao);
    }
    QAccessibleTextCursorEvent cursor(vista, Int(c));
    Envia(&cursor);
}

AcessivelVistaLinhas::Mudanca AcessivelVistaLinhas::AntesDeMudar(const VistaLinhas *vista, PosicaoTexto a,
                                                                 PosicaoTexto b)
{
    Mudanca m;
    if (!Ativa())
        return m;
    m.ativa = true;
    m.haviaSelecao = vista->ancora_ != vista->cursor_;
    const qint64 pa = vista->PosicaoVista(a), pb = vista->PosicaoVista(b);
    m.inicio = std::min(pa, pb);
    m.removidos = std::abs(pb - pa);
    if (m.removidos <= MaximoTextoAviso)
        m.removido = vista->TextoVista(m.inicio, m.inicio + m.removidos);
    return m;
}

namespace {

void EnviaTexto(VistaLinhas *vista, qint64 inicio, qint64 removidos, const QString &removido, qint64 inseridos,
                const QString &inserido, qint64 cursor)
{
    if (removidos == 0 && inseridos == 0)
        return;
    if (removidos == 0) {
        QAccessibleTextInsertEvent e(vista, Int(inicio), inserido);
        e.setCursorPosition(Int(cursor));
        Envia(&e);
    } else if (inseridos == 0) {
        QAccessibleTextRemoveEvent e(vista, Int(inicio), removido);
        e.setCursorPosition(Int(cursor));
        Envia(&e);
    } else {
        QAccessibleTextUpdateEvent e(vista, Int(inicio), removido, inserido);
        e.setCursorPosition(Int(cursor));
        Envia(&e);
    }
}

}  // namespace

void AcessivelVistaLinhas::DepoisDeMudar(VistaLinhas *vista, const Mudanca &mudanca, PosicaoTexto fimNovo)
{
    if (!mudanca.ativa || !Ativa())
        return;
    const qint64 inseridos = std::max<qint64>(0, vista->PosicaoVista(fimNovo) - mudanca.inicio);
    const QString inserido =
        inseridos <= AcessivelVistaLinhas::MaximoTextoAviso ? vista->TextoVista(mudanca.inicio, mudanca.inicio + inseridos)
                                                            : QString();
    EnviaTexto(vista, mudanca.inicio, mudanca.removidos, mudanca.removido, inseridos, inserido,
               vista->PosicaoVista(vista->cursor_));
    AvisaCursor(vista, mudanca.haviaSelecao);
}

void AcessivelVistaLinhas::AvisaTamanho(VistaLinhas *vista, qint64 antes, qint64 agora)
{
    if (antes == agora || !Ativa())
        return;
    // Grown at its end, or (emptied, a bank that lost bets) changed from its start.
    const qint64 inicio = agora > antes ? antes : 0;
    const qint64 removidos = agora > antes ? 0 : antes;
    const qint64 inseridos = agora - inicio;
    const QString removido = removidos <= MaximoTextoAviso ? QString(removidos, u' ') : QString();
    const QString inserido = inseridos <= MaximoTextoAviso ? vista->TextoVista(inicio, agora) : QString();
    EnviaTexto(vista, inicio, removidos, removido, inseridos, inserido, vista->PosicaoVista(vista->cursor_));
}

// ---------------------------------------------------------------- QAccessibleInterface

QString AcessivelVistaLinhas::text(QAccessible::Text t) const
{
    if (t != QAccessible::Value)
        return QAccessibleWidget::text(t);
    const qint64 n = Vista()->QuantCaracteresVista();
    return n <= MaximoTextoAviso ? Vista()->TextoVista(0, n) : QString();
}

QAccessible::Role AcessivelVistaLinhas::role() const
{
    return QAccessible::EditableText;
}

QAccessible::State AcessivelVistaLinhas::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = Editavel();
    s.readOnly = !s.editable;
    s.multiLine = true;
    s.selectableText = true;
    return s;
}

void *AcessivelVistaLinhas::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (t == QAccessible::EditableTextInterface && Editavel())
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

// ---------------------------------------------------------------- selection and caret

void AcessivelVistaLinhas::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    const VistaLinhas *v = Vista();
    if (selectionIndex != 0 || v->ancora_ == v->cursor_)
        return;
    const qint64 a = v->PosicaoVista(v->ancora_), c = v->PosicaoVista(v->cursor_);
    *startOffset = Int(Limita(std::min(a, c)));
    *endOffset = Int(Limita(std::max(a, c)));
}

int AcessivelVistaLinhas::selectionCount() const
{
    return Vista()->ancora_ != Vista()->cursor_ ? 1 : 0;
}

void AcessivelVistaLinhas::Seleciona(qint64 ancora, qint64 cursor)
{
    VistaLinhas *v = Vista();
    v->ancora_ = v->Ajusta(v->LugarVista(Limita(ancora)));
    v->xPreferido_ = -1;
    v->MoveCursor(v->LugarVista(Limita(cursor)), true);
    v->GaranteCursorVisivel();
}

void AcessivelVistaLinhas::addSelection(int startOffset, int endOffset)
{
    // One selection at most, as in Qt's own text boxes.
    setSelection(0, startOffset, endOffset);
}

void AcessivelVistaLinhas::removeSelection(int selectionIndex)
{
    VistaLinhas *v = Vista();
    if (selectionIndex == 0 && v->ancora_ != v->cursor_)
        v->MoveCursor(v->cursor_, false);
}

void AcessivelVistaLinhas::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        Seleciona(startOffset, endOffset);
}

int AcessivelVistaLinhas::cursorPosition() const
{
    return Int(Limita(Vista()->PosicaoVista(Vista()->cursor_)));
}

void AcessivelVistaLinhas::setCursorPosition(int position)
{
    Seleciona(position, position);
}

// ---------------------------------------------------------------- text

int AcessivelVistaLinhas::characterCount() const
{
    return Int(Caracteres());
}

QString AcessivelVistaLinhas::text(int startOffset, int endOffset) const
{
    const qint64 a = Limita(startOffset), z = Limita(endOffset);
    return a < z ? Vista()->TextoVista(a, z) : QString();
}

QString AcessivelVistaLinhas::Linha(qint64 linha, int *startOffset, int *endOffset) const
{
    const qint64 a = Limita(InicioLinha(linha)), z = Limita(FimLinha(linha));
    *startOffset = Int(a);
    *endOffset = Int(z);
    return a < z ? Vista()->TextoVista(a, z) : QString();
}

QString AcessivelVistaLinhas::PorLimites(int sentido, qint64 offset, QAccessible::TextBoundaryType tipo,
                                         int *startOffset, int *endOffset) const
{
    const VistaLinhas *v = Vista();
    const auto finder = tipo == QAccessible::CharBoundary ? QTextBoundaryFinder::Grapheme : QTextBoundaryFinder::Word;
    const auto razoes = QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;
    const qint64 linha = LinhaDe(offset), ultima = v->QuantLinhasVista() - 1;
    for (qint64 alcance = 1;; alcance *= 4) {
        // A line break always ends a word and a character: the lines around
        // the offset answer as the whole text would, unless the answer runs
        // to their edge.
        const qint64 la = std::max<qint64>(0, linha - alcance), lz = std::min(ultima, linha + alcance);
        const qint64 base = InicioLinha(la);
        const QString w = v->TextoVista(base, FimLinha(lz));
        const qsizetype n = w.size();
        QTextBoundaryFinder f(finder, w);
        f.setPosition(offset - base);
        // Back to the start or end of the item the offset is in or after.
        const auto recua = [&f, razoes] {
            do {
                if (f.boundaryReasons() & razoes)
                    break;
            } while (f.toPreviousBoundary() > 0);
            if (f.position() < 0)  // blanks at the start of the text: they start it
                f.setPosition(0);
            return f.position();
        };
        qsizetype a = -1, z = -1;
        if (sentido == 0) {
            a = recua();
            while (f.position() < n && f.toNextBoundary() >= 0)
                if (f.boundaryReasons() & razoes)
                    break;
            z = f.position();
        } else if (sentido < 0) {
            z = recua();
            while (f.toPreviousBoundary() > 0)
                if (f.boundaryReasons() & razoes)
                    break;
            a = f.position();
        } else {
            for (qsizetype *limite : {&a, &z}) {
                for (;;) {
                    const qsizetype proximo = f.toNextBoundary();
                    if ((f.boundaryReasons() & razoes) || proximo < 0 || proximo >= n)
                        break;
                }
                *limite = f.position();
            }
        }
        const bool naBorda = ((a == 0 || z == 0) && la > 0) || ((a == n || z == n) && lz < ultima);
        if (naBorda)
            continue;
        if (sentido > 0 && (a < 0 || z < 0 || a == z)) {
            *startOffset = *endOffset = -1;
            return QString();
        }
        // Before the first word: -1 for its start, as Qt answers.
        *startOffset = a < 0 ? -1 : Int(Limita(base + a));
        *endOffset = z < 0 ? -1 : Int(Limita(base + z));
        return w.mid(a, z - a);
    }
}

// The offset a text*Offset call asks about: -1 stands for the end of the
// text (n characters) and -2 for the caret. Both outputs start at -1, the
// answer when there is no text there.
int AcessivelVistaLinhas::OffsetPedido(int offset, qint64 n, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = -1;
    if (offset == -1)
        return int(n);
    if (offset == -2)
        return cursorPosition();
    return offset;
}

QString AcessivelVistaLinhas::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                               int *startOffset, int *endOffset) const
{
    const qint64 n = Caracteres();
    offset = OffsetPedido(offset, n, startOffset, endOffset);
    if (n == 0 || offset <= 0 || offset > n)
        return QString();
    switch (boundaryType) {
    case QAccessible::CharBoundary:
    case QAccessible::WordBoundary:
        return PorLimites(-1, offset, boundaryType, startOffset, endOffset);
    case QAccessible::SentenceBoundary:
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary: {
        const qint64 linha = LinhaDe(offset);
        return linha > 0 ? Linha(linha - 1, startOffset, endOffset) : QString();
    }
    case QAccessible::NoBoundary:
        break;
    }
    return QString();
}

QString AcessivelVistaLinhas::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                              int *startOffset, int *endOffset) const
{
    const qint64 n = Caracteres();
    offset = OffsetPedido(offset, n, startOffset, endOffset);
    if (n == 0 || offset < 0 || offset >= n)
        return QString();
    switch (boundaryType) {
    case QAccessible::CharBoundary:
    case QAccessible::WordBoundary:
        return PorLimites(1, offset, boundaryType, startOffset, endOffset);
    case QAccessible::SentenceBoundary:
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary: {
        const qint64 linha = LinhaDe(offset);
        return linha + 1 < Vista()->QuantLinhasVista() ? Linha(linha + 1, startOffset, endOffset) : QString();
    }
    case QAccessible::NoBoundary:
        break;
    }
    return QString();
}

QString AcessivelVistaLinhas::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                           int *endOffset) const
{
    const qint64 n = Caracteres();
    offset = OffsetPedido(offset, n, startOffset, endOffset);
    if (n == 0 || offset < 0 || offset > n)
        return QString();
    switch (boundaryType) {
    case QAccessible::CharBoundary:
        if (offset == n)
            return QString();
        return PorLimites(0, offset, boundaryType, startOffset, endOffset);
    case QAccessible::WordBoundary:
        return PorLimites(0, offset, boundaryType, startOffset, endOffset);
    case QAccessible::SentenceBoundary:
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
        return Linha(LinhaDe(offset), startOffset, endOffset);
    case QAccessible::NoBoundary:
        *startOffset = 0;
        *endOffset = int(n);
        return text(0, int(n));
    }
    return QString();
}

// ---------------------------------------------------------------- geometry

QRect AcessivelVistaLinhas::characterRect(int offset) const
{
    const VistaLinhas *v = Vista();
    const PosicaoTexto p = v->LugarVista(Limita(offset));
    const qreal x0 = v->XDoCursor(p);
    const qreal x1 = p.coluna < v->TamanhoLinhaVista(p.linha) ? v->XDoCursor({p.linha, p.coluna + 1})
                                                               : x0 + QFontMetricsF(v->font()).horizontalAdvance(u' ');
    const qint64 y = VistaLinhas::MargemTopo + (p.linha - v->PrimeiraLinhaVisivel()) * v->alturaLinha_;
    QRect r(int(std::floor(VistaLinhas::Margem - v->horizontalScrollBar()->value() + x0)), Int(y),
            std::max(1, int(std::ceil(x1 - x0))), v->alturaLinha_);
    r.moveTopLeft(v->viewport()->mapToGlobal(r.topLeft()));
    return r;
}

int AcessivelVistaLinhas::offsetAtPoint(const QPoint &point) const
{
    const VistaLinhas *v = Vista();
    const QPoint p = v->viewport()->mapFromGlobal(point);
    if (!v->viewport()->rect().contains(p) || p.y() < VistaLinhas::MargemTopo)
        return -1;
    const qint64 linha = v->PrimeiraLinhaVisivel() + (p.y() - VistaLinhas::MargemTopo) / v->alturaLinha_;
    if (linha >= v->QuantLinhasVista())
        return -1;
    // The character whose box holds the point: the one before the nearest
    // caret place, or the one after it.
    const qreal px = p.x() - VistaLinhas::Margem + v->horizontalScrollBar()->value();
    qint64 coluna = v->ColunaNoX(linha, px);
    if (coluna > 0 && v->XDoCursor({linha, coluna}) > px)
        --coluna;
    if (coluna >= v->TamanhoLinhaVista(linha) || v->XDoCursor({linha, coluna}) > px
        || v->XDoCursor({linha, coluna + 1}) <= px)
        return -1;
    const qint64 posicao = v->PosicaoVista({linha, coluna});
    return posicao < Caracteres() ? int(posicao) : -1;
}

void AcessivelVistaLinhas::scrollToSubstring(int startIndex, int endIndex)
{
    VistaLinhas *v = Vista();
    const PosicaoTexto a = v->LugarVista(Limita(startIndex)), z = v->LugarVista(Limita(std::max(startIndex, endIndex)));
    v->AtualizaBarras();
    const qint64 topo = v->PrimeiraLinhaVisivel();
    const int visiveis = v->LinhasVisiveis();
    if (a.linha < topo)
        v->RolaParaLinha(a.linha);
    else if (z.linha >= topo + visiveis)
        v->RolaParaLinha(std::max(a.linha, z.linha - visiveis + 1));
    const qreal x = v->XDoCursor(a);
    v->larguraMaxima_ = std::max(v->larguraMaxima_, x);
    v->AtualizaBarras();
    QScrollBar *h = v->horizontalScrollBar();
    const int largura = std::max(1, v->viewport()->width() - 2 * VistaLinhas::Margem);
    if (x < h->value() || x > h->value() + largura - 1)
        h->setValue(std::max(0, int(x) - largura / 4));
}

QString AcessivelVistaLinhas::attributes(int offset, int *startOffset, int *endOffset) const
{
    const VistaLinhas *v = Vista();
    const qint64 n = Caracteres();
    const qint64 o = Limita(offset);
    const auto *rica = qobject_cast<const CaixaRica *>(v);
    if (!rica) {  // one format for the whole text
        *startOffset = 0;
        *endOffset = int(n);
        return Atributos(v->font(), false, v->palette().color(QPalette::Text));
    }
    // The run of the line (its break included) that holds the offset.
    const qint64 linha = LinhaDe(o);
    const qint64 inicio = InicioLinha(linha), fim = FimLinha(linha);
    qint64 a = inicio, z = inicio;
    CorTexto cor = CorPadrao;
    bool negrito = false, primeiro = true, fechada = false;
    rica->Documento()->Percorre(inicio, fim, [&](QStringView t, CorTexto c, bool b) {
        if (fechada)
            return;
        if (primeiro || c != cor || b != negrito) {
            if (!primeiro && z > o) {  // the run that holds the offset ended
                fechada = true;
                return;
            }
            a = z;
            cor = c;
            negrito = b;
            primeiro = false;
        }
        z += t.size();
    });
    *startOffset = Int(Limita(a));
    *endOffset = Int(Limita(z));
    return Atributos(v->font(), negrito, QColor(Vermelho(cor), Verde(cor), Azul(cor)));
}

// ---------------------------------------------------------------- edits (the editable box)

void AcessivelVistaLinhas::Substitui(qint64 inicio, qint64 fim, const QString &texto)
{
    auto *caixa = qobject_cast<CaixaEditavel *>(widget());
    if (!caixa)
        return;
    caixa->DefineCursor(Vista()->LugarVista(Limita(inicio)));
    caixa->DefineCursor(Vista()->LugarVista(Limita(fim)), true);
    caixa->Insere(texto);
}

void AcessivelVistaLinhas::deleteText(int startOffset, int endOffset)
{
    Substitui(startOffset, endOffset, QString());
}

void AcessivelVistaLinhas::insertText(int offset, const QString &text)
{
    Substitui(offset, offset, text);
}

void AcessivelVistaLinhas::replaceText(int startOffset, int endOffset, const QString &text)
{
    Substitui(startOffset, endOffset, text);
}
