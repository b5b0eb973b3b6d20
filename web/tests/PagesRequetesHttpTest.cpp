// A request registry built while no page layer is registered: every page
// request answers, in the frame of a page's error, that the pages are
// missing; the login, whose answer the page layer draws, is not served; the
// requests of the web exchange itself are.
#include "web/PagesRequetesHttp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/tests/DomaineEssai.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "shell/CustomJournal.h"
#include "web/GestionnaireRequetesHttp.h"
#include "web/RequeteHttpConsultation.h"

namespace PagesRequetesHttpTest {

namespace {

std::string U8(ChaineVue ATexte) { return VersUtf8(ATexte); }

// The page layer's maker put aside while the object lives.
class TSansPages {
 public:
  TSansPages() : FFabrique(PagesRequetesHttp::Fabrique()) { PagesRequetesHttp::Enregistrer(nullptr); }
  ~TSansPages() { PagesRequetesHttp::Enregistrer(FFabrique); }

 private:
  TFabriquePagesRequetesHttp FFabrique;
};

// The "Exceptions" journal, kept in memory.
class TJournalExceptionsEssai : public TCustomJournal {
 public:
  TJournalExceptionsEssai() : TCustomJournal(u"Exceptions", u"/nulle-part/.log", true, 0, false) {}
  Chaine GetTypeMime() override { return u"text/plain"; }
  void Ecrire(const Chaine& ATexte) override { Lignes.push_back(U8(ATexte)); }
  std::vector<std::string> Lignes;
};

std::string Executer(TRequeteHttpConsultation& APage) {
  const IXMLDocument requete = TDocumentXml::Creer();
  requete.ChargerXml(u"<P/>");
  const IXMLDocument reponse = TDocumentXml::Creer();
  reponse.ChargerXml(u"<R/>");
  APage.Executer(reponse.ElementDocument(), requete.ElementDocument(), nullptr, 12, 7, Espace_Eleve);
  return U8(reponse.ElementDocument().Xml());
}

}  // namespace

TEST(PagesRequetesHttp, SansLaCoucheDesPagesChaquePageLeDit) {
  const TSansPages sansPages;
  TJournalExceptionsEssai journal;
  TBaseCouranteEssai B(0);
  TGestionnaireRequetesHttp registre(B.Base, nullptr, true);

  const std::string absente =
      "<R><MessageErreur><Detail T=\"3\">Les pages des espaces ne sont pas install\xC3\xA9"
      "es sur ce serveur.</Detail></MessageErreur></R>";
  size_t pages = 0;
  for (const TypeDeclarationConsultation& declaration : TGestionnaireRequetesHttp::DeclarationsConsultations()) {
    TRequeteHttpConsultation* page = registre.GetConsultation(declaration.Nom);
    ASSERT_NE(page, nullptr) << U8(declaration.Nom);
    // This layer's own page request runs as ever.
    if (Chaine(declaration.Classe) == u"TRequeteHttpTraitementEnCours") {
      EXPECT_EQ(U8(page->ClassName()), "TRequeteHttpTraitementEnCours");
      continue;
    }
    EXPECT_EQ(Executer(*page), absente) << U8(declaration.Nom);
    ++pages;
  }
  EXPECT_EQ(pages, TGestionnaireRequetesHttp::DeclarationsConsultations().size() - 1);
  ASSERT_EQ(journal.Lignes.size(), pages);
  EXPECT_EQ(journal.Lignes.front(),
            "[TRequeteHttpPageAbsente] TExceptionHttpAvecMessage - Les pages des espaces ne sont pas install\xC3\xA9"
            "es sur ce serveur.");

  EXPECT_EQ(registre.GetRequete(u"Authentification"), nullptr);
  for (const char16_t* nom : {u"PageCommune", u"FonctionParametres", u"Identification", u"AnnonceTransfertDeFichier"})
    EXPECT_NE(registre.GetRequete(nom), nullptr) << U8(nom);
  EXPECT_NE(registre.GetRequeteParametres(), nullptr);
  EXPECT_EQ(registre.Utilitaires(), nullptr);
}

}  // namespace PagesRequetesHttpTest
