/*
 * Writes clients, addresses and appointments as XML text for their upload, and records in the
 * store that a sent record was accepted. On the way out, uploadDocument() names the elements and
 * document() turns each record into its fields. On the way back, markAccepted() reads the stored
 * record afresh and sets its flags. Uploads.cpp also runs markAccepted() as a rehearsal, in a
 * transaction that it does not commit, so it must have no effect outside the store.
 */
#include "sync/UploadRecords.h"

#include "dao/ClienteDAO.h"
#include "dao/EncomendaDAO.h"
#include "dao/MarcacaoDAO.h"
#include "dao/MoradaDAO.h"
#include "formats/Xml.h"

namespace synchronisation {

namespace {

formats::XmlRecord xmlRecord(const dao::Cliente &cliente)
{
    // The names on the left go into the document and may differ from the fields: escalao carries
    // tabpreco.
    return {
        {"codigo", cliente.codigo},
        {"nome", cliente.nome},
        {"nomeComercial", cliente.nomeComercial},
        {"morada1", cliente.morada1},
        {"morada2", cliente.morada2},
        {"morada3", cliente.morada3},
        {"codPostal", cliente.codPostal},
        {"contribuinte", cliente.contribuinte},
        {"condPag", cliente.condPag},
        {"condEntrega", cliente.condEntrega},
        {"contacto", cliente.contacto},
        {"telefone", cliente.telefone},
        {"fax", cliente.fax},
        {"banco", cliente.banco},
        {"zona", cliente.zona},
        {"observacoes", cliente.observacoes},
        {"email", cliente.email},
        {"pais", cliente.pais},
        {"novo", cliente.novo},
        {"credito1", cliente.credito1},
        {"credito2", cliente.credito2},
        {"tipo", cliente.tipo},
        {"escalao", cliente.tabpreco},
        {"centro", cliente.centro},
        {"tipoDesc", cliente.tipoDesc},
    };
}

formats::XmlRecord xmlRecord(const dao::Morada &morada)
{
    return {
        {"chave", morada.chave},     {"nova", morada.nova},           {"cliente", morada.cliente},
        {"nome", morada.nome},       {"morada1", morada.morada1},     {"morada2", morada.morada2},
        {"morada3", morada.morada3}, {"codPostal", morada.codPostal}, {"pais", morada.pais},
        {"tipo", morada.tipo},
    };
}

formats::XmlRecord xmlRecord(const dao::Marcacao &marcacao)
{
    // isCliente is worked out here: false for an empty cliente, true for any other. estado goes as
    // its number.
    return {
        {"id", marcacao.id},
        {"data", marcacao.data},
        {"assunto", marcacao.assunto},
        {"assuntoID", marcacao.assuntoID},
        {"hInicio", marcacao.hinicio},
        {"hFim", marcacao.hfim},
        {"inicio", marcacao.inicio},
        {"fim", marcacao.fim},
        {"descricao", marcacao.descricao},
        {"cliente", marcacao.cliente},
        {"clienteNome", marcacao.clienteNome},
        {"isCliente", !marcacao.cliente.isEmpty()},
        {"estado", int(marcacao.estado)},
        {"novo", marcacao.novo},
    };
}

// The record's type picks the xmlRecord() overload, so a new kind needs its own.
template <typename Record>
QString document(const QString &root, const QString &recordName, const QList<Record> &records)
{
    QList<formats::XmlRecord> written;
    for (const Record &record : records)
        written << xmlRecord(record);
    return written.isEmpty() ? "" : formats::xmlDocument(root, recordName, written);
}

} // namespace

QString uploadDocument(const QList<dao::Cliente> &clientes)
{
    return document("Clientes", "Cliente", clientes);
}

QString uploadDocument(const QList<dao::Morada> &moradas)
{
    return document("Moradas", "Morada", moradas);
}

QString uploadDocument(const QList<dao::Marcacao> &marcacoes)
{
    return document("Marcacoes", "Marcacao", marcacoes);
}

// The code must be the one that the store has now: Uploads.cpp renumbers a client first, then
// passes the sent copy under its new code. A client no longer stored is left out.
void markAccepted(const dao::Cliente &sent)
{
    if (auto stored = dao::ClienteDAO::getClienteByCodigo(sent.codigo)) {
        // Compared before novo is cleared, so that the clearing cannot pass for an edit.
        stored->alterado = *stored != sent;
        stored->novo = false;
        dao::ClienteDAO::create(*stored);
    }
}

// Unlike a client, an address is marked under the key it was sent with, and renumbered afterwards.
void markAccepted(const dao::Morada &sent)
{
    if (auto stored = dao::MoradaDAO::getMorada(sent.chave)) {
        stored->alterada = *stored != sent;
        stored->nova = false;
        stored->Accao = dao::Accao::Alterar;
        dao::MoradaDAO::create(*stored);
    }
}

void markAccepted(const dao::Marcacao &sent)
{
    if (auto stored = dao::MarcacaoDAO::getMarcacao(sent.id)) {
        stored->alterado = *stored != sent;
        stored->novo = false;
        dao::MarcacaoDAO::create(*stored);
    }
}

// If order 12 was deleted and its number went to another client's order, that one stays unsent.
// The caller writes the back office's number only on true.
bool markAccepted(const dao::Encomenda &sent)
{
    auto stored = dao::EncomendaDAO::getEncomendaByNumero(sent.nEncomenda);
    // The number of a deleted order may have gone to a new one.
    if (!stored || stored->cliente != sent.cliente || stored->tipo != sent.tipo)
        return false;
    stored->sincronizada = true;
    dao::EncomendaDAO::create(*stored);
    return true;
}

} // namespace synchronisation
