#include "tables/communication/TableTrv_DocJointEtablissement.h"

#include "tables/communication/TableCP_FichierExterne.h"

MK_DEFINIR_CLASSE(TXiDocJointEtablissement_Base, TXiClientServeur<TypeDocJointEtablissement>, nullptr)
MK_DEFINIR_CLASSE(TXiDocJointEtablissement, TXiDocJointEtablissement_Base, nullptr)

TXiDocJointEtablissement_Base::TXiDocJointEtablissement_Base(TXiFichierExterne* AFichiersExternes)
    : FFichiersExternes(AFichiersExternes) {
  FIndexLibellePublie = DeclarerIndex(true, {u"LienExterne.LibellePublie"});
  FIndexNumeroFichierExterne = DeclarerIndex(false, {u"LienExterne.NumeroFichierExterne"});
}

void TXiDocJointEtablissement_Base::DeclarerReferences() {
  TXiClientServeur<TypeDocJointEtablissement>::DeclarerReferences();
  DeclarerReference(u"LienExterne.NumeroFichierExterne", FFichiersExternes, true);
}

TXiDocJointEtablissement::TXiDocJointEtablissement(TXiFichierExterne* AFichiersExternes)
    : TXiDocJointEtablissement_Base(AFichiersExternes) {}

Chaine TXiDocJointEtablissement::GetRepertoire() { return Chaine(); }
