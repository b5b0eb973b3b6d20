#include "foundation/ExceptionNet.h"

MK_DEFINIR_EXCEPTION_SERIALISABLE(EExceptionNet, EResultat)
MK_DEFINIR_EXCEPTION_SERIALISABLE(EExceptionAbandonUtilisateur, EExceptionNet)
MK_DEFINIR_EXCEPTION_SERIALISABLE(EExceptionDeserializationNetDonnee, EExceptionNet)
MK_DEFINIR_EXCEPTION_SERIALISABLE(EExceptionLectureStream, EExceptionNet)
MK_DEFINIR_EXCEPTION_SERIALISABLE(EExceptionLectureFichier, EExceptionNet)
MK_DEFINIR_EXCEPTION_SERIALISABLE(EExceptionFormatFichierInconnu, EExceptionNet)
MK_DEFINIR_EXCEPTION_SERIALISABLE(EExceptionFichierManquant, EExceptionNet)
MK_DEFINIR_EXCEPTION_SERIALISABLE(EExceptionLectureCommandesSurConversion, EExceptionNet)
MK_DEFINIR_EXCEPTION_SERIALISABLE(EExceptionAbandonLecture, EExceptionNet)
MK_DEFINIR_EXCEPTION_SERIALISABLE(EExceptionSerializationNetDonnee, EExceptionNet)
MK_DEFINIR_EXCEPTION_SERIALISABLE(EExceptionEcritureFichier, EExceptionNet)
MK_DEFINIR_EXCEPTION_SERIALISABLE(EExceptionEcritureCommande, EExceptionNet)
MK_DEFINIR_EXCEPTION_SERIALISABLE(EExceptionSerialisationArticle, EExceptionNet)
MK_DEFINIR_EXCEPTION_SERIALISABLE(EExceptionDeserialisationArticle, EExceptionNet)
MK_DEFINIR_EXCEPTION_SERIALISABLE(EExceptionVerrouillageFichier, EExceptionNet)
MK_DEFINIR_EXCEPTION_SERIALISABLE(EExceptionControlePostLecture, EExceptionNet)
MK_DEFINIR_EXCEPTION_SERIALISABLE(EExceptionArretServeurNecessaire, EExceptionNet)

HRESULT EExceptionArretServeurNecessaire::QueryInterface(const TGUID& AIID, void** AObj) {
  if (AIID == IArretServeurNecessaire::IID) {
    *AObj = static_cast<IArretServeurNecessaire*>(this);
    return S_OK;
  }
  return EExceptionNet::QueryInterface(AIID, AObj);
}

EExceptionAbandonLecture::EExceptionAbandonLecture(TypeCauseAbandonLecture ACause, const IPtr<IResultat>& AErreur)
    : EExceptionNet(AErreur), FCause(ACause) {}
