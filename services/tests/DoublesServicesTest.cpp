// The recording doubles made from descriptions: what their journal writes
// for each kind of parameter, their actions, and the call that raises on
// cue, counted over every doubled interface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AnneePrecedente.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_BasesProfesseurs.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "services/tests/DoublesServicesEssai.h"

namespace DoublesServicesTest {

TEST(DoublesServices, JournalDesAppels) {
  DeclarerServicesInterfaces();
  TListeProxiesServicesInvocables liste;
  TDoublesServices doubles(&liste);
  doubles.Simuler(DescriptionServiceAnneePrecedente);
  doubles.Simuler(DescriptionServiceBasesProfesseurs);
  IPtr<IServiceAnneePrecedente> annees;
  ServiceTrv_AnneePrecedente::ServiceAnneePrecedente(&liste, annees);
  IPtr<IServiceBasesProfesseurs> bases;
  ServiceTrv_BasesProfesseurs::ServiceBasesProfesseurs(&liste, bases);

  TypeAnneePrecedente annee{4, u"2023-2024", 45170.0, 45473.5};
  uint32_t numero = 77;
  annees->CreerSurModele(annee, numero);
  EXPECT_FALSE(bases->SupprimerTableauInfosBaseProf(std::vector<uint32_t>{3, 5}, OOT_ContinuerSiErreur));
  EXPECT_FALSE(bases->SupprimerTableauInfosBaseProf({}, OOT_AnnulerSiErreur));
  bases->CreerInfosBaseProf(2, 9, VBP_Disquette, ExportBaseProfesseur, 1, 2, 3, 4, u"M. Éric", 46000.25, numero);
  annees->Supprimer(4);

  EXPECT_EQ(doubles.Journal(),
            (std::vector<std::string>{
                "IServiceAnneePrecedente.CreerSurModele({4,\"2023-2024\",45170,45473.5})",
                "IServiceBasesProfesseurs.SupprimerTableauInfosBaseProf([3,5],1)",
                "IServiceBasesProfesseurs.SupprimerTableauInfosBaseProf([],0)",
                "IServiceBasesProfesseurs.CreerInfosBaseProf(2,9,2,1,1,2,3,4,\"M. Éric\",46000.25)",
                "IServiceAnneePrecedente.Supprimer(4)",
            }));
  EXPECT_EQ(doubles.NombreAppels(), 5);
  annees.reset();
  bases.reset();
}

// Logins and passwords, in clear or as the hexadecimal text of their
// scrambled fields, and the scrambled fields of a record, never reach the
// journal; the other texts and fields do.
TEST(DoublesServices, JournalMasqueLesIdentifiantsEtMotsDePasse) {
  DeclarerServicesInterfaces();
  TListeProxiesServicesInvocables liste;
  TDoublesServices doubles(&liste);
  doubles.Simuler(DescriptionServiceResponsable);
  doubles.Simuler(DescriptionServiceAuthentifiant);
  IPtr<IServiceResponsable> responsables;
  ServiceTrv_Responsable::ServiceResponsable(&liste, responsables);
  IPtr<IServiceAuthentifiant> authentifiants;
  ServiceTrv_Authentifiant::ServiceAuthentifiant(&liste, authentifiants);

  responsables->ModifierLogin(3, u"4D415254494E");
  responsables->ModifierMotDePasse(3, u"secret", true);
  responsables->ModifierLoginENT(3, u"martin.ent");
  responsables->ModifierLoginCAS(3, u"martin.cas");
  responsables->ModifierEmail(3, u"a@b.fr", false);
  authentifiants->ModifierMotDePasseEnHexa(5, u"00FF");
  TypeAuthentifiant authentifiant{};
  authentifiant.Ident = 8;
  authentifiant.GenreAuthentifiant = GAut_ENT;
  authentifiant.Login.SetLogin(u"martin");
  authentifiant.MotDePasse.SetMotDePasse(u"secret");
  uint32_t numero = 0;
  authentifiants->Creer(authentifiant, numero);

  EXPECT_EQ(doubles.Journal(),
            (std::vector<std::string>{
                "IServiceResponsable.ModifierLogin(3,\"********\")",
                "IServiceResponsable.ModifierMotDePasse(3,\"********\",1)",
                "IServiceResponsable.ModifierLoginENT(3,\"********\")",
                "IServiceResponsable.ModifierLoginCAS(3,\"********\")",
                "IServiceResponsable.ModifierEmail(3,\"a@b.fr\",0)",
                "IServiceAuthentifiant.ModifierMotDePasseEnHexa(5,\"********\")",
                "IServiceAuthentifiant.Creer({8,1,0,********,********,0,0,0})",
            }));
  responsables.reset();
  authentifiants.reset();
}

TEST(DoublesServices, ActionEtEchecAuKiemeAppelDeToutesLesInterfaces) {
  DeclarerServicesInterfaces();
  TListeProxiesServicesInvocables liste;
  TDoublesServices doubles(&liste);
  std::vector<uint32_t> supprimees;
  doubles.Simuler(DescriptionServiceAnneePrecedente, [&](int32_t ASlot, void* const* AArguments) {
    if (ASlot == 1) supprimees.push_back(ArgumentService<uint32_t>(AArguments, 0));
  });
  doubles.Simuler(DescriptionServiceBasesProfesseurs);
  doubles.EchouerAuAppel(3, [] { throw Exception(u"refusé au troisième"); });
  IPtr<IServiceAnneePrecedente> annees;
  ServiceTrv_AnneePrecedente::ServiceAnneePrecedente(&liste, annees);
  IPtr<IServiceBasesProfesseurs> bases;
  ServiceTrv_BasesProfesseurs::ServiceBasesProfesseurs(&liste, bases);

  annees->Supprimer(1);
  bases->SupprimerInfosBaseProf(2);
  try {
    annees->Supprimer(3);
    FAIL() << "aucune exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"refusé au troisième");
  }
  annees->Supprimer(4);
  // The raising call is journaled, its action does not run.
  EXPECT_EQ(supprimees, (std::vector<uint32_t>{1, 4}));
  EXPECT_EQ(doubles.NombreAppels(), 4);
  EXPECT_EQ(doubles.Journal()[2], "IServiceAnneePrecedente.Supprimer(3)");
  annees.reset();
  bases.reset();
}

}  // namespace DoublesServicesTest
