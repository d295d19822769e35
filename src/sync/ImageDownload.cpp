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
        const int more = result ? catalogue::storePictures(services::tableOf(result)) : 0;
        if (!procedure.isAbandoned())
            requestFrom(procedure, codigos, index + 1, progress, unwritten + more);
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
