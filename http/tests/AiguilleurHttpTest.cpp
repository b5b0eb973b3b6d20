#include "http/AiguilleurHttp.h"

#include <gtest/gtest.h>

#include <vector>

namespace AiguilleurHttpTest {

class TTraitementMarque : public TTraitementRequeteHttp {
 public:
  void ComposerReponse(TMkConnexionHttp&, THttpGetFlag&, TReponseHttp&) override {}
};

// Matches URLs that begin with its prefix, and remembers what it was asked.
class TFiltrePrefixe : public TFiltreTraitementRequeteHttp {
 public:
  TFiltrePrefixe(std::u16string APrefixe, std::vector<Chaine>* AVues)
      : TFiltreTraitementRequeteHttp(GRH_Get), FPrefixe(std::move(APrefixe)), FVues(AVues) {}
  bool EstConcernePar(const Chaine& AUrl) override {
    FVues->push_back(AUrl);
    return AUrl.rfind(FPrefixe, 0) == 0;
  }

 private:
  Chaine FPrefixe;
  std::vector<Chaine>* FVues;
};

TEST(AiguilleurHttp, TransformerUrl) {
  EXPECT_EQ(TAiguilleurHttp::TransformerUrl(u""), u"/");
  EXPECT_EQ(TAiguilleurHttp::TransformerUrl(u"Mobile.HTML"), u"/mobile.html");
  EXPECT_EQ(TAiguilleurHttp::TransformerUrl(u"\\A\\b.js"), u"/a/b.js");
}

TEST(AiguilleurHttp, LiensFiltresEtDefaut) {
  TAiguilleurHttp aiguilleur;
  auto* premier = new TTraitementMarque;
  auto* second = new TTraitementMarque;
  auto* blanc = new TTraitementMarque;
  auto* filtre = new TTraitementMarque;
  auto* defaut = new TTraitementMarque;
  std::vector<Chaine> vues;
  aiguilleur.AjouterLienUrl(GRH_Get, u"/Mobile.html", premier);
  // A second registration of the same URL is dropped: the first stays.
  aiguilleur.AjouterLienUrl(GRH_Get, u"mobile.html", second);
  aiguilleur.AjouterLienUrl(GRH_Get, u"/a b.html", blanc);
  aiguilleur.AjouterFiltre(new TFiltrePrefixe(u"/fichiers/", &vues), filtre);

  struct TCasAiguillage {
    TypeGenreRequeteHttp Genre;
    const char16_t* Url;
    TTraitementRequeteHttp* Attendu;
  };
  const TCasAiguillage cas[] = {
      {GRH_Get, u"/MOBILE.HTML", premier},
      {GRH_Get, u"\\mobile.html", premier},
      {GRH_Get, u"/a%20b.html", blanc},
      {GRH_Get, u"/a+b.html", blanc},
      {GRH_Get, u"/fichiers/a%20b.txt", filtre},
      {GRH_Get, u"/ailleurs", nullptr},
      {GRH_Post, u"/mobile.html", nullptr},
  };
  for (const auto& c : cas) {
    TTraitementRequeteHttp* trouve = reinterpret_cast<TTraitementRequeteHttp*>(1);
    EXPECT_EQ(aiguilleur.Aiguiller(c.Genre, c.Url, trouve), c.Attendu != nullptr) << VersUtf8(c.Url);
    EXPECT_EQ(trouve, c.Attendu) << VersUtf8(c.Url);
  }
  // Filters see the URL as it came, not decoded.
  ASSERT_FALSE(vues.empty());
  EXPECT_EQ(vues.front(), u"/fichiers/a%20b.txt");

  aiguilleur.DefinirTraitementParDefaut(GRH_Get, defaut);
  TTraitementRequeteHttp* trouve = nullptr;
  EXPECT_TRUE(aiguilleur.Aiguiller(GRH_Get, u"/ailleurs", trouve));
  EXPECT_EQ(trouve, defaut);
}

TEST(AiguilleurHttp, DefautRemplaceNonLibere) {
  TTraitementMarque garde;
  auto* aiguilleur = new TAiguilleurHttp;
  aiguilleur->DefinirTraitementParDefaut(GRH_Post, &garde);
  // Its owner takes it back before the router is freed.
  aiguilleur->DefinirTraitementParDefaut(GRH_Post, nullptr);
  TTraitementRequeteHttp* trouve = nullptr;
  EXPECT_FALSE(aiguilleur->Aiguiller(GRH_Post, u"/x", trouve));
  delete aiguilleur;
}

}  // namespace AiguilleurHttpTest
