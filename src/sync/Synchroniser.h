#pragma once

#include "sync/ProgressLine.h"

#include <QObject>

#include <memory>

namespace services {
class WebService1;
}

namespace synchronisation {

class Procedure;

/// Runs the procedures, one at a time, and tells how they stand.
class Synchroniser : public QObject
{
    Q_OBJECT

public:
    enum class Mode { LogIn, General, Articles, Orders, Images };

    Synchroniser();
    ~Synchroniser() override;

    /// Does nothing while a procedure works.
    void start(Mode mode);
    /// The answer to `documentsOffered`.
    void answerDocuments(bool wanted);
    /// For when nobody watches any more: the answers under way are still stored, but start nothing further.
    void abandon();

    bool isBusy() const { return m_state == State::Working; }
    /// While the documents question is open.
    bool isAsking() const { return m_state == State::Asking; }
    /// The last report line, what the procedure waits for once that has stood for a second, or the end text.
    QString status() const { return m_status; }
    /// The article whose pictures are being fetched, or the end text.
    QString imageStatus() const { return m_imageStatus; }

signals:
    void changed();
    /// The procedure did not start, was refused or has failed.
    void stopped(const QString &message);
    /// The main part of a general synchronisation is complete.
    void documentsOffered();
    void finished(const QString &report);

private:
    enum class State { Waiting, Working, Asking };

    void beginProcedure();
    void logIn(Mode mode);
    void proceed(Mode mode);
    void fetchImages();
    void enter(State state, const QString &status);

    std::shared_ptr<services::WebService1> m_service;
    std::shared_ptr<Procedure> m_procedure;
    State m_state = State::Waiting;
    QString m_status;
    /// Shows the status, and what a working procedure waits for while its status stands. A synchronisation of
    /// the pictures tells its progress in the image status instead.
    ProgressLine m_line;
    bool m_saysWaits = false;
    QString m_imageStatus;
};

} // namespace synchronisation
