#include "rtf.h"

#include "banco_apostas.h"
#include "documento_banco.h"
#include "pagina_codigo.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

// ---------------------------------------------------------------- code pages

// Byte of code page 1252 for each UTF-16 unit, 0 when it has none (above 127).
const std::array<quint8, 65536> &Codifica1252()
{
    static const std::array<quint8, 65536> tabela = [] {
        std::array<quint8, 65536> t{};
        const auto &d = TabelaDaPagina(1252)->caracteres;
        for (int b = 128; b < 256; ++b)
            if (d[size_t(b)] != 0xFFFD && t[d[size_t(b)]] == 0)
                t[d[size_t(b)]] = quint8(b);
        return t;
    }();
    return tabela;
}

// ---------------------------------------------------------------- writer

class Escritor {
public:
    Escritor(const SaidaRtf &saida, std::vector<CorTexto> cores)
        : saida_(saida), cores_(std::move(cores)), buffer_(size_t(Limite + Folga))
    {
    }

    void Cabecalho()
    {
        Poe("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n");
        if (!cores_.empty()) {
            Poe("{\\colortbl ;");
            for (CorTexto c : cores_) {
                Poe("\\red");
                PoeNumero(Vermelho(c));
                Poe("\\green");
                PoeNumero(Verde(c));
                Poe("\\blue");
                PoeNumero(Azul(c));
                Poe(";");
                Confere();
            }
            Poe("}\r\n");
        }
        Poe("\\viewkind4\\uc1\\pard");
    }

    void Corrida(QStringView texto, CorTexto cor, bool negrito)
    {
        if (texto.isEmpty())
            return;
        Confere();
        if (!iniciado_) {
            PoeCor(cor);
            if (negrito)
                Poe("\\b");
            negrito_ = negrito;
            Poe("\\f0\\fs17");
            delimita_ = true;
            iniciado_ = true;
        } else {
            if (cor != cor_)
                PoeCor(cor);
            if (negrito != negrito_) {
                Poe(negrito ? "\\b" : "\\b0");
                negrito_ = negrito;
                delimita_ = true;
            }
        }
        const auto &codifica = Codifica1252();
        char *p = buffer_.data() + pos_;
        char *const limite = buffer_.data() + Limite;
        for (const QChar qc : texto) {
            if (p >= limite) {
                pos_ = p - buffer_.data();
                Descarrega();
                p = buffer_.data();
            }
            const char16_t c = qc.unicode();
            if (c == u'\r') {
                p = Copia(p, "\\par\r\n");
                delimita_ = false;
                continue;
            }
            if (c == u'\n')
                continue;
            if (delimita_) {
                *p++ = ' ';
                delimita_ = false;
            }
            if (c >= 0x20 && c < 0x7F) {
                if (c == u'\\' || c == u'{' || c == u'}')
                    *p++ = '\\';
                *p++ = char(c);
            } else if (c == u'\t') {
                p = Copia(p, "\\tab");
                delimita_ = true;
            } else if (c < 0x20 || c == 0x7F) {
                p = Hex(p, quint8(c));
            } else if (const quint8 b = codifica[c]) {
                p = Hex(p, b);
            } else {
                pos_ = p - buffer_.data();
                Poe("\\u");
                PoeNumero(qint16(c));
                Poe("?");
                p = buffer_.data() + pos_;
            }
        }
        pos_ = p - buffer_.data();
    }

    void Final()
    {
        if (!iniciado_)
            Poe("\\f0\\fs17");
        Poe("\\par\r\n}\r\n");
        Descarrega();
    }

private:
    static constexpr qsizetype Limite = 64 * 1024 - 256;  // a piece ends past this
    static constexpr qsizetype Folga = 256;               // room for one character's escape and a format change

    static char *Copia(char *p, const char *s)
    {
        while (*s)
            *p++ = *s++;
        return p;
    }
    static char *Hex(char *p, quint8 b)
    {
        static const char hex[] = "0123456789abcdef";
        *p++ = '\\';
        *p++ = '\'';
        *p++ = hex[b >> 4];
        *p++ = hex[b & 15];
        return p;
    }
    void Poe(const char *s) { pos_ = Copia(buffer_.data() + pos_, s) - buffer_.data(); }
    void PoeNumero(int n)
    {
        char t[16];
        int k = 0;
        const bool negativo = n < 0;
        unsigned v = negativo ? unsigned(-qint64(n)) : unsigned(n);
        do {
            t[k++] = char('0' + v % 10);
            v /= 10;
        } while (v);
        char *p = buffer_.data() + pos_;
        if (negativo)
            *p++ = '-';
        while (k)
            *p++ = t[--k];
        pos_ = p - buffer_.data();
    }
    void PoeCor(CorTexto cor)
    {
        if (!(cor == ultimaCor_ && indiceUltima_ > 0)) {
            const auto it = std::find(cores_.begin(), cores_.end(), cor);
            indiceUltima_ = it == cores_.end() ? 0 : int(it - cores_.begin()) + 1;
            ultimaCor_ = cor;
        }
        Poe("\\cf");
        PoeNumero(indiceUltima_);
        cor_ = cor;
        delimita_ = true;
    }
    void Confere()
    {
        if (pos_ >= Limite)
            Descarrega();
    }
    void Descarrega()
    {
        if (pos_ > 0)
            saida_(QByteArrayView(buffer_.data(), pos_));
        pos_ = 0;
    }

    const SaidaRtf &saida_;
    std::vector<CorTexto> cores_;
    std::vector<char> buffer_;
    qsizetype pos_ = 0;
    bool iniciado_ = false;
    bool delimita_ = false;
    CorTexto cor_ = 0;
    bool negrito_ = false;
    CorTexto ultimaCor_ = 0;
    int indiceUltima_ = 0;
};

}  // namespace

void GravaRtf(const DocumentoBanco &documento, const SaidaRtf &saida)
{
    Escritor e(saida, documento.CoresUsadas());
    e.Cabecalho();
    documento.Percorre(0, documento.QuantCaracteres(),
                       [&e](QStringView texto, CorTexto cor, bool negrito) { e.Corrida(texto, cor, negrito); });
    e.Final();
}

QByteArray GravaRtf(const DocumentoBanco &documento)
{
    QByteArray r;
    GravaRtf(documento, [&r](QByteArrayView pedaco) { r.append(pedaco); });
    return r;
}

// ---------------------------------------------------------------- reader

namespace {

enum class Destino : quint8 { Texto, Cores, Ignora };

struct Grupo {
    CorTexto cor = CorPadrao;
    bool negrito = false;
    qint8 uc = 1;
    Destino destino = Destino::Texto;
};

enum class Lexico : quint8 { Inicio, Texto, Barra, Palavra, Parametro, Hex1, Hex2, Binario, Plano, Fim };

constexpr qsizetype MaiorGrupo = 1000;          // deeper groups are read as ignored
constexpr qsizetype MaiorParagrafoAposta = 512;  // longer paragraphs cannot be bet lines
constexpr qsizetype MaiorTabelaCores = 4096;

// Destinations whose text is not shown.
bool DestinoIgnorado(QByteArrayView p)
{
    static const char *const nomes[] = {
        "fonttbl", "stylesheet", "info", "pict", "object", "objdata", "header", "headerl", "headerr",
        "headerf", "footer", "footerl", "footerr", "footerf", "footnote", "fldinst", "xe", "tc", "txe",
        "rxe", "author", "operator", "title", "subject", "keywords", "comment", "doccomm", "creatim",
        "revtim", "printim", "buptim", "listtable", "listoverridetable", "revtbl", "rsidtbl", "filetbl",
        "themedata", "colorschememapping", "latentstyles", "datastore", "xmlnstbl", "generator",
        "bkmkstart", "bkmkend", "nonshppict", "shpinst", "sp", "sn", "sv", "datafield", "mmathPr",
        "pgdsctbl", "pntext", "pntxta", "pntxtb", "listtext", "template", "userprops", "company",
        "manager", "category", "hlinkbase", "blipuid", "passwordhash", "ftnsep", "ftnsepc", "aftnsep",
        "aftnsepc", "pn"};
    for (const char *n : nomes)
        if (p == QByteArrayView(n))
            return true;
    return false;
}

}  // namespace

struct LeitorRtf::Estado {
    explicit Estado(DocumentoBanco &d) : doc(d), tabela(TabelaDaPagina(1252)) { texto.reserve(MaiorParagrafoAposta); }

    DocumentoBanco &doc;

    // Code page of \'xx and of bytes above 127.
    const TabelaPagina *tabela;
    int paginaCodigo = 1252;

    // Lexer.
    Lexico lexico = Lexico::Inicio;
    QByteArray inicio;  // first bytes, until it is known whether this is RTF
    char palavra[33] = {};
    int tamPalavra = 0;
    bool negativo = false;
    bool temParametro = false;
    qint64 parametro = 0;
    int digitos = 0;
    int hexAlto = 0;
    qint64 binarioRestante = 0;
    bool crAnterior = false;  // plain text: the last byte was CR

    // Groups.
    std::vector<Grupo> grupos;
    Grupo atual;
    qint64 profundidadeExtra = 0;
    bool estrela = false;
    int pular = 0;

    // Colour table.
    std::vector<CorTexto> cores;
    int vermelho = 0, verde = 0, azul = 0;

    // The paragraph being read.
    QString texto;
    std::vector<CorridaTexto> corridas;
    bool quebraPendente = false;
    CorTexto corQuebra = CorPadrao;
    bool negritoQuebra = false;
    bool noInicioDeLinha = true;
    QString linhaEsperada;

    void Alimenta(QByteArrayView dados);
    void Byte(char c);
    void DecideInicio(bool fimDosDados);
    void FimPalavra();
    void PalavraControle(QByteArrayView p, bool temParam, qint64 param);
    void SimboloControle(char c);
    void AbreGrupo();
    void FechaGrupo();
    void Caractere(char16_t c);
    void ByteTexto(quint8 b);
    void Quebra();
    void Confirma(bool comQuebra);
    bool CompactaLinhaAposta();
    void DefinePaginaCodigo(int pagina);
    bool Ignorando() const { return profundidadeExtra > 0 || atual.destino == Destino::Ignora; }
    bool ConsomePulo()
    {
        if (pular > 0) {
            --pular;
            return true;
        }
        return false;
    }
    void Conclui();
};

void LeitorRtf::Estado::DefinePaginaCodigo(int pagina)
{
    if (pagina == paginaCodigo)
        return;
    paginaCodigo = pagina;
    const TabelaPagina *t = pagina > 0 ? TabelaDaPagina(pagina) : nullptr;
    tabela = t ? t : TabelaDaPagina(1252);
}

// ------------------------------------------------ paragraphs

void LeitorRtf::Estado::Caractere(char16_t c)
{
    if (quebraPendente)
        Confirma(true);
    if (!corridas.empty() && corridas.back().cor == atual.cor && corridas.back().negrito == atual.negrito)
        ++corridas.back().tamanho;
    else
        corridas.push_back({texto.size(), 1, atual.cor, atual.negrito});
    texto += QChar(c);
    if (texto.size() > MaiorParagrafoAposta)
        Confirma(false);
}

void LeitorRtf::Estado::ByteTexto(quint8 b)
{
    Caractere(tabela->caracteres[b]);
}

void LeitorRtf::Estado::Quebra()
{
    if (quebraPendente)
        Confirma(true);
    quebraPendente = true;
    corQuebra = atual.cor;
    negritoQuebra = atual.negrito;
}

bool LeitorRtf::Estado::CompactaLinhaAposta()
{
    const BancoApostas *banco = doc.Banco();
    if (!banco || !noInicioDeLinha || corQuebra != CorAposta || negritoQuebra)
        return false;
    const qsizetype n = texto.size();
    if (corridas.size() != 2 || n <= 6)
        return false;
    if (!(corridas[0].cor == CorNumeroAposta && !corridas[0].negrito && corridas[0].tamanho == 6
          && corridas[1].cor == CorAposta && !corridas[1].negrito))
        return false;
    qsizetype k = 0;
    qint64 numero = 0;
    while (k < n && k < 18 && texto[k] >= u'0' && texto[k] <= u'9') {
        numero = numero * 10 + (texto[k].unicode() - u'0');
        ++k;
    }
    if (k < 5 || k >= n || texto[k] != u')')
        return false;
    const qint32 aposta = doc.ProximaApostaFaixa();
    if (aposta >= banco->QuantApostas())
        return false;
    linhaEsperada.resize(0);
    DocumentoBanco::AnexaLinhaAposta(banco, aposta, numero, {}, linhaEsperada);
    if (linhaEsperada != texto)
        return false;
    doc.AcrescentaLinhaAposta(aposta, numero);
    return true;
}

// Hands the paragraph read so far to the document, with its break or not.
void LeitorRtf::Estado::Confirma(bool comQuebra)
{
    if (!(comQuebra && CompactaLinhaAposta())) {
        for (const CorridaTexto &c : corridas)
            doc.AcrescentaTexto(QStringView(texto).mid(c.inicio, c.tamanho), c.cor, c.negrito);
        if (comQuebra)
            doc.AcrescentaTexto(u"\r\n", corQuebra, negritoQuebra);
    }
    texto.resize(0);  // keeps its room for the next paragraph
    corridas.clear();
    quebraPendente = false;
    noInicioDeLinha = doc.FimDeLinha();
}

// ------------------------------------------------ groups and control words

void LeitorRtf::Estado::AbreGrupo()
{
    pular = 0;
    estrela = false;
    if (profundidadeExtra > 0 || qsizetype(grupos.size()) >= MaiorGrupo) {
        ++profundidadeExtra;
        return;
    }
    grupos.push_back(atual);
}

void LeitorRtf::Estado::FechaGrupo()
{
    pular = 0;
    estrela = false;
    if (profundidadeExtra > 0) {
        --profundidadeExtra;
        return;
    }
    if (grupos.empty()) {
        lexico = Lexico::Fim;
        return;
    }
    atual = grupos.back();
    grupos.pop_back();
    if (grupos.empty())
        lexico = Lexico::Fim;  // the document's group is closed: what follows is not read
}

void LeitorRtf::Estado::PalavraControle(QByteArrayView p, bool temParam, qint64 param)
{
    if (profundidadeExtra > 0)
        return;
    if (estrela) {
        // {\*\name ...}: a destination this reader does not know.
        estrela = false;
        atual.destino = Destino::Ignora;
        return;
    }
    if (p == "bin") {
        if (temParam && param > 0)
            binarioRestante = param;
        return;
    }
    if (atual.destino == Destino::Ignora)
        return;
    if (atual.destino == Destino::Cores) {
        const int v = int(std::clamp<qint64>(param, 0, 255));
        if (p == "red")
            vermelho = v;
        else if (p == "green")
            verde = v;
        else if (p == "blue")
            azul = v;
        return;
    }
    if (pular > 0) {
        --pular;
        return;
    }
    if (p == "par" || p == "line" || p == "sect" || p == "page" || p == "row") {
        Quebra();
    } else if (p == "cf") {
        // Entry 0 of the table is usually empty: the text's own colour.
        const qint64 i = temParam ? param : 0;
        atual.cor = (i >= 0 && i < qint64(cores.size())) ? cores[size_t(i)] : CorPadrao;
    } else if (p == "b") {
        atual.negrito = !temParam || param != 0;
    } else if (p == "plain") {
        atual.cor = CorPadrao;
        atual.negrito = false;
    } else if (p == "tab" || p == "cell") {
        Caractere(u'\t');
    } else if (p == "u") {
        if (temParam) {
            const qint64 v = param < 0 ? param + 65536 : param;
            Caractere(char16_t(std::clamp<qint64>(v, 0, 65535)));
        }
        pular = atual.uc;
    } else if (p == "uc") {
        atual.uc = qint8(std::clamp<qint64>(temParam ? param : 1, 0, 16));
    } else if (p == "ansicpg") {
        if (temParam)
            DefinePaginaCodigo(int(std::clamp<qint64>(param, 0, 65535)));
    } else if (p == "colortbl") {
        atual.destino = Destino::Cores;
        cores.clear();
        vermelho = verde = azul = 0;
    } else if (p == "emdash") {
        Caractere(u'\u2014');
    } else if (p == "endash") {
        Caractere(u'\u2013');
    } else if (p == "bullet") {
        Caractere(u'\u2022');
    } else if (p == "lquote") {
        Caractere(u'\u2018');
    } else if (p == "rquote") {
        Caractere(u'\u2019');
    } else if (p == "ldblquote") {
        Caractere(u'\u201C');
    } else if (p == "rdblquote") {
        Caractere(u'\u201D');
    } else if (p == "emspace" || p == "enspace" || p == "qmspace") {
        Caractere(u' ');
    } else if (DestinoIgnorado(p)) {
        atual.destino = Destino::Ignora;
    }
    // Every other control word (\lang, \fs, \f, \pard, \viewkind, \deflang,
    // \rtf, \ansi, ...) changes nothing that is shown here.
}

void LeitorRtf::Estado::SimboloControle(char c)
{
    if (profundidadeExtra > 0)
        return;
    if (c == '*') {
        estrela = true;
        return;
    }
    estrela = false;
    if (atual.destino != Destino::Texto)
        return;
    if (ConsomePulo())
        return;
    switch (c) {
    case '\\':
    case '{':
    case '}':
        Caractere(char16_t(c));
        break;
    case '~':
        Caractere(u'\u00A0');
        break;
    case '_':
        Caractere(u'-');
        break;
    case '\r':
    case '\n':
        Quebra();
        break;
    case '\t':
        Caractere(u'\t');
        break;
    default:  // \- optional hyphen, \| \: and the unknown ones
        break;
    }
}

void LeitorRtf::Estado::FimPalavra()
{
    const qint64 param = negativo ? -parametro : parametro;
    PalavraControle(QByteArrayView(palavra, tamPalavra), temParametro, param);
}

// ------------------------------------------------ lexer

namespace {
bool Letra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool Digito(char c) { return c >= '0' && c <= '9'; }
int ValorHex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
}  // namespace

void LeitorRtf::Estado::Byte(char c)
{
    for (;;) {
        switch (lexico) {
        case Lexico::Fim:
        case Lexico::Inicio:
            return;
        case Lexico::Plano: {
            const quint8 b = quint8(c);
            if (c == '\n' && crAnterior) {
                crAnterior = false;
                return;
            }
            crAnterior = c == '\r';
            if (c == '\r' || c == '\n')
                Quebra();
            else if (b >= 0x20 || c == '\t')
                ByteTexto(b);
            return;
        }
        case Lexico::Binario:
            if (--binarioRestante <= 0)
                lexico = Lexico::Texto;
            return;
        case Lexico::Texto:
            switch (c) {
            case '\\':
                lexico = Lexico::Barra;
                return;
            case '{':
                AbreGrupo();
                return;
            case '}':
                FechaGrupo();
                return;
            case '\r':
            case '\n':
            case '\0':
                return;
            default:
                break;
            }
            if (profundidadeExtra > 0)
                return;
            if (atual.destino == Destino::Cores) {
                if (c == ';') {
                    if (qsizetype(cores.size()) < MaiorTabelaCores)
                        cores.push_back(Rgb(vermelho, verde, azul));
                    vermelho = verde = azul = 0;
                }
                return;
            }
            if (atual.destino != Destino::Texto)
                return;
            estrela = false;
            if (ConsomePulo())
                return;
            if (quint8(c) >= 0x20 || c == '\t')
                ByteTexto(quint8(c));
            return;
        case Lexico::Barra:
            if (Letra(c)) {
                palavra[0] = c;
                tamPalavra = 1;
                negativo = temParametro = false;
                parametro = 0;
                digitos = 0;
                lexico = Lexico::Palavra;
                return;
            }
            if (c == '\'') {
                lexico = Lexico::Hex1;
                return;
            }
            lexico = Lexico::Texto;
            SimboloControle(c);
            return;
        case Lexico::Palavra:
            if (Letra(c)) {
                if (tamPalavra < 32)
                    palavra[tamPalavra++] = c;
                return;
            }
            if (c == '-' || Digito(c)) {
                lexico = Lexico::Parametro;
                if (c == '-') {
                    negativo = true;
                    return;
                }
                continue;  // the digit starts the parameter
            }
            lexico = Lexico::Texto;
            FimPalavra();
            if (c == ' ')
                return;  // the delimiter belongs to the control word
            continue;    // any other character is read on its own
        case Lexico::Parametro:
            if (Digito(c)) {
                temParametro = true;
                if (digitos < 10) {
                    parametro = parametro * 10 + (c - '0');
                    ++digitos;
                }
                return;
            }
            lexico = Lexico::Texto;
            FimPalavra();
            if (binarioRestante > 0)
                lexico = Lexico::Binario;  // \binN: N bytes of data follow the delimiter
            if (c == ' ')
                return;
            continue;
        case Lexico::Hex1: {
            const int v = ValorHex(c);
            if (v < 0) {
                lexico = Lexico::Texto;
                continue;
            }
            hexAlto = v;
            lexico = Lexico::Hex2;
            return;
        }
        case Lexico::Hex2: {
            const int v = ValorHex(c);
            lexico = Lexico::Texto;
            if (v < 0)
                continue;
            if (profundidadeExtra > 0 || atual.destino != Destino::Texto)
                return;
            estrela = false;
            if (ConsomePulo())
                return;
            ByteTexto(quint8(hexAlto * 16 + v));
            return;
        }
        }
        return;
    }
}

void LeitorRtf::Estado::DecideInicio(bool fimDosDados)
{
    qsizetype i = 0;
    while (i < inicio.size() && (inicio[i] == ' ' || inicio[i] == '\t' || inicio[i] == '\r' || inicio[i] == '\n'))
        ++i;
    const QByteArrayView resto = QByteArrayView(inicio).sliced(i);
    const QByteArrayView marca("{\\rtf");
    if (resto.size() < marca.size() && !fimDosDados && marca.startsWith(resto) && inicio.size() < 4096)
        return;  // not known yet
    const QByteArray dados = std::exchange(inicio, {});
    // A text cut short inside the mark is taken as the RTF it began.
    if (resto.startsWith(marca) || (!resto.isEmpty() && marca.startsWith(resto))) {
        lexico = Lexico::Texto;
        Alimenta(QByteArrayView(dados).sliced(i));
    } else {
        lexico = Lexico::Plano;
        Alimenta(dados);
    }
}

void LeitorRtf::Estado::Alimenta(QByteArrayView dados)
{
    const char *p = dados.data();
    const char *const fim = p + dados.size();
    while (p < fim) {
        if (lexico == Lexico::Fim)
            return;
        if (lexico == Lexico::Inicio) {
            const qsizetype falta = std::min<qsizetype>(fim - p, 8);
            inicio.append(p, falta);
            p += falta;
            DecideInicio(false);
            continue;
        }
        // Plain text of the shown destination, read in one go when its bytes
        // are ASCII in the code page.
        if (lexico == Lexico::Texto && atual.destino == Destino::Texto && profundidadeExtra == 0 && pular == 0
            && !quebraPendente && tabela->baixaAscii) {
            const char *q = p;
            while (q < fim) {
                const quint8 b = quint8(*q);
                if (b < 0x20 || b >= 0x80 || b == '\\' || b == '{' || b == '}')
                    break;
                ++q;
            }
            if (q - p > 1) {
                estrela = false;
                const qsizetype n = q - p;
                if (!corridas.empty() && corridas.back().cor == atual.cor && corridas.back().negrito == atual.negrito)
                    corridas.back().tamanho += n;
                else
                    corridas.push_back({texto.size(), n, atual.cor, atual.negrito});
                texto.append(QLatin1StringView(p, n));
                p = q;
                if (texto.size() > MaiorParagrafoAposta)
                    Confirma(false);
                continue;
            }
        }
        Byte(*p++);
    }
}

void LeitorRtf::Estado::Conclui()
{
    if (lexico == Lexico::Inicio)
        DecideInicio(true);
    if (lexico == Lexico::Palavra || lexico == Lexico::Parametro) {
        lexico = Lexico::Texto;
        FimPalavra();
    }
    if (lexico == Lexico::Plano) {
        if (quebraPendente)
            Confirma(true);
    }
    // The last paragraph mark of an RTF document is not part of its text.
    if (!texto.isEmpty() || quebraPendente)
        Confirma(false);
    lexico = Lexico::Fim;
}

LeitorRtf::LeitorRtf(DocumentoBanco &destino) : e_(std::make_unique<Estado>(destino))
{
    e_->noInicioDeLinha = destino.FimDeLinha();
}

LeitorRtf::~LeitorRtf() = default;

void LeitorRtf::Le(QByteArrayView pedaco)
{
    e_->Alimenta(pedaco);
}

void LeitorRtf::Conclui()
{
    e_->Conclui();
}

void LeRtf(QByteArrayView rtf, DocumentoBanco &destino)
{
    LeitorRtf leitor(destino);
    leitor.Le(rtf);
    leitor.Conclui();
}
