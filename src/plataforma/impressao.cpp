#include "impressao.h"

#include "dialogos_arquivo.h"
#include "documento_banco.h"
#include "gravacao_segura.h"
#include "mensagens.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>
#include <cmath>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace Qt::StringLiterals;

namespace {

bool PreparaImpressoraDoSistema(QPrinter &impressora)
{
    const QPrinterInfo padrao = QPrinterInfo::defaultPrinter();
    if (padrao.isNull())
        return false;
    impressora.setPrinterName(padrao.printerName());
    return true;
}

Impressao::Preparador &PreparadorInstalado()
{
    static Impressao::Preparador p;
    return p;
}

// Documents open in the program.
int &DocumentosAbertos()
{
    static int n = 0;
    return n;
}

}  // namespace

// The progress of a printing: the pages done and "Cancelar". It keeps the
// other windows from taking input while the printing lets events run; its
// close box and Esc cancel as the button does. A child of the window that
// prints, it stays over that window.
class ProgressoImpressao : public QDialog {
public:
    ProgressoImpressao(QWidget *pai, bool &cancelar) : QDialog(pai), cancelar_(cancelar)
    {
        setObjectName(u"Imprimindo"_s);
        setWindowTitle(u"Imprimindo"_s);
        setWindowModality(Qt::ApplicationModal);
        if (pai)
            setFont(pai->font());
        LblPaginas = new QLabel(Impressao::TextoPaginas(0), this);
        LblPaginas->setObjectName(u"LblPaginas"_s);
        LblPaginas->setMinimumWidth(fontMetrics().horizontalAdvance(u"M"_s) * 24);
        BtnCancelar = new QPushButton(u"Cancelar"_s, this);
        BtnCancelar->setObjectName(u"BtnCancelar"_s);
        BtnCancelar->setAutoDefault(false);
        auto *leiaute = new QVBoxLayout(this);
        leiaute->addWidget(LblPaginas);
        leiaute->addWidget(BtnCancelar, 0, Qt::AlignHCenter);
        connect(BtnCancelar, &QPushButton::clicked, this, &ProgressoImpressao::Cancela);
    }

    void reject() override { Cancela(); }

    QLabel *LblPaginas = nullptr;
    QPushButton *BtnCancelar = nullptr;

private:
    void Cancela()
    {
        cancelar_ = true;
        BtnCancelar->setEnabled(false);
    }

    bool &cancelar_;
};

// The PDF engine builds every page in buffers of a few hundred kilobytes and
// frees them at the page's end. The C library handed such blocks back to the
// system at once and mapped them anew for the next page, every page of
// memory faulted in again: half the printing time. From the first printing
// on it keeps blocks up to 32 MB in its heap and gives memory back past
// 64 MB free, the values its own adjustment reaches once it has seen a
// block that large freed (setting them ends that adjustment); what the
// printing kept is handed back when it ends.
class Impressao::AjusteMemoria {
public:
    AjusteMemoria()
    {
#ifdef __GLIBC__
        static const bool ajustado = [] {
            mallopt(M_MMAP_THRESHOLD, 32 << 20);
            mallopt(M_TRIM_THRESHOLD, 64 << 20);
            return true;
        }();
        Q_UNUSED(ajustado);
#endif
    }
    ~AjusteMemoria()
    {
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    }
    AjusteMemoria(const AjusteMemoria &) = delete;
    AjusteMemoria &operator=(const AjusteMemoria &) = delete;
};

void Impressao::InstalaPreparador(Preparador preparador) { PreparadorInstalado() = std::move(preparador); }
void Impressao::RemovePreparador() { PreparadorInstalado() = nullptr; }

QString Impressao::TextoSemImpressora()
{
    return u"Nenhuma impressora está instalada neste computador. Deseja salvar as páginas em um arquivo PDF?"_s;
}

QString Impressao::TextoFalhaInicio() { return u"Não foi possível iniciar a impressão."_s; }

QString Impressao::TextoFalhaFim() { return u"Não foi possível concluir a impressão."_s; }

QString Impressao::TextoFalhaPdf(const QString &caminho, bool existia)
{
    return TextoFalhaPdf(caminho, existia, MotivoFalhaEscrita());
}

QString Impressao::TextoFalhaPdf(const QString &caminho, bool existia, const QString &motivo)
{
    QString m = u"Não foi possível gravar o arquivo PDF \"%1\": %2."_s.arg(QDir::toNativeSeparators(caminho), motivo);
    if (existia)
        m += u" O arquivo que já existia não foi alterado."_s;
    return m;
}

QString Impressao::TextoPaginas(int paginas) { return u"Páginas impressas: %1"_s.arg(paginas); }

bool Impressao::EmAndamento() { return DocumentosAbertos() > 0; }

Impressao::Impressao(QWidget *pai) : pai_(pai), fonte_(u"Arial"_s, 10) {}

Impressao::~Impressao()
{
    // A document left open is thrown away, never half sent.
    if (Iniciada()) {
        if (impressora_ && !pdf_)
            impressora_->abort();
        pintor_->end();
    }
    Fecha();
}

bool Impressao::Iniciada() const { return pintor_ && pintor_->isActive(); }

bool Impressao::Inicia(const QString &titulo)
{
    if (EmAndamento())
        return false;
    Fecha();
    impressora_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    impressora_->setDocName(titulo);
    paginas_ = 0;
    cancelada_ = false;

    const Preparador &prepara = PreparadorInstalado() ? PreparadorInstalado() : Preparador(PreparaImpressoraDoSistema);
    if (!prepara(*impressora_)) {
        if (Mensagens::PerguntaSimNao(pai_, TextoSemImpressora()) != Mensagens::Resposta::Sim)
            return false;
        QString arquivo = DialogosArquivo::SalvarComo(pai_, u"Salvar em PDF"_s, u"Arquivo PDF (*.pdf)"_s);
        if (arquivo.isEmpty())
            return false;
        if (QFileInfo(arquivo).suffix().isEmpty())
            arquivo += u".pdf"_s;
        if (!DialogosArquivo::ConfirmaSobrescrever(pai_, arquivo))
            return false;
        impressora_->setOutputFormat(QPrinter::PdfFormat);
        impressora_->setOutputFileName(arquivo);
    }

    pintor_ = std::make_unique<QPainter>();
    bool comecou;
    QString mensagem = TextoFalhaInicio();
    if (impressora_->outputFormat() == QPrinter::PdfFormat) {
        comecou = AbrePdf(titulo, mensagem);
    } else {
        dispositivo_ = impressora_.get();
        comecou = pintor_->begin(impressora_.get());
    }
    if (!comecou) {
        Fecha();
        Mensagens::Recusa(pai_, mensagem);
        return false;
    }
    emAndamento_ = true;
    ++DocumentosAbertos();
    ajusteMemoria_ = std::make_unique<AjusteMemoria>();

    const QRectF pagina = dispositivo_->pageLayout().paintRectPixels(dispositivo_->logicalDpiX());
    largura_ = pagina.width();
    alturaPagina_ = pagina.height();
    paginas_ = 1;
    y_ = 0;
    DefineFonte(fonte_.family(), fonte_.pointSizeF());

    progresso_ = new ProgressoImpressao(pai_, cancelada_);
    progresso_->show();
    DeixaEventosCorrerem(true);
    return Iniciada();
}

// The pages go to a PDF file through a writer of our own over the file, so
// that every write is checked and the file replaces the old one only at the
// end. A file without a name (a printer Qt does not know turns into one)
// would take the pages nowhere without a word. A file that cannot be created
// leaves in `mensagem` which one and why.
bool Impressao::AbrePdf(const QString &titulo, QString &mensagem)
{
    const QString caminho = impressora_->outputFileName();
    if (caminho.isEmpty())
        return false;
    const QFileInfo info(caminho);
    pdfSubstitui_ = info.isFile();
    if (info.exists() && !info.isFile()) {
        // A device, which cannot be replaced: written in place.
        arquivo_ = std::make_unique<QFile>(caminho);
    } else {
        arquivo_ = std::make_unique<QSaveFile>(caminho);
    }
    if (!arquivo_->open(QIODevice::WriteOnly)) {
        mensagem = TextoFalhaPdf(caminho, pdfSubstitui_, MotivoSemCriar(caminho));
        return false;
    }
    pdf_ = std::make_unique<QPdfWriter>(arquivo_.get());
    pdf_->setTitle(titulo);
    pdf_->setCreator(u"Varimbo"_s);
    pdf_->setResolution(impressora_->resolution());
    pdf_->setPageLayout(impressora_->pageLayout());
    dispositivo_ = pdf_.get();
    return pintor_->begin(pdf_.get());
}

void Impressao::DefineFonte(const QString &nome, double pontos)
{
    fonte_.setFamily(nome);
    if (pontos > 0 && std::isfinite(pontos))
        fonte_.setPointSizeF(pontos);
    if (!Iniciada())
        return;
    pintor_->setFont(fonte_);
    medidas_ = std::make_unique<QFontMetricsF>(pintor_->font(), dispositivo_);
    fonteCrua_ = QRawFont::fromFont(pintor_->font());
    altura_ = std::max<qreal>(1, medidas_->lineSpacing());
    ascendente_ = medidas_->ascent();
    // Each Latin-1 character's glyph and advance in the font, 0 where it has none.
    glifosLatin_.fill(0);
    for (int c = 0; c < 256; ++c)
        avancos_[size_t(c)] = medidas_->horizontalAdvance(QChar(c));
    if (fonteCrua_.isValid()) {
        for (char16_t c = 0x20; c < 256; ++c) {
            const QChar ch(c);
            quint32 glifo = 0;
            int quantos = 1;
            if (c == 0x7f || (c >= 0x80 && c < 0xa0)
                || !fonteCrua_.glyphIndexesForChars(&ch, 1, &glifo, &quantos) || quantos != 1 || glifo == 0)
                continue;
            QPointF avanco;
            fonteCrua_.advancesForGlyphIndexes(&glifo, &avanco, 1);
            glifosLatin_[c] = glifo;
            avancos_[c] = avanco.x();
        }
    }
}

void Impressao::DeixaEventosCorrerem(bool agora)
{
    if (!agora && !laco_.Vencido())
        return;
    if (progresso_)
        progresso_->LblPaginas->setText(TextoPaginas(paginas_));
    laco_.Agora();
}

void Impressao::NovaPagina()
{
    // A cancel asked for meanwhile takes effect here, with the page done.
    DeixaEventosCorrerem(false);
    if (cancelada_) {
        Interrompe();
        return;
    }
    // The page just ended went out to the printer or the file: a write that
    // failed there (a full disk) stops the printing now, not pages later.
    if (!dispositivo_->newPage() || SaidaFalhou()) {
        Falha();
        return;
    }
    ++paginas_;
    y_ = 0;
}

// Whether the output took a write badly. The PDF writer does not tell: its
// file does, from the first write that failed on (what is buffered fails
// when the buffer is pushed out, within a few pages).
bool Impressao::SaidaFalhou() const
{
    if (arquivo_)
        return arquivo_->error() != QFileDevice::NoError;
    return impressora_ && impressora_->printerState() == QPrinter::Error;
}

// The output failed: the printing stops at this page, nothing is sent and no
// file is left (one that was there stays as it was), and the message says so.
void Impressao::Falha()
{
    const QString mensagem = arquivo_ ? TextoFalhaPdf(arquivo_->fileName(), pdfSubstitui_) : TextoFalhaFim();
    Interrompe();
    Mensagens::Recusa(pai_, mensagem);
}

void Impressao::Escreve(QStringView trecho)
{
    if (!Iniciada())
        return;
    if (y_ > 0 && y_ + altura_ > alturaPagina_) {
        NovaPagina();
        if (!Iniciada())
            return;
    }
    if (!trecho.isEmpty())
        Desenha(trecho, y_ + ascendente_);
    y_ += altura_;
}

// Whether a text is made only of characters the font has, with a glyph of
// their own (Latin-1): such text is placed glyph after glyph by the
// characters' advances, as a report's text is, without being laid out.
bool Impressao::Simples(QStringView trecho) const
{
    for (QChar c : trecho)
        if (c.unicode() >= 256 || glifosLatin_[c.unicode()] == 0)
            return false;
    return true;
}

// Laying the text out (shaping, font merging) cost more than the rest of the
// printing: simple text goes to the page as the font's glyphs at their
// advances. Other text is laid out, so another font supplies what this one lacks.
void Impressao::Desenha(QStringView trecho, qreal y)
{
    if (!Simples(trecho)) {
        pintor_->drawText(QPointF(0, y), trecho.toString());
        return;
    }
    const qsizetype n = trecho.size();
    glifos_.resize(size_t(n));
    posicoes_.resize(size_t(n));
    qreal x = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = trecho[i].unicode();
        glifos_[size_t(i)] = glifosLatin_[c];
        // On whole dots of the printer (a hundredth of a millimetre at
        // 1200 dpi): invisible, and the page's text shrinks by a third.
        posicoes_[size_t(i)] = QPointF(qreal(qint64(x + 0.5)), 0);
        x += avancos_[c];
    }
    QGlyphRun corrida;
    corrida.setRawFont(fonteCrua_);
    corrida.setRawData(glifos_.data(), posicoes_.data(), int(n));
    pintor_->drawGlyphRun(QPointF(0, y), corrida);
}

qreal Impressao::Avanco(QChar c) const
{
    return c.unicode() < 256 ? avancos_[c.unicode()] : medidas_->horizontalAdvance(c);
}

// The longest start of `linha` (at least one character) that fits the page.
qsizetype Impressao::CabeAte(QStringView linha) const
{
    if (Simples(linha)) {
        // Drawn at the advances: its width is their sum.
        qreal w = 0;
        qsizetype n = 0;
        while (n < linha.size() && (w += avancos_[linha[n].unicode()]) <= largura_)
            ++n;
        return std::max<qsizetype>(1, n);
    }
    const QFontMetricsF &m = *medidas_;
    auto cabe = [&](QStringView t) { return m.horizontalAdvance(t.toString()) <= largura_; };
    if (cabe(linha))
        return linha.size();
    // Guessed from the advances, then checked by halves in a window around
    // the guess (the whole line when the guess is off).
    qsizetype guess = 0;
    for (qreal w = 0; guess < linha.size(); ++guess) {
        w += Avanco(linha[guess]);
        if (w > largura_)
            break;
    }
    qsizetype lo = std::max<qsizetype>(1, guess - 4), hi = std::min<qsizetype>(linha.size() - 1, guess + 4);
    if (!cabe(linha.left(lo)))
        lo = 1;
    if (hi + 1 < linha.size() && cabe(linha.left(hi + 1)))
        hi = linha.size() - 1;
    while (lo < hi) {
        const qsizetype meio = (lo + hi + 1) / 2;
        if (cabe(linha.left(meio)))
            lo = meio;
        else
            hi = meio - 1;
    }
    return lo;
}

bool Impressao::ImprimeLinha(QStringView linha)
{
    if (!Iniciada())
        return false;
    DeixaEventosCorrerem(false);
    while (linha.size() > 1 && Iniciada()) {
        const qsizetype cabe = CabeAte(linha);
        if (cabe >= linha.size())
            break;
        // Back to the last blank inside it; a word wider than the page is cut.
        qsizetype corte = cabe;
        while (corte > 0 && linha[corte] != u' ')
            --corte;
        if (corte == 0) {
            Escreve(linha.left(cabe));
            linha = linha.mid(cabe);
            continue;
        }
        qsizetype fimTrecho = corte;
        while (fimTrecho > 0 && linha[fimTrecho - 1] == u' ')
            --fimTrecho;
        Escreve(linha.left(fimTrecho));
        linha = linha.mid(corte + 1);
    }
    Escreve(linha);
    return Iniciada();
}

bool Impressao::ImprimeDocumento(const DocumentoBanco &documento)
{
    if (documento.Vazio())
        return Iniciada();
    const qint64 linhas = documento.QuantLinhas();
    for (qint64 l = 0; l < linhas; ++l)
        if (!ImprimeLinha(documento.Linha(l).texto))
            return false;
    return Iniciada();
}

// The player cancelled, or the output failed: nothing goes to the printer, no
// file is left.
void Impressao::Interrompe()
{
    if (impressora_ && !pdf_)
        impressora_->abort();
    pintor_->end();
    if (auto *salvo = dynamic_cast<QSaveFile *>(arquivo_.get()))
        salvo->cancelWriting();
    Fecha();
}

// Lets go of everything the document held.
void Impressao::Fecha()
{
    if (progresso_) {
        progresso_->hide();
        delete progresso_.data();
    }
    pintor_.reset();
    dispositivo_ = nullptr;
    pdf_.reset();
    arquivo_.reset();  // a save file never committed takes its temporary file with it
    impressora_.reset();
    medidas_.reset();
    fonteCrua_ = QRawFont();
    if (emAndamento_) {
        emAndamento_ = false;
        --DocumentosAbertos();
    }
    ajusteMemoria_.reset();
}

bool Impressao::Termina()
{
    if (!Iniciada())
        return false;
    if (cancelada_) {
        Interrompe();
        return false;
    }
    bool ok = pintor_->end();
    if (auto *salvo = dynamic_cast<QSaveFile *>(arquivo_.get())) {
        if (ok)
            ok = ConcluiGravacao(*salvo);
        else
            salvo->cancelWriting();
    } else if (arquivo_) {
        ok = ok && arquivo_->flush() && arquivo_->error() == QFileDevice::NoError;
    }
    // A PDF file says which file and why.
    const QString mensagem = arquivo_ ? TextoFalhaPdf(arquivo_->fileName(), pdfSubstitui_) : TextoFalhaFim();
    Fecha();
    if (!ok)
        Mensagens::Recusa(pai_, mensagem);
    return ok;
}
