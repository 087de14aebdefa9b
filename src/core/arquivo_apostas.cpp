#include "arquivo_apostas.h"

#include "gravacao_segura.h"
#include "jogos.h"
#include "pagina_codigo.h"
#include "texto_numero.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int QuantRegistros = 16;
constexpr qint64 TamanhoCampo = 10;
constexpr qint64 MaiorRegistro = 9'999'999'999;  // what ten digits can say
constexpr qsizetype TamanhoBloco = 1 << 20;  // pieces in which the bank is written

// Record numbers, counted from 1 as in the layout of the header.
enum Registro {
    RegNomeJogo = 1, RegEscolhidos, RegRtf, RegQuantTexto, RegValorTexto, RegBanco, RegQuant,
    RegEstatistica, RegDezenasEscolhidas, RegDescricao, RegFixos, RegValAp, RegDezAp, RegDezAp2,
    RegGarantia, RegAcertar
};

QByteArray CampoTamanho(qint64 tamanho)
{
    QByteArray campo = QByteArray::number(tamanho);
    campo.append(TamanhoCampo - campo.size(), ' ');
    return campo;
}

QString Nativo(const QString &caminho)
{
    return QDir::toNativeSeparators(caminho);
}

// ---- Writing ---------------------------------------------------------------

// Writes into the temporary file and remembers the first failure, after
// which nothing more is written.
class Gravador {
public:
    explicit Gravador(QSaveFile &arquivo) : arquivo_(arquivo) {}

    bool Escreve(QByteArrayView bytes)
    {
        if (falhou_)
            return false;
        if (!bytes.isEmpty() && arquivo_.write(bytes.data(), bytes.size()) != bytes.size())
            falhou_ = true;
        return !falhou_;
    }

    bool Texto(const QString &texto)
    {
        const QByteArray bytes = Para1252(texto);
        return Escreve(CampoTamanho(bytes.size())) && Escreve(bytes);
    }

    bool Falhou() const { return falhou_; }
    void MarcaFalha() { falhou_ = true; }

private:
    QSaveFile &arquivo_;
    bool falhou_ = false;
};

// The length of record 6, or why the bank cannot be written so that it reads
// back the same: every number is two characters and every bet ends in "#".
struct MedidaBanco {
    qint64 tamanho = 0;
    QString problema;
};

MedidaBanco MedeBanco(const BancoApostas &banco)
{
    const qint32 n = banco.QuantApostas();
    qint64 tamanho = n;
    for (qint32 b = 0; b < n; ++b) {
        const auto celulas = banco.Celulas(b);
        if (qsizetype(celulas.size()) > 2 * MaximoNumerosAposta)
            return {0, u"a aposta nº %1 tem mais de %2 números"_s.arg(b + 1).arg(MaximoNumerosAposta)};
        // An empty bet has no cells to look through (and its span no pointer).
        if (!celulas.empty() && std::memchr(celulas.data(), '#', celulas.size()))
            return {0, u"a aposta nº %1 tem um número com o caractere \"#\""_s.arg(b + 1)};
        tamanho += qint64(celulas.size());
    }
    if (tamanho > MaiorRegistro)
        return {0, u"o banco de apostas passa do tamanho que o arquivo comporta"_s};
    return {tamanho, QString()};
}

// Record 6 from the bank in pieces of about a megabyte; its length is known
// beforehand, so no text of the whole bank is ever built.
bool GravaBanco(Gravador &g, const BancoApostas &banco, qint64 tamanho)
{
    if (!g.Escreve(CampoTamanho(tamanho)))
        return false;
    std::vector<char> bloco;
    bloco.reserve(size_t(TamanhoBloco));
    const qint32 n = banco.QuantApostas();
    for (qint32 b = 0; b < n; ++b) {
        const auto celulas = banco.Celulas(b);
        bloco.insert(bloco.end(), celulas.begin(), celulas.end());
        bloco.push_back('#');
        if (qsizetype(bloco.size()) >= TamanhoBloco - 2 * MaximoNumerosAposta - 1) {
            if (!g.Escreve(QByteArrayView(bloco.data(), qsizetype(bloco.size()))))
                return false;
            bloco.clear();
        }
    }
    return g.Escreve(QByteArrayView(bloco.data(), qsizetype(bloco.size())));
}

ResultadoGravacao Falha(const QString &caminho, const QString &motivo, bool existia)
{
    QString m = u"Não foi possível gravar o arquivo de apostas \"%1\": %2."_s.arg(Nativo(caminho), motivo);
    if (existia)
        m += u" O arquivo que já existia não foi alterado."_s;
    return {false, m};
}

ResultadoGravacao Grava(const QString &caminho, const TextosArquivoApostas &t, const BancoApostas &banco,
                        const GeraRegistroRtf &geraRtf, bool existia)
{
    // What the reader would refuse is refused here, before anything is written.
    if (!JogoPorNome(t.NomeJogo.toUpper()))
        return Falha(caminho, u"o nome do jogo (\"%1\") não é nenhum dos cinco jogos"_s.arg(t.NomeJogo), existia);
    const MedidaBanco medida = MedeBanco(banco);
    if (!medida.problema.isEmpty())
        return Falha(caminho, medida.problema, existia);

    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        return Falha(caminho, MotivoSemCriar(caminho), existia);

    Gravador g(arquivo);
    g.Texto(t.NomeJogo);
    g.Texto(t.EscolhidosCartao);

    // Record 3 comes from the producer in pieces whose total is known only at
    // the end: its length field is written blank and filled in afterwards.
    const qint64 campoRtf = arquivo.pos();
    g.Escreve(QByteArray(TamanhoCampo, ' '));
    qint64 tamanhoRtf = 0;
    bool grandeDemais = false;
    const EscreveBytes escreve = [&](QByteArrayView bytes) {
        if (bytes.size() > MaiorRegistro - tamanhoRtf) {
            grandeDemais = true;
            return false;
        }
        if (!g.Escreve(bytes))
            return false;
        tamanhoRtf += bytes.size();
        return true;
    };
    const bool rtfCompleto = g.Falhou() || !geraRtf || geraRtf(escreve);
    if (grandeDemais)
        return Falha(caminho, u"o texto do banco de apostas passa do tamanho que o arquivo comporta"_s, existia);
    if (g.Falhou())
        return Falha(caminho, MotivoFalhaEscrita(), existia);
    if (!rtfCompleto)
        return Falha(caminho, u"a gravação foi interrompida"_s, existia);
    const qint64 fimRtf = campoRtf + TamanhoCampo + tamanhoRtf;
    if (!arquivo.seek(campoRtf) || !g.Escreve(CampoTamanho(tamanhoRtf)) || !arquivo.seek(fimRtf))
        g.MarcaFalha();

    g.Texto(t.TxtQuantApostas);
    g.Texto(t.TxtValorApostas);
    GravaBanco(g, banco, medida.tamanho);
    g.Texto(Str(double(banco.QuantApostas())));
    g.Texto(t.EstatisticaBanco);
    g.Texto(t.DezenasEscolhidas);
    g.Texto(t.DescricaoBanco);
    g.Texto(t.FixosCartao);
    g.Texto(t.TxtValAp);
    g.Texto(t.TxtDezAp);
    g.Texto(t.TxtDezAp2);
    g.Texto(t.CmbGarantia);
    g.Texto(t.CmbAcertar);
    if (g.Falhou())
        return Falha(caminho, MotivoFalhaEscrita(), existia);
    // Only now, with every byte on the disk, does the new file take the old one's place.
    if (!ConcluiGravacao(arquivo))
        return Falha(caminho, MotivoFalhaEscrita(), existia);
    return {true, QString()};
}

}  // namespace

ResultadoGravacao GravaArquivoApostas(const QString &caminho, const TextosArquivoApostas &textos,
                                      const BancoApostas &banco, const GeraRegistroRtf &geraRtf)
{
    if (caminho.isEmpty())
        return {false, u"Não foi possível gravar o arquivo de apostas: nenhum nome de arquivo foi dado."_s};
    const bool existia = QFileInfo(caminho).isFile();
    try {
        return Grava(caminho, textos, banco, geraRtf, existia);
    } catch (const std::bad_alloc &) {
        return Falha(caminho, u"a memória do computador é insuficiente"_s, existia);
    } catch (const std::exception &) {
        return Falha(caminho, u"a gravação foi interrompida por um erro inesperado"_s, existia);
    }
}

// ---- Reading ---------------------------------------------------------------

struct ArquivoApostasLido::Conteudo {
    ~Conteudo()
    {
        if (arquivo && mapa)
            arquivo->unmap(mapa);
    }

    std::unique_ptr<QFile> arquivo;  // kept open while it is mapped
    uchar *mapa = nullptr;
    QByteArray dados;                // or the bytes themselves
    const char *base = nullptr;
    qint64 tamanho = 0;
};

ArquivoApostasLido::ArquivoApostasLido() = default;
ArquivoApostasLido::ArquivoApostasLido(ArquivoApostasLido &&) noexcept = default;
ArquivoApostasLido &ArquivoApostasLido::operator=(ArquivoApostasLido &&) noexcept = default;
ArquivoApostasLido::~ArquivoApostasLido() = default;

QByteArrayView ArquivoApostasLido::Rtf() const
{
    if (!conteudo_)
        return {};
    return QByteArrayView(conteudo_->base + inicioRtf_, qsizetype(tamanhoRtf_));
}

struct LeitorArquivoApostas {
    struct Trecho {
        qint64 inicio = 0;
        qint64 tamanho = 0;
    };

    static LeituraArquivoApostas Invalido(const QString &motivo)
    {
        LeituraArquivoApostas r;
        r.Erro = u"O arquivo não é um arquivo de apostas válido: %1."_s.arg(motivo);
        return r;
    }

    // A text from the file shown inside a message: short, one line.
    static QString Citacao(QByteArrayView bytes)
    {
        QString t = De1252(bytes.first(std::min<qsizetype>(bytes.size(), 40)));
        for (QChar &c : t)
            if (c.unicode() < 0x20)
                c = u'?';
        if (bytes.size() > 40)
            t += u"…"_s;
        return t;
    }

    // The length field at the start of `campo` (10 bytes): digits, then blanks.
    static std::optional<qint64> LeCampo(const char *campo)
    {
        qint64 valor = 0;
        int i = 0;
        for (; i < TamanhoCampo && campo[i] >= '0' && campo[i] <= '9'; ++i)
            valor = valor * 10 + (campo[i] - '0');
        if (i == 0)
            return std::nullopt;
        for (; i < TamanhoCampo; ++i)
            if (campo[i] != ' ')
                return std::nullopt;
        return valor;
    }

    static LeituraArquivoApostas Interpreta(std::unique_ptr<ArquivoApostasLido::Conteudo> conteudo)
    {
        const char *const base = conteudo->base;
        const qint64 tamanho = conteudo->tamanho;
        if (tamanho == 0)
            return Invalido(u"o arquivo está vazio"_s);

        // The frame: sixteen length fields and their texts, nothing after.
        std::array<Trecho, QuantRegistros + 1> reg{};
        qint64 pos = 0;
        for (int r = 1; r <= QuantRegistros; ++r) {
            if (pos == tamanho)
                return Invalido(u"o arquivo termina depois do registro %1, mas um arquivo de apostas tem %2 registros"_s
                                    .arg(r - 1).arg(QuantRegistros));
            if (tamanho - pos < TamanhoCampo)
                return Invalido(u"o campo de tamanho do registro %1 está cortado (o arquivo termina antes)"_s.arg(r));
            const auto n = LeCampo(base + pos);
            if (!n)
                return Invalido(u"o campo de tamanho do registro %1 não é um número"_s.arg(r));
            pos += TamanhoCampo;
            if (*n > tamanho - pos)
                return Invalido(u"o registro %1 deveria ter %2 caracteres, mas o arquivo termina depois de %3"_s
                                    .arg(r).arg(*n).arg(tamanho - pos));
            reg[size_t(r)] = {pos, *n};
            pos += *n;
        }
        if (pos != tamanho)
            return Invalido(u"há %1 bytes depois do último registro"_s.arg(tamanho - pos));

        auto bytes = [&](int r) {
            return QByteArrayView(base + reg[size_t(r)].inicio, qsizetype(reg[size_t(r)].tamanho));
        };
        auto texto = [&](int r) { return De1252(bytes(r)); };

        // Record 1: one of the five games.
        const QString nome = texto(RegNomeJogo).toUpper();
        if (!JogoPorNome(nome))
            return Invalido(u"o nome do jogo (\"%1\") não é nenhum dos cinco jogos"_s.arg(Citacao(bytes(RegNomeJogo))));

        // Record 7: a whole number, blanks around it allowed (Str writes one before).
        const QByteArrayView quantTexto = bytes(RegQuant).trimmed();
        if (quantTexto.isEmpty()
            || !std::all_of(quantTexto.begin(), quantTexto.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return Invalido(u"a quantidade de apostas (\"%1\") não é um número inteiro"_s.arg(Citacao(bytes(RegQuant))));
        qint64 quant = 0;
        for (char c : quantTexto) {
            quant = quant * 10 + (c - '0');
            if (quant > std::numeric_limits<qint32>::max())
                return Invalido(u"a quantidade de apostas (%1) é grande demais"_s.arg(Citacao(quantTexto)));
        }

        // Record 6: each bet's two-character cells up to "#".
        LeituraArquivoApostas r;
        r.Arquivo.emplace(ArquivoApostasLido());
        ArquivoApostasLido &a = *r.Arquivo;
        const QByteArrayView banco = bytes(RegBanco);
        if (!banco.isEmpty() && banco.back() != '#')
            return Invalido(u"o banco de apostas (registro 6) não termina em \"#\""_s);
        auto contaApostas = [&](qint64 lidas, const char *p) {
            return lidas + std::count(p, banco.data() + banco.size(), '#');
        };
        if (quant > banco.size())
            return Invalido(u"a quantidade de apostas (%1) não confere com as %2 apostas do banco"_s
                                .arg(quant).arg(contaApostas(0, banco.data())));
        if (quant > 0)
            a.Banco.Reserva(quant, ((banco.size() - quant) / 2 + quant - 1) / quant);
        const char *p = banco.data();
        const char *const fim = banco.data() + banco.size();
        qint64 lidas = 0;
        while (p < fim) {
            if (lidas == quant)
                return Invalido(u"a quantidade de apostas (%1) não confere com as %2 apostas do banco"_s
                                    .arg(quant).arg(contaApostas(lidas, p)));
            const qsizetype olhar = std::min<qsizetype>(fim - p, 2 * MaximoNumerosAposta + 1);
            const char *cerquilha = static_cast<const char *>(std::memchr(p, '#', size_t(olhar)));
            if (!cerquilha)
                return Invalido(u"a aposta nº %1 tem mais de %2 números"_s.arg(lidas + 1).arg(MaximoNumerosAposta));
            const qsizetype bytesAposta = cerquilha - p;
            if (bytesAposta % 2 != 0)
                return Invalido(u"a aposta nº %1 tem um número cortado ao meio"_s.arg(lidas + 1));
            a.Banco.Acrescenta(p, bytesAposta / 2);
            ++lidas;
            p = cerquilha + 1;
        }
        if (lidas != quant)
            return Invalido(u"a quantidade de apostas (%1) não confere com as %2 apostas do banco"_s
                                .arg(quant).arg(lidas));

        TextosArquivoApostas &t = a.Textos;
        t.NomeJogo = nome;
        t.EscolhidosCartao = texto(RegEscolhidos);
        t.TxtQuantApostas = texto(RegQuantTexto);
        t.TxtValorApostas = texto(RegValorTexto);
        t.EstatisticaBanco = texto(RegEstatistica);
        t.DezenasEscolhidas = texto(RegDezenasEscolhidas);
        t.DescricaoBanco = texto(RegDescricao);
        t.FixosCartao = texto(RegFixos);
        t.TxtValAp = texto(RegValAp);
        t.TxtDezAp = texto(RegDezAp);
        t.TxtDezAp2 = texto(RegDezAp2);
        t.CmbGarantia = texto(RegGarantia);
        t.CmbAcertar = texto(RegAcertar);
        a.inicioRtf_ = reg[RegRtf].inicio;
        a.tamanhoRtf_ = reg[RegRtf].tamanho;
        a.conteudo_ = std::move(conteudo);
        return r;
    }

    static LeituraArquivoApostas Protegido(std::unique_ptr<ArquivoApostasLido::Conteudo> conteudo)
    {
        try {
            return Interpreta(std::move(conteudo));
        } catch (const std::bad_alloc &) {
            LeituraArquivoApostas r;
            r.Erro = u"A memória do computador é insuficiente para abrir este arquivo de apostas."_s;
            return r;
        }
    }

    static LeituraArquivoApostas DaMemoria(QByteArray dados)
    {
        auto conteudo = std::make_unique<ArquivoApostasLido::Conteudo>();
        conteudo->dados = std::move(dados);
        conteudo->base = conteudo->dados.constData();
        conteudo->tamanho = conteudo->dados.size();
        return Protegido(std::move(conteudo));
    }

    static LeituraArquivoApostas DoArquivo(const QString &caminho)
    {
        LeituraArquivoApostas r;
        auto falha = [&](const QString &motivo) {
            r.Erro = u"Não foi possível abrir o arquivo de apostas \"%1\": %2."_s.arg(Nativo(caminho), motivo);
            return std::move(r);
        };
        if (caminho.isEmpty()) {
            r.Erro = u"Não foi possível abrir o arquivo de apostas: nenhum nome de arquivo foi dado."_s;
            return r;
        }
        const QFileInfo info(caminho);
        if (!info.exists())
            return falha(u"o arquivo não existe"_s);
        if (info.isDir())
            return falha(u"é uma pasta, não um arquivo"_s);
        // A pipe or a device would block or never end.
        if (!info.isFile())
            return falha(u"não é um arquivo comum"_s);

        auto conteudo = std::make_unique<ArquivoApostasLido::Conteudo>();
        conteudo->arquivo = std::make_unique<QFile>(caminho);
        QFile &arquivo = *conteudo->arquivo;
        if (!arquivo.open(QIODevice::ReadOnly))
            return falha(info.isReadable() ? u"o arquivo não pôde ser aberto (%1)"_s.arg(arquivo.errorString())
                                           : u"não há permissão para lê-lo"_s);
        conteudo->tamanho = arquivo.size();
        if (conteudo->tamanho > 0) {
            conteudo->mapa = arquivo.map(0, conteudo->tamanho);
            if (conteudo->mapa) {
                conteudo->base = reinterpret_cast<const char *>(conteudo->mapa);
            } else {
                try {
                    conteudo->dados = arquivo.readAll();
                } catch (const std::bad_alloc &) {
                    r.Erro = u"A memória do computador é insuficiente para abrir este arquivo de apostas."_s;
                    return r;
                }
                if (conteudo->dados.size() != conteudo->tamanho)
                    return falha(u"houve um erro ao ler o disco (%1)"_s.arg(arquivo.errorString()));
                conteudo->base = conteudo->dados.constData();
            }
        }
        return Protegido(std::move(conteudo));
    }
};

LeituraArquivoApostas InterpretaArquivoApostas(QByteArray conteudo)
{
    return LeitorArquivoApostas::DaMemoria(std::move(conteudo));
}

LeituraArquivoApostas LeArquivoApostas(const QString &caminho)
{
    return LeitorArquivoApostas::DoArquivo(caminho);
}
