// The profile services on the real path: the simulated main server serves a
// generated base with the program's local services, the client's copy calls
// them through the published base's proxies. A pillar granted on the fixture
// staff member's profile is changed there and comes back by an article
// command before the reply, with the competence access it opens; a mode
// outside the enumeration is refused and changes nothing. Afterwards both
// copies agree.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "link/ProxyServiceInvocable.h"
#include "platform/Exceptions.h"
#include "platform/Guid.h"
#include "services/interfaces/ServiceTrv_AutorisationPersonnel.h"
#include "services/interfaces/ServiceTrv_AutorisationProfesseur.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/people/TableTrv_AutorisationPersonnel.h"
#include "tables/people/TableTrv_Personnel.h"

namespace AutorisationsServeurSimuleTest {

using CopiesServeurSimule::Debutant;

class AutorisationsServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  TXiAutorisationPersonnel& Xi() const { return *FBase->XiAutorisationPersonnel(); }
  TypeAutorisationPersonnel Lire(uint32_t ANumero) const {
    TypeAutorisationPersonnel autorisation;
    Xi().LireArticle(ANumero, autorisation);
    return autorisation;
  }
  // The profile of the fixture's first staff member; 0 when none.
  uint32_t ProfilDuPersonnel() const {
    TDynArray<uint32_t> numeros;
    FBase->XiPersonnel()->GetNumerosArticles(numeros);
    if (numeros.Length() == 0) return 0;
    TypePersonnel personnel;
    FBase->XiPersonnel()->LireArticle(numeros[0], personnel);
    return personnel.NumeroAutorisation;
  }
  IPtr<IServiceAutorisationPersonnel> Service() const {
    return ServicesInvocables::Service<IServiceAutorisationPersonnel>(FListe);
  }
};

TEST_F(AutorisationsServeurSimule, LesDeuxServicesSontAnnoncesAuClientDeGenre8) {
  for (const TGUID& guid : {IServiceAutorisationPersonnel::IID, IServiceAutorisationProfesseur::IID}) {
    ASSERT_TRUE(FListe->ProxyRecense(guid)) << VersUtf8(GUIDToString(guid));
    const IPtr<IProxyServiceInvocable> proxy = InterfaceComme<IProxyServiceInvocable>(FListe->Proxy(guid));
    IPtr<IInterface> implementation;
    proxy->GetImplementation(implementation);
    EXPECT_FALSE(implementation) << VersUtf8(GUIDToString(guid));
  }
}

TEST_F(AutorisationsServeurSimule, UnPilierAccordeParLeProxyRevientAvecLAccesAuxCompetences) {
  const uint32_t profil = ProfilDuPersonnel();
  ASSERT_NE(profil, 0u);
  const TypeAutorisationPersonnel avant = Lire(profil);
  const std::string ligneService = "SERVICE IServiceAutorisationPersonnel.";
  const std::string ident = " " + std::to_string(avant.Ident);
  LignesServeur();

  // The competences closed first, whatever the generated profile held.
  Service()->ModifierAutCompetence_AccesCompetences(profil, MCP_Viramel, false);
  EXPECT_FALSE(Lire(profil).Autorisations[MCP_Viramel].AutCompetence.AccesCompetences);
  EXPECT_FALSE(Lire(profil).Autorisations[MCP_Viramel].AutCompetence.AccesPilier3);
  std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            std::vector<std::string>{ligneService + "ModifierAutCompetence_AccesCompetences" + ident});

  // The pillar granted there comes back with the access it opens, the
  // other pillars left closed.
  Service()->ModifierAutCompetence_AccesPilier3(profil, MCP_Viramel, true);
  const TypeAutorisationPersonnel apres = Lire(profil);
  EXPECT_TRUE(apres.Autorisations[MCP_Viramel].AutCompetence.AccesPilier3);
  EXPECT_TRUE(apres.Autorisations[MCP_Viramel].AutCompetence.AccesCompetences);
  EXPECT_FALSE(apres.Autorisations[MCP_Viramel].AutCompetence.AccesPilier2);
  EXPECT_FALSE(apres.Autorisations[MCP_Viramel].AutCompetence.AccesPilierPerso);
  // The web rubric did not move.
  EXPECT_EQ(std::memcmp(&apres.Autorisations[MCP_Net], &avant.Autorisations[MCP_Net], sizeof(TypeRubriqueAutorisation)),
            0);
  lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            std::vector<std::string>{ligneService + "ModifierAutCompetence_AccesPilier3" + ident});
  EXPECT_TRUE(Notifie(lignes, &Xi(), 1, avant.Ident)) << ::testing::PrintToString(lignes);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

TEST_F(AutorisationsServeurSimule, UnModeHorsEnumerationEstRefuseSansRienChanger) {
  const uint32_t profil = ProfilDuPersonnel();
  ASSERT_NE(profil, 0u);
  const TypeAutorisationPersonnel avant = Lire(profil);
  LignesServeur();
  EXPECT_THROW(Service()->ModifierAutCompetence_AccesPilier3(profil, static_cast<TypeModeConnectionPersonnel>(2), true),
               Exception);
  const TypeAutorisationPersonnel apres = Lire(profil);
  EXPECT_EQ(std::memcmp(&apres.Autorisations, &avant.Autorisations, sizeof avant.Autorisations), 0);
  EXPECT_EQ(Debutant(LignesServeur(), "NOTIFICATION MA:"), std::vector<std::string>{});
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace AutorisationsServeurSimuleTest
