// The page layer's declaration: once made, a request registry serves every
// page request the layer builds with an object of its declared class, the
// fixed requests (the login among them, with its lists) and the builders
// the pages share; the names whose class is not built stay unserved.
#include "pages/DeclarationsPages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "domain/tests/DomaineEssai.h"
#include "platform/Texte.h"
#include "web/GestionnaireRequetesHttp.h"
#include "web/PagesRequetesHttp.h"
#include "web/RequeteHttpConsultation.h"

namespace DeclarationsPagesTest {

namespace {

std::string U8(ChaineVue ATexte) { return VersUtf8(ATexte); }

// The page requests declared whose class is not built.
const std::set<std::string> cNonConstruites = {
    "TRequeteHttpRecupererInfosConnexion", "TRequeteHttpMenus",
    "TRequeteHttpOrientations",            "TRequeteHttpRemplacements",
    "TRequeteHttpResultatsClasses",        "TRequeteHttpVacances",
    "TRequeteHttpStageGeneral",            "TRequeteHttpStageSuivi",
    "TRequeteHttpSuiviPluriannuel",        "TRequeteHttpNotes",
    "TRequeteHttpSaisieCahierDeTextes",    "TRequeteHttpSaisieCahierDeTextes_General",
    "TRequeteHttpPresenceUtilisateur",     "TRequeteHttpPunitions",
    "TRequeteHttpSuivisAbsenceRetard",     "TRequeteHttpTAFCours",
};

}  // namespace

TEST(DeclarationsPages, ChaqueRequeteParSaClasse) {
  DeclarerPages();
  const TFabriquePagesRequetesHttp fabrique = PagesRequetesHttp::Fabrique();
  ASSERT_NE(fabrique, nullptr);
  // Declaring again changes nothing.
  DeclarerPages();
  EXPECT_EQ(PagesRequetesHttp::Fabrique(), fabrique);

  TBaseCouranteEssai B(0);
  TGestionnaireRequetesHttp registre(B.Base, nullptr, true);
  size_t servies = 0;
  for (const TypeDeclarationConsultation& declaration : TGestionnaireRequetesHttp::DeclarationsConsultations()) {
    TRequeteHttpConsultation* page = registre.GetConsultation(declaration.Nom);
    if (cNonConstruites.contains(U8(declaration.Classe))) {
      EXPECT_EQ(page, nullptr) << U8(declaration.Nom);
      continue;
    }
    ASSERT_NE(page, nullptr) << U8(declaration.Nom);
    EXPECT_EQ(U8(page->ClassName()), U8(declaration.Classe)) << U8(declaration.Nom);
    EXPECT_EQ(page->Utilitaires(), registre.Utilitaires()) << U8(declaration.Nom);
    ++servies;
  }
  EXPECT_EQ(servies, 59u);
  for (const TypeDeclarationRequeteFixe& declaration : TGestionnaireRequetesHttp::DeclarationsRequetesFixes()) {
    const IPtr<IConteneurHttp> requete = registre.GetRequete(declaration.Nom);
    ASSERT_NE(requete, nullptr) << U8(declaration.Nom);
    EXPECT_EQ(U8(dynamic_cast<TObject*>(requete.get())->ClassName()), U8(declaration.Classe));
  }
  EXPECT_NE(registre.Utilitaires(), nullptr);
}

}  // namespace DeclarationsPagesTest
