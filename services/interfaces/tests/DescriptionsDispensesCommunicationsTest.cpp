// The service interfaces of the exemptions, the communications with the
// families, their media and the timetabling product's correspondences,
// declared whole: each one's GUID, method count and every method's
// signature and row translations against expectations written here by
// hand; their getters without registration; and the follow-ups' medium
// changes that the media's deletion calls.
#include <gtest/gtest.h>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Communication.h"
#include "services/interfaces/ServiceTrv_Correspondance.h"
#include "services/interfaces/ServiceTrv_Dispense.h"
#include "services/interfaces/ServiceTrv_Media.h"
#include "services/interfaces/ServiceTrv_SuiviAbsenceRetard.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsDispensesCommunicationsTest {

TEST(DescriptionsDispensesCommunications, GuidsEtMethodes) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      {"IServiceDispense", DescriptionServiceDispense, "{F4D155C6-3590-4A31-8CA8-BC0234170410}", 4},
      {"IServiceCommunication", DescriptionServiceCommunication, "{757D564F-6E98-44B4-84F6-220B9E46F888}", 8},
      {"IServiceMedia", DescriptionServiceMedia, "{712E6046-F998-4D8E-B44C-B38D1FE54AAF}", 4},
      {"IServiceCorrespondance", DescriptionServiceCorrespondance, "{A1F92665-F4DF-478E-AA17-965F920F1584}", 3},
  });
}

TEST(DescriptionsDispensesCommunications, Getters) {
  TListeProxiesServicesInvocables liste;
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceMedia> service;
              ServiceTrv_Media::ServiceMedia(&liste, service);
            }),
            u"Service non recensé {712E6046-F998-4D8E-B44C-B38D1FE54AAF}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceCommunication> service;
              ServiceTrv_Communication::ServiceCommunication(&liste, service);
            }),
            u"Service non recensé {757D564F-6E98-44B4-84F6-220B9E46F888}");
}

TEST(DescriptionsDispensesCommunications, MethodesDecrites) {
  DeclarerServicesInterfaces();
  const TDescriptionService& d = DescriptionServiceDispense;
  const TDescriptionService& c = DescriptionServiceCommunication;
  const TDescriptionService& m = DescriptionServiceMedia;
  const TDescriptionService& r = DescriptionServiceCorrespondance;
  const TDescriptionService& s = DescriptionServiceSuiviAbsenceRetard;
  VerifierMethodesEssai({
      {d,
       0,
       "Creer(ANumeroEleve: Cardinal; ANumeroMatiere: Cardinal; ADateDebut: TDateTime; ADateFin: TDateTime; const "
       "ACommentaire: string; out ANumeroCree: Cardinal)",
       {"ANumeroEleve: numero TXiEleve", "ANumeroMatiere: numero TXiMatiere", "ANumeroCree: numero TXiDispense"}},
      {d,
       1,
       "Modifier(ANumeroDispense: Cardinal; var ADispense: TypeDispense)",
       {"ANumeroDispense: numero TXiDispense", "ADispense: article TXiDispense"}},
      {d, 2, "Supprimer(ANumeroDispense: Cardinal)", {"ANumeroDispense: numero TXiDispense"}},
      {d,
       3,
       "SupprimerTableau(const ATableauDispenses: array of Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauDispenses.Elements: numero TXiDispense"}},
      {c,
       0,
       "Creer(var ACommunication: TypeCommunication; out ANumeroCree: Cardinal)",
       {"ACommunication: article TXiCommunication", "ANumeroCree: numero TXiCommunication"}},
      {c,
       1,
       "Modifier(ANumeroCommunication: Cardinal; var ACommunication: TypeCommunication)",
       {"ANumeroCommunication: numero TXiCommunication", "ACommunication: article TXiCommunication"}},
      {c,
       2,
       "ModifierLettreEnvoyee(ANumeroCommunication: Cardinal; ANumeroLettreEnvoyee: Cardinal)",
       {"ANumeroCommunication: numero TXiCommunication", "ANumeroLettreEnvoyee: numero TXiLettreEnvoyee"}},
      {c,
       3,
       "ModifierSMSType(ANumeroCommunication: Cardinal; ANumeroSMSType: Cardinal)",
       {"ANumeroCommunication: numero TXiCommunication", "ANumeroSMSType: numero TXiSMSType"}},
      {c,
       4,
       "ModifierPersonnel(ANumeroCommunication: Cardinal; ANumeroPersonnel: Cardinal)",
       {"ANumeroCommunication: numero TXiCommunication", "ANumeroPersonnel: numero TXiPersonnel"}},
      {c, 5, "Supprimer(ANumeroCommunication: Cardinal)", {"ANumeroCommunication: numero TXiCommunication"}},
      {c,
       6,
       "SupprimerTableau(const ATableauCommunications: array of Cardinal; AOption: TypeOptionOperationTableau): "
       "IResultat",
       {"ATableauCommunications.Elements: numero TXiCommunication"}},
      {c, 7, "SupprimerToutes(AOption: TypeOptionOperationTableau): IResultat", {}},
      {m,
       0,
       "Creer(const ACode: string; const ALibelle: string; AEnvoi: Boolean; out ANumeroCree: Cardinal)",
       {"ANumeroCree: numero TXiMedia"}},
      {m, 1, "ModifierLibelle(ANumeroMedia: Cardinal; const ALibelle: string)", {"ANumeroMedia: numero TXiMedia"}},
      {m, 2, "ModifierCode(ANumeroMedia: Cardinal; const ACode: string)", {"ANumeroMedia: numero TXiMedia"}},
      {m, 3, "Supprimer(ANumeroMedia: Cardinal)", {"ANumeroMedia: numero TXiMedia"}},
      {r,
       0,
       "Creer(AIdentVLM: Cardinal; const ALibelle1QeL: string; const ALibelle2QeL: string; AGenre: "
       "TypeCorrespondanceRessourceQeL; out ANumeroCree: Cardinal)",
       {"ANumeroCree: numero TXiCorrespondance"}},
      {r, 1, "Supprimer(ANumeroCorrespondance: Cardinal)", {"ANumeroCorrespondance: numero TXiCorrespondance"}},
      {r,
       2,
       "SupprimerTableau(const ATableauCorrespondances: array of Cardinal; AOption: TypeOptionOperationTableau): "
       "IResultat",
       {"ATableauCorrespondances.Elements: numero TXiCorrespondance"}},
      {s,
       2,
       "ModifierMedia(ANumeroSuiviAbsenceRetard: Cardinal; ANumeroMedia: Cardinal)",
       {"ANumeroSuiviAbsenceRetard: numero TXiSuiviAbsenceRetard", "ANumeroMedia: numero TXiMedia"}},
      {s,
       6,
       "ModifierMediaDeReponse(ANumeroSuiviAbsenceRetard: Cardinal; ANumeroMedia: Cardinal)",
       {"ANumeroSuiviAbsenceRetard: numero TXiSuiviAbsenceRetard", "ANumeroMedia: numero TXiMedia"}},
  });
}

}  // namespace DescriptionsDispensesCommunicationsTest
