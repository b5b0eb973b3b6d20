#include "verification/import/VlmResultatImportTessarin.h"

#include "foundation/Formatter.h"
#include "foundation/OutilsSerialisation.h"

// Results are always free-when-unreferenced: the flag is ignored.
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TVlmResultatImportTessarin, TResultat, new TVlmResultatImportTessarin)

TVlmResultatImportTessarin::TVlmResultatImportTessarin(const Chaine& AMessage) : FMessage(AMessage) {}

Chaine TVlmResultatImportTessarin::GetMessage() { return FMessage; }

void TVlmResultatImportTessarin::Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TResultat::Serialiser(AFormatter, AFormat);
  AFormatter->WriteString(FMessage);
}

void TVlmResultatImportTessarin::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TResultat::Deserialiser(AFormatter, AFormat);
  ExigerLecture(AFormatter->ReadString(FMessage));
}

void DeclarerVlmResultatImportTessarin() { TVlmResultatImportTessarin::GetMetaInfoClasse(); }
