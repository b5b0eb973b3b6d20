#pragma once
// The teachers asked to replace a cancelled course in a school week: whether
// each is excluded from the request and the letter sent to them. One row per
// cancellation, week and teacher. Main thread only.
#include <cstdint>

#include "foundation/Domaine.h"
#include "platform/Boolean.h"
#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiAnnulationCours;
class TXiLettreEnvoyee;
class TXiProfesseur;

struct TypeInfosDemandeRemplacement {
  uint32_t Ident;
  uint32_t NumeroAnnulation;     // TXiAnnulationCours, never 0
  uint32_t SemaineRemplacement;  // school week, 1 to 52
  uint32_t NumeroProfesseur;     // TXiProfesseur, never 0
  Boolean EstProfesseurExclu;
  uint32_t NumeroLettreEnvoyee;  // TXiLettreEnvoyee, 0 for none
};
MK_TYPEINFO_RECORD(TypeInfosDemandeRemplacement, MK_CHAMP(TypeInfosDemandeRemplacement, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInfosDemandeRemplacement, NumeroAnnulation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInfosDemandeRemplacement, SemaineRemplacement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInfosDemandeRemplacement, NumeroProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInfosDemandeRemplacement, EstProfesseurExclu, &TypeInfo_Boolean),
                   MK_CHAMP(TypeInfosDemandeRemplacement, NumeroLettreEnvoyee, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeInfosDemandeRemplacement);

class TXiInfosDemandeRemplacement_Base : public TXiClientServeur<TypeInfosDemandeRemplacement> {
  MK_CLASSE(TXiInfosDemandeRemplacement_Base);

 public:
  TXiInfosDemandeRemplacement_Base(TXiAnnulationCours* AAnnulations, TXiLettreEnvoyee* ALettresEnvoyees,
                                   TXiProfesseur* AProfesseurs);

  // The cancellation and the teacher (0 not allowed), the letter (0 allowed).
  void DeclarerReferences() override;

  // The cancellation's rows, by week then teacher.
  void NumerosInfosDAnnulation(uint32_t ANumeroAnnulation, TCardinalDynArray& ANumeros);
  // Those whose week lies in weeks 1 to 52 and belongs to ADomaine.
  void NumerosInfosDAnnulationDansDomaine(uint32_t ANumeroAnnulation, const TypeDomaine& ADomaine,
                                          TCardinalDynArray& ANumeros);
  // The rows linked to a sent letter.
  void NumerosInfosDeLettreEnvoyee(uint32_t ANumeroLettreEnvoyee, TCardinalDynArray& ANumeros);
  // The rows of a teacher.
  void NumerosInfosDeProfesseur(uint32_t ANumeroProfesseur, TCardinalDynArray& ANumeros);

  TXiAnnulationCours* FAnnulations;
  TXiLettreEnvoyee* FLettresEnvoyees;
  TXiProfesseur* FProfesseurs;
  TIndexComparaison<TypeInfosDemandeRemplacement>* FIndexAnnulationSemaineProfesseur;  // 1, unique
  TIndexComparaison<TypeInfosDemandeRemplacement>* FIndexLettreEnvoyee;                // 2
  TIndexComparaison<TypeInfosDemandeRemplacement>* FIndexProfesseur;                   // 3
};

class TXiInfosDemandeRemplacement : public TXiInfosDemandeRemplacement_Base {
  MK_CLASSE(TXiInfosDemandeRemplacement);

 public:
  TXiInfosDemandeRemplacement(TXiAnnulationCours* AAnnulations, TXiLettreEnvoyee* ALettresEnvoyees,
                              TXiProfesseur* AProfesseurs);
};
