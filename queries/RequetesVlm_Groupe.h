#pragma once
// TRequetesGroupeVlm: the product's group queries: the class/group crossings
// come from the pupils' memberships; the product keeps no spreading of a
// group's pupils and every group is valid. Main thread only.
#include "queries/Requetes_Groupe.h"

class TRequetesGroupeVlm : public TRequetesGroupe {
  MK_CLASSE(TRequetesGroupeVlm);

 public:
  using TRequetesGroupe::TRequetesGroupe;

  void ClassesDesElevesDeGroupe(uint32_t AGroupe, TypeEnsembleCardinal& AClasses, TDateTime ADebut,
                                TDateTime AFin) override;
  void GroupesDesElevesDeClasse(uint32_t AClasse, TypeEnsembleCardinal& AGroupes, TDateTime ADebut,
                                TDateTime AFin) override;
  // No information: false, true, no week and (Groupe, 0); answers false.
  bool InfosRepartition(uint32_t AGroupe, bool& AReparti, bool& ACoherent, TypeDomaine& ADomaine,
                        TypeGenreRessourceEtNumero& ARessource) override;
  bool GroupeValide(uint32_t AGroupe) override;
};
