#include "tables/communication/TableTrv_InternetRelationEvenementDocJointEtablissement.h"

#include "tables/common/CleIndex.h"
#include "tables/communication/TableTrv_DocJointEtablissement.h"
#include "tables/communication/TableTrv_InternetEvenement.h"

MK_DEFINIR_CLASSE(TXiInternetRelationEvenementDocJointEtablissement_Base,
                  TXiClientServeur<TypeInternetRelationEvenementDocJointEtablissement>, nullptr)
MK_DEFINIR_CLASSE(TXiInternetRelationEvenementDocJointEtablissement,
                  TXiInternetRelationEvenementDocJointEtablissement_Base, nullptr)

TXiInternetRelationEvenementDocJointEtablissement_Base::TXiInternetRelationEvenementDocJointEtablissement_Base(
    TXiDocJointEtablissement* ADocsJoints, TXiInternetEvenement* AEvenements)
    : FDocsJoints(ADocsJoints), FEvenements(AEvenements) {
  FIndexDocJointEvenement = DeclarerIndex(false, {u"NumeroDocJointEtablissement", u"NumeroInternetEvenement"});
  FIndexEvenementDocJoint = DeclarerIndex(false, {u"NumeroInternetEvenement", u"NumeroDocJointEtablissement"});
  FIndexEvenement = DeclarerIndex(false, {u"NumeroInternetEvenement"});
}

void TXiInternetRelationEvenementDocJointEtablissement_Base::DeclarerReferences() {
  TXiClientServeur<TypeInternetRelationEvenementDocJointEtablissement>::DeclarerReferences();
  DeclarerReference(u"NumeroDocJointEtablissement", FDocsJoints, false);
  DeclarerReference(u"NumeroInternetEvenement", FEvenements, false);
}

TXiInternetRelationEvenementDocJointEtablissement::TXiInternetRelationEvenementDocJointEtablissement(
    TXiDocJointEtablissement* ADocsJoints, TXiInternetEvenement* AEvenements)
    : TXiInternetRelationEvenementDocJointEtablissement_Base(ADocsJoints, AEvenements) {}

TypeListeCardinal TXiInternetRelationEvenementDocJointEtablissement::NumerosRelationsDeDocJoint(
    uint32_t ANumeroDocJointEtablissement) {
  return ListeNumerosDeCle(FIndexDocJointEvenement, {ANumeroDocJointEtablissement});
}

TypeListeCardinal TXiInternetRelationEvenementDocJointEtablissement::NumerosRelationsDEvenement(
    uint32_t ANumeroInternetEvenement) {
  return ListeNumerosDeCle(FIndexEvenement, {ANumeroInternetEvenement});
}
