/*
 * Writes the subjects and then the appointments that refer to them by number. It needs
 * `book.clientes` filled beforehand, since each appointment takes a client's code and name from
 * there.
 */
#include "backoffice/Rows.h"
#include "backoffice/book/Chapters.h"
#include "backoffice/book/Dice.h"
#include "platform/Device.h"

namespace backoffice {
namespace {

struct Subject
{
    QString name;
    QString note;
};

const QList<Subject> subjects = {
    {"New collection", "Bring the samples and the style book."},
    {"Restocking", "Count what is left on the shelves."},
    {"Payment", "Go through the open invoices."},
    {"Window display", "Agree on the pieces for the shop window."},
    {"Complaint", "Look at the returned pieces."},
};

QString clockText(int minutes)
{
    // QTime wraps at midnight: 540 gives 09:00, and 1440 would give 00:00 again.
    return QTime(0, 0).addSecs(minutes * 60).toString("HH:mm");
}

} // namespace

void writeAgenda(Book &book, const BookSize &size)
{
    book.assuntos = formats::Table({"Codigo", "Descricao"});
    for (const Subject &subject : subjects)
        append(book.assuntos, {book.assuntos.size() + 1, subject.name});

    book.marcacoes = formats::Table({"ID", "Data", "HInicio", "HFim", "Inicio", "Fim", "Assunto", "AssuntoID",
                                     "Descricao", "Cliente", "ClienteNome", "Estado"});
    // With ten appointments, 10 / 3 = 3 lie in the past, index 3 falls on today and index 9 is six
    // days ahead.
    for (int index = 0; index < size.appointments; ++index) {
        // One a day; the first third are past, and concluded.
        const int daysAhead = index - size.appointments / 3;
        // Keeps to the first eight clients, or fewer in a smaller book: with three clients, index
        // 7 takes 7 % 3 = 1. At least one client is needed here, or the remainder would divide by
        // zero.
        const auto client = book.clientes[index % 8 % book.clientes.size()];
        const qsizetype subject = index % subjects.size();
        Dice dice(index);
        // Minutes since midnight, on the half hour: draws of 18 and 3 give 540 and 630, so 09:00
        // to 10:30.
        const int start = 30 * dice.between(18, 33);
        const int end = start + 30 * dice.between(1, 3);
        append(book.marcacoes,
               {index + 1, serverTime(platform::today().addDays(daysAhead)), clockText(start), clockText(end),
                start, end, subjects[subject].name, subject + 1, subjects[subject].note, client["Codigo"],
                client["Nome"], daysAhead < 0 ? 1 : 0});
    }
}

} // namespace backoffice
