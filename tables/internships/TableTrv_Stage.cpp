#include "tables/internships/TableTrv_Stage.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/internships/TableTrv_OffreDeStage.h"
#include "tables/internships/TableTrv_SessionDeStage.h"
#include "tables/internships/TableTrv_SujetDeStage.h"

MK_DEFINIR_CLASSE(TXiStage_Base, TXiClientServeur<TypeStage>, nullptr)
MK_DEFINIR_CLASSE(TXiStage, TXiStage_Base, nullptr)

TXiStage_Base::TXiStage_Base(TXiEleve* AEleves, TXiEntreprise* AEntreprises, TXiOffreDeStage* AOffres,
                             TXiSessionDeStage* ASessions, TXiSujetDeStage* ASujets)
    : FEleves(AEleves), FEntreprises(AEntreprises), FOffres(AOffres), FSessions(ASessions), FSujets(ASujets) {
  FIndexSessionEleve = DeclarerIndex(false, {u"NumeroSessionDeStage", u"NumeroEleve"});
  FIndexEntreprise = DeclarerIndex(false, {u"NumeroEntreprise"});
  FIndexOffre = DeclarerIndex(false, {u"NumeroOffreDeStage"});
  FIndexEleve = DeclarerIndex(false, {u"NumeroEleve"});
  FIndexSujet = DeclarerIndex(false, {u"NumeroSujetDeStage"});
}

void TXiStage_Base::DeclarerReferences() {
  TXiClientServeur<TypeStage>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroEntreprise", FEntreprises, false);
  DeclarerReference(u"NumeroOffreDeStage", FOffres, true);
  DeclarerReference(u"NumeroSessionDeStage", FSessions, false);
  DeclarerReference(u"NumeroSujetDeStage", FSujets, false);
}

TCardinalDynArray TXiStage_Base::NumerosStagesDEleve(uint32_t ANumeroEleve) {
  return TableauNumerosDeCle(FIndexEleve, {ANumeroEleve});
}

TCardinalDynArray TXiStage_Base::NumerosStagesDEntreprise(uint32_t ANumeroEntreprise) {
  return TableauNumerosDeCle(FIndexEntreprise, {ANumeroEntreprise});
}

TCardinalDynArray TXiStage_Base::NumerosStagesDOffre(uint32_t ANumeroOffreDeStage) {
  return TableauNumerosDeCle(FIndexOffre, {ANumeroOffreDeStage});
}

TCardinalDynArray TXiStage_Base::NumerosStagesDeSujet(uint32_t ANumeroSujetDeStage) {
  return TableauNumerosDeCle(FIndexSujet, {ANumeroSujetDeStage});
}

TCardinalDynArray TXiStage_Base::NumerosStagesDeSession(uint32_t ANumeroSessionDeStage) {
  return TableauNumerosDeCle(FIndexSessionEleve, {ANumeroSessionDeStage});
}

uint32_t TXiStage_Base::GetNumeroSessionDeStage(uint32_t ANumero) {
  const TypeStage* stage = RecordSiExiste(*this, ANumero);
  return stage != nullptr ? stage->NumeroSessionDeStage : 0;
}

TXiStage::TXiStage(TXiEleve* AEleves, TXiEntreprise* AEntreprises, TXiOffreDeStage* AOffres,
                   TXiSessionDeStage* ASessions, TXiSujetDeStage* ASujets)
    : TXiStage_Base(AEleves, AEntreprises, AOffres, ASessions, ASujets) {}
