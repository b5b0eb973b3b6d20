#pragma once
// The exam-certificate records: per pupil and level ("P3" for the exam
// certificate), the head of establishment's opinion, the acquisition level
// of the common base as a whole, the date of the common-base certificate,
// the result of the A2 level in a regional language and one of the pupil's
// pillar validations (whose service the certificate and language pages
// read). Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"

class TXiAvisChefDEtablissement;
class TXiEleve;
class TXiNiveauDAcquisition;
class TXiPalier;
class TXiRelationElevePilierDeCompetence;

// The values of EvaluationA2LangueRegionale.
inline constexpr uint32_t cEvaluationA2NonRemplie = 0;
inline constexpr uint32_t cEvaluationA2Validee = 1;
inline constexpr uint32_t cEvaluationA2NonValidee = 2;
inline constexpr uint32_t cEvaluationA2Absent = 3;

struct TypeInfosBrevetEleve {
  uint32_t Ident;
  uint32_t NumeroEleve;
  uint32_t NumeroPalier;
  uint32_t NumeroRelationElevePilier;  // 0 when none
  // 0 not filled in, 1 validated, 2 not validated, 3 absent.
  uint32_t EvaluationA2LangueRegionale;
  uint32_t NumeroAvisChefDEtablissement;   // 0 when not given
  uint32_t NumeroNiveauDAcquisitionSocle;  // 0 when not given
  TDateTime DateAttestationSocle;          // 0 when none
};
MK_TYPEINFO_RECORD(TypeInfosBrevetEleve, MK_CHAMP(TypeInfosBrevetEleve, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInfosBrevetEleve, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInfosBrevetEleve, NumeroPalier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInfosBrevetEleve, NumeroRelationElevePilier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInfosBrevetEleve, EvaluationA2LangueRegionale, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInfosBrevetEleve, NumeroAvisChefDEtablissement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInfosBrevetEleve, NumeroNiveauDAcquisitionSocle, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInfosBrevetEleve, DateAttestationSocle, &TypeInfo_TDateTime));
MK_DECLARER_ARTICLE(TypeInfosBrevetEleve);

class TXiInfosBrevetEleve_Base : public TXiClientServeur<TypeInfosBrevetEleve> {
  MK_CLASSE(TXiInfosBrevetEleve_Base);

 public:
  TXiInfosBrevetEleve_Base(TXiAvisChefDEtablissement* AAvis, TXiEleve* AEleves,
                           TXiNiveauDAcquisition* ANiveauxDAcquisition, TXiPalier* APaliers,
                           TXiRelationElevePilierDeCompetence* ARelationsElevePilier);

  void DeclarerReferences() override;

  TXiAvisChefDEtablissement* FAvis;
  TXiEleve* FEleves;
  TXiNiveauDAcquisition* FNiveauxDAcquisition;
  TXiPalier* FPaliers;
  TXiRelationElevePilierDeCompetence* FRelationsElevePilier;
  TIndexComparaison<TypeInfosBrevetEleve>* FIndexElevePalier;  // unique
  TIndexComparaison<TypeInfosBrevetEleve>* FIndexAvis;
  TIndexComparaison<TypeInfosBrevetEleve>* FIndexNiveauDAcquisitionSocle;
  TIndexComparaison<TypeInfosBrevetEleve>* FIndexPalier;
  TIndexComparaison<TypeInfosBrevetEleve>* FIndexRelationElevePilier;
};

class TXiInfosBrevetEleve : public TXiInfosBrevetEleve_Base {
  MK_CLASSE(TXiInfosBrevetEleve);

 public:
  TXiInfosBrevetEleve(TXiAvisChefDEtablissement* AAvis, TXiEleve* AEleves,
                      TXiNiveauDAcquisition* ANiveauxDAcquisition, TXiPalier* APaliers,
                      TXiRelationElevePilierDeCompetence* ARelationsElevePilier);

  // The record of the pupil at the level, 0 when none.
  uint32_t NumeroInfosBrevet(uint32_t ANumeroEleve, uint32_t ANumeroPalier);
  TypeListeCardinal NumerosInfosDEleve(uint32_t ANumeroEleve);
  TypeListeCardinal NumerosInfosDePalier(uint32_t ANumeroPalier);
  TypeListeCardinal NumerosInfosDAvis(uint32_t ANumeroAvis);
  TypeListeCardinal NumerosInfosDeNiveauDAcquisition(uint32_t ANumeroNiveau);
  TypeListeCardinal NumerosInfosDeRelation(uint32_t ANumeroRelationElevePilier);
  // 0 when either argument is 0 or there is no record.
  uint32_t NumeroRelationElevePilierDInfos(uint32_t ANumeroEleve, uint32_t ANumeroPalier);
  // The service of the record's validation; 0 when either argument is 0,
  // there is no record, or its validation is 0 or no longer exists.
  uint32_t NumeroServiceDInfos(uint32_t ANumeroEleve, uint32_t ANumeroPalier);
  // 0 when the record does not exist.
  uint32_t NumeroNiveauDAcquisitionSocle(uint32_t ANumero);
  // The same questions at the level "P3"; 0 when the pupil is 0 or has no
  // record there.
  uint32_t NumeroInfosBrevetP3(uint32_t ANumeroEleve);
  uint32_t NumeroRelationElevePilierP3(uint32_t ANumeroEleve);
  uint32_t NumeroServiceP3(uint32_t ANumeroEleve);
  uint32_t NumeroAvisChefDEtablissementP3(uint32_t ANumeroEleve);
  uint32_t NumeroNiveauDAcquisitionSocleP3(uint32_t ANumeroEleve);
  uint32_t EvaluationA2LangueRegionaleP3(uint32_t ANumeroEleve);
  TDateTime DateAttestationSocleP3(uint32_t ANumeroEleve);

 private:
  const TypeInfosBrevetEleve* InfosP3(uint32_t ANumeroEleve);
};
