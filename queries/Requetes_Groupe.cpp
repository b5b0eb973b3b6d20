#include "queries/Requetes_Groupe.h"

#include "queries/RequetesVlm_Eleve.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"

MK_DEFINIR_CLASSE(TRequetesGroupe, TRequetesXi, nullptr)

TRequetesGroupe::TRequetesGroupe(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiNiveau* ANiveaux,
                                 TXiPartieDeClasse* APartiesDeClasse,
                                 TXiRelationGroupeComposante* ARelationsGroupeComposante,
                                 TXiRelationPersonnelRessource* ARelationsPersonnelRessource,
                                 TParametresAnnee* AParametresAnnee, TRequetesEleveVlm* ARequetesEleve)
    : FClasses(AClasses),
      FGroupes(AGroupes),
      FNiveaux(ANiveaux),
      FPartiesDeClasse(APartiesDeClasse),
      FRelationsGroupeComposante(ARelationsGroupeComposante),
      FRelationsPersonnelRessource(ARelationsPersonnelRessource),
      FParametresAnnee(AParametresAnnee),
      FRequetesEleve(ARequetesEleve) {}

void TRequetesGroupe::ClassesDesElevesDeGroupeSurAnnee(uint32_t AGroupe, TypeEnsembleCardinal& AClasses) {
  ClassesDesElevesDeGroupe(AGroupe, AClasses, FParametresAnnee->GetPremiereDate(), FParametresAnnee->GetDerniereDate());
}

void TRequetesGroupe::GroupesDesElevesDeClasseSurAnnee(uint32_t AClasse, TypeEnsembleCardinal& AGroupes) {
  GroupesDesElevesDeClasse(AClasse, AGroupes, FParametresAnnee->GetPremiereDate(), FParametresAnnee->GetDerniereDate());
}

bool TRequetesGroupe::GroupeConcerneClasse(uint32_t AGroupe, uint32_t AClasse) {
  if (AGroupe == 0 || AClasse == 0) return false;
  TypeEnsembleCardinal groupes;
  GroupesDesElevesDeClasseSurAnnee(AClasse, groupes);
  return groupes.Contient(AGroupe);
}

void TRequetesGroupe::NiveauxDeGroupe(uint32_t AGroupe, TypeEnsembleCardinal& ANiveaux, TDateTime ADebut,
                                      TDateTime AFin) {
  ANiveaux.Vider();
  TypeEnsembleCardinal classes;
  ClassesDesElevesDeGroupe(AGroupe, classes, ADebut, AFin);
  for (int32_t i = 0; i < classes.Count(); ++i) {
    const TypeClasse* classe = RecordSiExiste(*FClasses, classes.Element(i));
    if (classe != nullptr) ANiveaux.Ajouter(classe->NumeroNiveau);
  }
}

void TRequetesGroupe::NiveauxDeGroupeSurAnnee(uint32_t AGroupe, TypeEnsembleCardinal& ANiveaux) {
  NiveauxDeGroupe(AGroupe, ANiveaux, FParametresAnnee->GetPremiereDate(), FParametresAnnee->GetDerniereDate());
}

uint32_t TRequetesGroupe::NiveauDeGroupe(uint32_t AGroupe, TDateTime ADebut, TDateTime AFin) {
  TypeEnsembleCardinal niveaux;
  NiveauxDeGroupe(AGroupe, niveaux, ADebut, AFin);
  return niveaux.Count() == 1 ? niveaux.Element(0) : 0;
}

TypeEnsembleGenresNotation TRequetesGroupe::GenresNotationDeGroupe(uint32_t AGroupe, TDateTime ADebut,
                                                                   TDateTime AFin) {
  TypeEnsembleGenresNotation genres = 0;
  TypeEnsembleCardinal classes;
  ClassesDesElevesDeGroupe(AGroupe, classes, ADebut, AFin);
  for (int32_t i = 0; i < classes.Count(); ++i) {
    const TypeClasse* classe = RecordSiExiste(*FClasses, classes.Element(i));
    // A kind outside the enumeration (a damaged row) is not counted.
    const uint8_t genre = static_cast<uint8_t>(classe != nullptr ? classe->GenreNotation : TypeGenreNotation::Aucun);
    if (classe != nullptr && genre <= static_cast<uint8_t>(TypeGenreNotation::Multiple))
      genres |= static_cast<TypeEnsembleGenresNotation>(1u << genre);
  }
  return genres;
}

TypeGenreNotation TRequetesGroupe::GenreNotationDeGroupe(uint32_t AGroupe, TDateTime ADebut, TDateTime AFin) {
  const TypeEnsembleGenresNotation genres = GenresNotationDeGroupe(AGroupe, ADebut, AFin);
  if (genres == 0) return TypeGenreNotation::Aucun;
  const bool plusieurs = (genres & (genres - 1)) != 0;
  if (plusieurs || (genres & (1u << static_cast<uint8_t>(TypeGenreNotation::Multiple))) != 0)
    return TypeGenreNotation::Multiple;
  uint8_t genre = 0;
  while ((genres & (1u << genre)) == 0) ++genre;
  return static_cast<TypeGenreNotation>(genre);
}

TypeGenreNotation TRequetesGroupe::GenreNotationDeGroupeSurAnnee(uint32_t AGroupe) {
  return GenreNotationDeGroupe(AGroupe, FParametresAnnee->GetPremiereDate(), FParametresAnnee->GetDerniereDate());
}

bool TRequetesGroupe::GroupeLieAPersonnel(uint32_t APersonnel, uint32_t AGroupe) {
  TypeEnsembleCardinal classes;
  ClassesDesElevesDeGroupeSurAnnee(AGroupe, classes);
  for (int32_t i = 0; i < classes.Count(); ++i)
    if (FRelationsPersonnelRessource->EstLieAClasse(APersonnel, classes.Element(i))) return true;
  return false;
}
