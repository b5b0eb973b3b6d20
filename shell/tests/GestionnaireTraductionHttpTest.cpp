#include <gtest/gtest.h>

#include "shell/GestionnaireTraductionHttp.h"
#include "shell/tests/ProgrammeEssai.h"

namespace GestionnaireTraductionHttpTest {

namespace {

struct Cas {
  const char* nom;
  const char16_t* texte;
  const char16_t* ecrit;
};
const Cas kCas[] = {
    {"simple", u"Créer", u"Créer"},
    {"CR LF", u"a\r\nb", u"a<br>b"},
    {"guillemet", u"En mode \"Dans la classe\"", u"En mode \\\"Dans la classe\\\""},
    {"apostrophe", u"l'élève", u"l\\'élève"},
    {"barre inverse", u"a\\b", u"a\\\\b"},
    {"barre inverse et guillemet", u"a\\\"b", u"a\\\\\\\"b"},
    {"barre inverse finale", u"fin\\", u"fin\\\\"},
    {"LF seul", u"a\nb", u"a\\nb"},
    {"CR seul", u"a\rb", u"a\\rb"},
    {"fin de script", u"</script><script>alert(1)</script>", u"<\\/script><script>alert(1)<\\/script>"},
    {"barre oblique ordinaire", u"1/2 et 8/10", u"1/2 et 8/10"},
    {"séparateurs de ligne", u"a\u2028b\u2029c", u"a\\u2028b\\u2029c"},
    {"caractère de contrôle", u"a\tb\u0001", u"a\\u0009b\\u0001"},
};

TEST(GestionnaireTraductionHttp, TexteEchappeCompletement) {
  for (const auto& c : kCas)
    EXPECT_EQ(TGestionnaireTraductionHttp::EchapperTexteScript(c.texte), c.ecrit) << c.nom;
}

class PageEssai : public TGestionnaireTraductionHttp {
 public:
  Chaine GetPage(TypeGenreEspace) override {
    FPage.clear();
    AjouterTraductionsCommunes();
    AjouterTraduction(u"cle\"", u"a\r\nb");
    return FPage;
  }
  Chaine GetCRC32(TypeGenreEspace) override { return Chaine(); }
};

TEST(GestionnaireTraductionHttp, LignesCommunesPuisLigneAjoutee) {
  ProgrammeEssai programme;
  PageEssai page;
  const Chaine texte = page.GetPage(Espace_Professeur);
  EXPECT_EQ(texte.rfind(u"GTraductions.add(\"liste.doublon\", \"Ce nom est déjà dans la liste !\");\r\n", 0), 0u);
  EXPECT_NE(texte.find(u"GTraductions.add(\"liste.numerotationPage\", \"Page #1 / #2\");\r\n"
                       u"GTraductions.add(\"liste.nouveau\", \"Nouveau\");\r\n"
                       u"GTraductions.add(\"treeview.interdit\", \"Interdit\");\r\n"),
            Chaine::npos);
  const ChaineVue fin = u"GTraductions.add(\"treeview.Deplacer\", \"Déplacer\");\r\n"
                        u"GTraductions.add(\"cle\\\"\", \"a<br>b\");\r\n";
  ASSERT_GE(texte.size(), fin.size());
  EXPECT_EQ(ChaineVue(texte).substr(texte.size() - fin.size()), fin);
  size_t lignes = 0;
  for (size_t p = texte.find(u"\r\n"); p != Chaine::npos; p = texte.find(u"\r\n", p + 2)) ++lignes;
  EXPECT_EQ(lignes, 22u);
}

TEST(GestionnaireTraductionHttp, TextesDuModuleDeLangue) {
  ProgrammeEssai programme;
  programme.Module("fr", ProgrammeEssai::EntreeLocale() +
                             ProgrammeEssai::Entree("shell.TraductionWeb.liste.creer", "Cr&#233;er &quot;vite&quot;"));
  programme.Ecrire("Config.lng", "Defaut=fr\r\n");
  InitialiserTraductions();
  PageEssai page;
  EXPECT_NE(page.GetPage(Espace_Parent).find(u"GTraductions.add(\"liste.creer\", \"Créer \\\"vite\\\"\");\r\n"),
            Chaine::npos);
}

}  // namespace

}  // namespace GestionnaireTraductionHttpTest
