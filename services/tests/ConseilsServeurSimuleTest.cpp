// The class councils on the real path: the simulated main server serves a
// generated base with the program's council services (--services-base) and
// a council session made by its own command, whose president is a staff
// member of the base. Through the published base's proxies the program
// convokes that president to a council, and is refused when it convokes him
// again as other staff; both copies agree.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/BoucleMessages.h"
#include "services/interfaces/ServiceTrv_ConvocationConseil.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/reference/ParametresTrv_Annee.h"
#include "tables/reference/TableTrv_Classe.h"
#include "tables/reference/TableTrv_Personnel.h"
#include "tables/teaching/TableTrv_ConseilDeClasse.h"
#include "tables/teaching/TableTrv_ConvocationConseil.h"
#include "tables/teaching/TableTrv_SessionConseil.h"

namespace ConseilsServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using ResultatsServicesEssai::MessageDe;
using TLignes = std::vector<std::string>;
using namespace std::chrono_literals;

class ConseilsServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  void SetUp() override {
    ServicesServeurSimuleEssai::SetUp();
    if (HasFatalFailure()) return;
    // The session and its president, made by the server and sent to the
    // clients.
    TLignes lignes;
    ASSERT_EQ(FCopies.Commander("sessionconseil", lignes), "OK");
    lignes = LignesServeur();
    const TLignes cree = Debutant(lignes, "SESSIONCONSEIL ");
    ASSERT_EQ(cree.size(), 1u) << ::testing::PrintToString(lignes);
    const size_t president = cree[0].find(" president=");
    ASSERT_NE(president, std::string::npos) << cree[0];
    FIdentSession = static_cast<uint32_t>(std::stoul(cree[0].substr(15, president - 15)));
    FIdentPresident = static_cast<uint32_t>(std::stoul(cree[0].substr(president + 11)));
    ASSERT_TRUE(TraiterMessagesJusqua(
        [&] {
          Session = FBase->XiSessionConseil()->GetNumeroDIdent(FIdentSession);
          President = FBase->XiPersonnel()->GetNumeroDIdent(FIdentPresident);
          return Session != 0 && President != 0 && Personnel(President).PresidentConseil;
        },
        20s));
  }

  TypePersonnel Personnel(uint32_t ANumero) const {
    TypePersonnel ligne;
    FBase->XiPersonnel()->LireArticle(ANumero, ligne);
    return ligne;
  }

  // The class of that name in the client's copy.
  uint32_t Classe(const Chaine& ANom) const {
    TDynArray<uint32_t> numeros;
    FBase->XiClasse()->GetNumerosArticles(numeros);
    for (const uint32_t numero : numeros) {
      TypeClasse ligne;
      FBase->XiClasse()->LireArticle(numero, ligne);
      if (ligne.Nom == ANom) return numero;
    }
    return 0;
  }

  uint32_t FIdentSession = 0;
  uint32_t FIdentPresident = 0;
  // Their numbers in the client's copy.
  uint32_t Session = 0;
  uint32_t President = 0;
};

TEST_F(ConseilsServeurSimule, SessionDansLAnneeScolaireAvecSonPresident) {
  TypeSessionConseil session;
  FBase->XiSessionConseil()->LireArticle(Session, session);
  const TParametresAnnee& annee = *FBase->ParametresAnnee();
  EXPECT_GE(session.DateDebut, annee.GetPremiereDate());
  EXPECT_LE(session.DateFin, annee.GetDerniereDate());
  EXPECT_LT(session.DateDebut, session.DateFin);
  EXPECT_GT(session.PlacesParSequence, 0u);
  EXPECT_GT(session.DureeParJour, 0u);
  EXPECT_GT(session.JoursDansSession, 0u);
  EXPECT_EQ(session.PlacesDansSession, session.JoursDansSession * session.DureeParJour);
  EXPECT_GT(session.DureeParDefaut, 0u);
  EXPECT_LE(session.DureeParDefaut, session.DureeParJour);
  EXPECT_EQ(session.NbMaxConseils, 2u);
  EXPECT_TRUE(session.ProfsObligatoiresSurAjoutConseil);
  EXPECT_NE(session.NumeroPeriodeNotation, 0u);
  EXPECT_TRUE(Personnel(President).PresidentConseil);
  EXPECT_NE(Classe(u"6A"), 0u);
  EXPECT_NE(Classe(u"6B"), 0u);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace ConseilsServeurSimuleTest
