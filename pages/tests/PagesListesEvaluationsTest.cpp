// The evaluation lists ("PageListeEvaluations", "ListePiliers",
// "ListeServicesDEvaluation") over the generated base's competence fixture,
// as the fixture's teacher (ESSAI.PROF) and staff member (ESSAI.VIESCO)
// call them: golden answers, then the refusals and edge cases as tables.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/BaseXiVlm.h"
#include "pages/tests/PagesEssai.h"
#include "platform/Conversions.h"
#include "platform/Texte.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_Service.h"

namespace PagesListesEvaluationsTest {

using PagesEssai::ConformeAuFichier;
using PagesEssai::TReponse;
using PagesEssai::TSessionEssai;

namespace {

Chaine Texte(uint32_t AValeur) { return UIntToStr(AValeur); }

// The ident of the first row of a table for which ATest holds; 0 when none.
template <class TTable, class T>
uint32_t IdentDe(TTable& ATable, const std::function<bool(const T&)>& ATest) {
  PagesEssai::TBaseEssaiCourante courante;
  for (const uint32_t numero : ATable) {
    T ligne;
    if (ATable.TryLireArticle(numero, ligne) && ATest(ligne)) return ATable.GetIdentDeNumero(numero);
  }
  ADD_FAILURE() << "ligne introuvable";
  return 0;
}

uint32_t IdentEvaluation(ChaineVue ALibelle) {
  return IdentDe<TXiEvaluation, TypeEvaluation>(*PagesEssai::Base().XiEvaluation(),
                                                 [&](const TypeEvaluation& A) { return A.Libelle == ALibelle; });
}

uint32_t IdentEvaluationHistorique(ChaineVue ALibelle) {
  return IdentDe<TXiEvaluationHistorique, TypeEvaluationHistorique>(
      *PagesEssai::Base().XiEvaluationHistorique(),
      [&](const TypeEvaluationHistorique& A) { return A.Libelle == ALibelle; });
}

uint32_t IdentPalier(ChaineVue ACode) {
  return IdentDe<TXiPalier, TypePalier>(*PagesEssai::Base().XiPalier(),
                                         [&](const TypePalier& A) { return A.Code == ACode; });
}

// The subject service of the class, by the subject's code.
uint32_t IdentService(ChaineVue AClasse, ChaineVue AMatiere) {
  const uint32_t classe = PagesEssai::NumeroClasse(AClasse);
  TBaseXiVlm& base = PagesEssai::Base();
  return IdentDe<TXiService, TypeService>(*base.XiService(), [&](const TypeService& A) {
    TypeMatiere matiere;
    return A.NumeroClasse == classe && A.NumeroGroupe == 0 &&
           base.XiMatiere()->TryLireArticle(A.NumeroMatiere, matiere) && matiere.Code == AMatiere;
  });
}

Chaine Noeud(ChaineVue ANom, uint32_t AIdent, int32_t AGenre = -1) {
  Chaine noeud = u"<" + Chaine(ANom) + u" N=\"" + Texte(AIdent) + u"\"";
  if (AGenre >= 0) noeud += u" G=\"" + Texte(static_cast<uint32_t>(AGenre)) + u"\"";
  return noeud + u"/>";
}

Chaine Classe(ChaineVue ANom) {
  return Noeud(u"Ressource", PagesEssai::IdentClasse(PagesEssai::NumeroClasse(ANom)), 1);
}

// The user "ListePiliers" names.
Chaine Utilisateur(uint32_t AIdent, int32_t AGenre) { return Noeud(u"Professeur", AIdent, AGenre); }

// A live teacher other than ANumero.
uint32_t IdentAutreProfesseur(uint32_t ANumero) {
  return IdentDe<TXiProfesseur, TypeProfesseur>(*PagesEssai::Base().XiProfesseur(),
                                                 [&](const TypeProfesseur& A) {
                                                   return PagesEssai::Base().XiProfesseur()->GetNumeroDIdent(A.Ident) != ANumero;
                                                 });
}

uint32_t IdentPersonnel(uint32_t ANumero) {
  PagesEssai::TBaseEssaiCourante courante;
  return PagesEssai::Base().XiPersonnel()->GetIdentDeNumero(ANumero);
}

// The answer holds only an empty "MessageErreur" (a reading error or a
// refusal of the handler), or one whose "Detail" is ADetail.
::testing::AssertionResult SeulementErreur(const TReponse& AReponse, const Chaine& ADetail = Chaine()) {
  const IXMLNode racine = AReponse.Racine();
  if (!racine) return ::testing::AssertionFailure() << "pas de réponse: " << VersUtf8(AReponse.Texte);
  const IXMLNode erreur = racine.SelectionnerNoeud(u"MessageErreur");
  if (!erreur) return ::testing::AssertionFailure() << "pas de MessageErreur: " << VersUtf8(AReponse.Texte);
  if (racine.SelectionnerNoeuds(u"*").size() != 1)
    return ::testing::AssertionFailure() << "autre chose que l'erreur: " << VersUtf8(AReponse.Texte);
  const IXMLNode detail = erreur.SelectionnerNoeud(u"Detail");
  const Chaine texte = detail ? detail.Texte() : Chaine();
  if (texte != ADetail)
    return ::testing::AssertionFailure() << "détail \"" << VersUtf8(texte) << "\": " << VersUtf8(AReponse.Texte);
  return ::testing::AssertionSuccess();
}

}  // namespace

// ---------------------------------------------------------------- golden answers

TEST(PagesListesEvaluations, ListeDesEvaluationsDuProfesseur) {
  TSessionEssai professeur("enseignant", Espace_Professeur);
  ASSERT_TRUE(professeur.Connectee());
  // His three evaluations by label, the support group's in a "Classe" G="2";
  // the pillars of the school listed once, never "CSCT".
  EXPECT_TRUE(ConformeAuFichier(professeur.Page(u"PageListeEvaluations", Onglet_ListeEvaluation),
                                "PageListeEvaluations_Enseignant"));
  // His former evaluation only: the other teacher's is not his.
  EXPECT_TRUE(ConformeAuFichier(professeur.Page(u"PageListeEvaluations", Onglet_ListeEvaluationHistorique),
                                "PageListeEvaluations_Historique"));
}

TEST(PagesListesEvaluations, ListeDesEvaluationsDuPersonnel) {
  TSessionEssai personnel("personnel", Espace_Etablissement);
  ASSERT_TRUE(personnel.Connectee());
  EXPECT_TRUE(ConformeAuFichier(personnel.Page(u"PageListeEvaluations", Onglet_ListeEvaluation),
                                "PageListeEvaluations_Personnel"));
}

TEST(PagesListesEvaluations, PiliersDUneEvaluation) {
  TSessionEssai professeur("enseignant", Espace_Professeur);
  ASSERT_TRUE(professeur.Connectee());
  const Chaine moi = Utilisateur(PagesEssai::IdentProfesseur(professeur.Utilisateur()), 3);
  EXPECT_TRUE(ConformeAuFichier(
      professeur.Page(u"ListePiliers", Onglet_ListeEvaluation,
                      moi + Noeud(u"Service", IdentService(u"6A", u"FRANC")) + Noeud(u"Palier", IdentPalier(u"P3")) +
                          Classe(u"6A")),
      "ListePiliers_Enseignant"));
  EXPECT_TRUE(ConformeAuFichier(
      professeur.Page(u"ListePiliers", Onglet_ListeEvaluationHistorique,
                      moi + Noeud(u"Evaluation", IdentEvaluationHistorique(u"Dictée de rentrée"), 35)),
      "ListePiliers_Historique"));

  TSessionEssai personnel("personnel", Espace_Etablissement);
  ASSERT_TRUE(personnel.Connectee());
  EXPECT_TRUE(ConformeAuFichier(
      personnel.Page(u"ListePiliers", Onglet_ListeEvaluation,
                     Utilisateur(IdentPersonnel(personnel.Utilisateur()), 34) +
                         Noeud(u"Evaluation", IdentEvaluation(u"Vie de classe : prise de parole"), 29) +
                         Noeud(u"Palier", IdentPalier(u"P3")) + Classe(u"6A")),
      "ListePiliers_Personnel"));
}

// The pillars of an evaluation come only for what the user works on: a
// teacher's service (not 6B's French, another teacher's), a staff member's
// class (6A, not 6B): both 6B's pillars at "P3" stay unlisted, and so do
// its modern-language services.
TEST(PagesListesEvaluations, PiliersDesSeulesRessourcesDeLUtilisateur) {
  TSessionEssai professeur("enseignant", Espace_Professeur);
  TSessionEssai personnel("personnel", Espace_Etablissement);
  ASSERT_TRUE(professeur.Connectee() && personnel.Connectee());
  const Chaine moi = Utilisateur(PagesEssai::IdentProfesseur(professeur.Utilisateur()), 3);
  const Chaine lui = Utilisateur(IdentPersonnel(personnel.Utilisateur()), 34);
  const Chaine p3 = Noeud(u"Palier", IdentPalier(u"P3"));
  const Chaine evaluation = Noeud(u"Evaluation", IdentEvaluation(u"Vie de classe : prise de parole"), 29);
  const struct {
    const char* Cas;
    TSessionEssai& Session;
    Chaine Contenu;
    bool Piliers;
  } cas[] = {
      {"son service", professeur, moi + Noeud(u"Service", IdentService(u"6A", u"FRANC")) + p3 + Classe(u"6A"), true},
      {"le service d'un autre", professeur, moi + Noeud(u"Service", IdentService(u"6B", u"FRANC")) + p3 + Classe(u"6A"),
       false},
      {"sa classe", personnel, lui + evaluation + p3 + Classe(u"6A"), true},
      {"une classe qui n'est pas la sienne", personnel, lui + evaluation + p3 + Classe(u"6B"), false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    const TReponse reponse = c.Session.Page(u"ListePiliers", Onglet_ListeEvaluation, c.Contenu);
    ASSERT_TRUE(reponse.Racine()) << VersUtf8(reponse.Texte);
    EXPECT_EQ(reponse.Valeurs(u"ListePiliers").size(), 1u);
    EXPECT_EQ(!reponse.Valeurs(u"ListePiliers/Pilier", u"L").empty(), c.Piliers) << VersUtf8(reponse.Texte);
    EXPECT_TRUE(reponse.Valeurs(u"ListeServicesLVE/Service", u"L").empty());
  }
}

TEST(PagesListesEvaluations, OuDonnerUneEvaluation) {
  TSessionEssai professeur("enseignant", Espace_Professeur);
  ASSERT_TRUE(professeur.Connectee());
  // His French class, and his support group without its class.
  EXPECT_TRUE(ConformeAuFichier(
      professeur.Page(u"ListeServicesDEvaluation", Onglet_ListeEvaluation,
                      Noeud(u"Evaluation", IdentEvaluation(u"Lecture : le conte"), 29)),
      "ListeServicesDEvaluation_Enseignant"));
  TSessionEssai personnel("personnel", Espace_Etablissement);
  ASSERT_TRUE(personnel.Connectee());
  // The classes he is linked to (6A, not 6B), then the groups of 6A's pupils.
  EXPECT_TRUE(ConformeAuFichier(
      personnel.Page(u"ListeServicesDEvaluation", Onglet_ListeEvaluation,
                     Noeud(u"Evaluation", IdentEvaluation(u"Vie de classe : prise de parole"), 29)),
      "ListeServicesDEvaluation_Personnel"));
}

// ---------------------------------------------------------------- refusals

// One call of a table's case: who asks what.
struct TAppel {
  const char* Nom;
  const char* Compte;
  TypeGenreEspace Espace;
  const char16_t* Fonction;
  TypeGenreOngletInternet Onglet;
  std::function<Chaine(TSessionEssai&)> Contenu;
};

// The account logs in to its space and makes the call.
TReponse Jouer(const TAppel& AAppel) {
  TSessionEssai session(AAppel.Compte, AAppel.Espace);
  EXPECT_TRUE(session.Connectee());
  return session.Page(AAppel.Fonction, AAppel.Onglet, AAppel.Contenu(session));
}

struct TCasRefus {
  TAppel Appel;
  // The user's message, empty for a reading error.
  const char16_t* Detail;
  // Refused by the request check before the handler (an empty answer).
  bool ParLeControle = false;
};

TEST(PagesListesEvaluations, RefusEtErreursDeLecture) {
  const auto moi = [](TSessionEssai& S) {
    return Utilisateur(PagesEssai::IdentProfesseur(S.Utilisateur()), 3);
  };
  const auto evaluation = [](ChaineVue ALibelle) {
    return [ALibelle = Chaine(ALibelle)](TSessionEssai&) {
      return Noeud(u"Evaluation", IdentEvaluation(ALibelle), 29);
    };
  };
  const TCasRefus cas[] = {
      {"onglet hors des listes", "enseignant", Espace_Professeur, u"PageListeEvaluations", Onglet_Evaluation,
       [](TSessionEssai&) { return Chaine(); }, u""},
      {"évaluation d'un autre professeur", "enseignant", Espace_Professeur, u"ListeServicesDEvaluation",
       Onglet_ListeEvaluation, evaluation(u"Calcul mental"), u""},
      {"évaluation historique d'un autre professeur", "enseignant", Espace_Professeur, u"ListeServicesDEvaluation",
       Onglet_ListeEvaluation,
       [](TSessionEssai&) { return Noeud(u"Evaluation", IdentEvaluationHistorique(u"Rédaction : un souvenir"), 35); },
       u""},
      {"évaluation d'un professeur pour le personnel", "personnel", Espace_Etablissement, u"ListeServicesDEvaluation",
       Onglet_ListeEvaluation, evaluation(u"Lecture : le conte"), u""},
      {"évaluation inconnue", "enseignant", Espace_Professeur, u"ListeServicesDEvaluation", Onglet_ListeEvaluation,
       [](TSessionEssai&) { return Noeud(u"Evaluation", 999999, 29); }, u"L'évaluation n'existe pas"},
      {"sans évaluation", "enseignant", Espace_Professeur, u"ListeServicesDEvaluation", Onglet_ListeEvaluation,
       [](TSessionEssai&) { return Chaine(); }, u"L'évaluation n'existe pas"},
      {"piliers sans utilisateur", "enseignant", Espace_Professeur, u"ListePiliers", Onglet_ListeEvaluation,
       [](TSessionEssai&) { return Noeud(u"Palier", IdentPalier(u"P3")); }, u""},
      {"piliers d'un autre professeur", "enseignant", Espace_Professeur, u"ListePiliers", Onglet_ListeEvaluation,
       [](TSessionEssai& S) {
         return Utilisateur(IdentAutreProfesseur(S.Utilisateur()), 3) +
                Noeud(u"Palier", IdentPalier(u"P3"));
       },
       u"", true},
      {"piliers sans palier", "enseignant", Espace_Professeur, u"ListePiliers", Onglet_ListeEvaluation,
       [moi](TSessionEssai& S) { return moi(S) + Noeud(u"Service", IdentService(u"6A", u"FRANC")); }, u""},
      {"piliers d'un palier inconnu", "enseignant", Espace_Professeur, u"ListePiliers", Onglet_ListeEvaluation,
       [moi](TSessionEssai& S) { return moi(S) + Noeud(u"Palier", 999999); }, u""},
  };
  for (const TCasRefus& c : cas) {
    SCOPED_TRACE(c.Appel.Nom);
    const TReponse reponse = Jouer(c.Appel);
    if (c.ParLeControle)
      EXPECT_TRUE(reponse.Refusee()) << VersUtf8(reponse.Texte);
    else
      EXPECT_TRUE(SeulementErreur(reponse, c.Detail));
  }
}

// ---------------------------------------------------------------- edge cases

struct TCasNoeuds {
  TAppel Appel;
  // An XPath over the answer's root and the number of nodes it must give.
  const char16_t* Chemin;
  size_t Nombre;
};

TEST(PagesListesEvaluations, CasLimites) {
  const auto rien = [](TSessionEssai&) { return Chaine(); };
  const auto lecture = [](TSessionEssai&) { return Noeud(u"Evaluation", IdentEvaluation(u"Lecture : le conte"), 29); };
  const TCasNoeuds cas[] = {
      // One pillar of the school's own, the first by order; "CSCT" never.
      {"un seul pilier de l'établissement", "enseignant", Espace_Professeur, u"PageListeEvaluations",
       Onglet_ListeEvaluation, rien, u"ListePiliers/Pilier[@G='8']", 1},
      {"pilier de l'établissement listé: le premier", "enseignant", Espace_Professeur, u"PageListeEvaluations",
       Onglet_ListeEvaluation, rien, u"ListePiliers/Pilier[@L='Expression orale']", 1},
      {"jamais CSCT", "enseignant", Espace_Professeur, u"PageListeEvaluations", Onglet_ListeEvaluation, rien,
       u"ListePiliers/Pilier[@L='La culture scientifique et technologique']", 0},
      // The support group's evaluation sits in a "Classe" of the groups.
      {"évaluation d'un groupe", "enseignant", Espace_Professeur, u"PageListeEvaluations", Onglet_ListeEvaluation,
       rien, u"ListeEvaluations/Evaluation/Classe[@G='2']", 1},
      {"évaluations des classes", "enseignant", Espace_Professeur, u"PageListeEvaluations", Onglet_ListeEvaluation,
       rien, u"ListeEvaluations/Evaluation/Classe[@G='1']", 3},
      // A former evaluation: G 35, never acquired by default, its level.
      {"évaluation historique", "enseignant", Espace_Professeur, u"PageListeEvaluations",
       Onglet_ListeEvaluationHistorique, rien, u"ListeEvaluations/Evaluation[@G='35']", 1},
      {"historique jamais acquise par défaut", "enseignant", Espace_Professeur, u"PageListeEvaluations",
       Onglet_ListeEvaluationHistorique, rien, u"ListeEvaluations/Evaluation/AcquiseParDefaut[.='true']", 0},
      {"historique avec son pilier", "enseignant", Espace_Professeur, u"PageListeEvaluations",
       Onglet_ListeEvaluationHistorique, rien, u"ListeEvaluations/Evaluation/Competence[@G='25']/Pilier[@G='1']", 1},
      // The scale always begins with "Aucune évaluation".
      {"niveaux d'acquisition", "enseignant", Espace_Professeur, u"PageListeEvaluations", Onglet_ListeEvaluation,
       rien, u"ListeNiveauxDAcquisitions/NiveauDAcquisition[1][@N='0'][@L='Aucune évaluation']", 1},
      // The teacher's service list is always written; a service of a class
      // and a group never is.
      // ESSAI.PROF's French of 6A and of the support group, then the
      // report-card fixture's personal support, theatre workshop and Latin.
      {"services du professeur", "enseignant", Espace_Professeur, u"ListeServicesDEvaluation",
       Onglet_ListeEvaluation, lecture, u"ListeServices/Service", 5},
      {"groupe du professeur", "enseignant", Espace_Professeur, u"ListeServicesDEvaluation", Onglet_ListeEvaluation,
       lecture, u"ListeServices/Service/Classe[@G='2']", 1},
      {"liste toujours écrite pour le professeur", "enseignant", Espace_Professeur, u"ListeServicesDEvaluation",
       Onglet_ListeEvaluation,
       [](TSessionEssai&) { return Noeud(u"Evaluation", IdentEvaluation(u"Soutien : expression écrite"), 29); },
       u"ListeServices", 1},
      // The staff member's classes: 6A only, with its level.
      {"classes du personnel", "personnel", Espace_Etablissement, u"ListeServicesDEvaluation",
       Onglet_ListeEvaluation,
       [](TSessionEssai&) {
         return Noeud(u"Evaluation", IdentEvaluation(u"Vie de classe : prise de parole"), 29);
       },
       u"ListeClasses/Classe[@G='1']/Niveau", 1},
      {"pas de services pour une évaluation hors langue", "personnel", Espace_Etablissement,
       u"ListeServicesDEvaluation", Onglet_ListeEvaluation,
       [](TSessionEssai&) {
         return Noeud(u"Evaluation", IdentEvaluation(u"Vie de classe : prise de parole"), 29);
       },
       u"ListeServices", 0},
      // The language pillar: 6A does not work on it, so no language service
      // matches. The staff member then writes no list at all, the teacher
      // an empty one; neither gets the classes.
      {"langue sans service pour le personnel", "personnel", Espace_Etablissement, u"ListeServicesDEvaluation",
       Onglet_ListeEvaluation,
       [](TSessionEssai&) { return Noeud(u"Evaluation", IdentEvaluation(u"Anglais : se présenter"), 29); }, u"*", 0},
      {"langue sans service pour le professeur", "enseignant", Espace_Professeur, u"ListeServicesDEvaluation",
       Onglet_ListeEvaluation,
       [](TSessionEssai&) { return Noeud(u"Evaluation", IdentEvaluation(u"Album en anglais"), 29); },
       u"ListeServices[not(*)]", 1},
  };
  for (const TCasNoeuds& c : cas) {
    SCOPED_TRACE(c.Appel.Nom);
    const TReponse reponse = Jouer(c.Appel);
    ASSERT_TRUE(reponse.Racine()) << VersUtf8(reponse.Texte);
    EXPECT_EQ(reponse.Racine().SelectionnerNoeuds(c.Chemin).size(), c.Nombre) << VersUtf8(reponse.Texte);
  }
}

}  // namespace PagesListesEvaluationsTest
