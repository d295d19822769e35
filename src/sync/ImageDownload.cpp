#include "sync/ImageDownload.h"

#include "Classes/VariaveisGlobais.h"
#include "catalogue/Pictures.h"
#include "dao/ArtigoDAO.h"

namespace synchronisation {

namespace {

void requestFrom(Procedure &procedure, const QStringList &codigos, qsizetype index,
                 const ImageProgress &progress, int unwritten)
{
    if (index == codigos.size())
        return progress.onDone(unwritten);

    progress.onRequest(codigos[index]);
    const auto call = procedure.service().SincronizaImagens(procedure.device(), codigos[index]);
    procedure.await(call, [&procedure, codigos, index, progress, unwritten](const Tables &result) {
        // The files are written beside the window, and the next article is asked for once they are. What
        // marking the article throws fails the procedure, as it would have in the answer's handler.
        const auto next = [self = procedure.shared_from_this(), codigos, index, progress,
                           unwritten](int more, std::exception_ptr failure) {
            self->attempt([&] {
                if (failure)
                    std::rethrow_exception(failure);
                if (!self->isAbandoned())
                    requestFrom(*self, codigos, index + 1, progress, unwritten + more);
            });
        };
        if (result)
            catalogue::storePictures(services::tableOf(result), next);
        else
            next(0, {});
    });
}

} // namespace

void downloadImages(Procedure &procedure, const ImageProgress &progress)
{
    catalogue::createImagesFolder();
    const QStringList codigos =
        dao::ArtigoDAO::getCodigosArtigos({.comImagem = false, .ordemCodigo = varGlobal().OrdemCodigo()});
    requestFrom(procedure, codigos, 0, progress, 0);
}

} // namespace synchronisation
