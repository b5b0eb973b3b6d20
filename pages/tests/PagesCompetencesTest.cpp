#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiVlm.h"
#include "pages/tests/PagesEssai.h"
#include "platform/Texte.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "tables/marks/TableTrv_Competence.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/marks/TableTrv_SousItem.h"
#include "web/HttpRessource.h"

// The competence pages over the generated base's competence fixture
// (tools/GenerateurBaseScolaire/README.md, "The competence fixture"), as the
// teacher ESSAI.PROF and the pupil of the login fixture call them.
namespace PagesCompetencesTest {

using PagesEssai::ConformeAuFichier;
using PagesEssai::TSessionEssai;

Chaine Nombre(uint32_t AValeur) { return DepuisUtf8(std::to_string(AValeur)); }

// The first row of the table for which APredicat holds; 0 when none.
template <class T, class TTable, class TPredicat>
uint32_t Trouver(TTable& ATable, TPredicat APredicat) {
  for (uint32_t numero = 1; numero <= ATable.PlusGrandNumero(); ++numero) {
    T ligne;
    if (ATable.TryLireArticle(numero, ligne) && APredicat(ligne)) return numero;
  }
  return 0;
}

template <class T, class TTable>
uint32_t Ident(TTable& ATable, uint32_t ANumero) {
  T ligne{};
  return ATable.TryLireArticle(ANumero, ligne) ? ligne.Ident : 0;
}

// <ANom N="ident"[ G="genre"]/>
Chaine Noeud(const char16_t* ANom, uint32_t AIdent, int32_t AGenre = -1) {
  Chaine texte = Chaine(u"<") + ANom + u" N=\"" + Nombre(AIdent) + u"\"";
  if (AGenre >= 0) texte += u" G=\"" + Nombre(static_cast<uint32_t>(AGenre)) + u"\"";
  return texte + u"/>";
}

TBaseXiVlm& Base() { return PagesEssai::Base(); }

Chaine Pilier(const char16_t* ACode, int32_t AGenre = -1, const char16_t* ANom = u"Pilier") {
  TXiPilierDeCompetence& piliers = *Base().XiPilierDeCompetence();
  return Noeud(ANom, Ident<TypePilierDeCompetence>(piliers, piliers.ChercherParCode(ACode, true)), AGenre);
}

Chaine Palier(const char16_t* ACode) {
  TXiPalier& paliers = *Base().XiPalier();
  return Noeud(u"Palier", Ident<TypePalier>(paliers, paliers.NumeroPalierDeCode(ACode)));
}

Chaine Classe(const char16_t* ANom, const char16_t* ABalise = u"Ressource") {
  return Noeud(ABalise, PagesEssai::IdentClasse(PagesEssai::NumeroClasse(ANom)), HttpRessource_Classe);
}

Chaine Eleve(uint32_t ANumero) { return Noeud(u"Eleve", PagesEssai::IdentEleve(ANumero)); }

template <class T, class TTable>
Chaine ParLibelle(TTable& ATable, const char16_t* ANom, ChaineVue ALibelle, int32_t AGenre) {
  const uint32_t numero = Trouver<T>(ATable, [&](const T& ALigne) { return ALigne.Libelle == ALibelle; });
  EXPECT_NE(numero, 0u) << VersUtf8(ALibelle);
  return Noeud(ANom, Ident<T>(ATable, numero), AGenre);
}

// The service of the subject (by its label) in the class.
uint32_t ServiceDeClasse(const char16_t* AMatiere, const char16_t* AClasse) {
  const uint32_t matiere = Trouver<TypeMatiere>(*Base().XiMatiere(),
                                                [&](const TypeMatiere& AL) { return AL.Libelle == AMatiere; });
  const uint32_t classe = PagesEssai::NumeroClasse(AClasse);
  return Trouver<TypeService>(*Base().XiService(), [&](const TypeService& AL) {
    return AL.NumeroMatiere == matiere && AL.NumeroClasse == classe && AL.NumeroGroupe == 0;
  });
}

Chaine Service(uint32_t ANumero) {
  return Noeud(u"Service", Ident<TypeService>(*Base().XiService(), ANumero));
}

// The pupil of the login fixture (the first of 6A).
uint32_t EleveEssai() {
  TSessionEssai eleve("eleve", Espace_Eleve);
  return eleve.Utilisateur();
}

class PagesCompetences : public ::testing::Test {
 protected:
  PagesCompetences() : Professeur("enseignant", Espace_Professeur) {}
  TSessionEssai Professeur;
};

TEST_F(PagesCompetences, ListeCompetencesDesMathematiquesAuPalier2) {
  ASSERT_TRUE(Professeur.Connectee());
  EXPECT_TRUE(ConformeAuFichier(
      Professeur.Page(u"ListeCompetences", Onglet_Competences_Releve, Pilier(u"MATH") + Palier(u"P2")),
      "ListeCompetences"));
  EXPECT_TRUE(ConformeAuFichier(Professeur.Page(u"ListeCompetences", Onglet_Competences_Grille,
                                                Classe(u"6A") + Pilier(u"LANGFRANC") + Palier(u"P3")),
                                "ListeCompetences_Grille"));
}

TEST_F(PagesCompetences, ListePaliers) {
  ASSERT_TRUE(Professeur.Connectee());
  const Chaine onglet = u"<Onglet G=\"" + Nombre(Onglet_Competences_Grille) + u"\"/>";
  EXPECT_TRUE(ConformeAuFichier(
      Professeur.Page(u"ListePaliers", Onglet_Competences_Grille, onglet + Classe(u"6A") + Pilier(u"MATH")),
      "ListePaliers"));
}

// A teacher reads the levels of his own classes and groups only: not those
// of 6B, which he does not teach (its pillars at "P3"), neither as the
// resource nor as a pupil's class standing for his 6A; his 6A's are served.
TEST_F(PagesCompetences, ListePaliersDesSeulesClassesDuProfesseur) {
  ASSERT_TRUE(Professeur.Connectee());
  const Chaine onglet = u"<Onglet G=\"" + Nombre(Onglet_Competences_Releve) + u"\"/>";
  const struct {
    const char* Cas;
    Chaine Contenu;
    size_t Paliers;
  } cas[] = {
      {"sa classe", onglet + Classe(u"6A"), 2},
      {"sa classe comme classe de l'élève", onglet + Classe(u"6A") + Classe(u"6A", u"ClasseDeLeleve"), 2},
      // Refused before the page by his session's lists.
      {"une classe qu'il n'a pas", onglet + Classe(u"6B"), 0},
      {"une autre classe comme classe de l'élève", onglet + Classe(u"6A") + Classe(u"6B", u"ClasseDeLeleve"), 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    const PagesEssai::TReponse reponse = Professeur.Page(u"ListePaliers", Onglet_Competences_Releve, c.Contenu);
    if (c.Paliers == 0 && reponse.Refusee()) continue;
    ASSERT_TRUE(reponse.Racine()) << VersUtf8(reponse.Texte);
    EXPECT_EQ(reponse.Valeurs(u"Liste").size(), 1u);
    EXPECT_EQ(reponse.Valeurs(u"Liste/Palier", u"L").size(), c.Paliers) << VersUtf8(reponse.Texte);
  }
}

TEST_F(PagesCompetences, BilanDeLEleve) {
  ASSERT_TRUE(Professeur.Connectee());
  const uint32_t eleve = EleveEssai();
  EXPECT_TRUE(ConformeAuFichier(Professeur.Page(u"PageCompetences", Onglet_Competences_Releve,
                                                Eleve(eleve) + Pilier(u"LANGFRANC") + Palier(u"P3")),
                                "PageCompetences"));
  EXPECT_TRUE(ConformeAuFichier(
      Professeur.Page(u"PageCompetencesB2IParEleve", Onglet_B2I_ParEleve, Eleve(eleve) + Palier(u"P3")),
      "PageCompetencesB2IParEleve"));
}

TEST_F(PagesCompetences, GrilleDeLaClasse) {
  ASSERT_TRUE(Professeur.Connectee());
  // The validations of these pillars are not per service: none is given.
  const Chaine debut = Classe(u"6A") + Palier(u"P3");
  // The pillar with sub-items, whole.
  EXPECT_TRUE(ConformeAuFichier(
      Professeur.Page(u"PageCompetencesEnGrille", Onglet_B2I_ParPilier,
                      debut + Pilier(u"INFCOM") + Pilier(u"INFCOM", HttpRessource_PilierDeCompetence, u"Competence")),
      "PageCompetencesEnGrille"));
  // One sub-item, with its evaluations.
  TXiSousItem& sousItems = *Base().XiSousItem();
  const uint32_t c11 = sousItems.NumeroSousItemDeCode(u"C.1.1");
  EXPECT_TRUE(ConformeAuFichier(
      Professeur.Page(u"PageCompetencesEnGrille", Onglet_B2I_ParPilier,
                      debut + Pilier(u"INFCOM") +
                          Noeud(u"Competence", Ident<TypeSousItem>(sousItems, c11), HttpRessource_SousItem)),
      "PageCompetencesEnGrille_SousItem"));
  // The pillar without sub-items: an element, then one competence with its
  // evaluations.
  EXPECT_TRUE(ConformeAuFichier(
      Professeur.Page(u"PageCompetencesEnGrille", Onglet_Competences_Grille,
                      debut + Pilier(u"LANGFRANC") +
                          ParLibelle<TypeElementPilierDeCompetence>(*Base().XiElementPilierDeCompetence(),
                                                                    u"Competence", u"Lire",
                                                                    HttpRessource_ElementPilier)),
      "PageCompetencesEnGrille_Element"));
  EXPECT_TRUE(ConformeAuFichier(
      Professeur.Page(u"PageCompetencesEnGrille", Onglet_Competences_Grille,
                      debut + Pilier(u"LANGFRANC") +
                          ParLibelle<TypeCompetence>(*Base().XiCompetence(), u"Competence",
                                                     u"Adapter son mode de lecture à la nature du texte proposé", HttpRessource_Competence)),
      "PageCompetencesEnGrille_Competence"));
}

TEST_F(PagesCompetences, ResultatsDUneEvaluation) {
  ASSERT_TRUE(Professeur.Connectee());
  EXPECT_TRUE(ConformeAuFichier(
      Professeur.Page(u"PageCompetencesParEvaluation", Onglet_Evaluation,
                      Palier(u"P3") +
                          ParLibelle<TypeEvaluation>(*Base().XiEvaluation(), u"Evaluation", u"Lecture : le conte",
                                                     HttpRessource_Evaluation) +
                          Classe(u"6A") + u"<AvecListeElevesClasses T=\"2\">1</AvecListeElevesClasses>"),
      "PageCompetencesParEvaluation"));
  // A former evaluation of another teacher is refused.
  const PagesEssai::TReponse refus = Professeur.Page(
      u"PageCompetencesParEvaluation", Onglet_ListeEvaluationHistorique,
      Palier(u"P3") + ParLibelle<TypeEvaluationHistorique>(*Base().XiEvaluationHistorique(), u"Evaluation",
                                                           u"Rédaction : un souvenir",
                                                           HttpRessource_EvaluationHistorique));
  EXPECT_TRUE(ConformeAuFichier(refus, "PageCompetencesParEvaluation_Refus"));
}

TEST_F(PagesCompetences, EvaluationsDuService) {
  ASSERT_TRUE(Professeur.Connectee());
  EXPECT_TRUE(ConformeAuFichier(Professeur.Page(u"PageEvaluations", Onglet_Evaluation,
                                                Service(ServiceDeClasse(u"Français", u"6A")) + Palier(u"P3") +
                                                    Classe(u"6A")),
                                "PageEvaluations"));
}

// The first child (G 4) the guardian's login lists, as its ident: the
// member of the parents' space's requests.
Chaine EnfantDeConnexion(const TSessionEssai& AParent) {
  const IXMLNode eleve = AParent.Authentification().Racine().SelectionnerNoeud(u"//Ressource[@G='4']");
  Chaine ident;
  if (eleve) eleve.LireAttribut(u"N", ident);
  return ident;
}

// The modern-language services of the language pillar, as the guardians
// see them: the child of 3A (final year) has two, the one of his brevet
// record standing apart; the child of 6A gets the message instead.
TEST(PagesCompetencesDesFamilles, ListeLVE) {
  struct TCas {
    const char* Compte;
    const char* Golden;
  };
  for (const TCas& c : {TCas{"parent-troisieme", "PageCompetences_ListeLVE"},
                        TCas{"parent", "PageCompetences_ListeLVE_HorsTroisieme"}}) {
    TSessionEssai parent(c.Compte, Espace_Parent);
    ASSERT_TRUE(parent.Connectee()) << c.Compte;
    const Chaine enfant = EnfantDeConnexion(parent);
    ASSERT_FALSE(enfant.empty()) << c.Compte;
    EXPECT_TRUE(ConformeAuFichier(
        parent.Appeler(u"PageCompetences_ListeLVE",
                       u"<PageCompetences_ListeLVE><_Signature_><Onglet G=\"" + Nombre(Onglet_InfoScolarite) +
                           u"\"/><Membre G=\"4\" N=\"" + enfant + u"\"/></_Signature_><Eleve N=\"" + enfant +
                           u"\"/></PageCompetences_ListeLVE>"),
        c.Golden));
  }
}

}  // namespace PagesCompetencesTest
