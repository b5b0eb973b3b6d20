#include "tables/administrative-import/TableCP_RapportDImport.h"

#include "tables/communication/TableCP_FichierExterne.h"

MK_DEFINIR_CLASSE(TXiRapportDImport_Base, TXiClientServeur<TypeRapportDImport>, nullptr)
MK_DEFINIR_CLASSE(TXiRapportDImport, TXiRapportDImport_Base, nullptr)

TXiRapportDImport_Base::TXiRapportDImport_Base(TXiFichierExterne* AFichiersExternes)
    : FFichiersExternes(AFichiersExternes) {
  FIndexLibelleDate = DeclarerIndex(false, {u"Libelle", u"Date"});
  FIndexFichierExterne = DeclarerIndex(false, {u"NumeroFichierExterne"});
}

void TXiRapportDImport_Base::DeclarerReferences() {
  TXiClientServeur<TypeRapportDImport>::DeclarerReferences();
  DeclarerReference(u"NumeroFichierExterne", FFichiersExternes, true);
}

TXiRapportDImport::TXiRapportDImport(TXiFichierExterne* AFichiersExternes)
    : TXiRapportDImport_Base(AFichiersExternes) {}

Chaine TXiRapportDImport::NomFichierXML(const Chaine& ALibelle) { return ALibelle + u".xml"; }
