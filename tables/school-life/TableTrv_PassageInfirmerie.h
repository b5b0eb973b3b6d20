#pragma once
// The visits of pupils to the infirmary: departure and return times, the
// pupil who came along, the symptom, the act performed, the kind and outcome
// of the intervention, and a comment. A pupil cannot leave twice at the same
// moment. No built-in row, no refusal. Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiActeMedical;
class TXiEleve;
class TXiSymptomeMedical;

enum TypeTypeInterventionInfirmerie : uint8_t { TII_Aucun, TII_Breve, TII_Prolongee, TII_Temporaire };
MK_TYPEINFO_ENUMERATION(TypeTypeInterventionInfirmerie, u"TII_Aucun", u"TII_Breve", u"TII_Prolongee",
                        u"TII_Temporaire");

enum TypeIssueInterventionInfirmerie : uint8_t { III_Aucun, III_Hospitalisation, III_RetourClasse, III_RetourDomicile };
MK_TYPEINFO_ENUMERATION(TypeIssueInterventionInfirmerie, u"III_Aucun", u"III_Hospitalisation", u"III_RetourClasse",
                        u"III_RetourDomicile");

struct TypePassageInfirmerie {
  uint32_t Ident;
  uint32_t NumeroEleve;  // TXiEleve, never 0
  TDateTime HeureDepart;
  TDateTime HeureRetour;
  uint32_t NumeroAccompagnateur;  // TXiEleve, 0 for none
  Chaine Commentaire;
  Boolean HorsCours;
  uint32_t NumeroSymptomeMedical;  // TXiSymptomeMedical, 0 for none
  uint32_t NumeroActeMedical;      // TXiActeMedical, 0 for none
  TypeTypeInterventionInfirmerie TypeIntervention;
  TypeIssueInterventionInfirmerie IssueIntervention;
};
MK_TYPEINFO_RECORD(TypePassageInfirmerie, MK_CHAMP(TypePassageInfirmerie, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePassageInfirmerie, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePassageInfirmerie, HeureDepart, &TypeInfo_TDateTime),
                   MK_CHAMP(TypePassageInfirmerie, HeureRetour, &TypeInfo_TDateTime),
                   MK_CHAMP(TypePassageInfirmerie, NumeroAccompagnateur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePassageInfirmerie, Commentaire, &TypeInfo_String),
                   MK_CHAMP(TypePassageInfirmerie, HorsCours, &TypeInfo_Boolean),
                   MK_CHAMP(TypePassageInfirmerie, NumeroSymptomeMedical, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePassageInfirmerie, NumeroActeMedical, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePassageInfirmerie, TypeIntervention, &TypeInfo_TypeTypeInterventionInfirmerie),
                   MK_CHAMP(TypePassageInfirmerie, IssueIntervention, &TypeInfo_TypeIssueInterventionInfirmerie));
MK_DECLARER_ARTICLE(TypePassageInfirmerie);

class TXiPassageInfirmerie_Base : public TXiClientServeur<TypePassageInfirmerie> {
  MK_CLASSE(TXiPassageInfirmerie_Base);

 public:
  TXiPassageInfirmerie_Base(TXiActeMedical* AActes, TXiEleve* AEleves, TXiSymptomeMedical* ASymptomes);

  // The pupil (0 not allowed); companion, symptom and act (0 allowed).
  void DeclarerReferences() override;

  TXiActeMedical* FActes;
  TXiEleve* FEleves;
  TXiSymptomeMedical* FSymptomes;
  TIndexComparaison<TypePassageInfirmerie>* FIndexEleveDepart;        // 1, unique
  TIndexComparaison<TypePassageInfirmerie>* FIndexEleveRetourDepart;  // 2
  TIndexComparaison<TypePassageInfirmerie>* FIndexActe;               // 3
  TIndexComparaison<TypePassageInfirmerie>* FIndexAccompagnateur;     // 4
  TIndexComparaison<TypePassageInfirmerie>* FIndexSymptome;           // 5
};

class TXiPassageInfirmerie : public TXiPassageInfirmerie_Base {
  MK_CLASSE(TXiPassageInfirmerie);

 public:
  TXiPassageInfirmerie(TXiActeMedical* AActes, TXiEleve* AEleves, TXiSymptomeMedical* ASymptomes);

  // Zeroes, then no symptom and no act.
  void InitialiserArticle(TypePassageInfirmerie& AArticle) override;
  using TXiPassageInfirmerie_Base::InitialiserArticle;

  // The pupil's visits by return, then departure.
  void NumerosPassagesDEleve(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros);
  // The pupil's visits that left on the day of ADate (whole-day parts,
  // truncated towards zero, equal), by departure.
  void NumerosPassagesDEleveAuJour(uint32_t ANumeroEleve, TDateTime ADate, TCardinalDynArray& ANumeros);
  // By ascending article number.
  void NumerosPassagesDActeMedical(uint32_t ANumero, TCardinalDynArray& ANumeros);
  void NumerosPassagesDAccompagnateur(uint32_t ANumero, TCardinalDynArray& ANumeros);
  void NumerosPassagesDeSymptomeMedical(uint32_t ANumero, TCardinalDynArray& ANumeros);
};
