#include "queries/RequetesVisu_Punition.h"

#include "queries/OutilsVieScolaire.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/school-life/TableTrv_NaturePunition.h"
#include "tables/school-life/TableTrv_Punition.h"

MK_DEFINIR_CLASSE(TRequetesVisuPunition, TRequetesVisu, nullptr)

TRequetesVisuPunition::TRequetesVisuPunition(TXiFonctionPersonnel* AFonctionsPersonnel, TXiLieuDossier* ALieuxDossier,
                                             TXiNaturePunition* ANaturesPunition,
                                             TXiProgrammationPunition* AProgrammationsPunition,
                                             TXiPunition* APunitions, TParametresLibelle* AParametresLibelle,
                                             TParametresGrille* AParametresGrille,
                                             TRequetesPunition* ARequetesPunition,
                                             TRequetesVisuPersonnel* ARequetesVisuPersonnel,
                                             TRequetesVisuProfesseur* ARequetesVisuProfesseur)
    : FFonctionsPersonnel(AFonctionsPersonnel),
      FLieuxDossier(ALieuxDossier),
      FNaturesPunition(ANaturesPunition),
      FProgrammationsPunition(AProgrammationsPunition),
      FPunitions(APunitions),
      FParametresLibelle(AParametresLibelle),
      FParametresGrille(AParametresGrille),
      FRequetesPunition(ARequetesPunition),
      FRequetesVisuPersonnel(ARequetesVisuPersonnel),
      FRequetesVisuProfesseur(ARequetesVisuProfesseur) {}

Chaine TRequetesVisuPunition::CirconstancePunition(uint32_t APunition) {
  const TypePunition* punition = RecordSiExiste(*FPunitions, APunition);
  return punition != nullptr ? punition->Circonstance : Chaine();
}

Chaine TRequetesVisuPunition::DateDemandePunition(uint32_t APunition) {
  const TypePunition* punition = RecordSiExiste(*FPunitions, APunition);
  return punition != nullptr ? DateToStr(punition->DateDemande) : Chaine();
}

Chaine TRequetesVisuPunition::NaturePunition(uint32_t APunition) {
  const TypePunition* punition = RecordSiExiste(*FPunitions, APunition);
  if (punition == nullptr) return {};
  const TypeNaturePunition* nature = RecordSiExiste(*FNaturesPunition, punition->NumeroNaturePunition);
  return nature != nullptr ? nature->Libelle : Chaine();
}

int32_t TRequetesVisuPunition::DureePunitionEnMinutes(const TypePunition& APunition) {
  const auto duree = static_cast<int32_t>(APunition.DureePunition);
  // A course exclusion lasts a number of places of the grid.
  if (FNaturesPunition->GenrePunitionDeNature(APunition.NumeroNaturePunition) == GP_ExclusionCours)
    return duree * FParametresGrille->GetDureePlaceEnMinutes();
  return duree;
}
