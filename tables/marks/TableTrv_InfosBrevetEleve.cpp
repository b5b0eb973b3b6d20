#include "tables/marks/TableTrv_InfosBrevetEleve.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/marks/TableTrv_AvisChefDEtablissement.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"

MK_DEFINIR_CLASSE(TXiInfosBrevetEleve_Base, TXiClientServeur<TypeInfosBrevetEleve>, nullptr)
MK_DEFINIR_CLASSE(TXiInfosBrevetEleve, TXiInfosBrevetEleve_Base, nullptr)

TXiInfosBrevetEleve_Base::TXiInfosBrevetEleve_Base(TXiAvisChefDEtablissement* AAvis, TXiEleve* AEleves,
                                                   TXiNiveauDAcquisition* ANiveauxDAcquisition, TXiPalier* APaliers,
                                                   TXiRelationElevePilierDeCompetence* ARelationsElevePilier)
    : FAvis(AAvis),
      FEleves(AEleves),
      FNiveauxDAcquisition(ANiveauxDAcquisition),
      FPaliers(APaliers),
      FRelationsElevePilier(ARelationsElevePilier) {
  FIndexElevePalier = DeclarerIndex(true, {u"NumeroEleve", u"NumeroPalier"});
  FIndexAvis = DeclarerIndex(false, {u"NumeroAvisChefDEtablissement"});
  FIndexNiveauDAcquisitionSocle = DeclarerIndex(false, {u"NumeroNiveauDAcquisitionSocle"});
  FIndexPalier = DeclarerIndex(false, {u"NumeroPalier"});
  FIndexRelationElevePilier = DeclarerIndex(false, {u"NumeroRelationElevePilier"});
}

void TXiInfosBrevetEleve_Base::DeclarerReferences() {
  TXiClientServeur<TypeInfosBrevetEleve>::DeclarerReferences();
  DeclarerReference(u"NumeroAvisChefDEtablissement", FAvis, true);
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroNiveauDAcquisitionSocle", FNiveauxDAcquisition, true);
  DeclarerReference(u"NumeroPalier", FPaliers, false);
  DeclarerReference(u"NumeroRelationElevePilier", FRelationsElevePilier, true);
}

TXiInfosBrevetEleve::TXiInfosBrevetEleve(TXiAvisChefDEtablissement* AAvis, TXiEleve* AEleves,
                                         TXiNiveauDAcquisition* ANiveauxDAcquisition, TXiPalier* APaliers,
                                         TXiRelationElevePilierDeCompetence* ARelationsElevePilier)
    : TXiInfosBrevetEleve_Base(AAvis, AEleves, ANiveauxDAcquisition, APaliers, ARelationsElevePilier) {}

uint32_t TXiInfosBrevetEleve::NumeroInfosBrevet(uint32_t ANumeroEleve, uint32_t ANumeroPalier) {
  return NumeroDeCle(FIndexElevePalier, {ANumeroEleve, ANumeroPalier});
}

TypeListeCardinal TXiInfosBrevetEleve::NumerosInfosDEleve(uint32_t ANumeroEleve) {
  return ListeNumerosDeCle(FIndexElevePalier, {ANumeroEleve});
}

TypeListeCardinal TXiInfosBrevetEleve::NumerosInfosDePalier(uint32_t ANumeroPalier) {
  return ListeNumerosDeCle(FIndexPalier, {ANumeroPalier});
}

TypeListeCardinal TXiInfosBrevetEleve::NumerosInfosDAvis(uint32_t ANumeroAvis) {
  return ListeNumerosDeCle(FIndexAvis, {ANumeroAvis});
}

TypeListeCardinal TXiInfosBrevetEleve::NumerosInfosDeNiveauDAcquisition(uint32_t ANumeroNiveau) {
  return ListeNumerosDeCle(FIndexNiveauDAcquisitionSocle, {ANumeroNiveau});
}

TypeListeCardinal TXiInfosBrevetEleve::NumerosInfosDeRelation(uint32_t ANumeroRelationElevePilier) {
  return ListeNumerosDeCle(FIndexRelationElevePilier, {ANumeroRelationElevePilier});
}

uint32_t TXiInfosBrevetEleve::NumeroRelationElevePilierDInfos(uint32_t ANumeroEleve, uint32_t ANumeroPalier) {
  if (ANumeroEleve == 0 || ANumeroPalier == 0) return 0;
  const TypeInfosBrevetEleve* infos = RecordSiExiste(*this, NumeroInfosBrevet(ANumeroEleve, ANumeroPalier));
  return infos != nullptr ? infos->NumeroRelationElevePilier : 0;
}

uint32_t TXiInfosBrevetEleve::NumeroServiceDInfos(uint32_t ANumeroEleve, uint32_t ANumeroPalier) {
  const uint32_t numeroRelation = NumeroRelationElevePilierDInfos(ANumeroEleve, ANumeroPalier);
  if (numeroRelation == 0) return 0;
  const TypeRelationElevePilierDeCompetence* relation = RecordSiExiste(*FRelationsElevePilier, numeroRelation);
  return relation != nullptr ? relation->NumeroService : 0;
}

uint32_t TXiInfosBrevetEleve::NumeroNiveauDAcquisitionSocle(uint32_t ANumero) {
  const TypeInfosBrevetEleve* infos = RecordSiExiste(*this, ANumero);
  return infos != nullptr ? infos->NumeroNiveauDAcquisitionSocle : 0;
}

const TypeInfosBrevetEleve* TXiInfosBrevetEleve::InfosP3(uint32_t ANumeroEleve) {
  return RecordSiExiste(*this, NumeroInfosBrevetP3(ANumeroEleve));
}

uint32_t TXiInfosBrevetEleve::NumeroInfosBrevetP3(uint32_t ANumeroEleve) {
  const uint32_t palierP3 = FPaliers->NumeroPalierP3();
  if (ANumeroEleve == 0 || palierP3 == 0) return 0;
  return NumeroInfosBrevet(ANumeroEleve, palierP3);
}

uint32_t TXiInfosBrevetEleve::NumeroRelationElevePilierP3(uint32_t ANumeroEleve) {
  const TypeInfosBrevetEleve* infos = InfosP3(ANumeroEleve);
  return infos != nullptr ? infos->NumeroRelationElevePilier : 0;
}

uint32_t TXiInfosBrevetEleve::NumeroServiceP3(uint32_t ANumeroEleve) {
  if (ANumeroEleve == 0) return 0;
  return NumeroServiceDInfos(ANumeroEleve, FPaliers->NumeroPalierP3());
}

uint32_t TXiInfosBrevetEleve::NumeroAvisChefDEtablissementP3(uint32_t ANumeroEleve) {
  const TypeInfosBrevetEleve* infos = InfosP3(ANumeroEleve);
  return infos != nullptr ? infos->NumeroAvisChefDEtablissement : 0;
}

uint32_t TXiInfosBrevetEleve::NumeroNiveauDAcquisitionSocleP3(uint32_t ANumeroEleve) {
  const TypeInfosBrevetEleve* infos = InfosP3(ANumeroEleve);
  return infos != nullptr ? infos->NumeroNiveauDAcquisitionSocle : 0;
}

uint32_t TXiInfosBrevetEleve::EvaluationA2LangueRegionaleP3(uint32_t ANumeroEleve) {
  const TypeInfosBrevetEleve* infos = InfosP3(ANumeroEleve);
  return infos != nullptr ? infos->EvaluationA2LangueRegionale : 0;
}

TDateTime TXiInfosBrevetEleve::DateAttestationSocleP3(uint32_t ANumeroEleve) {
  const TypeInfosBrevetEleve* infos = InfosP3(ANumeroEleve);
  return infos != nullptr ? infos->DateAttestationSocle : 0;
}
