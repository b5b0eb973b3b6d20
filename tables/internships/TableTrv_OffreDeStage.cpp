#include "tables/internships/TableTrv_OffreDeStage.h"

#include "tables/common/CleIndex.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/internships/TableTrv_SujetDeStage.h"
#include "tables/internships/TableTrv_TypeDeStage.h"

MK_DEFINIR_CLASSE(TXiOffreDeStage_Base, TXiClientServeur<TypeOffreDeStage>, nullptr)
MK_DEFINIR_CLASSE(TXiOffreDeStage, TXiOffreDeStage_Base, nullptr)

TXiOffreDeStage_Base::TXiOffreDeStage_Base(TXiEntreprise* AEntreprises, TXiSujetDeStage* ASujets,
                                           TXiTypeDeStage* ATypes)
    : FEntreprises(AEntreprises), FSujets(ASujets), FTypes(ATypes) {
  FIndexEntrepriseType = DeclarerIndex(false, {u"NumeroEntreprise", u"NumeroTypeDeStage"});
  FIndexTypeEntreprise = DeclarerIndex(false, {u"NumeroTypeDeStage", u"NumeroEntreprise"});
  FIndexSujet = DeclarerIndex(false, {u"NumeroSujetDeStage"});
}

void TXiOffreDeStage_Base::DeclarerReferences() {
  TXiClientServeur<TypeOffreDeStage>::DeclarerReferences();
  DeclarerReference(u"NumeroEntreprise", FEntreprises, false);
  DeclarerReference(u"NumeroSujetDeStage", FSujets, false);
  DeclarerReference(u"NumeroTypeDeStage", FTypes, false);
}

TCardinalDynArray TXiOffreDeStage_Base::NumerosOffresDEntreprise(uint32_t ANumeroEntreprise) {
  return TableauNumerosDeCle(FIndexEntrepriseType, {ANumeroEntreprise});
}

TCardinalDynArray TXiOffreDeStage_Base::NumerosOffresDeTypeDeStage(uint32_t ANumeroTypeDeStage) {
  return TableauNumerosDeCle(FIndexTypeEntreprise, {ANumeroTypeDeStage});
}

TCardinalDynArray TXiOffreDeStage_Base::NumerosOffresDeSujet(uint32_t ANumeroSujetDeStage) {
  return TableauNumerosDeCle(FIndexSujet, {ANumeroSujetDeStage});
}

TXiOffreDeStage::TXiOffreDeStage(TXiEntreprise* AEntreprises, TXiSujetDeStage* ASujets, TXiTypeDeStage* ATypes)
    : TXiOffreDeStage_Base(AEntreprises, ASujets, ATypes) {}
