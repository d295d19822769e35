/*
 * Writes the envelope of a SOAP call and turns the envelope that comes back into an `Answer`. A
 * request is built as pieces in document order, bytes and files, which are joined in memory or
 * handed to a device. An answer in memory is offered to the in-place reader first and read with
 * expat when that one declines; strict readings and those with a sink go straight to expat. Its
 * callbacks share one depth, one state and a few stacks, by which each element or text goes to the
 * fault, the result's text, the schema, the tables or the sink.
 */
#include "services/soap/Envelope.h"

#include "services/soap/Description.h"
#include "services/soap/Fault.h"
#include "services/soap/InPlaceReader.h"
#include "services/soap/Messages.h"
#include "services/soap/Names.h"
#include "services/soap/Schema.h"
#include "services/soap/Streams.h"
#include "services/soap/TableReader.h"

#include <QBuffer>

#include <expat.h>

#include <cstring>

namespace soap {

namespace {

// The namespace is declared as the default one, and left out where it is already in scope. Within
// `urn:a`, a name of `urn:a` gets a bare tag, one of `urn:b` gets `xmlns="urn:b"`, and one of no
// namespace gets `xmlns=""`, which undoes the outer default.
QByteArray startTag(const QualifiedName &name, const QString &spaceInScope)
{
    const QString declaration =
        name.space == spaceInScope ? "" : " xmlns=\"" + name.space.toHtmlEscaped() + '"';
    return ('<' + name.local + declaration + '>').toUtf8();
}

QByteArray endTag(const QualifiedName &name)
{
    return "</" + name.local.toUtf8() + '>';
}

constexpr char separator = '|'; ///< Between a name's namespace and its local part; no name holds it.
// The envelope counts as 1. The limit also bounds the stacks of open parts and schema nodes.
constexpr int maxDepth = 64;
constexpr qsizetype chunkSize = 64 * 1024;

// Spelled as expat hands over a name in a namespace: the namespace, the separator, the local part.
const QByteArrayView nilAttribute = "http://www.w3.org/2001/XMLSchema-instance|nil";

struct Name
{
    QByteArrayView space;
    QByteArrayView local;
};

// Expat leaves the separator out of a name without a namespace, whose `space` is then null. The
// views point into expat's own string, so what must outlast the handler has to be copied.
Name split(const char *name)
{
    const char *local = std::strrchr(name, separator);
    return local ? Name{QByteArrayView(name, local), QByteArrayView(local + 1)}
                 : Name{{}, QByteArrayView(name)};
}

// Expat lists attributes as name, value, name, value, and ends them with a null, hence the steps
// of two.
bool isNil(const char **attributes)
{
    for (; *attributes; attributes += 2) {
        if (nilAttribute == attributes[0])
            return QByteArrayView(attributes[1]) == "true" || QByteArrayView(attributes[1]) == "1";
    }
    return false;
}

/// The declared type of the column, or base64 when the schema does not say.
ValueType typeIn(const XmlNode &root, const CellSink &sink)
{
    // The children of each top-level element are taken as tables, and theirs as columns. Where
    // several match the sink's names, the last one decides.
    const Schema schema({&root});
    ValueType type = ValueType::Base64;
    for (const XmlNode &node : root.children) {
        if (node.tag.local != "element")
            continue;
        for (const Schema::Element &declared : schema.children({{}, &node, &root})) {
            for (const Schema::Element &column : schema.children(declared)) {
                if (declared.name.local == sink.table && column.name.local == sink.column)
                    type = schema.valueType(column);
            }
        }
    }
    // A sink takes bytes, so a column declared as anything but base64 or hex is refused here,
    // before a row is read.
    if (type != ValueType::Base64 && type != ValueType::Hex)
        throw Fault::badAnswer("trad.ColunaSemBytes", sink.column);
    return type;
}

/// Reads a whole answer with expat, as it goes by: most answers are tables of thousands of rows, and most
/// of their cost would otherwise be the reading.
class AnswerReader
{
public:
    /// With a sink, the first row of its table gives its column's bytes to `sink.out` as they come, and no
    /// other table is kept: the answer may be far larger than memory, in any form that XML allows.
    explicit AnswerReader(const CellSink *sink = nullptr, const QString &service = {})
        : m_parser(XML_ParserCreateNS(nullptr, separator)),
          m_checksService(!service.isNull()),
          m_service(service.toUtf8()),
          m_sink(sink),
          m_sinkTable(sink ? sink->table.toUtf8() : QByteArray()),
          m_sinkColumn(sink ? sink->column.toUtf8() : QByteArray())
    {
        // Expat gives null when it has no memory for a parser.
        if (!m_parser)
            throw std::bad_alloc();
        XML_SetUserData(m_parser, this);
        XML_SetElementHandler(m_parser, &AnswerReader::onStart, &AnswerReader::onEnd);
        XML_SetCharacterDataHandler(m_parser, &AnswerReader::onText);
        XML_SetNamespaceDeclHandler(m_parser, &AnswerReader::onPrefix, &AnswerReader::onPrefixEnd);
        XML_SetStartDoctypeDeclHandler(m_parser, &AnswerReader::onDocumentType);
    }
    ~AnswerReader() { XML_ParserFree(m_parser); }
    // The parser keeps this object's address for its handlers, and the destructor frees the
    // parser: a copy would free it a second time, and its handlers would still reach the first
    // reader.
    AnswerReader(const AnswerReader &) = delete;
    AnswerReader &operator=(const AnswerReader &) = delete;

    // Good for one answer, since neither the parser nor the state is set back. Whatever is wrong
    // with the XML itself is thrown from within the loop; what the envelope lacks is judged after
    // it.
    std::optional<Answer> read(QIODevice &envelope)
    {
        // Read straight into the parser's own buffer, which spares a copy of the answer.
        for (bool last = false; !last;) {
            void *buffer = XML_GetBuffer(m_parser, int(chunkSize));
            if (!buffer)
                fail();
            const qint64 size = envelope.read(static_cast<char *>(buffer), chunkSize);
            // The end of the data and a failed read both end the document. Expat then gets an
            // empty last block, and refuses an envelope that was cut short.
            last = size <= 0;
            if (XML_ParseBuffer(m_parser, int(qMax<qint64>(size, 0)), last) != XML_STATUS_OK)
                fail();
            if (m_sink && m_sink->read)
                m_sink->read(envelope.pos(), envelope.size());
        }
        if (m_state == State::BeforeRoot)
            throw Fault::badAnswer("trad.ElementoEsperado", "Envelope");
        // An envelope without a body also ends as `Done`, so the state alone does not tell: the
        // missing body content does.
        if (m_state < State::InBody || !m_sawBodyContent)
            throw Fault::badAnswer("trad.EnvelopeVazio");
        // Thrown only now, when the fault's texts are complete and the rest of the document has
        // proved well-formed.
        if (m_fault)
            throw *m_fault;
        // The response had no child, or its first one was nil.
        if (!m_hasResult)
            return std::nullopt;
        // One column, and at most one row: none when the sink's table has no rows.
        if (m_sink)
            return Answer{"", {{m_sink->table, formats::Table({m_sink->column}, m_sinkRows)}}};
        // An empty result is the empty text, which is not the absent one.
        return Answer{m_resultText.isEmpty() ? QString("") : QString::fromUtf8(m_resultText),
                      m_tables.result()};
    }

private:
    // In the order in which they are passed through, as `read` compares them with `<`.
    enum class State { BeforeRoot, InEnvelope, InBody, Done };
    using Part = TableReader::Part;

    static AnswerReader &of(void *data) { return *static_cast<AnswerReader *>(data); }

    /// Nothing may unwind through expat: what a handler throws ends the reading, and is thrown again after.
    template <typename Step>
    void guarded(Step step)
    {
        // Expat may still call a few handlers after it was stopped, such as the end of an empty
        // element. They must not touch the state, nor replace the first exception.
        if (m_error)
            return;
        try {
            step();
        } catch (...) {
            m_error = std::current_exception();
            // Stopped for good, not suspended: `XML_ParseBuffer` then reports an error, which
            // takes `read` to `fail`.
            XML_StopParser(m_parser, XML_FALSE);
        }
    }

    [[noreturn]] void fail()
    {
        // Comes first, because the error that expat reports is then only the effect of having been
        // stopped.
        if (m_error)
            std::rethrow_exception(m_error);
        throw Fault::badAnswer("trad.XmlMalFormado", QString::number(XML_GetCurrentLineNumber(m_parser)));
    }

    static void XMLCALL onDocumentType(void *data, const char *, const char *, const char *, int)
    {
        // SOAP forbids it, and its entities could blow a small answer up.
        of(data).guarded([] { throw Fault::badAnswer("trad.XmlComTipoDocumento"); });
    }

    static void XMLCALL onPrefix(void *data, const char *prefix, const char *space)
    {
        AnswerReader &reader = of(data);
        reader.guarded([&] {
            if (qsizetype(reader.m_shadowed.size()) >= maxDeclarationsInScope)
                throw Fault::badAnswer("trad.XmlDeclaracoesDemais");
            // Expat joins a name's namespace and its local part with the separator.
            if (space && std::strchr(space, separator))
                throw Fault::badAnswer("trad.EspacoInvalido");
            // The default namespace has no prefix, and lies under the empty key.
            const QString key = prefix ? QString::fromUtf8(prefix) : QString();
            const auto previous = reader.m_prefixes.constFind(key);
            // Keeps what the prefix meant outside this element, or that it meant nothing. If `a`
            // is bound to `urn:1` and an inner element binds it to `urn:2`, the end of the inner
            // one brings `urn:1` back.
            reader.m_shadowed.push_back(
                {key, previous == reader.m_prefixes.cend() ? std::nullopt : std::optional(*previous)});
            reader.m_prefixes[key] = QString::fromUtf8(space ? space : "");
        });
    }

    static void XMLCALL onPrefixEnd(void *data, const char *)
    {
        AnswerReader &reader = of(data);
        reader.guarded([&] {
            // The key comes from the stack, not from expat. An element cannot declare a prefix
            // twice, so once all its declarations are popped, the outer scope is restored whatever
            // their order.
            auto [key, previous] = std::move(reader.m_shadowed.back());
            reader.m_shadowed.pop_back();
            if (previous)
                reader.m_prefixes[key] = *previous;
            else
                reader.m_prefixes.remove(key);
        });
    }

    static void XMLCALL onStart(void *data, const char *name, const char **attributes)
    {
        of(data).guarded([&] { of(data).start(name, attributes); });
    }

    static void XMLCALL onEnd(void *data, const char *)
    {
        of(data).guarded([&] { of(data).end(); });
    }

    static void XMLCALL onText(void *data, const char *text, int size)
    {
        of(data).guarded([&] { of(data).characters(QByteArrayView(text, size)); });
    }

    // The depth tells what an element is: 1 the envelope, 2 the body, 3 the response or the fault,
    // 4 the result, and beyond that the result's content.
    void start(const char *qualified, const char **attributes)
    {
        if (++m_depth > maxDepth)
            throw Fault::badAnswer("trad.XmlDemasiadoFundo");
        const Name name = split(qualified);
        switch (m_state) {
        case State::BeforeRoot:
            if (name.local != "Envelope" || name.space != envelopeSpace)
                throw Fault::badAnswer("trad.ElementoEsperado", "Envelope");
            m_state = State::InEnvelope;
            return;
        case State::InEnvelope:
            // Anything else under the envelope, such as a header, is passed over with all that it
            // holds.
            if (m_depth == 2 && name.local == "Body" && name.space == envelopeSpace)
                m_state = State::InBody;
            return;
        case State::InBody:
            return startInBody(name, attributes);
        // What follows the body is not read, but expat still checks that it is well-formed.
        case State::Done:
            return;
        }
    }

    void startInBody(const Name &name, const char **attributes)
    {
        if (m_depth == 3) { // The operation's response, or a fault.
            m_inFirst = !m_sawBodyContent;
            m_sawBodyContent = true;
            if (!m_inFirst)
                return;
            // A SOAP fault is in the envelope's namespace, so it must not be held to the
            // service's.
            if (name.local == "Fault" && name.space == envelopeSpace)
                m_fault = Fault{.fromService = true};
            else
                checkService(name);
            return;
        }
        if (!m_inFirst)
            return;
        if (m_fault)
            return startInFault(name);
        if (m_depth == 4) { // The result, which is the response's first child.
            // Later children of the response are passed over. The result's part has been popped by
            // then, so `m_parts` is empty and their content stops at the check below.
            if (m_sawResult)
                return;
            checkService(name);
            m_sawResult = true;
            m_hasResult = !isNil(attributes);
            if (m_hasResult)
                m_parts.push_back(Part::Result);
            return;
        }
        // Within a nil result, or in a later child of the response: neither pushes a part.
        if (m_parts.empty())
            return;
        // Once a schema is open, whatever lies within it joins its tree, under any name, and
        // `m_parts` stays as it is until the schema closes.
        if (!m_schema.empty() || (m_parts.back() == Part::Result && name.local == "schema"))
            return startSchemaNode(name, attributes);
        // With a sink the rows are handled here, while `m_tables` still sorts the elements above
        // them.
        if (m_sink && (m_parts.back() == Part::Rows || m_parts.back() == Part::Row))
            return startInSinkRows(name, attributes);
        m_parts.push_back(
            m_tables.enter(m_parts.back(), name.space, name.local, [&] { return isNil(attributes); }));
    }

    void checkService(const Name &name) const
    {
        if (m_checksService && name.space != m_service)
            throw Fault::badAnswer("trad.RespostaDeOutroEspaco");
    }

    /// Only the sink's column of the first row of its table is read, the first time it comes. A cell is in
    /// its row's namespace, as in any other answer.
    void startInSinkRows(const Name &name, const char **attributes)
    {
        const bool inRow = m_parts.back() == Part::Row;
        if (inRow && name.space != m_sinkRowSpace)
            TableReader::refuseCell(name.local);
        const bool wanted = inRow ? !m_sinkCellRead && name.local == m_sinkColumn
                                  : m_sinkRows.isEmpty() && name.local == m_sinkTable;
        if (!wanted) {
            // Pushed although nothing of it is read, as `end` pops one part for each element.
            m_parts.push_back(Part::Skipped);
            return;
        }
        if (!inRow) {
            // A copy, because the cells come in later handlers, when expat's string is gone.
            m_sinkRowSpace = name.space.toByteArray();
            m_parts.push_back(Part::Row);
            return;
        }
        // Set for a nil cell too, which is then the row's one cell: it gets no decoder and its
        // value stays null. A second column of the same name is skipped.
        m_sinkCellRead = true;
        if (!isNil(attributes))
            m_decoder.emplace(m_sinkType, *m_sink->out);
        m_parts.push_back(Part::Cell);
    }

    void endInSinkRows(Part part)
    {
        if (part == Part::Row) {
            // A row without the sink's column still counts as the first row, with a null value.
            m_sinkRows << QVariantList{m_sinkValue};
        } else if (part == Part::Cell && m_decoder) {
            m_decoder->finish();
            // An empty cell stays null, as a nil one does.
            if (m_decoder->written() > 0)
                m_sinkValue = m_decoder->written();
            m_decoder.reset();
        }
    }

    void startInFault(const Name &name)
    {
        // Only `faultstring` and `detail` are kept. Elements deeper within them add to the same
        // text, while those under another child of the fault find a null pointer and are dropped.
        if (m_depth == 4)
            m_faultText = name.local == "faultstring" ? &m_fault->faultString
                          : name.local == "detail"    ? &m_fault->faultDetail
                                                      : nullptr;
        else
            separateFaultText();
    }

    void startSchemaNode(const Name &name, const char **attributes)
    {
        XmlNode node{{QString::fromUtf8(name.space), QString::fromUtf8(name.local)}, {}, {}, {}};
        for (; *attributes; attributes += 2) {
            const Name attribute = split(attributes[0]);
            node.attributes.append(QString::fromUtf8(attribute.space), QString::fromUtf8(attribute.local),
                                   QString::fromUtf8(attributes[1]));
        }
        // Expat resolves the names of elements and attributes, but not a prefix within an
        // attribute's value. It is looked up among those in scope at this element; an unbound one
        // gives an empty namespace.
        node.keepPrefixes([&](QStringView prefix) { return m_prefixes.value(prefix.toString()); });
        m_schema.push_back(std::move(node));
    }

    void end()
    {
        // From here on the depth is that of the parent of the element that ends: 1 when the body
        // ends, 2 for the response, 3 for the result.
        --m_depth;
        if (m_state == State::InEnvelope && m_depth == 0)
            m_state = State::Done;
        if (m_state != State::InBody)
            return;
        if (m_depth == 1) {
            m_state = State::Done;
            return;
        }
        if (m_depth == 2)
            m_inFirst = false;
        if (m_fault) {
            // `faultstring`, `detail` or another child of the fault has ended. The pointer is
            // cleared so that the blanks up to the next one are dropped.
            if (m_depth == 3) {
                m_fault->faultString = m_fault->faultString.trimmed();
                m_fault->faultDetail = m_fault->faultDetail.trimmed();
                m_faultText = nullptr;
            } else if (m_depth > 3) {
                separateFaultText();
            }
            return;
        }
        if (!m_schema.empty())
            return endSchemaNode();
        if (m_parts.empty() || m_depth < 3)
            return;
        const Part part = m_parts.back();
        m_parts.pop_back();
        if (m_sink)
            endInSinkRows(part);
        else if (part == Part::Cell)
            m_tables.endCell();
    }

    void endSchemaNode()
    {
        // The tree grows from its leaves: a node joins its parent when it ends, with its own
        // children already in it. The outermost one, left without a parent, is the whole schema
        // and is put to use at once.
        XmlNode node = std::move(m_schema.back());
        m_schema.pop_back();
        if (m_schema.empty() && m_sink)
            m_sinkType = typeIn(node, *m_sink);
        else if (m_schema.empty())
            m_tables.readSchema(node);
        else
            m_schema.back().children.push_back(std::move(node));
    }

    // Expat may give one text in several calls, as at a reference or where a buffer ends, so each
    // taker adds to what it has.
    void characters(QByteArrayView text)
    {
        if (m_fault) {
            if (m_faultText)
                *m_faultText += QString::fromUtf8(text);
            return;
        }
        if (m_parts.empty() || !m_schema.empty())
            return;
        if (m_sink) {
            // Text in an element within the cell is not the cell's.
            if (m_decoder && m_parts.back() == Part::Cell)
                m_decoder->add(text);
            return;
        }
        if (m_parts.back() == Part::Cell)
            m_tables.addText(text);
        else if (m_parts.back() == Part::Result && m_parts.size() == 1) {
            // Text that stands directly in the result, which is all there is of a simple value.
            // Blanks between the result's child elements land here too.
            m_resultText.append(text);
        }
    }

    /// The texts of the fault's elements, with a blank between one element's and the next.
    void separateFaultText()
    {
        // A `detail` with two elements, "a" and "b", gives "a b": the end of the first adds the
        // blank, the start of the second finds it there, and the last blank is trimmed when
        // `detail` ends.
        if (m_faultText && !m_faultText->isEmpty() && !m_faultText->back().isSpace())
            *m_faultText += ' ';
    }

    XML_Parser m_parser;
    std::exception_ptr m_error;
    State m_state = State::BeforeRoot;
    int m_depth = 0;
    bool m_sawBodyContent = false;
    bool m_inFirst = false; ///< Within the body's first child, which alone is read.
    bool m_sawResult = false;
    bool m_hasResult = false;

    std::optional<Fault> m_fault;
    // Points into `m_fault`, or is null where text is dropped.
    QString *m_faultText = nullptr;

    QByteArray m_resultText;
    QHash<QString, QString> m_prefixes;
    // One entry for each declaration in scope, so its size is what the limit on declarations is
    // held against.
    std::vector<std::pair<QString, std::optional<QString>>> m_shadowed;
    std::vector<XmlNode> m_schema; ///< The schema's elements that are open.
    std::vector<Part> m_parts;     ///< From the result down to the element being read.

    TableReader m_tables;

    // Kept beside `m_service` because an empty service that is not null is checked too: it asks
    // for names in no namespace.
    bool m_checksService;
    QByteArray m_service;

    // Not owned. The sink and its device must outlive the reading.
    const CellSink *m_sink;
    QByteArray m_sinkTable;
    QByteArray m_sinkColumn;
    // Base64 holds until a schema says otherwise, so only a schema that comes before the rows has
    // an effect.
    ValueType m_sinkType = ValueType::Base64;
    QByteArray m_sinkRowSpace;
    std::optional<BytesDecoder> m_decoder; ///< While the sink's cell is read.
    bool m_sinkCellRead = false;
    QVariant m_sinkValue; ///< The bytes written, or null.
    QList<QVariantList> m_sinkRows;
};

// Bytes gather in `request` until a file cuts them off. With one file among the arguments there
// are three pieces: the bytes through its start tag, the file, and the bytes from its end tag on.
// Without files there is one.
QList<RequestBody::Piece> requestPieces(const Operation &operation, const QVariantList &arguments)
{
    // Fewer arguments than parameters are accepted, and the last parameters are then left out of
    // the request.
    if (arguments.size() > operation.parameters.size())
        throw Fault::badAnswer("trad.ParametrosEmFalta", operation.request.local);

    QList<RequestBody::Piece> pieces;
    QByteArray request =
        R"(<?xml version="1.0" encoding="utf-8"?>)"
        R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body>)";
    // The envelope declares only the `soap` prefix and no default namespace, so the request's
    // element declares its own, which the parameters are then measured against.
    request += startTag(operation.request, "");
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const Parameter &parameter = operation.parameters[i];
        request += startTag(parameter.name, operation.request.space);
        if (arguments[i].metaType() == QMetaType::fromType<FileContent>()) {
            pieces << std::exchange(request, {});
            pieces << RequestBody::File{arguments[i].value<FileContent>().path, parameter.type};
        } else {
            writeValue(request, parameter.type, arguments[i]);
        }
        request += endTag(parameter.name);
    }
    request += endTag(operation.request) + "</soap:Body></soap:Envelope>";
    return pieces << request;
}

} // namespace

QByteArray writeRequest(const Operation &operation, const QVariantList &arguments)
{
    QByteArray request;
    // For arguments without a `FileContent` only: `std::get` throws on a piece that is a file.
    for (const RequestBody::Piece &piece : requestPieces(operation, arguments))
        request += std::get<QByteArray>(piece);
    return request;
}

std::unique_ptr<QIODevice> writeRequestBody(const Operation &operation, const QVariantList &arguments)
{
    return std::make_unique<RequestBody>(requestPieces(operation, arguments));
}

std::optional<Answer> readAnswer(QIODevice &envelope, const QString &service)
{
    // An answer is bounded by its operation's limit, so it can lie in memory, where it is read quickest.
    return readAnswer(envelope.readAll(), service);
}

std::optional<Answer> readAnswer(QByteArray bytes, const QString &service)
{
    // The test is on what `readInPlace` returns, since true with an empty `answer` is a reading as
    // well, of an answer without a value. It gives false for its own faults too, so that the
    // strict reader words them, from the same unchanged bytes.
    if (std::optional<Answer> answer; readInPlace(bytes, answer, service))
        return answer;
    QBuffer strict(&bytes);
    strict.open(QIODevice::ReadOnly);
    return AnswerReader(nullptr, service).read(strict);
}

std::optional<Answer> readAnswerStrictly(QIODevice &envelope, const QString &service)
{
    return AnswerReader(nullptr, service).read(envelope);
}

std::optional<Answer> readAnswer(QIODevice &envelope, const CellSink &sink, const QString &service)
{
    // Goes straight to expat, which reads in chunks; the in-place reader would need the whole
    // answer in memory.
    return AnswerReader(&sink, service).read(envelope);
}

} // namespace soap
