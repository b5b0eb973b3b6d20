#pragma once
// TRequetesEleveVlm: the product's pupil memberships. Groups come from the
// memberships table; in this product class parts have no pupils of their
// own, so every class-part answer is empty. Main thread only.
#include "queries/Requetes_Eleve.h"

class TRequetesEleveVlm : public TRequetesEleve {
  MK_CLASSE(TRequetesEleveVlm);

 public:
  using TRequetesEleve::TRequetesEleve;

  void ElevesDeRessourceSurAnnee(TypeGenreRessource AGenre, uint32_t ANumero, int32_t AFiltre,
                                 TypeEnsembleCardinal& AEleves) override;
  // AFiltre is not consulted.
  void ElevesDeGroupe(uint32_t AGroupe, int32_t AFiltre, TDateTime ADebut, TDateTime AFin,
                      TypeEnsembleCardinal& AEleves) override;
  // The pupils of the group ANumero over the year.
  int32_t NombreElevesDeRessourceSurAnnee(uint32_t ANumero, int32_t AFiltre) override;
  void ElevesDePartie(uint32_t APartie, int32_t AFiltre, TDateTime ADebut, TDateTime AFin,
                      TypeEnsembleCardinal& AEleves) override;
  // AFiltre 1 keeps the groups not updated from the lesson-book product, 3
  // those that are; any other value keeps all.
  void GroupesDEleve(uint32_t AEleve, int32_t AFiltre, TDateTime ADebut, TDateTime AFin,
                     TypeEnsembleCardinal& AGroupes) override;
  void GroupesDEleveSurAnnee(uint32_t AEleve, int32_t AFiltre, TypeEnsembleCardinal& AGroupes) override;
  void GroupesDEleveToutesDates(uint32_t AEleve, int32_t AFiltre, TypeEnsembleCardinal& AGroupes) override;
  void PartiesDEleve(uint32_t AEleve, int32_t AFiltre, TDateTime ADebut, TDateTime AFin,
                     TypeEnsembleCardinal& AParties) override;
  void PartiesDEleveSurAnnee(uint32_t AEleve, int32_t AFiltre, TypeEnsembleCardinal& AParties) override;
  void PartiesDEleveToutesDates(uint32_t AEleve, int32_t AFiltre, TypeEnsembleCardinal& AParties) override;
  bool IntervallesDansGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut, TDateTime AFin, bool ABorner,
                             TypeListeIntervalDatetime& AIntervalles) override;
  bool IntervallesDansPartie(uint32_t AEleve, uint32_t APartie, TDateTime ADebut, TDateTime AFin, bool ABorner,
                             TypeListeIntervalDatetime& AIntervalles) override;
  bool BornesDansGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime APeriodeDebut, TDateTime APeriodeFin,
                        bool ABorner, TDateTime& ADebut, TDateTime& AFin) override;
  bool BornesDansPartie(uint32_t AEleve, uint32_t APartie, TDateTime APeriodeDebut, TDateTime APeriodeFin,
                        bool ABorner, TDateTime& ADebut, TDateTime& AFin) override;
  // AFiltre is not consulted.
  void DomaineDansGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut, TDateTime AFin, bool ABorner,
                         int32_t AFiltre, TypeDomaine& ADomaine) override;
  void DomaineDansPartie(uint32_t AEleve, uint32_t APartie, TDateTime ADebut, TDateTime AFin, bool ABorner,
                         int32_t AFiltre, TypeDomaine& ADomaine) override;
  bool EleveDansGroupeSurAnnee(uint32_t AEleve, uint32_t AGroupe) override;
};
