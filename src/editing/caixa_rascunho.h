#pragma once
// The draft box "Rascunho" of the typing window: a rich-text box the player
// writes in freely and nothing in the program reads. A paste or a drop that
// would leave it holding more than LimiteCaracteres characters is refused
// with a message, and the box keeps what it held: Qt's text document spends
// seconds and hundreds of megabytes on a whole listing copied from the
// program, and does not survive an allocation that fails inside it. At the
// limits a paste takes about a tenth of a second at most and a few megabytes
// (the benchmark's "rascunho-*" cases).

#include <QTextEdit>

class QMimeData;

class CaixaRascunho : public QTextEdit {
    Q_OBJECT
public:
    // The most characters, line breaks included, the box holds after a paste
    // or a drop.
    static constexpr qint64 LimiteCaracteres = 10'000;
    // Rich text (HTML) whose source is longer than this is taken as its
    // plain text: its markup, not its characters, costs the time (a table
    // cell or a paragraph every few bytes).
    static constexpr qint64 LimiteFonteRica = 20'000;

    explicit CaixaRascunho(QWidget *pai = nullptr);

protected:
    void insertFromMimeData(const QMimeData *fonte) override;
    void dropEvent(QDropEvent *e) override;

private:
    // Shows `texto` once the paste or drop has returned.
    void AvisaDepois(const QString &texto);

    bool movendoDentro_ = false;  // a drop moves text within the box itself
};

// "O rascunho não comporta mais de 10.000 caracteres!", a carriage return,
// "O texto não foi incluído."
QString TextoRascunhoCheio();
