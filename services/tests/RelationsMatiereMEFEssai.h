#pragma once
// The fixture of the subject-MEF links' service: a school base with a
// weighting, a level, a discipline, a subject (12 pupils per group), a MEF
// of that level (25 pupils) taught in two forecast classes; the link service
// itself, registered in the base's list, and recording doubles of every
// service it calls, which change the rows as the real ones would where the
// link service reads them back (mother-daughter pairs, forecast-service
// links, structure links, forecast services and structures). Rows of a test
// are made straight through the tables. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "services/interfaces/ServiceTrv_RelationMatiereMEF.h"
#include "services/tests/CalendriersEssai.h"
#include "services/tests/LignesEssai.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"
#include "tables/forecast/Type_GenreDureePrev.h"

class TXiRelationServicePrevisionnelMatiereMEF;
class TXiRelationStructureMatiereMEF;

namespace RelationsMatiereMEFEssai {

std::string N(uint32_t ANumero);

}  // namespace RelationsMatiereMEFEssai

class TRelationsMatiereMEFEssai : public TCalendriersEssai {
 public:
  TRelationsMatiereMEFEssai();
  ~TRelationsMatiereMEFEssai();

  TXiRelationMatiereMEF& Relations() const;
  TXiRelationServicePrevisionnelMatiereMEF& Liens() const;
  TXiRelationStructureMatiereMEF& LiensStructures() const;

  // The calls journaled since the last Marquer.
  std::vector<std::string> Journal() const;
  void Marquer();

  // A root link of the subject in the MEF, whole-class duration 1/8 of a
  // day, then AModifier's changes.
  uint32_t Racine(const std::function<void(TypeRelationMatiereMEF&)>& AModifier = {});
  // A daughter of the root, a copy of it, and their pair.
  uint32_t Fille(uint32_t ARacine);
  void SupprimerPaire(uint32_t APaire);
  // Another MEF (with the level when AAvecNiveau), without forecast class.
  uint32_t AutreMEF(bool AAvecNiveau = true);
  // A forecast class linked to the MEF.
  uint32_t ClasseDeMEF(uint32_t AMEF);
  // A root forecast service of the class that matches the link, then
  // AModifier's changes.
  uint32_t ServiceDe(uint32_t AClassePrev, uint32_t ARelation,
                     const std::function<void(TypeServicePrevisionnel&)>& AModifier = {});
  uint32_t LienService(uint32_t AService, uint32_t ARelation);
  // The link's structure of that kind, made when missing (as the structure
  // service makes it).
  uint32_t StructureDe(uint32_t ARelation, TypeGenreDureePrev AGenre);
  uint32_t LienStructure(uint32_t AStructure, uint32_t ARelation);
  // The successes an array operation's partial result counted.
  static int32_t NombreSucces(const IPtr<IResultat>& AResultat);

  IPtr<IServiceRelationMatiereMEF> Service;
  uint32_t Ponderation = 0;
  uint32_t Niveau = 0;
  uint32_t Discipline = 0;
  uint32_t Matiere = 0;
  uint32_t MEF = 0;
  uint32_t Classe1 = 0;
  uint32_t Classe2 = 0;

  // A forecast service matching the link, with its link to it.
  uint32_t ServiceDeLien(uint32_t ARelation, uint32_t AClassePrev);
  // The forecast service with its links; the structure with its links.
  void SupprimerServicePrevisionnel(uint32_t AService);
  void SupprimerStructure(uint32_t AStructure);

 private:
  void ImiterServices();

  size_t FMarque = 0;
  int32_t FNumeroCode = 0;
};
