#pragma once

#include "backoffice/Book.h"

#include <QMap>

namespace backoffice {

/// One record of an upload document: the text of each of its elements.
using Record = QMap<QString, QString>;

struct Order
{
    Record header;
    QList<Record> lines;
};

struct Email
{
    QString recipient;
    Order order;
};

/// The company behind the service: its book, and what devices have sent it. A document that is not the
/// expected XML throws `BadRequest`.
class Office
{
public:
    static constexpr int firstNewClient = 90'001;
    static constexpr int firstOrderNumber = 70'001;

    explicit Office(Book book) : book(std::move(book)) {}

    /// Also takes the device's paged downloads back to their first page.
    QString logIn(const QString &device);

    /// The same page again until the device has acknowledged it under that table code.
    formats::Table page(const QString &device, const QString &code, const LongTable &table);
    /// The first order of the book that has not been acknowledged; both tables are empty when none is left.
    formats::TableResult waitingOrder() const;
    void acknowledge(const QString &device, const QString &code, const QString &extra);

    // The uploads, each answering its rows of old and new keys. Clients, addresses and changes to the
    // office's own appointments enter the book, so later downloads bring them.
    QList<QVariantList> addClients(const QString &document);
    QList<QVariantList> addAddresses(const QString &document);
    QList<QVariantList> addOrder(const QString &header, const QString &lines);
    void addAppointments(const QString &document);

    /// False, and nothing is sent, for a recipient without "@".
    bool sendEmail(const QString &recipient, const QString &header, const QString &lines);

    Book book;
    /// Accepted, with every right and feature, the second client filter, price table 1 and no withdrawn
    /// season.
    QString loginAnswer = "1101111111101111111;Un;";
    /// The file that was last sent, which is also the one handed out.
    QByteArray database;
    int nextClient = firstNewClient;

    // As they were uploaded. Nothing is recognised as a repetition, so an order sent twice is here twice.
    QList<Record> clients;
    QList<Record> addresses;
    QList<Record> appointments;
    QList<Order> orders;
    QList<Email> emails;
    /// The device's number for each waiting order that it has acknowledged, by `Enc`.
    QMap<int, int> deliveredOrders;

private:
    struct Cursor
    {
        qsizetype first = 0;
        qsizetype next = 0; ///< Where the acknowledgement of the page last served leads.
    };

    QHash<QString, QHash<QString, Cursor>> m_cursors; ///< By device and table code.
};

} // namespace backoffice
