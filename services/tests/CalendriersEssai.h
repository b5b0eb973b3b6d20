#pragma once
// The calendar rows of a test base (periods, alternations, their links,
// calendars, courses of a calendar), made plainly, without the tables'
// checks, beside the services under test; the built-in rows the tables keep
// in their caches (the full-year period, the predefined alternations, the
// empty alternation's link); recording doubles whose effects a test gives by
// method name, or that hand the call to the program's own service.
//   class MesPeriodes : public ::testing::Test, public TCalendriersEssai {};
//   TEST_F(MesPeriodes, X) { AnneeComplete(); const uint32_t p = Periode(u"P", Semaines(1, 10)); ... }
// Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/Domaine.h"
#include "foundation/Interface.h"
#include "platform/Texte.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"
#include "tables/timetable/TableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"

class TBaseXiTrv;

namespace CalendriersEssai {

// A number as the journals print it.
std::string N(uint32_t ANumero);
// Weeks ADebut to AFin.
TypeDomaine Semaines(uint8_t ADebut, uint8_t AFin);
// A domain as the doubles' journal prints it.
std::string Dom(const TypeDomaine& ADomaine);
// A domain's short text, "[1..12]".
std::string Texte(const TypeDomaine& ADomaine);

}  // namespace CalendriersEssai

class TCalendriersEssai {
 public:
  using TAction = std::function<void(void* const*)>;

  TCalendriersEssai() = default;
  TCalendriersEssai(const TCalendriersEssai&) = delete;
  TCalendriersEssai& operator=(const TCalendriersEssai&) = delete;

  TBaseXiTrv& Base() const;

  // A double of the interface that runs the action a test gave by name
  // ("IServiceCours.ModifierAlternance"), or else hands the call to AReel
  // (the program's service) when there is one.
  void Simuler(const TDescriptionService& ADescription, IPtr<IInterface> AReel = nullptr);
  void Agir(const std::string& AMethode, TAction AAction);

  // A period; its root label is its abbreviation.
  uint32_t Periode(const Chaine& ALibelle, const TypeDomaine& ADomaine = TypeDomaine(), const Chaine& AAbreviation = u"",
                   int32_t ACouleur = 0, TypeOrigineCreationPeriodeCalendrier AOrigine = OCPC_Utilisateur);
  // The full-year period, made and put in the table's cache: Annee.
  uint32_t AnneeComplete(const TypeDomaine& ADomaine = DomaineComplet,
                         TypeOrigineCreationPeriodeCalendrier AOrigine = OCPC_Pre_AnneeComplete,
                         const Chaine& ALibelle = u"Année complète");
  // An alternation; one of a predefined origin (neither the user's nor an
  // explicit weekly one) put in the table's cache of built-in numbers when
  // AEnCache.
  uint32_t Alternance(const Chaine& ACode, uint32_t ANumerateur, const TypeDomaine& ADomaine,
                      TypeOrigineCreationAlternance AOrigine = OCA_Utilisateur,
                      TypeChoixFrequencePlace AChoix = TypeChoixFrequencePlace{TypeFrequencePlace::H},
                      bool AEnCache = true);
  uint32_t Lier(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier,
                TypeOrigineCreationRAPCC AOrigine = OCRAPCC_Utilisateur);
  // The empty alternation's link over the full year in no calendar, put in
  // the table's cache (which protects it): Vide and Annee made first.
  uint32_t LienVide(TypeOrigineCreationRAPCC AOrigine = OCRAPCC_Vide);
  uint32_t Calendrier(const Chaine& ALibelle, TypeModeleCalendrier AModele, uint32_t ARang);
  // Labelled "C<rank>".
  uint32_t Calendrier(TypeModeleCalendrier AModele, uint32_t ARang);
  // A simple course of the calendar.
  uint32_t Cours(uint32_t ACalendrier, uint32_t AAlternance = 0, const TypeDomaine& APotentiel = TypeDomaine());

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  // The built-in rows, once a fixture made them.
  uint32_t Vide = 0;
  uint32_t H = 0;
  uint32_t Annee = 0;

 private:
  std::map<std::string, TAction> FActions;
  std::vector<IPtr<IInterface>> FReels;
};
