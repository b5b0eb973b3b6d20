#pragma once
// TRequetesDevoir: the assessments of a grading service and their links.
// The service must exist (EExceptionArticleInexistant otherwise). Main
// thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "foundation/TypeEnsemble.h"

class TXiDevoir;
class TXiService;
class TXiRelationDevoirService;
class TXiRelationPeriodeNotationClasse;

// Options of DevoirsDeService and RelationsDevoirDeService.
inline constexpr uint32_t cDevoirsAvecSousServices = 1;
inline constexpr uint32_t cDevoirsAvecServicesRattaches = 2;
inline constexpr uint32_t cDevoirsSansPeriodesCloturees = 4;

class TRequetesDevoir : public TRequetesXi {
  MK_CLASSE(TRequetesDevoir);

 public:
  // References only: the base object owns them.
  TRequetesDevoir(TXiDevoir* ADevoirs, TXiService* AServices, TXiRelationDevoirService* ARelationsDevoirService,
                  TXiRelationPeriodeNotationClasse* ARelationsPeriodeNotationClasse);

  // The service's assessments (or their links); an empty teacher set
  // filters nothing.
  void DevoirsDeService(uint32_t ANumeroService, uint32_t AOptions, const TypeEnsembleCardinal& AProfesseurs,
                        TypeEnsembleCardinal& ADevoirs);
  void RelationsDevoirDeService(uint32_t ANumeroService, uint32_t AOptions, const TypeEnsembleCardinal& AProfesseurs,
                                TypeEnsembleCardinal& ARelations);
  // No assessment in the service, its sub-services or its attached services.
  bool ServiceSansDevoir(uint32_t ANumeroService);

 private:
  void Collecter(uint32_t ANumeroService, uint32_t AOptions, const TypeEnsembleCardinal& AProfesseurs,
                 bool ARelations, TypeEnsembleCardinal& AResultat, int32_t AProfondeur);

  TXiDevoir* FDevoirs;
  TXiService* FServices;
  TXiRelationDevoirService* FRelationsDevoirService;
  TXiRelationPeriodeNotationClasse* FRelationsPeriodeNotationClasse;
};
