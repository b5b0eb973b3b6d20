#pragma once
// The follow-up of a pupil's absences, lateness, meal absences and boarding
// absences: for each element a parent row (no sending medium) that carries
// its comment and display state, then one row per contact with the family
// (letter, SMS, call...) and the family's answer. The element is found, by
// its kind, in the table the base associates with that kind. Two rows of an
// element never hold the same contact, answer, templates and comment.
// Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiAbsenceEleve;
class TXiAbsenceInternat;
class TXiAbsenceRepas;
class TXiLettreType;
class TXiMedia;
class TXiPersonnel;
class TXiRetard;
class TXiSMSType;

enum TypeGenreAbsenceRetard : uint8_t { GAR_Absence, GAR_Retard, GAR_AbsenceRepas, GAR_AbsenceInternat };
MK_TYPEINFO_ENUMERATION(TypeGenreAbsenceRetard, u"GAR_Absence", u"GAR_Retard", u"GAR_AbsenceRepas",
                        u"GAR_AbsenceInternat");

// One exchange with the family.
struct TypeEchange {
  uint32_t NumeroMedia;      // TXiMedia, 0 none
  uint32_t NumeroPersonnel;  // TXiPersonnel who made or took it, 0 none
  TDateTime Date;            // 0 when not dated
  // The family member spoken to.
  Chaine Interlocuteur;
};
MK_TYPEINFO_RECORD(TypeEchange, MK_CHAMP(TypeEchange, NumeroMedia, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEchange, NumeroPersonnel, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEchange, Date, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeEchange, Interlocuteur, &TypeInfo_String));

struct TypeSuiviAbsenceRetard {
  uint32_t Ident;
  TypeGenreAbsenceRetard GenreAbsenceRetard;
  // The element in the table of its kind.
  uint32_t NumeroElement;
  uint32_t NumeroLettreType;  // TXiLettreType, 0 none
  uint32_t NumeroSMSType;     // TXiSMSType, 0 none
  Chaine Commentaire;
  // The element's follow-ups are shown unfolded.
  Boolean Deploye;
  Boolean PublicationWeb;
  // The contact made by the school, then the family's answer.
  TypeEchange Envoi;
  TypeEchange Reponse;
};
MK_TYPEINFO_RECORD(TypeSuiviAbsenceRetard, MK_CHAMP(TypeSuiviAbsenceRetard, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSuiviAbsenceRetard, GenreAbsenceRetard, &TypeInfo_TypeGenreAbsenceRetard),
                   MK_CHAMP(TypeSuiviAbsenceRetard, NumeroElement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSuiviAbsenceRetard, NumeroLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSuiviAbsenceRetard, NumeroSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSuiviAbsenceRetard, Commentaire, &TypeInfo_String),
                   MK_CHAMP(TypeSuiviAbsenceRetard, Deploye, &TypeInfo_Boolean),
                   MK_CHAMP(TypeSuiviAbsenceRetard, PublicationWeb, &TypeInfo_Boolean),
                   MK_CHAMP(TypeSuiviAbsenceRetard, Envoi, &TypeInfo_TypeEchange),
                   MK_CHAMP(TypeSuiviAbsenceRetard, Reponse, &TypeInfo_TypeEchange));
MK_DECLARER_ARTICLE(TypeSuiviAbsenceRetard);

class TXiSuiviAbsenceRetard_Base : public TXiClientServeur<TypeSuiviAbsenceRetard> {
  MK_CLASSE(TXiSuiviAbsenceRetard_Base);

 public:
  // The four element tables are those the base associates with the kinds;
  // the reference goes through that association.
  TXiSuiviAbsenceRetard_Base(TXiAbsenceEleve* AAbsencesEleve, TXiAbsenceInternat* AAbsencesInternat,
                             TXiAbsenceRepas* AAbsencesRepas, TXiLettreType* ALettresTypes, TXiMedia* AMedias,
                             TXiPersonnel* APersonnels, TXiRetard* ARetards, TXiSMSType* ASMSTypes);

  void DeclarerReferences() override;

  // The element's rows in key order: its parent row first.
  void NumerosSuivisDElement(uint32_t ANumeroElement, TypeGenreAbsenceRetard AGenre, TCardinalDynArray& ANumeros);
  void NumerosSuivisDeLettreType(uint32_t ANumeroLettreType, TCardinalDynArray& ANumeros);
  void NumerosSuivisDePersonnelEnvoi(uint32_t ANumeroPersonnel, TCardinalDynArray& ANumeros);
  void NumerosSuivisDePersonnelReponse(uint32_t ANumeroPersonnel, TCardinalDynArray& ANumeros);
  void NumerosSuivisDeSMSType(uint32_t ANumeroSMSType, TCardinalDynArray& ANumeros);
  // In ascending number order.
  void NumerosSuivisDeMediaEnvoi(uint32_t ANumeroMedia, TCardinalDynArray& ANumeros);
  void NumerosSuivisDeMediaReponse(uint32_t ANumeroMedia, TCardinalDynArray& ANumeros);
  // The element has its parent row (a row without sending medium).
  bool ExisteSuiviPere(uint32_t ANumeroElement, TypeGenreAbsenceRetard AGenre);

  TXiAbsenceEleve* FAbsencesEleve;
  TXiAbsenceInternat* FAbsencesInternat;
  TXiAbsenceRepas* FAbsencesRepas;
  TXiLettreType* FLettresTypes;
  TXiMedia* FMedias;
  TXiPersonnel* FPersonnels;
  TXiRetard* FRetards;
  TXiSMSType* FSMSTypes;
  TIndexComparaison<TypeSuiviAbsenceRetard>* FIndexElement;           // 1, unique
  TIndexComparaison<TypeSuiviAbsenceRetard>* FIndexDateEnvoi;         // 2
  TIndexComparaison<TypeSuiviAbsenceRetard>* FIndexLettreType;        // 3
  TIndexComparaison<TypeSuiviAbsenceRetard>* FIndexMediaEnvoi;        // 4
  TIndexComparaison<TypeSuiviAbsenceRetard>* FIndexMediaReponse;      // 5
  TIndexComparaison<TypeSuiviAbsenceRetard>* FIndexPersonnelEnvoi;    // 6
  TIndexComparaison<TypeSuiviAbsenceRetard>* FIndexPersonnelReponse;  // 7
  TIndexComparaison<TypeSuiviAbsenceRetard>* FIndexSMSType;           // 8
};

class TXiSuiviAbsenceRetard : public TXiSuiviAbsenceRetard_Base {
  MK_CLASSE(TXiSuiviAbsenceRetard);

 public:
  TXiSuiviAbsenceRetard(TXiAbsenceEleve* AAbsencesEleve, TXiAbsenceInternat* AAbsencesInternat,
                        TXiAbsenceRepas* AAbsencesRepas, TXiLettreType* ALettresTypes, TXiMedia* AMedias,
                        TXiPersonnel* APersonnels, TXiRetard* ARetards, TXiSMSType* ASMSTypes);

  // No templates.
  void InitialiserArticle(TypeSuiviAbsenceRetard& AArticle) override;
  using TXiSuiviAbsenceRetard_Base::InitialiserArticle;
};
