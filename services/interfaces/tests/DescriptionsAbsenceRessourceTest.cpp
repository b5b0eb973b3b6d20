// The service interface of the absences of teachers, classes and rooms,
// declared whole: its GUID, getter, method count and method names in slot
// order against expectations written here by hand, and the signatures and
// row translations of its telling methods (the resource's number goes by the
// genre of resource).
#include <gtest/gtest.h>

#include <string>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AbsenceRessource.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsAbsenceRessourceTest {

TEST(DescriptionsAbsenceRessource, GuidEtMethodes) {
  DeclarerServicesInterfaces();
  VerifierInterfaceEssai("IServiceAbsenceRessource", DescriptionServiceAbsenceRessource,
                         "{0D7E75D0-0C72-40EF-A4FD-DDF37B3E2FA2}", 18);
  EXPECT_EQ(NomsMethodesEssai(DescriptionServiceAbsenceRessource),
            "Ajouter, Trouer, ModifierLesPlaces, ModifierPlaceFin, ModifierMemo, AffecterAccompagnateursANumero, "
            "TrouerTableau, RegrouperContinues, CreerLesAnnulationsCoursManquantesDues, "
            "CreerLesAnnulationsCoursManquantesDuesDeLaRessourceDuGenre, RegrouperDeTouslesProfesseurs, "
            "TraiterSaisieDeRessourceNumeroDuGenre, Supprimer, TraiterSuppression, SupprimerTableau, "
            "TraiterSuppressionTableau, SupprimerToutes, CreerSurModele");
  TListeProxiesServicesInvocables liste;
  EXPECT_EQ(VersUtf8(MessageExceptionEssai([&] {
              IPtr<IServiceAbsenceRessource> service;
              ServiceTrv_AbsenceRessource::ServiceAbsenceRessource(&liste, service);
            })),
            "Service non recensé {0D7E75D0-0C72-40EF-A4FD-DDF37B3E2FA2}");
}

TEST(DescriptionsAbsenceRessource, MethodesDecrites) {
  DeclarerServicesInterfaces();
  const char* const genre =
      "numero-genre AGenreRessource TXiProfesseur, TXiGroupe, TXiClasse, TXiPartieDeClasse, TXiSalle";
  VerifierMethodesEssai({
      {DescriptionServiceAbsenceRessource,
       0,
       "Ajouter(const AAbsence: TypeAbsenceRessource; out ANumeroCree: Cardinal)",
       {"AAbsence: article TXiAbsenceRessource", "ANumeroCree: numero TXiAbsenceRessource"}},
      {DescriptionServiceAbsenceRessource,
       1,
       "Trouer(ANumeroAbsenceRessource: Cardinal; APlaceQelTrouDebut: Cardinal; APlaceQelTrouFin: Cardinal; const "
       "ADomaineTrou: TypeDomaineHebdomadaire; ASupprimerSubstituts: Boolean; ASupprimerSubstitutsStd: Boolean)",
       {"ANumeroAbsenceRessource: numero TXiAbsenceRessource"}},
      {DescriptionServiceAbsenceRessource,
       5,
       "AffecterAccompagnateursANumero(ANumeroAbsenceRessource: Cardinal; const AAccompagnateurs: array of Cardinal; "
       "ASuppressionTotaleAnciensAccompagnateurs: Boolean; AAnnulerAussiExceptionnelsSiAnnulation: Boolean; out "
       "AProfsModifies: TCardinalDynArray)",
       {"ANumeroAbsenceRessource: numero TXiAbsenceRessource", "AAccompagnateurs.Elements: numero TXiProfesseur",
        "AProfsModifies.Elements: numero TXiProfesseur"}},
      {DescriptionServiceAbsenceRessource,
       7,
       "RegrouperContinues(ANumeroRessource: Cardinal; AGenreRessource: TypeGenreRessource; ANumeroAConserver: "
       "Cardinal)",
       {std::string("ANumeroRessource: ") + genre, "ANumeroAConserver: numero TXiAbsenceRessource"}},
      {DescriptionServiceAbsenceRessource,
       11,
       "TraiterSaisieDeRessourceNumeroDuGenre(ANumeroRessource: Cardinal; AGenreRessource: TypeGenreRessource; "
       "ANumeroMotif: Cardinal; APlaceQeLDebut: Cardinal; APlaceQeLFin: Cardinal; const ADomaine: TypeDomaine; "
       "ASuppression: Boolean; ASupprimerAccompagnateurs: Boolean; AAnnulerAussiExceptionnelsSiAnnulation: Boolean)",
       {std::string("ANumeroRessource: ") + genre, "ANumeroMotif: numero TXiMotifAbsenceRessource"}},
      {DescriptionServiceAbsenceRessource,
       14,
       "SupprimerTableau(const ATableauAbsences: array of Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauAbsences.Elements: numero TXiAbsenceRessource"}},
      {DescriptionServiceAbsenceRessource, 16, "SupprimerToutes(AOption: TypeOptionOperationTableau): IResultat", {}},
      {DescriptionServiceAbsenceRessource,
       17,
       "CreerSurModele(var AAbsenceRessource: TypeAbsenceRessource; out ANumeroCree: Cardinal): IResultat",
       {"AAbsenceRessource: article TXiAbsenceRessource", "ANumeroCree: numero TXiAbsenceRessource"}},
  });
}

}  // namespace DescriptionsAbsenceRessourceTest
