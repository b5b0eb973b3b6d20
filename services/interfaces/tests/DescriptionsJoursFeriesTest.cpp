// The descriptions of the holidays' service, made whole, and of the
// methods the calendars call on the periods and on the alternation-period-
// calendar links: GUIDs, method counts, the holidays' operation list, every
// holidays method's parameters, flags and row translations, and the periods'
// and links' methods at the rank of their operation list, against
// expectations written here by hand.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_JourFerie.h"
#include "services/interfaces/ServiceTrv_PeriodeCalendrier.h"
#include "services/interfaces/ServiceTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsJoursFeriesTest {

TEST(DescriptionsJoursFeries, GuidsMethodesEtOperations) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      {"IServiceJourFerie", DescriptionServiceJourFerie, "{C6ABD3EB-E2B2-4936-8C66-5DD43981D34A}", 13},
      {"IServicePeriodeCalendrier", DescriptionServicePeriodeCalendrier, "{683BC482-BA4C-4238-B428-23EDF83BD238}", 21},
      {"IServiceRelationAlternancePeriodeCalendrierCalendrier",
       DescriptionServiceRelationAlternancePeriodeCalendrierCalendrier, "{EDC1E850-3839-4614-AC12-4756319F6289}", 9},
  });
  // The holidays' declaration is whole: its operations are its methods.
  ASSERT_EQ(static_cast<int32_t>(std::size(IServiceJourFerie::cOperations)),
            DescriptionServiceJourFerie.NombreMethodes);
  for (int32_t i = 0; i < DescriptionServiceJourFerie.NombreMethodes; ++i)
    EXPECT_EQ(Chaine(IServiceJourFerie::cOperations[i]), Chaine(DescriptionServiceJourFerie.Methodes[i].Nom)) << i;
  // The periods' list runs to the array deletion, at its remote rank 20.
  ASSERT_EQ(std::size(IServicePeriodeCalendrier::cOperations), 21u);
  EXPECT_EQ(VersUtf8(IServicePeriodeCalendrier::cOperations[11]), "DetacherDesAutresCalendriers");
  EXPECT_EQ(VersUtf8(IServicePeriodeCalendrier::cOperations[12]), "MettreAJourHebdoSelonFrequence");
  EXPECT_EQ(VersUtf8(IServicePeriodeCalendrier::cOperations[16]), "CreerPourCalendrier");
  EXPECT_EQ(VersUtf8(IServicePeriodeCalendrier::cOperations[19]), "Supprimer");
  EXPECT_EQ(VersUtf8(IServicePeriodeCalendrier::cOperations[20]), "SupprimerTableau");
  // The links' declaration is whole too.
  const TDescriptionService& liens = DescriptionServiceRelationAlternancePeriodeCalendrierCalendrier;
  ASSERT_EQ(static_cast<int32_t>(std::size(IServiceRelationAlternancePeriodeCalendrierCalendrier::cOperations)),
            liens.NombreMethodes);
  for (int32_t i = 0; i < liens.NombreMethodes; ++i)
    EXPECT_EQ(Chaine(IServiceRelationAlternancePeriodeCalendrierCalendrier::cOperations[i]),
              Chaine(liens.Methodes[i].Nom))
        << i;
}

TEST(DescriptionsJoursFeries, ParametresDrapeauxEtTraductions) {
  DeclarerServicesInterfaces();
  const std::string jour = "ANumeroJourFerie: numero TXiJourFerie";
  const std::string cree = "ANumeroCree: numero TXiJourFerie";
  const std::string ligne = "AJourFerie: article TXiJourFerie";
  const TDescriptionService& j = DescriptionServiceJourFerie;
  const TDescriptionService& p = DescriptionServicePeriodeCalendrier;
  const TDescriptionService& l = DescriptionServiceRelationAlternancePeriodeCalendrierCalendrier;
  const std::string lien =
      "ANumeroRelationAlternancePeriodeCalendrierCalendrier: numero TXiRelationAlternancePeriodeCalendrierCalendrier";
  const std::string liens = "ATableauRelations.Elements: numero TXiRelationAlternancePeriodeCalendrierCalendrier";
  const std::string lienCree = "ANumeroCree: numero TXiRelationAlternancePeriodeCalendrierCalendrier";
  const std::string periode = "ANumeroPeriodeCalendrier: numero TXiPeriodeCalendrier";
  const std::string calendrier = "ANumeroCalendrier: numero TXiCalendrier";
  VerifierMethodesEssai({
      {j,
       0,
       "CreerSurModele(var AJourFerie: TypeJourFerie; AAvecRegroupement: Boolean; out ANumeroCree: Cardinal)",
       {ligne, cree}},
      {j,
       1,
       "Creer(ADateDebut: TDateTime; ADateFin: TDateTime; AAvecRegroupement: Boolean; out ANumeroCree: Cardinal)",
       {cree}},
      {j, 2, "Modifier(ANumeroJourFerie: Cardinal; var AJourFerie: TypeJourFerie)", {jour, ligne}},
      {j, 3, "ModifierLibelle(ANumeroJourFerie: Cardinal; const ALibelle: string)", {jour}},
      {j, 4, "ModifierDateDebut(ANumeroJourFerie: Cardinal; ADateDebut: TDateTime)", {jour}},
      {j, 5, "ModifierDateFin(ANumeroJourFerie: Cardinal; ADateFin: TDateTime)", {jour}},
      {j, 6, "ModifierDates(ANumeroJourFerie: Cardinal; ADateDebut: TDateTime; ADateFin: TDateTime)", {jour}},
      {j, 7, "VerifierPourAnnee()", {}},
      {j, 8, "Regrouper()", {}},
      {j,
       9,
       "MettreAJourSurModificationAnneeScolaireEnCours(ADateDebutAnnee: TDateTime; ADateFinAnnee: TDateTime)",
       {}},
      {j, 10, "Supprimer(ANumeroJourFerie: Cardinal)", {jour}},
      {j,
       11,
       "SupprimerTableau(const ATableauJoursFeries: array of Cardinal; AOption: TypeOptionOperationTableau): "
       "IResultat",
       {"ATableauJoursFeries.Elements: numero TXiJourFerie"}},
      {j, 12, "SupprimerTous(AOption: TypeOptionOperationTableau): IResultat", {}},
      {p,
       0,
       "CreerSurModele(var APeriodeCalendrier: TypePeriodeCalendrier; ANumeroCalendrier: Cardinal; out ANumeroCree: "
       "Cardinal)",
       {"APeriodeCalendrier: article TXiPeriodeCalendrier", "ANumeroCalendrier: numero TXiCalendrier",
        "ANumeroCree: numero TXiPeriodeCalendrier"}},
      {p,
       5,
       "ModifierAlternance(ANumeroPeriodeCalendrier: Cardinal; ANumeroAlternance: Cardinal)",
       {"ANumeroPeriodeCalendrier: numero TXiPeriodeCalendrier", "ANumeroAlternance: numero TXiAlternance"}},
      {p,
       8,
       "ModifierCouleur(ANumeroPeriodeCalendrier: Cardinal; ACouleur: Integer)",
       {"ANumeroPeriodeCalendrier: numero TXiPeriodeCalendrier"}},
      {p,
       11,
       "DetacherDesAutresCalendriers(ANumeroPeriodeCalendrier: Cardinal; ANumeroCalendrierDeReference: Cardinal)",
       {"ANumeroPeriodeCalendrier: numero TXiPeriodeCalendrier", "ANumeroCalendrierDeReference: numero TXiCalendrier"}},
      {p,
       12,
       "MettreAJourHebdoSelonFrequence(ANumeroPeriodeCalendrier: Cardinal)",
       {"ANumeroPeriodeCalendrier: numero TXiPeriodeCalendrier"}},
      {p,
       16,
       "CreerPourCalendrier(AModeleCalendrier: TypeModeleCalendrier; ANumeroCalendrier: Cardinal; APremiereDate: "
       "TDateTime; ADerniereDate: TDateTime; const ADomainesFrequences: TDomaineDynArray)",
       {"ANumeroCalendrier: numero TXiCalendrier"}},
      {p,
       17,
       "MettreAJourSurModificationAnneeScolaireEnCours(ASemaineDebutAnnee: Integer; ASemaineFinAnnee: Integer; "
       "AAncienneSemaineFinAnnee: Integer; ANouvellePremiereDate: TDateTime; ANouvelleDerniereDate: TDateTime; const "
       "ADomainesFrequences: TDomaineDynArray)",
       {}},
      {p,
       20,
       "SupprimerTableau(const ATableauPeriodesCalendrier: array of Cardinal; AOption: TypeOptionOperationTableau): "
       "IResultat",
       {"ATableauPeriodesCalendrier.Elements: numero TXiPeriodeCalendrier"}},
      {l,
       0,
       "CreerSurModele(var ARelationAlternancePeriodeCalendrierCalendrier: "
       "TypeRelationAlternancePeriodeCalendrierCalendrier; out ANumeroCree: Cardinal)",
       {"ARelationAlternancePeriodeCalendrierCalendrier: article TXiRelationAlternancePeriodeCalendrierCalendrier",
        lienCree}},
      {l,
       1,
       "Creer(AOrigineCreation: TypeOrigineCreationRAPCC; ANumeroAlternance: Cardinal; ANumeroPeriodeCalendrier: "
       "Cardinal; ANumeroCalendrier: Cardinal; out ANumeroCree: Cardinal)",
       {"ANumeroAlternance: numero TXiAlternance", periode, calendrier, lienCree}},
      {l,
       2,
       "ModifierPeriodeCalendrier(ANumeroRelationAlternancePeriodeCalendrierCalendrier: Cardinal; "
       "ANumeroPeriodeCalendrier: Cardinal)",
       {lien, periode}},
      {l,
       3,
       "ModifierPeriodeCalendrierTableau(const ATableauRelations: array of Cardinal; ANumeroPeriodeCalendrier: "
       "Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {liens, periode}},
      {l, 4, "CreerAnnuellesCalendrier(ANumeroCalendrier: Cardinal)", {calendrier}},
      {l,
       5,
       "DetacherPeriodeCalendrierDuCalendrier(ANumeroPeriodeCalendrier: Cardinal; ANumeroCalendrier: Cardinal)",
       {periode, calendrier}},
      {l,
       6,
       "RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(ANumeroPeriodeARemplacer: Cardinal; "
       "ANumeroCalendrier: Cardinal; ANumeroPeriodeRemplacante: Cardinal)",
       {"ANumeroPeriodeARemplacer: numero TXiPeriodeCalendrier", calendrier,
        "ANumeroPeriodeRemplacante: numero TXiPeriodeCalendrier"}},
      {l, 7, "Supprimer(ANumeroRelationAlternancePeriodeCalendrierCalendrier: Cardinal)", {lien}},
      {l,
       8,
       "SupprimerTableau(const ATableauRelations: array of Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {liens}},
  });
}

}  // namespace DescriptionsJoursFeriesTest
