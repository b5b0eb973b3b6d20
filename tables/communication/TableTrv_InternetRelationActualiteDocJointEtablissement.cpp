#include "tables/communication/TableTrv_InternetRelationActualiteDocJointEtablissement.h"

#include "tables/common/CleIndex.h"
#include "tables/communication/TableTrv_DocJointEtablissement.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"

MK_DEFINIR_CLASSE(TXiInternetRelationActualiteDocJointEtablissement_Base,
                  TXiClientServeur<TypeInternetRelationActualiteDocJointEtablissement>, nullptr)
MK_DEFINIR_CLASSE(TXiInternetRelationActualiteDocJointEtablissement,
                  TXiInternetRelationActualiteDocJointEtablissement_Base, nullptr)

TXiInternetRelationActualiteDocJointEtablissement_Base::TXiInternetRelationActualiteDocJointEtablissement_Base(
    TXiDocJointEtablissement* ADocsJoints, TXiInternetInfosDiverses* AInfos)
    : FDocsJoints(ADocsJoints), FInfos(AInfos) {
  FIndexDocJointActualite = DeclarerIndex(false, {u"NumeroDocJointEtablissement", u"NumeroInternetActualite"});
  FIndexActualiteDocJoint = DeclarerIndex(false, {u"NumeroInternetActualite", u"NumeroDocJointEtablissement"});
  FIndexActualite = DeclarerIndex(false, {u"NumeroInternetActualite"});
}

void TXiInternetRelationActualiteDocJointEtablissement_Base::DeclarerReferences() {
  TXiClientServeur<TypeInternetRelationActualiteDocJointEtablissement>::DeclarerReferences();
  DeclarerReference(u"NumeroDocJointEtablissement", FDocsJoints, false);
  DeclarerReference(u"NumeroInternetActualite", FInfos, false);
}

TXiInternetRelationActualiteDocJointEtablissement::TXiInternetRelationActualiteDocJointEtablissement(
    TXiDocJointEtablissement* ADocsJoints, TXiInternetInfosDiverses* AInfos)
    : TXiInternetRelationActualiteDocJointEtablissement_Base(ADocsJoints, AInfos) {}

TypeListeCardinal TXiInternetRelationActualiteDocJointEtablissement::NumerosRelationsDeDocJoint(
    uint32_t ANumeroDocJointEtablissement) {
  return ListeNumerosDeCle(FIndexDocJointActualite, {ANumeroDocJointEtablissement});
}

TypeListeCardinal TXiInternetRelationActualiteDocJointEtablissement::NumerosRelationsDActualite(
    uint32_t ANumeroInternetActualite) {
  return ListeNumerosDeCle(FIndexActualite, {ANumeroInternetActualite});
}
