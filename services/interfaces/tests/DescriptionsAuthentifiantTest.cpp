// The interfaces of the credentials, of the pairs with the digital
// workspace's identifiers and of the outside mail accounts opened for
// people: each one's GUID, its methods in slot order, their parameters and
// translations against expectations written here by hand, and the getters'
// refusal of a list without the service.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_CorrespondanceENT.h"
#include "services/interfaces/ServiceTrv_LiveEduUtilisateur.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsAuthentifiantTest {

TEST(DescriptionsAuthentifiant, GuidsEtMethodesDeclarees) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      {"IServiceAuthentifiant", DescriptionServiceAuthentifiant, "{55E5BB6D-C633-470B-88A5-12F5411C2D1E}", 9},
      {"IServiceCorrespondanceENT", DescriptionServiceCorrespondanceENT, "{852A15B1-8742-4DA7-845E-120A9300A44D}",
       5},
      {"IServiceLiveEduUtilisateur", DescriptionServiceLiveEduUtilisateur, "{A5E06334-A99D-44DD-B877-5A71E7A376F9}",
       4},
  });
  // Whole declarations: the full list of operations is the slots' list.
  const std::vector<std::pair<const TDescriptionService*, std::vector<std::string>>> operations = {
      {&DescriptionServiceAuthentifiant,
       {"Creer", "Modifier", "ModifierLoginEnHexa", "ModifierMotDePasseEnHexa", "ModifierMasquerMotDePasse",
        "ModifierDateModifMDP", "FaireSurChangement", "Supprimer", "SupprimerTableau"}},
      {&DescriptionServiceCorrespondanceENT,
       {"CreerSurModele", "Creer", "ModifierIdentENT", "Supprimer", "SupprimerTableau"}},
      {&DescriptionServiceLiveEduUtilisateur,
       {"CreerLiveEduProfesseur", "CreerLiveEduEleve", "CreerLiveEduResponsable", "CreerLiveEduPersonnel"}},
  };
  for (const auto& [description, noms] : operations) {
    std::vector<std::string> slots;
    for (int32_t i = 0; i < description->NombreMethodes; ++i) slots.push_back(VersUtf8(description->Methodes[i].Nom));
    EXPECT_EQ(slots, noms) << VersUtf8(description->Nom);
  }
  EXPECT_EQ(NombreOperationsEssai<IServiceAuthentifiant>(), 9u);
  EXPECT_EQ(NombreOperationsEssai<IServiceCorrespondanceENT>(), 5u);
  EXPECT_EQ(NombreOperationsEssai<IServiceLiveEduUtilisateur>(), 4u);
}

TEST(DescriptionsAuthentifiant, ParametresEtTraductions) {
  VerifierMethodesEssai({
      {DescriptionServiceAuthentifiant, 0, "Creer(var AAuthentifiant: TypeAuthentifiant; out ANumeroCree: Cardinal)",
       {"AAuthentifiant: article TXiAuthentifiant", "ANumeroCree: numero TXiAuthentifiant"}},
      {DescriptionServiceAuthentifiant, 1,
       "Modifier(ANumeroAuthentifiant: Cardinal; const AAuthentifiant: TypeAuthentifiant; AActualiserDate: Boolean)",
       {"ANumeroAuthentifiant: numero TXiAuthentifiant", "AAuthentifiant: article TXiAuthentifiant"}},
      {DescriptionServiceAuthentifiant, 2, "ModifierLoginEnHexa(ANumeroAuthentifiant: Cardinal; const ALogin: string)",
       {"ANumeroAuthentifiant: numero TXiAuthentifiant"}},
      {DescriptionServiceAuthentifiant, 3,
       "ModifierMotDePasseEnHexa(ANumeroAuthentifiant: Cardinal; const AMotDePasse: string)",
       {"ANumeroAuthentifiant: numero TXiAuthentifiant"}},
      {DescriptionServiceAuthentifiant, 4,
       "ModifierMasquerMotDePasse(ANumeroAuthentifiant: Cardinal; AMasquerMotDePasse: Boolean)",
       {"ANumeroAuthentifiant: numero TXiAuthentifiant"}},
      {DescriptionServiceAuthentifiant, 5, "ModifierDateModifMDP(ANumeroAuthentifiant: Cardinal; ADate: TDateTime)",
       {"ANumeroAuthentifiant: numero TXiAuthentifiant"}},
      {DescriptionServiceAuthentifiant, 6,
       "FaireSurChangement(AOldNumeroAuthentifiant: Cardinal; ANewNumeroAuthentifiant: Cardinal)",
       {"AOldNumeroAuthentifiant: numero TXiAuthentifiant", "ANewNumeroAuthentifiant: numero TXiAuthentifiant"}},
      {DescriptionServiceAuthentifiant, 7, "Supprimer(ANumeroAuthentifiant: Cardinal)",
       {"ANumeroAuthentifiant: numero TXiAuthentifiant"}},
      {DescriptionServiceAuthentifiant, 8,
       "SupprimerTableau(const ATableauAuthentifiants: array of Cardinal; AOption: TypeOptionOperationTableau): "
       "IResultat",
       {"ATableauAuthentifiants.Elements: numero TXiAuthentifiant"}},
      {DescriptionServiceCorrespondanceENT, 0,
       "CreerSurModele(var ACorrespondanceENT: TypeCorrespondanceENT; out ANumeroCree: Cardinal)",
       {"ACorrespondanceENT: article TXiCorrespondanceENT", "ANumeroCree: numero TXiCorrespondanceENT"}},
      {DescriptionServiceCorrespondanceENT, 1,
       "Creer(AGenreRessource: TypeGenreRessourceCorrespondanceENT; const AIdentVIRAMEL: string; const AIdentENT: "
       "string; out ANumeroCree: Cardinal)",
       {"ANumeroCree: numero TXiCorrespondanceENT"}},
      {DescriptionServiceCorrespondanceENT, 2,
       "ModifierIdentENT(ANumeroCorrespondanceENT: Cardinal; const AIdentENT: string)",
       {"ANumeroCorrespondanceENT: numero TXiCorrespondanceENT"}},
      {DescriptionServiceCorrespondanceENT, 3, "Supprimer(ANumeroCorrespondanceENT: Cardinal)",
       {"ANumeroCorrespondanceENT: numero TXiCorrespondanceENT"}},
      {DescriptionServiceCorrespondanceENT, 4,
       "SupprimerTableau(const ATableauCorrespondancesENT: array of Cardinal; AOption: TypeOptionOperationTableau): "
       "IResultat",
       {"ATableauCorrespondancesENT.Elements: numero TXiCorrespondanceENT"}},
      {DescriptionServiceLiveEduUtilisateur, 0,
       "CreerLiveEduProfesseur(ANumeroProfesseur: Cardinal; const AEmail: string; const AMotDePasse: string)",
       {"ANumeroProfesseur: numero TXiProfesseur"}},
      {DescriptionServiceLiveEduUtilisateur, 1,
       "CreerLiveEduEleve(ANumeroEleve: Cardinal; const AEmail: string; const AMotDePasse: string)",
       {"ANumeroEleve: numero TXiEleve"}},
      {DescriptionServiceLiveEduUtilisateur, 2,
       "CreerLiveEduResponsable(ANumeroResponsable: Cardinal; const AEmail: string; const AMotDePasse: string)",
       {"ANumeroResponsable: numero TXiResponsable"}},
      {DescriptionServiceLiveEduUtilisateur, 3,
       "CreerLiveEduPersonnel(ANumeroPersonnel: Cardinal; const AEmail: string; const AMotDePasse: string)",
       {"ANumeroPersonnel: numero TXiPersonnel"}},
  });
}

TEST(DescriptionsAuthentifiant, GettersSansServiceRecense) {
  TListeProxiesServicesInvocables liste;
  IPtr<IServiceAuthentifiant> authentifiants;
  EXPECT_EQ(MessageExceptionEssai([&] { ServiceTrv_Authentifiant::ServiceAuthentifiant(&liste, authentifiants); }),
            u"Service non recensé {55E5BB6D-C633-470B-88A5-12F5411C2D1E}");
  IPtr<IServiceCorrespondanceENT> correspondances;
  EXPECT_EQ(MessageExceptionEssai(
                [&] { ServiceTrv_CorrespondanceENT::ServiceCorrespondanceENT(&liste, correspondances); }),
            u"Service non recensé {852A15B1-8742-4DA7-845E-120A9300A44D}");
  IPtr<IServiceLiveEduUtilisateur> comptes;
  EXPECT_EQ(MessageExceptionEssai(
                [&] { ServiceTrv_LiveEduUtilisateur::ServiceLiveEduUtilisateur(&liste, comptes); }),
            u"Service non recensé {A5E06334-A99D-44DD-B877-5A71E7A376F9}");
}

}  // namespace DescriptionsAuthentifiantTest
