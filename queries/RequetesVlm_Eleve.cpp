#include "queries/RequetesVlm_Eleve.h"

#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"

MK_DEFINIR_CLASSE(TRequetesEleveVlm, TRequetesEleve, nullptr)

namespace {

// The group filters of GroupesDEleve.
constexpr int32_t cRequetesEleveVlmFiltreSansMAJAuto = 1;
constexpr int32_t cRequetesEleveVlmFiltreAvecMAJAuto = 3;

}  // namespace

void TRequetesEleveVlm::ElevesDeRessourceSurAnnee(TypeGenreRessource AGenre, uint32_t ANumero, int32_t AFiltre,
                                                  TypeEnsembleCardinal& AEleves) {
  ElevesDeRessource(AGenre, ANumero, PremiereDateAnnee(), DerniereDateAnnee(), AFiltre, AEleves);
}

void TRequetesEleveVlm::ElevesDeGroupe(uint32_t AGroupe, int32_t, TDateTime ADebut, TDateTime AFin,
                                       TypeEnsembleCardinal& AEleves) {
  AEleves = FRelationsRessourceEleve->GetElevesDeRessourceSurPeriode(AGroupe, TypeGenreRessource::Groupe, ADebut, AFin);
}

int32_t TRequetesEleveVlm::NombreElevesDeRessourceSurAnnee(uint32_t ANumero, int32_t AFiltre) {
  return NombreElevesDeGroupe(ANumero, AFiltre, PremiereDateAnnee(), DerniereDateAnnee());
}

void TRequetesEleveVlm::ElevesDePartie(uint32_t, int32_t, TDateTime, TDateTime, TypeEnsembleCardinal& AEleves) {
  AEleves.Vider();
}

void TRequetesEleveVlm::GroupesDEleve(uint32_t AEleve, int32_t AFiltre, TDateTime ADebut, TDateTime AFin,
                                      TypeEnsembleCardinal& AGroupes) {
  const TypeEnsembleCardinal groupes =
      FRelationsRessourceEleve->GetRessourcesDEleveSurPeriode(TypeGenreRessource::Groupe, AEleve, ADebut, AFin);
  if (AFiltre != cRequetesEleveVlmFiltreSansMAJAuto && AFiltre != cRequetesEleveVlmFiltreAvecMAJAuto) {
    AGroupes = groupes;
    return;
  }
  const bool avecMAJAuto = AFiltre == cRequetesEleveVlmFiltreAvecMAJAuto;
  AGroupes.Vider();
  for (int32_t i = 0; i < groupes.Count(); ++i) {
    const uint32_t groupe = groupes.Element(i);
    if (FGroupes->EstMAJAutoDepuisQEL(groupe) == avecMAJAuto) AGroupes.Ajouter(groupe);
  }
}

void TRequetesEleveVlm::GroupesDEleveSurAnnee(uint32_t AEleve, int32_t AFiltre, TypeEnsembleCardinal& AGroupes) {
  GroupesDEleve(AEleve, AFiltre, PremiereDateAnnee(), DerniereDateAnnee(), AGroupes);
}

void TRequetesEleveVlm::GroupesDEleveToutesDates(uint32_t AEleve, int32_t AFiltre, TypeEnsembleCardinal& AGroupes) {
  GroupesDEleve(AEleve, AFiltre, 0, CDateFinOuverte, AGroupes);
}

void TRequetesEleveVlm::PartiesDEleve(uint32_t, int32_t, TDateTime, TDateTime, TypeEnsembleCardinal& AParties) {
  AParties.Vider();
}

void TRequetesEleveVlm::PartiesDEleveSurAnnee(uint32_t, int32_t, TypeEnsembleCardinal& AParties) { AParties.Vider(); }

void TRequetesEleveVlm::PartiesDEleveToutesDates(uint32_t, int32_t, TypeEnsembleCardinal& AParties) {
  AParties.Vider();
}

bool TRequetesEleveVlm::IntervallesDansGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut, TDateTime AFin,
                                              bool ABorner, TypeListeIntervalDatetime& AIntervalles) {
  return IntervallesDeRessource(AEleve, TypeGenreRessource::Groupe, AGroupe, ADebut, AFin, ABorner, AIntervalles);
}

bool TRequetesEleveVlm::IntervallesDansPartie(uint32_t, uint32_t, TDateTime, TDateTime, bool,
                                              TypeListeIntervalDatetime& AIntervalles) {
  AIntervalles.Vider();
  return false;
}

bool TRequetesEleveVlm::BornesDansGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime APeriodeDebut,
                                         TDateTime APeriodeFin, bool ABorner, TDateTime& ADebut, TDateTime& AFin) {
  return BornesDeRessource(AEleve, TypeGenreRessource::Groupe, AGroupe, APeriodeDebut, APeriodeFin, ABorner, ADebut,
                           AFin);
}

bool TRequetesEleveVlm::BornesDansPartie(uint32_t, uint32_t, TDateTime, TDateTime, bool, TDateTime& ADebut,
                                         TDateTime& AFin) {
  ADebut = CDateFinOuverte;
  AFin = 0;
  return false;
}

void TRequetesEleveVlm::DomaineDansGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut, TDateTime AFin,
                                          bool ABorner, int32_t, TypeDomaine& ADomaine) {
  DomaineDeRessource(AEleve, TypeGenreRessource::Groupe, AGroupe, ADebut, AFin, ABorner, ADomaine);
}

void TRequetesEleveVlm::DomaineDansPartie(uint32_t, uint32_t, TDateTime, TDateTime, bool, int32_t,
                                          TypeDomaine& ADomaine) {
  ADomaine = DomaineVide;
}

bool TRequetesEleveVlm::EleveDansGroupeSurAnnee(uint32_t AEleve, uint32_t AGroupe) {
  return EleveDansGroupe(AEleve, AGroupe, PremiereDateAnnee(), DerniereDateAnnee());
}
