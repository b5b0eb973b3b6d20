#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "domain/VlmEleve.h"
#include "pages/VlmRequeteHttpReleve.h"
#include "pages/tests/DocumentsEleveEssai.h"
#include "pages/tests/PagesEssai.h"
#include "platform/Conversions.h"
#include "platform/Texte.h"
#include "tables/structure/TableTrv_MaquetteReleve.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "web/GestionnaireRequetesHttp.h"

// The mark statement page over the generated base's report-card fixture
// (tools/GenerateurBaseScolaire/README.md): 6A's classes keep the standard
// mark-statement model (coefficients, the assessments' comments, absences
// and lateness), the statements are published on the report cards' dates
// (10/11/25, 16/03/26, 06/07/26), on the pages' clock (Wednesday 12
// November 2025).
namespace PagesReleveTest {

using PagesEssai::ConformeAuFichier;
using PagesEssai::TReponse;
using PagesEssai::TSessionEssai;
using TAffichage = TUtilitaireHttpBulletinEtReleve::TypeParametresAffichageMaquette;

using DocumentsEleveEssai::ElevesEssai;
using DocumentsEleveEssai::IdentTrimestre;
using DocumentsEleveEssai::TEleves;

Chaine Parametres(uint32_t AEleve, uint32_t APeriode, uint32_t AChoix = 2) {
  return DocumentsEleveEssai::Parametres(AEleve, APeriode, AChoix);
}

TReponse PageParent(TSessionEssai& ASession, uint32_t AMembre, const Chaine& AContenu) {
  return DocumentsEleveEssai::PageParent(ASession, u"PageReleve", Onglet_Releve, AMembre, AContenu);
}

size_t NombreEnfants(const TReponse& AReponse) {
  return AReponse.Racine() ? AReponse.Racine().SelectionnerNoeuds(u"*").size() : 0;
}

// What the model's flags turn into, each flag alone on a model that shows
// nothing, on the third trimester of a class with two earlier periods.
TEST(PagesReleve, ParametresAffichageDuModele) {
  struct TCas {
    const char* Flag;
    void (*Poser)(TypeMaquetteReleve&);
    void (*Attendre)(TAffichage&);
  };
  const TCas cas[] = {
      {"aucun", [](TypeMaquetteReleve&) {}, [](TAffichage&) {}},
      {"AfficherCoefficients", [](TypeMaquetteReleve& M) { M.AfficherCoefficients = true; },
       [](TAffichage& D) { D.AvecBulletin_Coefficient = D.AvecDevoirs_Coefficient = true; }},
      {"AfficherClassement", [](TypeMaquetteReleve& M) { M.AfficherClassement = true; },
       [](TAffichage& D) { D.AvecBulletin_ClassementEleve = true; }},
      {"AfficheMoyennesAnneeEtPeriode", [](TypeMaquetteReleve& M) { M.AfficheMoyennesAnneeEtPeriode = true; },
       [](TAffichage& D) {
         D.AvecBulletin_MoyenneAnnuelle = D.AvecBulletin_MoyennePeriode = true;
         D.NombreMoyennesPeriodes = 2;
       }},
      {"AfficherMoyenneDevoirs", [](TypeMaquetteReleve& M) { M.AfficherMoyenneDevoirs = true; },
       [](TAffichage& D) { D.AvecBulletin_MoyenneEleve = true; }},
      {"AfficherMoyenneClasse", [](TypeMaquetteReleve& M) { M.AfficherMoyenneClasse = true; },
       [](TAffichage& D) { D.AvecBulletin_MoyenneClasse = true; }},
      {"AfficheMoyennesInfEtSup", [](TypeMaquetteReleve& M) { M.AfficheMoyennesInfEtSup = true; },
       [](TAffichage& D) { D.AvecBulletin_MoyenneInfEtSup = true; }},
      {"AfficherMoyenneGenerale", [](TypeMaquetteReleve& M) { M.AfficherMoyenneGenerale = true; },
       [](TAffichage& D) { D.AvecMoyenneGenerale = true; }},
      {"AfficherCommentaire", [](TypeMaquetteReleve& M) { M.AfficherCommentaire = true; },
       [](TAffichage& D) { D.AvecDevoirs_Commentaire = true; }},
      {"AfficherDateDevoir", [](TypeMaquetteReleve& M) { M.AfficherDateDevoir = true; },
       [](TAffichage& D) { D.AvecDevoirs_Date = true; }},
      {"AfficherAppreciationParSousService",
       [](TypeMaquetteReleve& M) { M.AfficherAppreciationParSousService = true; },
       [](TAffichage& D) { D.AvecAppreciationParSousService = true; }},
      {"AfficherAppreciations", [](TypeMaquetteReleve& M) { M.AfficherAppreciations = true; },
       [](TAffichage& D) {
         D.AvecAppreciationReleve = true;
         D.NombreAppreciations = 1;
       }},
  };
  const auto texte = [](const TAffichage& D) {
    std::string t;
    for (const bool b :
         {D.PourEleve, D.AvecBulletin_VolumeHoraire, D.AvecBulletin_Coefficient, D.AvecBulletin_NombreDevoirs,
          D.AvecBulletin_Evolution, D.AvecBulletin_ClassementEleve, D.AvecBulletin_MoyenneAnnuelle,
          D.AvecBulletin_MoyennePeriode, D.AvecBulletin_NombrePointsEleve, D.AvecBulletin_NombreNotesEntre,
          D.AvecBulletin_MoyenneEleve, D.AvecBulletin_MoyenneClasse, D.AvecBulletin_MoyenneInfEtSup,
          D.AvecBulletin_ECTS, D.AvecMoyenneGenerale, D.AvecDevoirs, D.AvecDevoirs_Commentaire, D.AvecDevoirs_Date,
          D.AvecDevoirs_Coefficient, D.AvecAppreciationParSousService, D.AvecAppreciationBulletin,
          D.AvecAppreciationReleve, D.AvecAppreciationConseilDeClasse})
      t += b ? '1' : '0';
    return t + " " + std::to_string(D.DebAppreciation) + "-" + std::to_string(D.FinAppreciation) + " " +
           std::to_string(D.NombreAppreciations) + " " + std::to_string(D.NombreMoyennesPeriodes);
  };
  for (const TCas& c : cas) {
    TypeMaquetteReleve maquette{};
    c.Poser(maquette);
    // Always: a pupil's document listing every marked assessment, the
    // statement's appreciation being the one of rank 0.
    TAffichage attendu;
    attendu.PourEleve = true;
    attendu.AvecDevoirs = true;
    c.Attendre(attendu);
    EXPECT_EQ(texte(TRequeteHttpReleve::ParametresAffichage(maquette, 3, 2)), texte(attendu)) << c.Flag;
  }
  // The year's average only on the last trimester or half-year; no earlier
  // period, no recall.
  TypeMaquetteReleve maquette{};
  maquette.AfficheMoyennesAnneeEtPeriode = true;
  const TAffichage premier = TRequeteHttpReleve::ParametresAffichage(maquette, 1, 0);
  EXPECT_FALSE(premier.AvecBulletin_MoyenneAnnuelle);
  EXPECT_FALSE(premier.AvecBulletin_MoyennePeriode);
  EXPECT_EQ(premier.NombreMoyennesPeriodes, 0u);
  EXPECT_TRUE(TRequeteHttpReleve::ParametresAffichage(maquette, 5, 1).AvecBulletin_MoyenneAnnuelle);
  EXPECT_FALSE(TRequeteHttpReleve::ParametresAffichage(maquette, 4, 0).AvecBulletin_MoyenneAnnuelle);
}

// The pupil's published first trimester: the standard model's columns, the
// fixture's marked assessments with their comments and coefficients, his
// absences and lateness; no general average (the model hides it).
TEST(PagesReleve, ReleveDeLEleveDuPremierTrimestre) {
  const TEleves e = ElevesEssai();
  TSessionEssai eleve("eleve", Espace_Eleve);
  ASSERT_TRUE(eleve.Connectee());
  const Chaine contenu = Parametres(e.Eleve, IdentTrimestre(pnTrimestre1));
  const TReponse reponse = eleve.Page(u"PageReleve", Onglet_Releve, contenu);
  EXPECT_TRUE(ConformeAuFichier(reponse, "PageReleve_Eleve"));
  EXPECT_EQ(reponse.Valeurs(u"Editable", u""), (std::vector<std::string>{"false"}));
  EXPECT_EQ(reponse.Valeurs(u"Classe", u"L"), (std::vector<std::string>{"6A"}));
  EXPECT_EQ(reponse.Valeurs(u"ParametresAffichage/AvecCoefficient", u""), (std::vector<std::string>{"true"}));
  EXPECT_EQ(reponse.Valeurs(u"ParametresAffichage/AvecDevoirsCommentaire", u""),
            (std::vector<std::string>{"true"}));
  EXPECT_EQ(reponse.Valeurs(u"ParametresAffichage/AvecMoyenneGenerale", u""), (std::vector<std::string>{"false"}));
  // AP's diagnostic assessment marked 20; of THEA's two, the one published
  // after the clock is left out of a family's view.
  EXPECT_EQ(reponse.Valeurs(u"ListeServices//Service[Matiere/@L='Accompagnement personnalisé']/Devoir/Note", u""),
            (std::vector<std::string>{"20,00"}));
  EXPECT_EQ(reponse.Valeurs(u"ListeServices//Service[Matiere/@L='Atelier théâtre']/Devoir/Commentaire", u"").size(),
            1u);
  EXPECT_EQ(reponse.Valeurs(u"ListeAbsences", u"").size(), 1u);
  EXPECT_TRUE(reponse.Valeurs(u"General", u"").empty());
  EXPECT_EQ(VlmEleve::GetNumeroProfesseurCourant(), 0u);

  // The mobile space gives the same answer.
  TSessionEssai mobile("eleve", Mobile_Eleve);
  ASSERT_TRUE(mobile.Connectee());
  const TReponse surMobile = mobile.Page(u"PageReleve", Onglet_Releve, contenu);
  ASSERT_TRUE(reponse.Racine() && surMobile.Racine());
  EXPECT_EQ(PagesEssai::DifferencesXml(reponse.Racine(), surMobile.Racine()), "");
}

TEST(PagesReleve, ReleveVuParLeParent) {
  const TEleves e = ElevesEssai();
  TSessionEssai parent("parent", Espace_Parent);
  ASSERT_TRUE(parent.Connectee());
  EXPECT_TRUE(ConformeAuFichier(PageParent(parent, e.Eleve, Parametres(e.Eleve, IdentTrimestre(pnTrimestre1))),
                                "PageReleve_Parent"));
  // The school keeps the second trimester's statement back: only the
  // message that none is published, even once its date has passed.
  const TReponse retenu = PageParent(parent, e.Eleve, Parametres(e.Eleve, IdentTrimestre(pnTrimestre2)));
  EXPECT_TRUE(ConformeAuFichier(retenu, "PageReleve_Parent_NonPublie"));
  EXPECT_EQ(NombreEnfants(retenu), 2u);
  EXPECT_EQ(retenu.Valeurs(u"Message", u""),
            (std::vector<std::string>{"Aucun relevé de notes n'est publié pour cet élève"}));
  // Published, to come on 16/03/26: only the date it will come.
  const DocumentsEleveEssai::TPublicationEssai publication(pnTrimestre2);
  const TReponse avant = PageParent(parent, e.Eleve, Parametres(e.Eleve, IdentTrimestre(pnTrimestre2)));
  EXPECT_EQ(NombreEnfants(avant), 2u);
  EXPECT_EQ(avant.Valeurs(u"Message", u""),
            (std::vector<std::string>{"Le relevé de notes sera publié à partir du 16/03/26."}));
  // The next day, the statement itself.
  parent.Instant = EncodeDate(2026, 3, 17) + EncodeTime(10, 0, 0, 0);
  const TReponse apres = PageParent(parent, e.Eleve, Parametres(e.Eleve, IdentTrimestre(pnTrimestre2)));
  EXPECT_TRUE(apres.Valeurs(u"Message", u"").empty());
  EXPECT_EQ(apres.Valeurs(u"ListeServices", u"").size(), 1u);
}

// The teacher sees the statement before its publication.
TEST(PagesReleve, LeProfesseurVoitLeReleveAvantSaPublication) {
  const TEleves e = ElevesEssai();
  TSessionEssai professeur("enseignant", Espace_Professeur);
  ASSERT_TRUE(professeur.Connectee());
  const TReponse t2 =
      professeur.Page(u"PageReleve", Onglet_Releve, Parametres(e.Eleve, IdentTrimestre(pnTrimestre2), 4));
  EXPECT_TRUE(ConformeAuFichier(t2, "PageReleve_Enseignant"));
  EXPECT_EQ(t2.Valeurs(u"Editable", u""), (std::vector<std::string>{"true"}));
  EXPECT_TRUE(t2.Valeurs(u"Message", u"").empty());
  EXPECT_EQ(t2.Valeurs(u"ListeServices", u"").size(), 1u);
  EXPECT_EQ(VlmEleve::GetNumeroProfesseurCourant(), 0u);
}

TEST(PagesReleve, ChoixOuPeriodeInvalidesSansReponse) {
  const TEleves e = ElevesEssai();
  TSessionEssai eleve("eleve", Espace_Eleve);
  ASSERT_TRUE(eleve.Connectee());
  const uint32_t trimestre = IdentTrimestre(pnTrimestre1);
  for (const Chaine& contenu : {Parametres(e.Eleve, trimestre, 0), Parametres(e.Eleve, trimestre, 3),
                                Parametres(e.Eleve, 987654), Chaine(u"<Eleve N=\"" + UIntToStr(e.Eleve) + u"\" G=\"4\"/>")})
    EXPECT_EQ(NombreEnfants(eleve.Page(u"PageReleve", Onglet_Releve, contenu)), 0u) << VersUtf8(contenu);
}

// A pupil naming his brother, a guardian naming another family's child (in
// the signature or in the parameters), the teacher of 3A's Latin asking for
// a 3A pupil's statement, whose tab lists only his principal class: each is
// refused by the request check, nothing of the statement written.
TEST(PagesReleve, AutresElevesRefuses) {
  const TEleves e = ElevesEssai();
  ASSERT_NE(e.Frere, 0u);
  ASSERT_NE(e.Autre, 0u);
  const auto parametres = [&](uint32_t AEleve) { return Parametres(AEleve, IdentTrimestre(pnTrimestre1)); };
  TSessionEssai eleve("eleve", Espace_Eleve);
  TSessionEssai mobile("eleve", Mobile_Eleve);
  TSessionEssai parent("parent", Espace_Parent);
  TSessionEssai professeur("enseignant", Espace_Professeur);
  ASSERT_TRUE(eleve.Connectee() && mobile.Connectee() && parent.Connectee() && professeur.Connectee());
  struct TCas {
    const char* Quoi;
    TReponse Reponse;
  };
  const TCas cas[] = {
      {"l'élève nomme son frère", eleve.Page(u"PageReleve", Onglet_Releve, parametres(e.Frere))},
      {"l'élève mobile nomme son frère", mobile.Page(u"PageReleve", Onglet_Releve, parametres(e.Frere))},
      {"le parent nomme l'enfant d'une autre famille", PageParent(parent, e.Autre, parametres(e.Autre))},
      {"le parent nomme son enfant en membre, un autre en élève", PageParent(parent, e.Eleve, parametres(e.Autre))},
      {"le professeur hors de sa classe principale",
       professeur.Page(u"PageReleve", Onglet_Releve, parametres(e.Autre))},
  };
  for (const TCas& c : cas) EXPECT_TRUE(c.Reponse.Refusee()) << c.Quoi << " : " << VersUtf8(c.Reponse.Texte);
  // His own child's brother is his too.
  EXPECT_FALSE(PageParent(parent, e.Frere, parametres(e.Frere)).Refusee());
}

// The names of the registry that no page serves: not registered, so every
// space is refused them and the session answers error 4; the mark
// statement is served.
TEST(PagesReleve, NomsSansPage) {
  const char16_t* const sansPage[] = {
      u"RecupererInfosConnexion", u"PageMenus", u"PageOrientations", u"PageRemplacements",
      u"ResultatsClasses", u"PageVacances", u"PageStage.General", u"PageAppreciationFinDeStage",
      u"PageSuiviPluriannuel", u"PageNotes", u"PageSaisieCahierDeTextes", u"PageSaisieCahierDeTextes_General",
      u"Presence", u"PagePunitions", u"PageSuivisAbsenceRetard", u"TAFCours"};
  TGestionnaireRequetesHttp& registre = PagesEssai::Registre();
  for (const char16_t* nom : sansPage) {
    EXPECT_EQ(registre.GetConsultation(nom), nullptr) << VersUtf8(nom);
    for (uint32_t espace = 0; espace <= 15; ++espace)
      EXPECT_FALSE(registre.EspaceAutorise(nom, espace)) << VersUtf8(nom) << " " << espace;
  }
  size_t declarees = 0;
  for (const TypeDeclarationConsultation& d : TGestionnaireRequetesHttp::DeclarationsConsultations()) {
    bool attendueSansPage = false;
    for (const char16_t* nom : sansPage) attendueSansPage |= Chaine(nom) == d.Nom;
    if (!attendueSansPage) {
      ++declarees;
      EXPECT_NE(registre.GetConsultation(d.Nom), nullptr) << VersUtf8(d.Nom);
    }
  }
  // Every name of the list is declared.
  EXPECT_EQ(declarees + std::size(sansPage), TGestionnaireRequetesHttp::DeclarationsConsultations().size());
  EXPECT_NE(registre.GetConsultation(u"PageReleve"), nullptr);

  TSessionEssai eleve("eleve", Espace_Eleve);
  ASSERT_TRUE(eleve.Connectee());
  EXPECT_EQ(eleve.Page(u"PageMenus", Onglet_Menus).Erreur, HttpErreurRequete_AccesRefuse);
}

}  // namespace PagesReleveTest
