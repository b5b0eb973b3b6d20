// The parents' files page over the generated base's fixture, as the file
// services leave it once ESSAI.ELEVE's health file ("Malaise en EPS") is
// published with its absence element: absent from the page while
// unpublished, listed with its element afterwards. The rows are put back as
// they were, for the golden answers of the other page tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/BaseXiVlm.h"
#include "pages/tests/PagesEssai.h"
#include "platform/Conversions.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/school-life/TableTrv_ElementDossier.h"

namespace PageDossierPublieTest {

using PagesEssai::TSessionEssai;

// The parent's request about his child: the signature naming the child as
// member, then the child.
Chaine RequeteParent(uint32_t AEleve) {
  const Chaine eleve = u" N=\"" + UIntToStr(AEleve) + u"\" G=\"4\"/>";
  return u"<PageDossiers><_Signature_><Onglet G=\"" + UIntToStr(Onglet_Dossier) + u"\"/><Membre" + eleve +
         u"</_Signature_><Eleve" + eleve + u"</PageDossiers>";
}

// The publication flags of a file and its elements, put back on leaving.
class TPublicationGardee {
 public:
  TPublicationGardee(TXiDossier& ADossiers, TXiElementDossier& AElements, uint32_t ADossier)
      : FDossiers(ADossiers), FElements(AElements), FDossier(ADossier) {
    FDossiers.LireArticle(FDossier, FAvant);
    for (const uint32_t element : FElements.NumerosElementsDeDossier(FDossier)) {
      TypeElementDossier ligne;
      FElements.LireArticle(element, ligne);
      FElementsAvant.push_back({element, ligne});
    }
  }
  ~TPublicationGardee() {
    FDossiers.Modifier(FDossier, FAvant);
    for (auto& [numero, ligne] : FElementsAvant) FElements.Modifier(numero, ligne);
  }
  void Publier() {
    TypeDossier dossier = FAvant;
    dossier.PublicationWeb = Boolean(true);
    ASSERT_TRUE(FDossiers.Modifier(FDossier, dossier));
    for (const auto& [numero, avant] : FElementsAvant) {
      TypeElementDossier ligne = avant;
      ligne.PublicationWeb = Boolean(true);
      ASSERT_TRUE(FElements.Modifier(numero, ligne));
    }
  }
  const TypeDossier& Avant() const { return FAvant; }
  size_t NombreElements() const { return FElementsAvant.size(); }

 private:
  TXiDossier& FDossiers;
  TXiElementDossier& FElements;
  uint32_t FDossier;
  TypeDossier FAvant{};
  std::vector<std::pair<uint32_t, TypeElementDossier>> FElementsAvant;
};

TEST(PageDossierPublie, LeDossierPublieParaitChezLesParents) {
  TSessionEssai eleve("eleve", Espace_Eleve);
  ASSERT_TRUE(eleve.Connectee());
  const uint32_t numeroEleve = eleve.Utilisateur();
  const uint32_t identEleve = PagesEssai::IdentEleve(numeroEleve);
  TBaseXiVlm& base = PagesEssai::Base();
  uint32_t dossier = 0;
  for (const uint32_t numero : base.XiDossier()->NumerosDossiersDEleve(numeroEleve)) {
    TypeDossier ligne;
    base.XiDossier()->LireArticle(numero, ligne);
    if (ligne.Commentaire == u"Malaise en EPS") dossier = numero;
  }
  ASSERT_NE(dossier, 0u);
  TPublicationGardee garde(*base.XiDossier(), *base.XiElementDossier(), dossier);
  ASSERT_FALSE(garde.Avant().PublicationWeb);
  ASSERT_EQ(garde.NombreElements(), 1u);

  TSessionEssai parent("parent", Espace_Parent);
  ASSERT_TRUE(parent.Connectee());
  const PagesEssai::TReponse avant = parent.Appeler(u"PageDossiers", RequeteParent(identEleve));
  const size_t dossiersAvant = avant.Valeurs(u"ListeDossiers/Dossier/Commentaire").size();
  EXPECT_EQ(VersUtf8(avant.Texte).find("Malaise en EPS"), std::string::npos);

  garde.Publier();
  const PagesEssai::TReponse apres = parent.Appeler(u"PageDossiers", RequeteParent(identEleve));
  const std::vector<std::string> commentaires = apres.Valeurs(u"ListeDossiers/Dossier/Commentaire");
  EXPECT_EQ(commentaires.size(), dossiersAvant + 1);
  EXPECT_NE(std::find(commentaires.begin(), commentaires.end(), "Malaise en EPS"), commentaires.end())
      << VersUtf8(apres.Texte);
  // Its element, the absence, with it.
  const std::string texte = VersUtf8(apres.Texte);
  const size_t position = texte.find("Malaise en EPS");
  ASSERT_NE(position, std::string::npos);
  const size_t fin = texte.find("</Dossier>", position);
  EXPECT_NE(texte.substr(position, fin - position).find("<ElementDossier"), std::string::npos) << texte;
}

}  // namespace PageDossierPublieTest
