#pragma once
// Test stand-ins for the availabilities, course labels and resource
// modification dates: the rooms and resources test base (courses, classes,
// groups, class parts, teachers, rooms, built-in rows made) and beside it
// the three tables, linked as a school base links them (each kind of
// availability article and each kind of extended resource associated with
// its table, references declared). Helpers create rows through the
// client/server creation, with the tables' defaults.
#include <cstdint>
#include <memory>

#include "datacore/Referencement.h"
#include "tables/timetable/TableTrv_Disponibilite.h"
#include "tables/timetable/TableTrv_EtiquetteCours.h"
#include "tables/timetable/TableTrv_ModificationRessource.h"
#include "tables/teaching/tests/SallesEtRessourcesEssai.h"

struct TDisponibilitesEssai {
  TDisponibilitesEssai();
  ~TDisponibilitesEssai();

  uint32_t CreerDisponibilite(TypeGenreArticleDispo AGenre, uint32_t AArticle, TypeGenreDisponibilite AGenreDispo,
                              const TypeDomaine& ADomaine = DomaineComplet, uint32_t APlaceDebut = 1,
                              uint32_t APlaceFin = 2);
  uint32_t CreerEtiquette(const char16_t* ARaison,
                          TypeOrigineCreationEtiquetteCours AOrigine = OCEC_Utilisateur,
                          const char16_t* ALibelleProfesseur = u"");
  uint32_t CreerModification(TypeGenreRessourceEx AGenre, uint32_t ARessource,
                             TypeGenreModificationRessource AGenreModification, TDateTime ADateSemaine1 = 0);

  TSallesEtRessourcesEssai Ressources;
  TAssocParGenreValeurEtTable Assoc;
  std::unique_ptr<TXiDisponibilite> Disponibilites;
  std::unique_ptr<TXiEtiquetteCours> Etiquettes;
  std::unique_ptr<TXiModificationRessource> Modifications;
};

// A set of weeks from a list.
TypeDomaine DomaineDeSemaines(std::initializer_list<uint8_t> ASemaines);
