#include "queries/RequetesVlm_Groupe.h"

#include "queries/RequetesVlm_Eleve.h"

MK_DEFINIR_CLASSE(TRequetesGroupeVlm, TRequetesGroupe, nullptr)

void TRequetesGroupeVlm::ClassesDesElevesDeGroupe(uint32_t AGroupe, TypeEnsembleCardinal& AClasses, TDateTime ADebut,
                                                  TDateTime AFin) {
  FRequetesEleve->RessourcesDesElevesDeRessource(TypeGenreRessource::Classe, TypeGenreRessource::Groupe, AGroupe,
                                                 ADebut, AFin, AClasses);
}

void TRequetesGroupeVlm::GroupesDesElevesDeClasse(uint32_t AClasse, TypeEnsembleCardinal& AGroupes, TDateTime ADebut,
                                                  TDateTime AFin) {
  FRequetesEleve->RessourcesDesElevesDeRessource(TypeGenreRessource::Groupe, TypeGenreRessource::Classe, AClasse,
                                                 ADebut, AFin, AGroupes);
}

bool TRequetesGroupeVlm::InfosRepartition(uint32_t, bool& AReparti, bool& ACoherent, TypeDomaine& ADomaine,
                                          TypeGenreRessourceEtNumero& ARessource) {
  AReparti = false;
  ACoherent = true;
  ADomaine = DomaineVide;
  ARessource = CreerGenreRessourceEtNumero(TypeGenreRessource::Groupe, 0);
  return false;
}

bool TRequetesGroupeVlm::GroupeValide(uint32_t) { return true; }
