#pragma once
// The printer: the one piece every printed report goes through (the check
// and statistic reports, the bank listing).
//
// A document is started, given a font, fed line by line and finished. Lines
// are laid out on the page as they come, so a report of millions of lines is
// printed page by page without being held whole. A line wider than the page
// wraps at blanks (a word wider than the page is cut), and a full page goes
// on to the next one.
//
// With a default printer the pages go there. Without one (a Linux desktop
// without CUPS) the player is offered to save them as a PDF file instead;
// an existing file is written over only when the player agrees. A PDF file
// is written under a temporary name and takes its place only when the
// printing ends well, so a failed or cancelled printing leaves whatever was
// there untouched. A document that cannot start or cannot finish shows a
// stop-icon message; a PDF file's names the file and the reason. The output
// is looked at after every page: a write that failed (a full disk) stops the
// printing at that page.
//
// Printing is long work: while a document is open the event loop runs on a
// time budget, and a progress window ("Imprimindo"), over the window that
// prints, shows the pages done with a "Cancelar" button. Cancel stops at the
// end of the page being printed and throws the document away. One document
// at a time: while one is open no other can start.

#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QPointer>
#include <QRawFont>
#include <QString>
#include <QStringView>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "eventos.h"

class DocumentoBanco;
class QFileDevice;
class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;
class QWidget;
class ProgressoImpressao;

class Impressao {
public:
    explicit Impressao(QWidget *pai);
    ~Impressao();
    Impressao(const Impressao &) = delete;
    Impressao &operator=(const Impressao &) = delete;

    // Starts the document `titulo`. False when it did not start: another
    // document is open, the player declined the PDF file or writing over an
    // existing one, or the printer or file could not be opened (a message
    // said so). The font is Arial 10 until one is set.
    bool Inicia(const QString &titulo);
    // The font of the lines that follow; a size not above zero (or not a
    // number) keeps the current size.
    void DefineFonte(const QString &nome, double pontos);
    // Prints one line (an empty one leaves a blank line). False when the
    // document is not being printed (not started, cancelled, failed,
    // finished): the caller stops there.
    bool ImprimeLinha(QStringView linha);
    // Prints every line of `documento`, its text without its colours; an
    // empty document prints nothing. False as ImprimeLinha.
    bool ImprimeDocumento(const DocumentoBanco &documento);
    // Ends the document so that it is sent to the printer or written. False
    // when it failed (a message said so) or the player cancelled it (no
    // message; nothing was sent or written).
    bool Termina();

    bool Iniciada() const;
    // The player cancelled this document.
    bool Cancelada() const { return cancelada_; }
    // Pages begun so far.
    int Paginas() const { return paginas_; }
    // Whether a document is open anywhere in the program.
    static bool EmAndamento();

    // How the machine's printer is found: the function prepares the printer
    // for the machine's default printer and answers whether there is one.
    // Tests install their own (a printer that writes a PDF file, a printer
    // that fails, none at all).
    using Preparador = std::function<bool(QPrinter &)>;
    static void InstalaPreparador(Preparador preparador);
    static void RemovePreparador();

    // The messages and texts the piece shows.
    static QString TextoSemImpressora();
    static QString TextoFalhaInicio();
    static QString TextoFalhaFim();
    // A PDF file that could not be written whole; `existia`: a file that was
    // at `caminho` stays as it was.
    static QString TextoFalhaPdf(const QString &caminho, bool existia);
    // The same, for another reason than a failed write (a file that could
    // not be created).
    static QString TextoFalhaPdf(const QString &caminho, bool existia, const QString &motivo);
    static QString TextoPaginas(int paginas);

private:
    class AjusteMemoria;

    bool AbrePdf(const QString &titulo, QString &mensagem);
    void NovaPagina();
    bool SaidaFalhou() const;
    void Falha();
    void Escreve(QStringView trecho);
    void Desenha(QStringView trecho, qreal y);
    void DeixaEventosCorrerem(bool agora);
    void Interrompe();
    void Fecha();
    bool Simples(QStringView trecho) const;
    qsizetype CabeAte(QStringView linha) const;
    // Advance of one character in that font.
    qreal Avanco(QChar c) const;

    QWidget *pai_;
    std::unique_ptr<AjusteMemoria> ajusteMemoria_;
    std::unique_ptr<QPrinter> impressora_;
    std::unique_ptr<QFileDevice> arquivo_;  // the PDF file being written, when the pages go to one
    std::unique_ptr<QPdfWriter> pdf_;
    QPagedPaintDevice *dispositivo_ = nullptr;  // the printer or the PDF writer
    std::unique_ptr<QPainter> pintor_;
    QPointer<ProgressoImpressao> progresso_;  // a child of pai_, so that it stays over it
    LacoEventos laco_;
    QFont fonte_;
    std::unique_ptr<QFontMetricsF> medidas_;  // of the font on the printer, while a document is open
    QRawFont fonteCrua_;                      // the same font, for drawing glyphs without laying out text
    std::array<qreal, 256> avancos_{};        // advance of each Latin-1 character in that font
    std::array<quint32, 256> glifosLatin_{};  // its glyph, 0 where the font has none
    std::vector<quint32> glifos_;             // the glyphs of the line being drawn, and their places
    std::vector<QPointF> posicoes_;
    qreal altura_ = 0, ascendente_ = 0, largura_ = 0, alturaPagina_ = 0;
    qreal y_ = 0;
    int paginas_ = 0;
    bool cancelada_ = false;
    bool emAndamento_ = false;
    bool pdfSubstitui_ = false;  // the PDF file takes the place of an existing one
};
