// The news, agenda, personal and account pages over the generated base
// (its login fixture, fixture week and news fixture), answered to the
// fixture's users and compared with their golden files.
#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiVlm.h"
#include "pages/tests/PagesEssai.h"
#include "platform/Conversions.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"
#include "web/JetonGadget.h"

namespace ActualitesEtComptesPagesTest {

namespace {

// The fixture pupil (the "eleve" account), whom the "parent" account's
// requests name.
uint32_t EleveEssai() {
  static const uint32_t eleve = [] {
    PagesEssai::TSessionEssai session("eleve", Espace_Eleve);
    return session.Utilisateur();
  }();
  return eleve;
}

Chaine Ident(uint32_t ANumero) { return UIntToStr(PagesEssai::IdentEleve(ANumero)); }

// The news item of that title, as its ident.
Chaine IdentActualite(ChaineVue ATitre) {
  PagesEssai::TBaseEssaiCourante courante;
  TXiInternetInfosDiverses& actualites = *PagesEssai::Base().XiInternetInfosDiverses();
  for (const uint32_t numero : actualites) {
    TypeInternetInfosDiverses actualite;
    if (actualites.TryLireArticle(numero, actualite) && actualite.Titre == ATitre)
      return UIntToStr(actualites.GetIdentDeNumero(numero));
  }
  ADD_FAILURE() << "pas d'actualité " << VersUtf8(ATitre);
  return Chaine();
}

// A request of the parents' (or companies') space about the pupil AEleve.
PagesEssai::TReponse PageParent(PagesEssai::TSessionEssai& ASession, const Chaine& AFonction, uint32_t AOnglet,
                                uint32_t AEleve, const Chaine& AContenu = Chaine()) {
  return ASession.Appeler(AFonction, u"<" + AFonction + u"><_Signature_><Onglet G=\"" + UIntToStr(AOnglet) +
                                         u"\"/><Membre G=\"4\" N=\"" + Ident(AEleve) + u"\"/></_Signature_>" +
                                         AContenu + u"</" + AFonction + u">");
}

// The first pupil (G 4) the session's login listed: the member that the
// parents' and companies' spaces name in each request.
uint32_t PremierEleveDeConnexion(const PagesEssai::TSessionEssai& ASession) {
  const IXMLNode eleve = ASession.Authentification().Racine().SelectionnerNoeud(u"//Ressource[@G='4']");
  Chaine ident;
  if (!eleve || !eleve.LireAttribut(u"N", ident)) return 0;
  PagesEssai::TBaseEssaiCourante courante;
  return PagesEssai::Base().XiEleve()->GetNumeroDIdent(static_cast<uint32_t>(StrToInt(ident)));
}

}  // namespace

TEST(PagesActualites, CategoriesEtActualitesDesParentsEtDesEleves) {
  PagesEssai::TSessionEssai parent("parent", Espace_Parent);
  PagesEssai::TSessionEssai eleve("eleve", Espace_Eleve);
  ASSERT_TRUE(parent.Connectee());
  ASSERT_TRUE(eleve.Connectee());
  EXPECT_TRUE(PagesEssai::ConformeAuFichier(
      PageParent(parent, u"PageActualites_Categories", Onglet_Actualites, EleveEssai()),
      "PageActualites_Categories_Parent"));
  EXPECT_TRUE(PagesEssai::ConformeAuFichier(eleve.Page(u"PageActualites_Categories", Onglet_Actualites),
                                            "PageActualites_Categories_Eleve"));

  const auto actualite = [](ChaineVue ATitre) { return u"<Actualite N=\"" + IdentActualite(ATitre) + u"\"/>"; };
  EXPECT_TRUE(PagesEssai::ConformeAuFichier(
      PageParent(parent, u"PageActualites_Actualite", Onglet_Actualites, EleveEssai(), actualite(u"Sortie au musée")),
      "PageActualites_Actualite_Parent_OuiNon"));
  EXPECT_TRUE(PagesEssai::ConformeAuFichier(
      PageParent(parent, u"PageActualites_Actualite", Onglet_Actualites, EleveEssai(),
                 actualite(u"Inscription aux ateliers")),
      "PageActualites_Actualite_Parent_Liste"));
  EXPECT_TRUE(PagesEssai::ConformeAuFichier(
      eleve.Page(u"PageActualites_Actualite", Onglet_Actualites, actualite(u"Rentrée des classes")),
      "PageActualites_Actualite_Eleve_Documents"));
  // A questionnaire is never shown to the pupils.
  const PagesEssai::TReponse questionnaire =
      eleve.Page(u"PageActualites_Actualite", Onglet_Actualites, actualite(u"Sortie au musée"));
  ASSERT_TRUE(questionnaire.Racine());
  EXPECT_FALSE(questionnaire.Racine().SelectionnerNoeud(u"Actualite")) << VersUtf8(questionnaire.Texte);
}

TEST(PagesActualites, AgendaDeDeuxSemaines) {
  PagesEssai::TSessionEssai eleve("eleve", Espace_Eleve);
  ASSERT_TRUE(eleve.Connectee());
  for (const uint32_t semaine : {PagesEssai::kSemaineEssai, PagesEssai::kSemaineEssai + 1})
    EXPECT_TRUE(PagesEssai::ConformeAuFichier(
        eleve.Page(u"PageAgenda", Onglet_Agenda, u"<NumeroSemaine T=\"1\">" + UIntToStr(semaine) + u"</NumeroSemaine>"),
        "PageAgenda_Semaine" + std::to_string(semaine)));
}

TEST(PagesInformations, InfosPersoDeChaqueEspace) {
  const struct {
    const char* Cas;
    TypeGenreEspace Espace;
    const char* Fichier;
  } cas[] = {{"enseignant", Espace_Professeur, "PageInfosPerso_Enseignant"},
             {"parent", Espace_Parent, "PageInfosPerso_Parent"},
             {"maitre-de-stage", Espace_Entreprise, "PageInfosPerso_MaitreDeStage"},
             {"personnel", Espace_Etablissement, "PageInfosPerso_Personnel"}};
  for (const auto& c : cas) {
    PagesEssai::TSessionEssai session(c.Cas, c.Espace);
    ASSERT_TRUE(session.Connectee()) << c.Cas;
    const bool avecMembre = c.Espace == Espace_Parent || c.Espace == Espace_Entreprise;
    const PagesEssai::TReponse reponse =
        avecMembre ? PageParent(session, u"PageInfosPerso", Onglet_InfosPerso, PremierEleveDeConnexion(session))
                   : session.Page(u"PageInfosPerso", Onglet_InfosPerso);
    EXPECT_TRUE(PagesEssai::ConformeAuFichier(reponse, c.Fichier)) << c.Cas;
  }
  PagesEssai::TSessionEssai maitre("maitre-de-stage", Espace_Entreprise);
  ASSERT_TRUE(maitre.Connectee());
  const uint32_t stagiaire = PremierEleveDeConnexion(maitre);
  ASSERT_NE(stagiaire, 0u);
  EXPECT_TRUE(PagesEssai::ConformeAuFichier(PageParent(maitre, u"InfosEntreprise", Onglet_Entreprise, stagiaire),
                                            "InfosEntreprise"));
  PagesEssai::TSessionEssai parent("parent", Espace_Parent);
  ASSERT_TRUE(parent.Connectee());
  EXPECT_TRUE(PagesEssai::ConformeAuFichier(
      PageParent(parent, u"PageInfoMedicales", Onglet_InfoMedicale, EleveEssai(),
                 u"<Eleve N=\"" + Ident(EleveEssai()) + u"\"/>"),
      "PageInfoMedicales"));
}

TEST(PagesComptes, CompteCompteEleveEtGadgets) {
  PagesEssai::TSessionEssai professeur("enseignant", Espace_Professeur);
  ASSERT_TRUE(professeur.Connectee());
  EXPECT_TRUE(PagesEssai::ConformeAuFichier(professeur.Page(u"PageCompte", Onglet_Compte), "PageCompte"));

  PagesEssai::TSessionEssai parent("parent", Espace_Parent);
  ASSERT_TRUE(parent.Connectee());
  const Chaine eleve = u"<Eleve N=\"" + Ident(EleveEssai()) + u"\"/>";
  EXPECT_TRUE(PagesEssai::ConformeAuFichier(PageParent(parent, u"PageCompteEleve", Onglet_CompteEleve, EleveEssai(), eleve),
                                            "PageCompteEleve"));
  // Another family's child: the request check refuses it.
  uint32_t autre = 0;
  {
    PagesEssai::TBaseEssaiCourante courante;
    TXiEleve& eleves = *PagesEssai::Base().XiEleve();
    for (uint32_t numero = eleves.PlusGrandNumero(); numero >= 1 && autre == 0; --numero)
      if (numero != EleveEssai() && eleves.ArticleExiste(numero)) autre = numero;
  }
  ASSERT_NE(autre, 0u);
  const PagesEssai::TReponse refus = PageParent(parent, u"PageCompteEleve", Onglet_CompteEleve, EleveEssai(),
                                                u"<Eleve N=\"" + Ident(autre) + u"\"/>");
  EXPECT_TRUE(refus.Refusee()) << VersUtf8(refus.Texte);

  // The gadget token is drawn anew at each start: it must decipher to the
  // pupil's ident, and stands as "jeton" in the golden file.
  PagesEssai::TSessionEssai eleveSession("eleve", Espace_Eleve);
  ASSERT_TRUE(eleveSession.Connectee());
  PagesEssai::TReponse gadgets = eleveSession.Page(u"PageCompteGadgets", Onglet_CompteGadget);
  ASSERT_TRUE(gadgets.Racine());
  IXMLNode jeton = gadgets.Racine().SelectionnerNoeud(u"RessourcePourUrl");
  ASSERT_TRUE(jeton);
  EXPECT_EQ(JetonGadget::DechiffrerIdentDeUrl(jeton.Texte()), PagesEssai::IdentEleve(EleveEssai()));
  jeton.SetTexte(u"jeton");
  EXPECT_TRUE(PagesEssai::ConformeAuFichier(gadgets, "PageCompteGadgets"));
}

}  // namespace ActualitesEtComptesPagesTest
