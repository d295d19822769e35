#include "sync/ImageDownload.h"

#include "Classes/VariaveisGlobais.h"
#include "catalogue/Pictures.h"
#include "dao/ArtigoDAO.h"

namespace synchronisation {

namespace {

void requestFrom(Procedure &procedure, const QStringList &codigos, qsizetype index,
                 const ImageProgress &progress)
{
    if (index == codigos.size())
        return progress.onDone();

    progress.onRequest(codigos[index]);
    const auto call = procedure.service().SincronizaImagens(procedure.device(), codigos[index]);
    procedure.await(call, [&procedure, codigos, index, progress](const Tables &result) {
        if (result)
            catalogue::storePictures(services::tableOf(result));
        if (!procedure.isAbandoned())
            requestFrom(procedure, codigos, index + 1, progress);
    });
}

} // namespace

void downloadImages(Procedure &procedure, const ImageProgress &progress)
{
    catalogue::createImagesFolder();
    const QStringList codigos =
        dao::ArtigoDAO::getCodigosArtigos({.comImagem = false, .ordemCodigo = varGlobal().OrdemCodigo()});
    requestFrom(procedure, codigos, 0, progress);
}

} // namespace synchronisation
