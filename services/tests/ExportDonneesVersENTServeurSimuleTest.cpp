// The ENT's answer to the export of identifiers on the real path: the
// simulated main server serves a generated base with the program's local
// services (--services-base), the client's copy of that base has the
// published base's remote list. The answer's bytes cross the link whole; on
// the server, ESSAI.ELEVE named by his ENT identifier (given in lower case,
// within blanks) gets his CAS login through the pupils' own service, which
// the server writes it received, upper-cased as stored, and the new
// credential comes back by "MA" before the reply. Answers with entities
// change nothing on either side and store no login.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/LoginCrypte.h"
#include "platform/Conversions.h"
#include "queries/Requetes_AuthentifiantEleve.h"
#include "services/interfaces/ServiceTrv_GestionExportDonneesVersENT.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Eleve.h"

namespace ExportDonneesVersENTServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using V = std::vector<std::string>;

const std::string kEspace = "https://www.morvanekelsa.fr/echangesidentifiantscas";

class ExportENTServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  TXiEleve& Eleves() const { return *FBase->XiEleve(); }
  TXiAuthentifiant& Authentifiants() const { return *FBase->XiAuthentifiant(); }
  TypeEleve Lire(uint32_t ANumero) const { return LignesEssai::Lire(Eleves(), ANumero); }
  // ESSAI.ELEVE, the pupil whose own login it is, and his ENT identifier;
  // 0 when the fixture has no such pupil.
  uint32_t EleveEssai(Chaine& AIdentifiant) const {
    TypeLoginCrypte login;
    login.SetLogin(u"ESSAI.ELEVE");
    const uint32_t numero = FBase->RequetesAuthentifiantEleve()->IndividuDIdentifiant(login);
    TypeAuthentifiant ent;
    if (numero == 0 || !Authentifiants().TryLireArticle(Lire(numero).NumeroAuthentifiantENT, ent)) return 0;
    AIdentifiant = ent.Login.GetLogin();
    return numero;
  }
  void Envoyer(const std::string& AReponse) {
    const std::vector<uint8_t> octets(AReponse.begin(), AReponse.end());
    Service<IServiceGestionExportDonneesVersENT>()->GererReponseRequetesENT(octets);
  }
  static std::string Reponse(const std::string& ADoctype, const std::string& AIdViramel, const std::string& AIdCas) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + ADoctype + "<rie:ReponseRequetes xmlns:rie=\"" + kEspace +
           "\"><rie:Eleves><rie:Eleve IdViramel=\"" + AIdViramel + "\" IdCas=\"" + AIdCas +
           "\"/></rie:Eleves></rie:ReponseRequetes>";
  }
};

TEST_F(ExportENTServeurSimule, LoginCASDeLEleveNomme) {
  Chaine identifiant;
  const uint32_t eleve = EleveEssai(identifiant);
  ASSERT_NE(eleve, 0u);
  ASSERT_FALSE(identifiant.empty());
  ASSERT_EQ(Lire(eleve).NumeroAuthentifiantCAS, 0u);
  std::string minuscules = VersUtf8(identifiant);
  for (char& c : minuscules) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  LignesServeur();
  Envoyer(Reponse("", "  " + minuscules + " ", " eleve.cas.ent "));
  const uint32_t cas = Lire(eleve).NumeroAuthentifiantCAS;
  ASSERT_NE(cas, 0u);
  TypeAuthentifiant authentifiant;
  Authentifiants().LireArticle(cas, authentifiant);
  EXPECT_EQ(authentifiant.GenreAuthentifiant, GAut_CAS);
  EXPECT_EQ(authentifiant.Login.GetLogin(), u"ELEVE.CAS.ENT");
  // The pupils' service, called by the answer's on the server, received
  // the login trimmed and upper-cased.
  const std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            (V{"SERVICE IServiceGestionExportDonneesVersENT.GererReponseRequetesENT",
               "SERVICE IServiceEleve.ModifierLoginCAS " + std::to_string(Eleves().GetIdentDeNumero(eleve)) +
                   " login=ELEVE.CAS.ENT"}));
  EXPECT_TRUE(Notifie(lignes, &Authentifiants(), 0, Authentifiants().GetIdentDeNumero(cas)))
      << ::testing::PrintToString(lignes);
  EXPECT_TRUE(Notifie(lignes, &Eleves(), 1, Eleves().GetIdentDeNumero(eleve))) << ::testing::PrintToString(lignes);
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

TEST_F(ExportENTServeurSimule, EntitesSansEffet) {
  Chaine identifiant;
  const uint32_t eleve = EleveEssai(identifiant);
  ASSERT_NE(eleve, 0u);
  ASSERT_EQ(Lire(eleve).NumeroAuthentifiantCAS, 0u);
  std::string bombe = "<!ENTITY lol \"lol\">";
  for (int i = 1; i <= 9; ++i) {
    bombe += "<!ENTITY lol" + std::to_string(i) + " \"";
    for (int k = 0; k < 10; ++k) bombe += i == 1 ? "&lol;" : "&lol" + std::to_string(i - 1) + ";";
    bombe += "\">";
  }
  const std::string id = VersUtf8(identifiant);
  for (const std::string& reponse :
       {Reponse("<!DOCTYPE rie:ReponseRequetes [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>", id, "&x;"),
        Reponse("<!DOCTYPE rie:ReponseRequetes [" + bombe + "]>", id, "&lol9;"),
        Reponse("<!DOCTYPE rie:ReponseRequetes [<!ENTITY id \"" + id + "\">]>", "&id;", "eleve.cas")}) {
    LignesServeur();
    Envoyer(reponse);
    EXPECT_EQ(Lire(eleve).NumeroAuthentifiantCAS, 0u);
    // No login stored: the pupils' service was never called.
    const std::vector<std::string> lignes = LignesServeur();
    EXPECT_EQ(Debutant(lignes, "SERVICE "), V{"SERVICE IServiceGestionExportDonneesVersENT.GererReponseRequetesENT"});
    EXPECT_EQ(Debutant(lignes, "NOTIFICATION MA:"), V{});
  }
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

}  // namespace ExportDonneesVersENTServeurSimuleTest
