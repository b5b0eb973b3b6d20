#include <gtest/gtest.h>

#include <string>

#include "platform/Texte.h"
#include "web/PremieresPagesConnexionENT.h"
#include "web/tests/ParametresENTEssai.h"

namespace PremieresPagesConnexionENTTest {

namespace {

using TPremierePage = Chaine (*)(const Chaine&);

std::string U8(ChaineVue ATexte) { return VersUtf8(ATexte); }

// The frameset for AJeton, with the base address and the space's name.
std::string Frameset(const std::string& AJeton, const std::string& ABase, const std::string& AEspace) {
  return "<html>\r\n"
         " <frameset  rows=\"0,*\" framespacing=\"0\" frameborder=\"0\">\r\n"
         "  <frame name=\"" +
         AJeton + "\" src=\"" + ABase +
         "espaceent\" noresize marginwidth=\"0\" marginheight=\"0\" scrolling=\"no\" frameborder=\"0\">\r\n"
         "  <frame id=\"ajax\" src=\"" +
         ABase + "connexionent?espace=" + AEspace +
         "\" noresize marginwidth=\"0\" marginheight=\"0\" scrolling=\"yes\" frameborder=\"0\">\r\n"
         " </frameset>\r\n"
         "</html>\r\n";
}

struct TRoutine {
  const char* Nom;
  TPremierePage Page;
  const char* Espace;
  const char16_t* Code;
  const char* PageErreur;
};

const TRoutine kRoutines[] = {
    {"professeur", PremierePageConnexionENTProfesseur, "professeur", u"Erreur Identifiant Professeur",
     "<HTML><BODY>Erreur Identification Professeur. <BR>Connexion impossible.</BODY></HTML>"},
    {"parent", PremierePageConnexionENTParent, "parent", u"Erreur Identification Responsable",
     "<HTML><BODY>Erreur Identifiant Responsable. <BR>Connexion impossible.</BODY></HTML>"},
    {"eleve", PremierePageConnexionENTEleve, "eleve", u"Erreur Identification Eleve",
     "<HTML><BODY>Erreur Identifiant Eleve. <BR>Connexion impossible.</BODY></HTML>"},
};

}  // namespace

TEST(PremieresPagesConnexionENT, PagesDErreur) {
  TParametresENTEssai ent;
  for (const TRoutine& r : kRoutines) {
    EXPECT_EQ(U8(r.Page(u"Erreur Publication")),
              "<HTML><BODY>Erreur pas de publication. <BR>Connexion impossible.</BODY></HTML>")
        << r.Nom;
    EXPECT_EQ(U8(r.Page(u"Erreur Alea")), "<HTML><BODY>Erreur dans les aleas. <BR>Connexion impossible.</BODY></HTML>")
        << r.Nom;
    EXPECT_EQ(U8(r.Page(r.Code)), r.PageErreur) << r.Nom;
  }
}

TEST(PremieresPagesConnexionENT, FramesetALAdressePubliqueAvecChemin) {
  TParametresENTEssai ent;
  ent.Parametres->SetAdressePubliqueEspaces(u"host/dir");
  ent.Parametres->SetPortPublicEspaces(u"81");
  for (const TRoutine& r : kRoutines) {
    EXPECT_EQ(U8(r.Page(u"ConnexionENT&&12__AbCdEfGh23456789")),
              Frameset("ConnexionENT&&12__AbCdEfGh23456789", "http://host:81/dir/", r.Espace))
        << r.Nom;
  }
  // Only the first "/" takes the port.
  ent.Parametres->SetAdressePubliqueEspaces(u"ent.example/a/b");
  EXPECT_EQ(U8(PremierePageConnexionENTEleve(u"x")), Frameset("x", "http://ent.example:81/a/b/", "eleve"));
}

TEST(PremieresPagesConnexionENT, FramesetALAdressePubliqueSansChemin) {
  TParametresENTEssai ent;
  ent.Parametres->SetAdressePubliqueEspaces(u"ent.example");
  EXPECT_EQ(U8(PremierePageConnexionENTParent(u"jeton")), Frameset("jeton", "http://ent.example:80/", "parent"));
}

TEST(PremieresPagesConnexionENT, CodeDUneAutreRoutineEstUnJeton) {
  TParametresENTEssai ent;
  ent.Parametres->SetAdressePubliqueEspaces(u"h");
  // The page texts and the codes differ by one word: each routine knows its
  // own code only, exactly as written.
  const std::string base = "http://h:80/";
  EXPECT_EQ(U8(PremierePageConnexionENTProfesseur(u"Erreur Identification Professeur")),
            Frameset("Erreur Identification Professeur", base, "professeur"));
  EXPECT_EQ(U8(PremierePageConnexionENTEleve(u"Erreur Identification Responsable")),
            Frameset("Erreur Identification Responsable", base, "eleve"));
  EXPECT_EQ(U8(PremierePageConnexionENTParent(u"erreur publication")),
            Frameset("erreur publication", base, "parent"));
  EXPECT_EQ(U8(PremierePageConnexionENTParent(u"")), Frameset("", base, "parent"));
}

}  // namespace PremieresPagesConnexionENTTest
