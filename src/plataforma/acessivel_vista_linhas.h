#pragma once
// The accessible interface of the program's own text views (VistaLinhas: the
// read-only rich-text box and the editable box), so that assistive technology
// reads them as the stock text boxes they stand for: role editable text,
// read-only for the rich-text box; the text interface (text by character,
// word, line and whole; caret; selection; where a character is on the screen
// and which one is under a point; format runs) and, for the editable box, the
// editable-text interface; and the caret, selection and text events.
//
// Offsets count the characters of the plain text as a copy gives it (CR LF
// between lines), in UTF-16 units; a text longer than INT_MAX characters is
// seen up to INT_MAX. Text is produced from the view when it is asked for, a
// line or a span at a time: only a request for the whole text builds it.

#include "posicao_texto.h"

#include <QAccessibleWidget>
#include <QString>
#include <algorithm>

class VistaLinhas;

class AcessivelVistaLinhas : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit AcessivelVistaLinhas(VistaLinhas *vista);

    // Installs the interface's factory for every VistaLinhas, once.
    static void Registra();

    // The longest text an event or the value carries: a longer one is left
    // out (empty), as it could be the view's whole text.
    static constexpr qint64 MaximoTextoAviso = 65536;

    // Where the events go: to Qt's accessibility, while assistive technology
    // is active. A receiver set here takes every event instead, active or
    // not (tests: the offscreen platform has no assistive technology); null
    // goes back to Qt.
    using Receptor = void (*)(QAccessibleEvent *evento);
    static void DefineReceptor(Receptor receptor);

    // Events, sent while assistive technology is active.
    // The caret or the selection moved; `haviaSelecao`: there was a selection before.
    static void AvisaCursor(VistaLinhas *vista, bool haviaSelecao);
    // An edit between two places: taken before it, told after it, with the
    // place where the new text ends.
    struct Mudanca {
        bool ativa = false;
        bool haviaSelecao = false;
        qint64 inicio = 0;
        qint64 removidos = 0;
        QString removido;
    };
    static Mudanca AntesDeMudar(const VistaLinhas *vista, PosicaoTexto a, PosicaoTexto b);
    static void DepoisDeMudar(VistaLinhas *vista, const Mudanca &mudanca, PosicaoTexto fimNovo);
    // A text that only grows at its end or is emptied (the rich-text box):
    // it had `antes` characters when last told, now `agora`. The text it lost
    // is no longer there: blanks stand for it, as in Qt's own text boxes.
    static void AvisaTamanho(VistaLinhas *vista, qint64 antes, qint64 agora);

    // QAccessibleInterface
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // QAccessibleEditableTextInterface (the editable box only)
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    VistaLinhas *Vista() const;
    bool Editavel() const;
    qint64 Caracteres() const;  // characters seen: the text's, at most INT_MAX
    qint64 Limita(qint64 offset) const { return std::clamp<qint64>(offset, 0, Caracteres()); }
    qint64 LinhaDe(qint64 offset) const;
    // Where line `linha` starts and where the next one does (the end of the text after the last).
    qint64 InicioLinha(qint64 linha) const;
    qint64 FimLinha(qint64 linha) const;
    QString Linha(qint64 linha, int *startOffset, int *endOffset) const;
    int OffsetPedido(int offset, qint64 n, int *startOffset, int *endOffset) const;
    // Character and word boundaries: Qt's own rules over a few lines around
    // the offset, widened until the answer lies inside them.
    QString PorLimites(int sentido, qint64 offset, QAccessible::TextBoundaryType tipo, int *startOffset,
                       int *endOffset) const;
    void Seleciona(qint64 ancora, qint64 cursor);
    void Substitui(qint64 inicio, qint64 fim, const QString &texto);
};
