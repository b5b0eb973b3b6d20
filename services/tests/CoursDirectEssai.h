#pragma once
// The course rules under test over a whole test base: every local service of
// the program on the base's list (the labels, cancellations, lesson book and
// the like that the low-level course operations reach), the product's course
// rules and the course API over them, and recording doubles of the two
// services of the main server that the API forwards to (placement and
// course resources). A test gives a double's effect with Agir; the doubles'
// journal shows what reached them.
//   class MesCours : public TCoursDirectEssai {};
//   TEST_F(MesCours, X) { const uint32_t c = CreerCours([](TypeCours& C) { C.Duree = 2; }); ... }
// Main thread only.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/Domaine.h"
#include "foundation/Interface.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_Cours_Direct.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"

class TServiceCoursDirect;

class TCoursDirectEssai : public ::testing::Test {
 protected:
  using TAction = std::function<void(void* const*)>;

  void SetUp() override;
  void TearDown() override;

  TBaseXiTrv& Base() const { return B.Base(); }
  // The action run when the double's method is called, named
  // "IServicePlacementCours.Deposer" or "IServiceRessourceCoursDirect.X".
  void Agir(const std::string& AMethode, TAction AAction);

  // A course from the course table's defaults completed by ARemplir, made
  // by the low-level creation (its identifier, alternation and father link
  // as the rules make them): a subject is given when ARemplir leaves none,
  // the weeks 1 to 52 as potential weeks when it leaves them empty.
  uint32_t CreerCours(const std::function<void(TypeCours&)>& ARemplir = {});
  // A course-resource link of the course over ADomaine (all weeks when
  // empty), made by the low-level creation.
  uint32_t CreerRelation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                         const TypeDomaine& ADomaine = TypeDomaine());
  TypeCours LireCours(uint32_t ACours) const;
  // The course's links, in the table's order.
  std::vector<TypeRelationCoursRessource> RelationsDeCours(uint32_t ACours) const;
  // The live courses' numbers in the table's order.
  std::vector<uint32_t> NumerosCours() const;

  // Weeks ADebut to AFin (1 to 52).
  static TypeDomaine Plage(uint8_t ADebut, uint8_t AFin);
  static TypeDomaineHebdomadaire Hebdo(const TypeDomaine& ADomaine) { return ADomaine.FSemaines; }

  // A subject made as a plain row, given to the courses CreerCours makes.
  uint32_t Matiere = 0;

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  TServiceCoursDirect* Impl = nullptr;
  IPtr<IServiceCoursDirect> Service;
  IPtr<IServiceCours> API;

 private:
  std::map<std::string, TAction> FActions;
};
