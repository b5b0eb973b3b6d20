// The attached documents on the real path: the simulated main server serves
// a generated base with the program's document service (--services-base);
// the client's copy gets the published base's remote list, where the main
// server's document service stays. A web link attached by a teacher to one
// of the lesson-book entries is made there, by idents, and comes back; a
// document given no entry is refused there ("Article inexistant") and
// nothing changes on either side.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "services/interfaces/ServiceTrv_DocumentJoint.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/lesson-book/TableTrv_DocumentJoint.h"

namespace DocumentsJointsServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using ResultatsServicesEssai::MessageDe;
using TLignes = std::vector<std::string>;

class DocumentsJointsServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  uint32_t PremierCahier() const {
    TDynArray<uint32_t> numeros;
    FBase->XiCahierDeTexte()->GetNumerosArticles(numeros);
    return numeros.Length() > 0 ? numeros[0] : 0;
  }
};

TEST_F(DocumentsJointsServeurSimule, LienWebCreeParLeServeurPrincipal) {
  const uint32_t professeur = Professeur();
  const uint32_t cahier = PremierCahier();
  ASSERT_NE(professeur, 0u);
  ASSERT_NE(cahier, 0u);
  TXiDocumentJoint& documents = *FBase->XiDocumentJoint();
  const uint32_t avant = documents.NbArticles();
  LignesServeur();

  uint32_t numero = 0;
  Service<IServiceDocumentJoint>()->Creer(professeur, u"https://exemple.fr/cours", u"Le cours en ligne", DJ_URL, 0, 0,
                                          cahier, numero);
  ASSERT_NE(numero, 0u);
  EXPECT_EQ(documents.NbArticles(), avant + 1);
  TypeDocumentJoint document;
  documents.LireArticle(numero, document);
  EXPECT_EQ(document.NumeroProfesseur, professeur);
  EXPECT_EQ(document.LienExterne.LibellePublie, u"Le cours en ligne");
  EXPECT_EQ(document.LienExterne.AdressePhysique, u"https://exemple.fr/cours");
  EXPECT_EQ(document.LienExterne.NatureDocument, DJ_URL);
  const TLignes serveur = LignesServeur();
  EXPECT_EQ(Debutant(serveur, "SERVICE IServiceDocumentJoint.").size(), 1u) << ::testing::PrintToString(serveur);
  EXPECT_TRUE(Notifie(serveur, &documents, 0, document.Ident)) << ::testing::PrintToString(serveur);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

TEST_F(DocumentsJointsServeurSimule, SansCahierRefuseSansRienChanger) {
  TXiDocumentJoint& documents = *FBase->XiDocumentJoint();
  const uint32_t avant = documents.NbArticles();
  LignesServeur();
  uint32_t numero = 0;
  EXPECT_EQ(MessageDe([&] {
              Service<IServiceDocumentJoint>()->Creer(Professeur(), u"https://exemple.fr", u"Sans cahier", DJ_URL, 0, 0,
                                                      0, numero);
            }),
            u"Article inexistant");
  EXPECT_EQ(documents.NbArticles(), avant);
  EXPECT_TRUE(Debutant(LignesServeur(), "NOTIFICATION MA:").empty());
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace DocumentsJointsServeurSimuleTest
