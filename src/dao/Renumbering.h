#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace dao {

// What follows an upload, each in one transaction. Where a download has already stored the new key, one row
// remains under it: the downloaded one, unless the renumbered one has changes still to upload.

/// Gives a client its definitive code, in its orders, addresses, visits and appointments too. Does nothing
/// when either code is empty. It is `storeClientCode` and then `followClient`.
void renumberClient(const QString &previous, const QString &codigo);
/// Writes the client's new code to the store, on whichever thread writes it.
void storeClientCode(const QString &previous, const QString &codigo);
/// Lets the editors opened before follow the client to its new code, on the window's thread, once that is
/// committed.
void followClient(const QString &previous, const QString &codigo);

/// An editor may have been opened before the answer that renumbered its client came. This is the code that
/// the client has by now.
QString currentClientCode(const QString &codigo);
/// For when a temporary code goes to another client.
void forgetRenumbering(const QString &previous);

template <typename Record>
Record withCurrentClient(Record record)
{
    record.cliente = currentClientCode(record.cliente);
    return record;
}

struct AddressRenumbering
{
    QString previous;
    QString chave;
    int numero = 0;
};

/// The key that an address has by now, for an editor opened before the answer that gave it another.
QString currentAddressKey(const QString &chave);

/// Gives addresses their definitive keys and numbers, and moves their orders along. Takes a whole answer at
/// once, because one address may be given the key or the number that another is about to give up. An entry
/// whose previous key is not stored, or whose new key is empty, is passed over. It is `storeAddressKeys` and
/// then `followAddresses`.
void renumberAddresses(const QList<AddressRenumbering> &renumberings);
/// Writes the new keys and numbers to the store, on whichever thread writes it, and gives the key that each
/// address that moved has now, by the one that it had.
QHash<QString, QString> storeAddressKeys(const QList<AddressRenumbering> &renumberings);
/// Lets the editors opened before follow the addresses to their new keys, on the window's thread, once they
/// are committed.
void followAddresses(const QHash<QString, QString> &moved);

} // namespace dao
