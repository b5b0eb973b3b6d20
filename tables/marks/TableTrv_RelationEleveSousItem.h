#pragma once
// A pupil's acquisition level on one sub-item of a competence, under one of
// the pupil's pillar validations, attributed to an individual (by kind and
// number; 0 when nobody). The same sub-item may be recorded once per
// validation. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/types/Type_GenreIndividu.h"

class TXiEleve;
class TXiNiveauDAcquisition;
class TXiPersonnel;
class TXiProfesseur;
class TXiProfesseurHistorique;
class TXiRelationElevePilierDeCompetence;
class TXiSousItem;

struct TypeRelationEleveSousItem {
  uint32_t Ident;
  uint32_t NumeroEleve;
  uint32_t NumeroSousItem;
  uint32_t NumeroRelationElevePilier;
  uint32_t NumeroNiveauDAcquisition;  // 0 when not given
  TDateTime Date;
  TypeGenreIndividu GenreIndividu;
  uint32_t NumeroIndividu;  // in the table of the kind; 0 when none
};
MK_TYPEINFO_RECORD(TypeRelationEleveSousItem, MK_CHAMP(TypeRelationEleveSousItem, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEleveSousItem, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEleveSousItem, NumeroSousItem, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEleveSousItem, NumeroRelationElevePilier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEleveSousItem, NumeroNiveauDAcquisition, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEleveSousItem, Date, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeRelationEleveSousItem, GenreIndividu, &TypeInfo_TypeGenreIndividu),
                   MK_CHAMP(TypeRelationEleveSousItem, NumeroIndividu, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationEleveSousItem);

class TXiRelationEleveSousItem_Base : public TXiClientServeur<TypeRelationEleveSousItem> {
  MK_CLASSE(TXiRelationEleveSousItem_Base);

 public:
  TXiRelationEleveSousItem_Base(TXiEleve* AEleves, TXiNiveauDAcquisition* ANiveauxDAcquisition,
                                TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs,
                                TXiProfesseurHistorique* AProfesseursHistoriques,
                                TXiRelationElevePilierDeCompetence* ARelationsElevesPiliers,
                                TXiSousItem* ASousItems);

  // Pupil, sub-item and validation not null; acquisition level and the
  // individual (by its kind) 0 allowed.
  void DeclarerReferences() override;

  TXiEleve* FEleves;
  TXiNiveauDAcquisition* FNiveauxDAcquisition;
  TXiPersonnel* FPersonnels;
  TXiProfesseur* FProfesseurs;
  TXiProfesseurHistorique* FProfesseursHistoriques;
  TXiRelationElevePilierDeCompetence* FRelationsElevesPiliers;
  TXiSousItem* FSousItems;
  TIndexComparaison<TypeRelationEleveSousItem>* FIndexEleveSousItemRelation;  // unique
  TIndexComparaison<TypeRelationEleveSousItem>* FIndexRelationSousItemEleve;
  TIndexComparaison<TypeRelationEleveSousItem>* FIndexNiveauDAcquisition;
  TIndexComparaison<TypeRelationEleveSousItem>* FIndexIndividu;
  TIndexComparaison<TypeRelationEleveSousItem>* FIndexSousItem;
};

class TXiRelationEleveSousItem : public TXiRelationEleveSousItem_Base {
  MK_CLASSE(TXiRelationEleveSousItem);

 public:
  TXiRelationEleveSousItem(TXiEleve* AEleves, TXiNiveauDAcquisition* ANiveauxDAcquisition, TXiPersonnel* APersonnels,
                           TXiProfesseur* AProfesseurs, TXiProfesseurHistorique* AProfesseursHistoriques,
                           TXiRelationElevePilierDeCompetence* ARelationsElevesPiliers, TXiSousItem* ASousItems);

  // The result of that pupil, sub-item and validation, 0 when none.
  uint32_t NumeroRelation(uint32_t ANumeroEleve, uint32_t ANumeroSousItem, uint32_t ANumeroRelationElevePilier);
  // By sub-item, then validation.
  TypeListeCardinal NumerosRelationsDEleve(uint32_t ANumeroEleve);
  TypeListeCardinal NumerosRelationsDeSousItem(uint32_t ANumeroSousItem);
  // By sub-item, then pupil.
  TypeListeCardinal NumerosRelationsDeRelationPilier(uint32_t ANumeroRelationElevePilier);
  TypeListeCardinal NumerosRelationsDeNiveauDAcquisition(uint32_t ANumeroNiveauDAcquisition);
  TypeListeCardinal NumerosRelationsDIndividu(uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu);
};
