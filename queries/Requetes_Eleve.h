#pragma once
// TRequetesEleve: who belongs to which class, group or class part, and when.
// A membership is a row of the pupils' memberships table (a resource, a
// pupil, a first and a last day); it counts for a period [ADebut, AFin] when
// its dates overlap it. The "SurAnnee" operations take the school year's
// first and last dates, the "ALaDate" ones the period [ADate, ADate].
//
// The group and class-part answers are left to the product's class
// (TRequetesEleveVlm), the only one ever created. Sets of numbers are sorted
// and without repeats; numbers that designate no row give empty answers,
// 0 or false; nothing raises. The tables, block and queries are the base
// object's (not owned). Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "foundation/Domaine.h"
#include "foundation/ListeIntervalDatetime.h"
#include "foundation/TypeEnsemble.h"
#include "platform/DateHeure.h"
#include "tables/common/Type_GenreRessource.h"

class TXiRelationRessourceEleve;
class TXiRelationGroupeComposante;
class TXiClasse;
class TXiEleve;
class TXiPartieDeClasse;
class TXiGroupe;
class TXiEtablissementBase;
class TXiRelationPersonnelRessource;
class TParametresAnnee;
class TRequetesPartiesDeClasse;
enum class TypeOrigineCreationNiveau : uint8_t;

class TRequetesEleve : public TRequetesXi {
  MK_CLASSE(TRequetesEleve);

 public:
  TRequetesEleve(TXiRelationRessourceEleve* ARelationsRessourceEleve,
                 TXiRelationGroupeComposante* ARelationsGroupeComposante, TXiClasse* AClasses, TXiEleve* AEleves,
                 TXiPartieDeClasse* APartiesDeClasse, TXiGroupe* AGroupes, TXiEtablissementBase* AEtablissementsBase,
                 TXiRelationPersonnelRessource* ARelationsPersonnelRessource, TParametresAnnee* AParametresAnnee,
                 TRequetesPartiesDeClasse* ARequetesPartiesDeClasse);

  // ---- Group and class-part answers of the product
  virtual void ElevesDeRessourceSurAnnee(TypeGenreRessource AGenre, uint32_t ANumero, int32_t AFiltre,
                                         TypeEnsembleCardinal& AEleves) = 0;
  virtual void ElevesDeGroupe(uint32_t AGroupe, int32_t AFiltre, TDateTime ADebut, TDateTime AFin,
                              TypeEnsembleCardinal& AEleves) = 0;
  virtual int32_t NombreElevesDeRessourceSurAnnee(uint32_t ANumero, int32_t AFiltre) = 0;
  virtual void ElevesDePartie(uint32_t APartie, int32_t AFiltre, TDateTime ADebut, TDateTime AFin,
                              TypeEnsembleCardinal& AEleves) = 0;
  virtual void GroupesDEleve(uint32_t AEleve, int32_t AFiltre, TDateTime ADebut, TDateTime AFin,
                             TypeEnsembleCardinal& AGroupes) = 0;
  virtual void GroupesDEleveSurAnnee(uint32_t AEleve, int32_t AFiltre, TypeEnsembleCardinal& AGroupes) = 0;
  virtual void GroupesDEleveToutesDates(uint32_t AEleve, int32_t AFiltre, TypeEnsembleCardinal& AGroupes) = 0;
  virtual void PartiesDEleve(uint32_t AEleve, int32_t AFiltre, TDateTime ADebut, TDateTime AFin,
                             TypeEnsembleCardinal& AParties) = 0;
  virtual void PartiesDEleveSurAnnee(uint32_t AEleve, int32_t AFiltre, TypeEnsembleCardinal& AParties) = 0;
  virtual void PartiesDEleveToutesDates(uint32_t AEleve, int32_t AFiltre, TypeEnsembleCardinal& AParties) = 0;
  // The pupil's memberships of the group overlapping the period (clipped to
  // it with ABorner), merged; true when there was one.
  virtual bool IntervallesDansGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut, TDateTime AFin,
                                     bool ABorner, TypeListeIntervalDatetime& AIntervalles) = 0;
  virtual bool IntervallesDansPartie(uint32_t AEleve, uint32_t APartie, TDateTime ADebut, TDateTime AFin,
                                     bool ABorner, TypeListeIntervalDatetime& AIntervalles) = 0;
  // The earliest start and the latest end of those memberships (2^63 and 0
  // when none).
  virtual bool BornesDansGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime APeriodeDebut, TDateTime APeriodeFin,
                                bool ABorner, TDateTime& ADebut, TDateTime& AFin) = 0;
  virtual bool BornesDansPartie(uint32_t AEleve, uint32_t APartie, TDateTime APeriodeDebut, TDateTime APeriodeFin,
                                bool ABorner, TDateTime& ADebut, TDateTime& AFin) = 0;
  // The school weeks (1 to 52) that those memberships touch.
  virtual void DomaineDansGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut, TDateTime AFin, bool ABorner,
                                 int32_t AFiltre, TypeDomaine& ADomaine) = 0;
  virtual void DomaineDansPartie(uint32_t AEleve, uint32_t APartie, TDateTime ADebut, TDateTime AFin, bool ABorner,
                                 int32_t AFiltre, TypeDomaine& ADomaine) = 0;
  virtual bool EleveDansGroupeSurAnnee(uint32_t AEleve, uint32_t AGroupe) = 0;

  // ---- Pupils of a resource
  void ElevesDeRessource(TypeGenreRessource AGenre, uint32_t ANumero, TDateTime ADebut, TDateTime AFin,
                         int32_t AFiltre, TypeEnsembleCardinal& AEleves);
  int32_t NombreElevesDeGroupe(uint32_t AGroupe, int32_t AFiltre, TDateTime ADebut, TDateTime AFin);
  void ElevesDeClasse(uint32_t AClasse, TypeEnsembleCardinal& AEleves, TDateTime ADebut, TDateTime AFin);
  int32_t NombreElevesDeClasse(uint32_t AClasse, TDateTime ADebut, TDateTime AFin);
  // NombreElevesDeClasse > 0, without counting them.
  bool ExisteEleveDeClasse(uint32_t AClasse, TDateTime ADebut, TDateTime AFin);
  // The pupils of the class whose last class over the period is that class.
  void ElevesDeClassePrincipale(uint32_t AClasse, TypeEnsembleCardinal& AEleves, TDateTime ADebut, TDateTime AFin);
  void ElevesDeClassePrincipaleSurAnnee(uint32_t AClasse, TypeEnsembleCardinal& AEleves);
  // The pupils of the class who are in the group while they are in the class.
  void ElevesDeClasseDansGroupe(uint32_t AClasse, uint32_t AGroupe, TDateTime ADebut, TDateTime AFin,
                                TypeEnsembleCardinal& AEleves);
  void ElevesDeClasseDansGroupeSurAnnee(uint32_t AClasse, uint32_t AGroupe, TypeEnsembleCardinal& AEleves);
  int32_t NombreElevesDeClasseDansGroupe(uint32_t AClasse, uint32_t AGroupe, TDateTime ADebut, TDateTime AFin);
  int32_t NombreElevesDeClasseDansGroupeSurAnnee(uint32_t AClasse, uint32_t AGroupe);

  // ---- Resources of a pupil
  void RessourcesDEleve(TypeGenreRessource AGenre, uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                        int32_t AFiltre, TypeEnsembleCardinal& ARessources);
  void GroupesDEleveALaDate(uint32_t AEleve, int32_t AFiltre, TDateTime ADate, TypeEnsembleCardinal& AGroupes);
  void ClassesDEleve(uint32_t AEleve, TypeEnsembleCardinal& AClasses, TDateTime ADebut, TDateTime AFin);
  void ClassesDEleveALaDate(uint32_t AEleve, TypeEnsembleCardinal& AClasses, TDateTime ADate);
  void ClassesDEleveSurAnnee(uint32_t AEleve, TypeEnsembleCardinal& AClasses);
  // The smallest class number at the date, 0 when none.
  uint32_t ClasseDEleveALaDate(uint32_t AEleve, TDateTime ADate);
  // The class of the membership that starts first (on equal dates the first
  // in the table's order), 0 when none.
  uint32_t PremiereClasseDEleve(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);
  uint32_t PremiereClasseDEleveSurAnnee(uint32_t AEleve);
  // The class of the membership that ends last (on equal dates the first),
  // 0 when none.
  uint32_t DerniereClasseDEleve(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);
  uint32_t DerniereClasseDEleveSurAnnee(uint32_t AEleve);
  // The latest end of the pupil's class memberships, 0 when none.
  TDateTime DateFinDerniereClasse(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);
  // The pupil's last class of the year is of the predefined level AOrigine.
  bool DerniereClasseDansNiveau(uint32_t AEleve, TypeOrigineCreationNiveau AOrigine);
  // The resources of AGenreVoulu that the pupils of the source have while
  // they belong to it.
  void RessourcesDesElevesDeRessource(TypeGenreRessource AGenreVoulu, TypeGenreRessource AGenreSource,
                                      uint32_t ASource, TDateTime ADebut, TDateTime AFin,
                                      TypeEnsembleCardinal& ARessources);

  // ---- Membership of a pupil in a resource
  bool IntervallesDAppartenance(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ANumero, TDateTime ADebut,
                                TDateTime AFin, bool ABorner, TypeListeIntervalDatetime& AIntervalles);
  bool IntervallesDansClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut, TDateTime AFin, bool ABorner,
                             TypeListeIntervalDatetime& AIntervalles);
  void DomaineDAppartenance(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ANumero, TDateTime ADebut,
                            TDateTime AFin, bool ABorner, int32_t AFiltre, TypeDomaine& ADomaine);
  void DomaineDansClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut, TDateTime AFin, bool ABorner,
                         TypeDomaine& ADomaine);
  bool EstEleveDeRessource(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ANumero, TDateTime ADebut,
                           TDateTime AFin);
  bool EstEleveDeClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut, TDateTime AFin);
  bool EstEleveDeClasseALaDate(uint32_t AEleve, uint32_t AClasse, TDateTime ADate);
  // The pupil belongs to the group in at least one school week of the
  // period (weeks are counted, not open days).
  bool EleveDansGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut, TDateTime AFin);
  bool EleveDansGroupeALaDate(uint32_t AEleve, uint32_t AGroupe, TDateTime ADate);
  // The pupil is in the class during one of his stays in the group.
  bool EstDansClassePendantGroupe(uint32_t AEleve, uint32_t AClasse, uint32_t AGroupe, TDateTime ADebut,
                                  TDateTime AFin);
  // One of the pupil's classes over the period is linked to the staff member.
  bool ClasseDEleveLieeAPersonnel(uint32_t AEleve, uint32_t APersonnel, TDateTime ADebut, TDateTime AFin);
  bool PartiesOntElevesCommuns(uint32_t APartie1, uint32_t APartie2);
  // Over the dates of ADomaine, every pupil of the part is in the part in the
  // same weeks as in the part's class; true for a part without pupils.
  bool ElevesDePartieSuiventClasse(uint32_t APartie, const TypeDomaine& ADomaine);

 protected:
  TDateTime PremiereDateAnnee() const;
  TDateTime DerniereDateAnnee() const;
  // The memberships of the pupil in one resource, for the group and class
  // variants alike.
  bool IntervallesDeRessource(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ANumero, TDateTime ADebut,
                              TDateTime AFin, bool ABorner, TypeListeIntervalDatetime& AIntervalles);
  bool BornesDeRessource(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ANumero, TDateTime APeriodeDebut,
                         TDateTime APeriodeFin, bool ABorner, TDateTime& ADebut, TDateTime& AFin);
  void DomaineDeRessource(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ANumero, TDateTime ADebut,
                          TDateTime AFin, bool ABorner, TypeDomaine& ADomaine);

  TXiRelationRessourceEleve* FRelationsRessourceEleve;
  TXiRelationGroupeComposante* FRelationsGroupeComposante;
  TXiClasse* FClasses;
  TXiEleve* FEleves;
  TXiPartieDeClasse* FPartiesDeClasse;
  TXiGroupe* FGroupes;
  TXiEtablissementBase* FEtablissementsBase;
  TXiRelationPersonnelRessource* FRelationsPersonnelRessource;
  TParametresAnnee* FParametresAnnee;
  TRequetesPartiesDeClasse* FRequetesPartiesDeClasse;
};
