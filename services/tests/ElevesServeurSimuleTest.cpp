// The pupils' service on the real path: the simulated main server serves a
// generated base with the program's local services, the client's copy calls
// them through the published base's proxies. A historic pupil made there
// with a new identity for a pupil of the base, then the pupil renamed to it:
// the historic pupil goes and both rows come back by article commands
// before the reply. A whole-record change with another credential number,
// and a delegate without class, come back as their errors and change
// nothing on either side. Afterwards both copies agree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datacore/ExceptionsXi.h"
#include "link/ProxyServiceInvocable.h"
#include "link/ResultatsServices.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_EleveHistorique.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_EleveHistorique.h"

namespace ElevesServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using ResultatsServicesEssai::MessageDe;

class ElevesServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  TXiEleve& Xi() const { return *FBase->XiEleve(); }
  TypeEleve Lire(uint32_t ANumero) const {
    TypeEleve eleve;
    Xi().LireArticle(ANumero, eleve);
    return eleve;
  }
  // The first pupil of the copy; 0 when none.
  uint32_t Eleve() const {
    TDynArray<uint32_t> numeros;
    Xi().GetNumerosArticles(numeros);
    return numeros.Length() > 0 ? numeros[0] : 0;
  }
  IPtr<IServiceEleve> Service() const { return ServicesInvocables::Service<IServiceEleve>(FListe); }
  std::string I(uint32_t ANumero) const { return std::to_string(Xi().GetIdentDeNumero(ANumero)); }
};

TEST_F(ElevesServeurSimule, RenommerVersUnEleveHistorique) {
  const uint32_t eleve = Eleve();
  ASSERT_NE(eleve, 0u);
  const TypeEleve avant = Lire(eleve);
  TXiEleveHistorique& historiques = *FBase->XiEleveHistorique();
  LignesServeur();

  uint32_t historique = 0;
  ServicesInvocables::Service<IServiceEleveHistorique>(FListe)->Creer(u"Nouveau-Nom", avant.Prenom,
                                                                      avant.InfoNaissance.Date, u"", historique);
  ASSERT_NE(historique, 0u);
  ASSERT_TRUE(historiques.ArticleExiste(historique));
  const uint32_t identHistorique = historiques.GetIdentDeNumero(historique);
  LignesServeur();

  Service()->ModifierNom(eleve, u" Nouveau-Nom\t");
  EXPECT_EQ(Lire(eleve).Nom, u"Nouveau-Nom");
  EXPECT_FALSE(historiques.ArticleExiste(historique));
  const std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "), std::vector<std::string>{"SERVICE IServiceEleve.ModifierNom " + I(eleve)});
  EXPECT_TRUE(Notifie(lignes, &Xi(), 1, Xi().GetIdentDeNumero(eleve))) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(Notifie(lignes, &historiques, 2, identHistorique)) << ::testing::PrintToString(lignes);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

TEST_F(ElevesServeurSimule, ModificationIlliciteRevientAuClient) {
  const uint32_t eleve = Eleve();
  ASSERT_NE(eleve, 0u);
  TypeEleve modele = Lire(eleve);
  modele.Nom = u"Autre";
  modele.NumeroAuthentifiantENT = modele.NumeroAuthentifiant;
  LignesServeur();
  try {
    Service()->ModifierSurModele(eleve, modele, true, false);
    ADD_FAILURE() << "aucune exception";
  } catch (const EArgumentInvalide& e) {
    EXPECT_EQ(e.Message(), u"Modification illicite");
  }
  EXPECT_NE(Lire(eleve).Nom, u"Autre");
  EXPECT_EQ(Debutant(LignesServeur(), "NOTIFICATION MA:"), std::vector<std::string>{});
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

TEST_F(ElevesServeurSimule, DelegueSansClasse) {
  const int32_t eleves = Xi().NbArticles();
  LignesServeur();
  uint32_t numero = 0;
  // The missing class's error, rebuilt on this side with its message.
  EXPECT_EQ(MessageDe([&] { Service()->CreerDelegue(u"Sans-Classe", u"Léa", 40000, 0, numero); }),
            u"Article inexistant");
  EXPECT_EQ(numero, 0u);
  EXPECT_EQ(Xi().NbArticles(), eleves);
  EXPECT_EQ(Debutant(LignesServeur(), "NOTIFICATION MA:"), std::vector<std::string>{});
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace ElevesServeurSimuleTest
