#pragma once
// The pupils' validations of competence pillars: per pupil, pillar, level
// and teaching service (0 when the pillar is not assessed per service), the
// acquisition level reached, an observation and a date. The modern-language
// pillar "LVE-A2" is validated in each language service. Main thread only.
#include <cstdint>

#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"

class TXiEleve;
class TXiNiveauDAcquisition;
class TXiPalier;
class TXiPilierDeCompetence;
class TXiService;

struct TypeRelationElevePilierDeCompetence {
  uint32_t Ident;
  uint32_t NumeroEleve;
  uint32_t NumeroPilierDeCompetence;
  uint32_t NumeroPalier;
  uint32_t NumeroService;             // 0 when not per service
  uint32_t NumeroNiveauDAcquisition;  // 0 when not yet given
  Chaine Observation;
  TDateTime Date;
};
MK_TYPEINFO_RECORD(TypeRelationElevePilierDeCompetence,
                   MK_CHAMP(TypeRelationElevePilierDeCompetence, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationElevePilierDeCompetence, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationElevePilierDeCompetence, NumeroPilierDeCompetence, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationElevePilierDeCompetence, NumeroPalier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationElevePilierDeCompetence, NumeroService, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationElevePilierDeCompetence, NumeroNiveauDAcquisition, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationElevePilierDeCompetence, Observation, &TypeInfo_String),
                   MK_CHAMP(TypeRelationElevePilierDeCompetence, Date, &TypeInfo_TDateTime));
MK_DECLARER_ARTICLE(TypeRelationElevePilierDeCompetence);

class TXiRelationElevePilierDeCompetence_Base : public TXiClientServeur<TypeRelationElevePilierDeCompetence> {
  MK_CLASSE(TXiRelationElevePilierDeCompetence_Base);

 public:
  TXiRelationElevePilierDeCompetence_Base(TXiEleve* AEleves, TXiNiveauDAcquisition* ANiveauxDAcquisition,
                                          TXiPalier* APaliers, TXiPilierDeCompetence* APiliers,
                                          TXiService* AServices);

  void DeclarerReferences() override;

  // The validation of that key, 0 when none.
  uint32_t NumeroRelation(uint32_t ANumeroEleve, uint32_t ANumeroPilier, uint32_t ANumeroPalier,
                          uint32_t ANumeroService);
  // The pupil's validations of the pillar at the level, by service number.
  TypeListeCardinal NumerosRelationsDElevePilierPalier(uint32_t ANumeroEleve, uint32_t ANumeroPilier,
                                                       uint32_t ANumeroPalier);
  // The validations of a pillar, by level then pupil.
  TypeListeCardinal NumerosRelationsDePilier(uint32_t ANumeroPilier);
  // The pupils having at least one validation of the pillar.
  TypeEnsembleCardinal NumerosElevesDePilier(uint32_t ANumeroPilier);
  // NumerosRelationsDElevePilierPalier with the pillar "LVE-A2".
  TypeListeCardinal NumerosRelationsLVEDElevePalier(uint32_t ANumeroEleve, uint32_t ANumeroPalier);
  // The services of those validations, once each in the order met, keeping
  // only services of a class; empty when the pupil is 0.
  TypeListeCardinal NumerosServicesLVEDElevePalier(uint32_t ANumeroEleve, uint32_t ANumeroPalier);

  TXiEleve* FEleves;
  TXiNiveauDAcquisition* FNiveauxDAcquisition;
  TXiPalier* FPaliers;
  TXiPilierDeCompetence* FPiliers;
  TXiService* FServices;
  TIndexComparaison<TypeRelationElevePilierDeCompetence>* FIndexElevePilierPalierService;  // unique
  TIndexComparaison<TypeRelationElevePilierDeCompetence>* FIndexPilierPalierEleve;
  TIndexComparaison<TypeRelationElevePilierDeCompetence>* FIndexService;
  TIndexComparaison<TypeRelationElevePilierDeCompetence>* FIndexNiveauDAcquisition;
  TIndexComparaison<TypeRelationElevePilierDeCompetence>* FIndexPalier;

 protected:
  // The services of the validations, once each, of a class only.
  TypeListeCardinal ServicesDeClasseDe(const TypeListeCardinal& ARelations);
};

class TXiRelationElevePilierDeCompetence : public TXiRelationElevePilierDeCompetence_Base {
  MK_CLASSE(TXiRelationElevePilierDeCompetence);

 public:
  TXiRelationElevePilierDeCompetence(TXiEleve* AEleves, TXiNiveauDAcquisition* ANiveauxDAcquisition,
                                     TXiPalier* APaliers, TXiPilierDeCompetence* APiliers, TXiService* AServices);

  // The pupil's validations of the pillar at every level.
  TypeListeCardinal NumerosRelationsDElevePilier(uint32_t ANumeroEleve, uint32_t ANumeroPilier);
  TypeListeCardinal NumerosRelationsDEleve(uint32_t ANumeroEleve);
  TypeListeCardinal NumerosRelationsDePalier(uint32_t ANumeroPalier);
  TypeListeCardinal NumerosRelationsDeService(uint32_t ANumeroService);
  TypeListeCardinal NumerosRelationsDeNiveauDAcquisition(uint32_t ANumeroNiveau);
  // Each pillar of the pupil's validations once, in the order of
  // NumerosRelationsDEleve.
  TypeListeCardinal NumerosPiliersDEleve(uint32_t ANumeroEleve);
  // For each pillar of NumerosPiliersDEleve, the pupil's validations of it
  // at the level; empty when either argument is 0.
  TypeListeCardinal NumerosRelationsDElevePalier(uint32_t ANumeroEleve, uint32_t ANumeroPalier);
  // NumerosRelationsDElevePilier with the pillar of the modern languages.
  TypeListeCardinal NumerosRelationsLVEDEleve(uint32_t ANumeroEleve);
  // The class services of those validations, once each; empty for pupil 0.
  TypeListeCardinal NumerosServicesLVEDEleve(uint32_t ANumeroEleve);
  // The validation exists and has an acquisition level or an observation.
  bool EstRenseignee(uint32_t ANumero);
  // 0 when the validation does not exist.
  uint32_t NumeroNiveauDAcquisitionDeRelation(uint32_t ANumero);
};
