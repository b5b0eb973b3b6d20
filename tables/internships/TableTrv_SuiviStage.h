#pragma once
// The follow-up events of the internships (a visit, a call, a letter or SMS
// sent...): each dated, with its object, place, comment, the letter or SMS
// template used and the internship supervisor concerned. Any number of
// events may share every field. Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiLettreType;
class TXiLieuDossier;
class TXiMaitreDeStage;
class TXiObjetDossier;
class TXiSMSType;
class TXiStage;

struct TypeSuiviStage {
  uint32_t Ident;
  uint32_t NumeroStage;         // TXiStage, required
  uint32_t NumeroObjetDossier;  // TXiObjetDossier, required
  TDateTime Date;
  uint32_t NumeroLieuDossier;  // TXiLieuDossier, 0 none
  Chaine Commentaire;
  uint32_t NumeroLettreType;     // TXiLettreType, 0 none
  uint32_t NumeroSMSType;        // TXiSMSType, 0 none
  uint32_t NumeroMaitreDeStage;  // TXiMaitreDeStage, 0 none
};
MK_TYPEINFO_RECORD(TypeSuiviStage, MK_CHAMP(TypeSuiviStage, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSuiviStage, NumeroStage, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSuiviStage, NumeroObjetDossier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSuiviStage, Date, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeSuiviStage, NumeroLieuDossier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSuiviStage, Commentaire, &TypeInfo_String),
                   MK_CHAMP(TypeSuiviStage, NumeroLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSuiviStage, NumeroSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSuiviStage, NumeroMaitreDeStage, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeSuiviStage);

class TXiSuiviStage_Base : public TXiClientServeur<TypeSuiviStage> {
  MK_CLASSE(TXiSuiviStage_Base);

 public:
  TXiSuiviStage_Base(TXiLettreType* ALettresTypes, TXiLieuDossier* ALieuxDossier, TXiMaitreDeStage* AMaitresDeStage,
                     TXiObjetDossier* AObjetsDossier, TXiSMSType* ASMSTypes, TXiStage* AStages);

  void DeclarerReferences() override;

  // The internship's events in date order, equal dates by number.
  void NumerosSuivisDeStage(uint32_t ANumeroStage, TCardinalDynArray& ANumeros);
  void NumerosSuivisDeLettreType(uint32_t ANumeroLettreType, TCardinalDynArray& ANumeros);
  void NumerosSuivisDeLieuDossier(uint32_t ANumeroLieuDossier, TCardinalDynArray& ANumeros);
  void NumerosSuivisDObjetDossier(uint32_t ANumeroObjetDossier, TCardinalDynArray& ANumeros);
  void NumerosSuivisDeSMSType(uint32_t ANumeroSMSType, TCardinalDynArray& ANumeros);

  TXiLettreType* FLettresTypes;
  TXiLieuDossier* FLieuxDossier;
  TXiMaitreDeStage* FMaitresDeStage;
  TXiObjetDossier* FObjetsDossier;
  TXiSMSType* FSMSTypes;
  TXiStage* FStages;
  TIndexComparaison<TypeSuiviStage>* FIndexStageDate;      // 1
  TIndexComparaison<TypeSuiviStage>* FIndexLettreType;     // 2
  TIndexComparaison<TypeSuiviStage>* FIndexLieuDossier;    // 3
  TIndexComparaison<TypeSuiviStage>* FIndexMaitreDeStage;  // 4
  TIndexComparaison<TypeSuiviStage>* FIndexObjetDossier;   // 5
  TIndexComparaison<TypeSuiviStage>* FIndexSMSType;        // 6
};

class TXiSuiviStage : public TXiSuiviStage_Base {
  MK_CLASSE(TXiSuiviStage);

 public:
  TXiSuiviStage(TXiLettreType* ALettresTypes, TXiLieuDossier* ALieuxDossier, TXiMaitreDeStage* AMaitresDeStage,
                TXiObjetDossier* AObjetsDossier, TXiSMSType* ASMSTypes, TXiStage* AStages);
};
