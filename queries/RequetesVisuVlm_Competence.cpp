#include "queries/RequetesVisuVlm_Competence.h"

#include "platform/Format.h"
#include "queries/RequetesVisuVlm_ServiceNotation.h"
#include "queries/RessourcesRequetes.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/common/UtilitaireFormatage.h"
#include "tables/marks/TableTrv_Competence.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_SousItem.h"

MK_DEFINIR_CLASSE(TRequetesVisuCompetence, TRequetesVisu, nullptr)

TRequetesVisuCompetence::TRequetesVisuCompetence(
    TXiNiveauDAcquisition* ANiveauxDAcquisition, TXiPalier* APaliers, TXiPilierDeCompetence* APiliers,
    TXiRelationPalierPilierDeCompetence* ARelationsPalierPilier, TXiElementPilierDeCompetence* AElementsPilier,
    TXiCompetence* ACompetences, TXiSousItem* ASousItems, TXiRelationClassePilierDeCompetence* ARelationsClassePilier,
    TXiRelationElevePilierDeCompetence* ARelationsElevePilier,
    TXiRelationEleveElementPilier* ARelationsEleveElementPilier, TXiRelationEleveCompetence* ARelationsEleveCompetence,
    TXiRelationRessourceEleve* ARelationsRessourceEleve, TXiEleve* AEleves, TXiInfosBrevetEleve* AInfosBrevetEleve,
    TParametresBrevet* AParametresBrevet, TRequetesVisuServiceNotation* ARequetesVisuServiceNotation)
    : FNiveauxDAcquisition(ANiveauxDAcquisition),
      FPaliers(APaliers),
      FPiliers(APiliers),
      FRelationsPalierPilier(ARelationsPalierPilier),
      FElementsPilier(AElementsPilier),
      FCompetences(ACompetences),
      FSousItems(ASousItems),
      FRelationsClassePilier(ARelationsClassePilier),
      FRelationsElevePilier(ARelationsElevePilier),
      FRelationsEleveElementPilier(ARelationsEleveElementPilier),
      FRelationsEleveCompetence(ARelationsEleveCompetence),
      FRelationsRessourceEleve(ARelationsRessourceEleve),
      FEleves(AEleves),
      FInfosBrevetEleve(AInfosBrevetEleve),
      FParametresBrevet(AParametresBrevet),
      FRequetesVisuServiceNotation(ARequetesVisuServiceNotation) {}

Chaine TRequetesVisuCompetence::LibelleNiveauDAcquisition(uint32_t ANumeroNiveau, bool AAucune) const {
  if (ANumeroNiveau != 0) return FNiveauxDAcquisition->LibelleNiveau(ANumeroNiveau);
  return AAucune ? LoadResString(rsAucuneEvaluation) : Chaine();
}

Chaine TRequetesVisuCompetence::LibellePalier(uint32_t ANumeroPalier, bool AEquivalence) const {
  const TypePalier* palier = RecordSiExiste(*FPaliers, ANumeroPalier);
  if (palier == nullptr) return Chaine();
  if (AEquivalence && !palier->EquivalenceCadreEuropeen.empty()) return palier->EquivalenceCadreEuropeen;
  return palier->Libelle;
}

Chaine TRequetesVisuCompetence::EquivalencePalier(uint32_t ANumeroPalier) const {
  const TypePalier* palier = RecordSiExiste(*FPaliers, ANumeroPalier);
  return palier != nullptr ? palier->EquivalenceCadreEuropeen : Chaine();
}

Chaine TRequetesVisuCompetence::LibellePilier(uint32_t ANumeroPilier) const {
  const TypePilierDeCompetence* pilier = RecordSiExiste(*FPiliers, ANumeroPilier);
  return pilier != nullptr ? pilier->Libelle : Chaine();
}

Chaine TRequetesVisuCompetence::LibellePilierSelonPalier(uint32_t ANumeroPilier, uint32_t ANumeroPalier) const {
  // EstPilierMATH answers True for 0 when the base lacks the pillar: the
  // number is checked first.
  if (ANumeroPilier != 0 && FPiliers->EstPilierMATH(ANumeroPilier) &&
      (FPaliers->EstPalierP1(ANumeroPalier) || FPaliers->EstPalierP2(ANumeroPalier)))
    return LoadResString(rsPrincipauxElementsMathematiques);
  return LibellePilier(ANumeroPilier);
}

Chaine TRequetesVisuCompetence::LibelleElementPilier(uint32_t ANumeroElement) const {
  const TypeElementPilierDeCompetence* element = RecordSiExiste(*FElementsPilier, ANumeroElement);
  return element != nullptr ? element->Libelle : Chaine();
}

Chaine TRequetesVisuCompetence::CodeCompetence(uint32_t ANumeroCompetence) const {
  const TypeCompetence* competence = RecordSiExiste(*FCompetences, ANumeroCompetence);
  if (competence == nullptr) return Chaine();
  const TypeElementPilierDeCompetence* element =
      RecordSiExiste(*FElementsPilier, competence->NumeroElementPilierDeCompetence);
  if (element == nullptr) return Chaine();
  return FPiliers->GetLettrePilier(element->NumeroPilierDeCompetence) +
         Format(u"%d.%d", {element->Ordre, competence->Ordre});
}

Chaine TRequetesVisuCompetence::LibelleCompetence(uint32_t ANumeroCompetence) const {
  const TypeCompetence* competence = RecordSiExiste(*FCompetences, ANumeroCompetence);
  return competence != nullptr ? competence->Libelle : Chaine();
}

Chaine TRequetesVisuCompetence::CodeEtLibelleCompetence(uint32_t ANumeroCompetence) const {
  if (!FCompetences->ArticleExiste(ANumeroCompetence)) return Chaine();
  return CodeCompetence(ANumeroCompetence) + u" " + LibelleCompetence(ANumeroCompetence);
}

Chaine TRequetesVisuCompetence::CodeSousItem(uint32_t ANumeroPalier, uint32_t ANumeroSousItem) const {
  const TypeSousItem* sousItem = RecordSiExiste(*FSousItems, ANumeroSousItem);
  if (sousItem == nullptr) return Chaine();
  const uint32_t pilier = FSousItems->NumeroPilierDeSousItem(ANumeroSousItem);
  if (pilier != 0 && FPiliers->EstPilierINFCOM(pilier) && FPaliers->EstPalierP2P3OuP4(ANumeroPalier))
    return sousItem->Code;
  const TypeCompetence* competence = RecordSiExiste(*FCompetences, sousItem->NumeroCompetence);
  if (competence == nullptr) return Chaine();
  const TypeElementPilierDeCompetence* element =
      RecordSiExiste(*FElementsPilier, competence->NumeroElementPilierDeCompetence);
  if (element == nullptr) return Chaine();
  return FPiliers->GetLettrePilier(element->NumeroPilierDeCompetence) +
         Format(u"%d.%d.%d", {element->Ordre, competence->Ordre, sousItem->Ordre});
}

Chaine TRequetesVisuCompetence::LibelleSousItem(uint32_t ANumeroSousItem) const {
  const TypeSousItem* sousItem = RecordSiExiste(*FSousItems, ANumeroSousItem);
  return sousItem != nullptr ? sousItem->Libelle : Chaine();
}

Chaine TRequetesVisuCompetence::CodeEtLibelleSousItem(uint32_t ANumeroPalier, uint32_t ANumeroSousItem) const {
  if (!FSousItems->ArticleExiste(ANumeroSousItem)) return Chaine();
  return CodeSousItem(ANumeroPalier, ANumeroSousItem) + u" " + LibelleSousItem(ANumeroSousItem);
}

Chaine TRequetesVisuCompetence::ObservationPilierEleve(uint32_t ANumeroRelationElevePilier, bool AUneLigne) const {
  const TypeRelationElevePilierDeCompetence* relation =
      RecordSiExiste(*FRelationsElevePilier, ANumeroRelationElevePilier);
  if (relation == nullptr) return Chaine();
  if (!AUneLigne) return relation->Observation;
  return UtilitaireFormatage::TUtilitaireChaine::EnleveRetourChariot(relation->Observation);
}

void TRequetesVisuCompetence::LibellePilierAuPalier(uint32_t ANumeroPilier, uint32_t ANumeroPalier,
                                                    uint32_t ANumeroService, Chaine& ATexte) const {
  ATexte.clear();
  if (ANumeroPilier == 0 || ANumeroPalier == 0) return;
  const bool estLVE = FPiliers->EstPilierLVE(ANumeroPilier);
  ATexte = LibellePilierSelonPalier(ANumeroPilier, ANumeroPalier);
  if (estLVE && ANumeroService != 0)
    ATexte += u" (" + FRequetesVisuServiceNotation->LibelleMatiereService(ANumeroService) + u")";
  ATexte += u" " + LoadResString(rsPilierAuPalier) + u" " + LibellePalier(ANumeroPalier, estLVE);
}
