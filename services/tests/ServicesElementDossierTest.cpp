// The elements of the incident files on the test base: the whole-row
// creation, the publication and what it asks of the file service (a
// recording double here, which writes the flag as the file service would),
// the deletion that leaves the event it names, and the array forms.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "platform/Conversions.h"
#include "services/interfaces/ServiceTrv_Dossier.h"
#include "services/interfaces/ServiceTrv_ElementDossier.h"
#include "services/interfaces/TypesServices.h"
#include "services/school-life/ImplServiceTrv_ElementDossier.h"
#include "services/tests/DossiersEssai.h"
#include "services/tests/ResultatsServicesEssai.h"

namespace ServicesElementDossierTest {

using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Partiel;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

class ElementsDossier : public TDossiersEssai {
 protected:
  void SetUp() override {
    TDossiersEssai::SetUp();
    CreerService<TServiceElementDossier>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceElementDossier>(B.Liste());
    // The file service's double publishes the file, as the service does.
    D.Simuler(DescriptionServiceDossier, [this](int32_t ASlot, void* const* A) {
      if (!DoublesServicesEssai::Methode(DescriptionServiceDossier, ASlot, u"ModifierPublicationWeb")) return;
      LignesEssai::Changer(Dossiers(), ArgumentService<uint32_t>(A, 0),
                           [&](TypeDossier& ADossier) { ADossier.PublicationWeb = ArgumentService<Boolean>(A, 1); });
    });
    Fichier = Dossier(Objet(CD_Comportement));
  }
  void TearDown() override { S.reset(); }

  bool Publie(uint32_t AElement) { return Lire(Elements(), AElement).PublicationWeb; }
  bool DossierPublie(uint32_t ADossier) { return Lire(Dossiers(), ADossier).PublicationWeb; }

  IPtr<IServiceElementDossier> S;
  uint32_t Fichier = 0;
};

TEST_F(ElementsDossier, CreerSurModeleAvecLesReferencesVerifiees) {
  const uint32_t absence = Absence();
  TypeElementDossier element{};
  element.NumeroDossier = Fichier;
  element.GenreElement = GE_Absence;
  element.NumeroElement = absence;
  element.PublicationWeb = Boolean(true);
  uint32_t cree = 0;
  S->CreerSurModele(element, cree);
  ASSERT_NE(cree, 0u);
  const TypeElementDossier lu = Lire(Elements(), cree);
  EXPECT_EQ(lu.NumeroDossier, Fichier);
  EXPECT_EQ(lu.GenreElement, GE_Absence);
  EXPECT_EQ(lu.NumeroElement, absence);
  EXPECT_TRUE(lu.PublicationWeb);
  // An event that does not exist in the table of its kind: the table's
  // reference error, nothing created.
  element.GenreElement = GE_Sanction;
  element.NumeroElement = absence + 1000;
  EXPECT_THROW(S->CreerSurModele(element, cree), Exception);
  EXPECT_EQ(Elements().NbArticles(), 1u);
}

TEST_F(ElementsDossier, PublierUnElementPublieSonDossierSeulement) {
  const uint32_t e1 = Element(Fichier, GE_Absence, Absence());
  const uint32_t e2 = Element(Fichier, GE_Communication, Communication());
  S->ModifierPublicationWeb(e1, true);
  EXPECT_TRUE(Publie(e1));
  EXPECT_FALSE(Publie(e2));
  EXPECT_TRUE(DossierPublie(Fichier));
  EXPECT_EQ(D.Journal(), (std::vector<std::string>{"IServiceDossier.ModifierPublicationWeb(" + N(Fichier) + ",1,0)"}));
  // The file already published: not asked again.
  S->ModifierPublicationWeb(e2, true);
  EXPECT_EQ(D.NombreAppels(), 1);
  // Unpublishing leaves the file published.
  S->ModifierPublicationWeb(e1, false);
  EXPECT_FALSE(Publie(e1));
  EXPECT_TRUE(DossierPublie(Fichier));
  EXPECT_EQ(D.NombreAppels(), 1);
  EXPECT_THROW(S->ModifierPublicationWeb(0, true), EExceptionArticleInexistant);
}

TEST_F(ElementsDossier, PublicationEnTableau) {
  const uint32_t e1 = Element(Fichier, GE_Absence, Absence());
  const uint32_t e2 = Element(Fichier, GE_Absence, Absence());
  EXPECT_FALSE(S->ModifierPublicationWebTableau(std::vector<uint32_t>{e1, e2}, true, OOT_AnnulerSiErreur));
  EXPECT_TRUE(Publie(e1));
  EXPECT_TRUE(Publie(e2));
  const IPtr<IResultat> resultat =
      S->ModifierPublicationWebTableau(std::vector<uint32_t>{e1, e2 + 100, e2}, false, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
  EXPECT_FALSE(Publie(e1));
  EXPECT_FALSE(Publie(e2));
}

TEST_F(ElementsDossier, SupprimerLaisseLEvenement) {
  const uint32_t punition = Punition(Objet(CD_Comportement, true));
  const uint32_t e1 = Element(Fichier, GE_Punition, punition);
  S->Supprimer(e1);
  EXPECT_FALSE(Elements().ArticleExiste(e1));
  EXPECT_TRUE(Base().XiPunition()->ArticleExiste(punition));
  EXPECT_TRUE(Dossiers().ArticleExiste(Fichier));
  EXPECT_TRUE(D.Journal().empty());
  EXPECT_THROW(S->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(S->Supprimer(e1), EExceptionArticleInexistant);
}

TEST_F(ElementsDossier, SupprimerTableauSelonLOption) {
  const uint32_t e1 = Element(Fichier, GE_Absence, Absence());
  const uint32_t e2 = Element(Fichier, GE_Absence, Absence());
  const uint32_t e3 = Element(Fichier, GE_Absence, Absence());
  EXPECT_THROW(S->SupprimerTableau(std::vector<uint32_t>{e1, 0, e2}, OOT_AnnulerSiErreur), EResultat);
  EXPECT_FALSE(Elements().ArticleExiste(e1));
  EXPECT_TRUE(Elements().ArticleExiste(e2));
  const IPtr<IResultat> resultat = S->SupprimerTableau(std::vector<uint32_t>{e2, 0, e3}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
  EXPECT_EQ(Elements().NbArticles(), 0u);
  EXPECT_FALSE(S->SupprimerTableau(std::vector<uint32_t>{}, OOT_AnnulerSiErreur));
}

}  // namespace ServicesElementDossierTest
