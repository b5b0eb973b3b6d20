#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "domain/VlmCours.h"
#include "domain/VlmEleve.h"
#include "domain/VlmRelationEleveResponsable.h"
#include "domain/VlmPeriodeNotation.h"
#include "pages/VlmRequeteHttpFicheCours.h"
#include "pages/VlmRequeteHttpFicheScolaire.h"
#include "pages/tests/PagesEssai.h"
#include "platform/Conversions.h"
#include "platform/Texte.h"
#include "queries/Requetes_CalculMoyenne.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/timetable/TableTrv_RelationCoursSubstitut.h"
#include "web/GestionnaireRequetesHttp.h"

// The school record and the course sheet over the generated base's fixtures
// (tools/GenerateurBaseScolaire/README.md: the fixture week and the
// report-card fixture), as the fixture's users ask for them on the pages'
// clock (Wednesday 12 November 2025, 14:30, week 11).
namespace PagesFicheScolaireEtCoursTest {

using PagesEssai::ConformeAuFichier;
using PagesEssai::TReponse;
using PagesEssai::TSessionEssai;
namespace FS = VlmRequeteHttpFicheScolaire;

Chaine Nombre(uint32_t AValeur) { return DepuisUtf8(std::to_string(AValeur)); }

size_t NombreEnfants(const TReponse& AReponse) {
  return AReponse.Racine() ? AReponse.Racine().SelectionnerNoeuds(u"*").size() : 0;
}

// ---------------------------------------------------------------- tables

TEST(FicheScolaire, PeriodesSelonLeGenreDeNotation) {
  using G = TypeGenreNotation;
  struct TCas {
    G Genre;
    std::vector<TypeGenrePeriodeNotation> Services;
    std::vector<TypeGenrePeriodeNotation> General;
  };
  const TCas cas[] = {
      {G::Trimestrielle, {pnTrimestre1, pnTrimestre2, pnTrimestre3}, {pnTrimestre1, pnTrimestre2, pnTrimestre3}},
      {G::Semestrielle, {pnSemestre1, pnSemestre2}, {pnSemestre1, pnSemestre2}},
      {G::Annuelle, {pnAnnuelle}, {pnAnnuelle}},
      // Without marking kind the lines keep the year; the general part has
      // only its yearly values.
      {G::Aucun, {pnAnnuelle}, {}},
      {G::Multiple, {pnAnnuelle}, {}},
  };
  for (const TCas& c : cas) {
    EXPECT_EQ(FS::PeriodesDesServices(c.Genre), c.Services) << static_cast<int>(c.Genre);
    EXPECT_EQ(FS::PeriodesDuGeneral(c.Genre), c.General) << static_cast<int>(c.Genre);
  }
}

TEST(FicheScolaire, LibellesDesPeriodes) {
  const std::pair<TypeGenrePeriodeNotation, const char*> cas[] = {
      {pnTrimestre1, "Trim1"}, {pnTrimestre2, "Trim2"}, {pnTrimestre3, "Trim3"}, {pnSemestre1, "Sem1"},
      {pnSemestre2, "Sem2"},   {pnAnnuelle, "Annuelle"}, {pnUtilisateur, ""}};
  for (const auto& [genre, libelle] : cas) EXPECT_EQ(VersUtf8(FS::LibellePeriode(genre)), libelle) << genre;
}

// The class averages of the report-card fixture's AP service.
TypeTableauDeNotes Moyennes(std::initializer_list<double> AValeurs) {
  TypeTableauDeNotes tableau;
  tableau.Reinitialiser();
  tableau.SetNombreMaxNotes(static_cast<uint16_t>(AValeurs.size()));
  int32_t i = 0;
  for (const double valeur : AValeurs) {
    ++i;
    const TypeNote note = valeur < 0 ? static_cast<TypeNote>(static_cast<int32_t>(valeur))
                                     : Type_Note::ReelEnNoteSansSigne(valeur);
    tableau.SetNote(i, note);
    tableau.SetCoefficient(i, Type_Note::EstNoteNumerique(note) ? 256 : 0);
    tableau.SetBareme(i, Type_Note::ReelEnNoteSansSigne(20));
    if (Type_Note::EstNoteNumerique(note)) ++tableau.NombreNotes;
  }
  tableau.NombreTotalNotes = static_cast<uint16_t>(i);
  return tableau;
}

TEST(FicheScolaire, RepartitionEtTexteDesMoyennes) {
  PagesEssai::TBaseEssaiCourante courante;
  const TRequetesCalculMoyenne& calcul = *PagesEssai::Base().RequetesCalculMoyenne();
  struct TCas {
    TypeTableauDeNotes Tableau;
    double Inf8, Entre8Et12, Sup12;
    const char* Texte;
  };
  const TCas cas[] = {
      // One of five below 8, two from 8 to below 12, two from 12 on 20.
      {Moyennes({20.00, 12.00, 11.99, 8.00, 7.99}), 20.0, 40.0, 40.0, "20,00#|#12,00#|#11,99#|#8,00#|#7,99#|#"},
      // Special codes are written but never counted: thirds, one decimal,
      // truncated.
      {Moyennes({12.25, 12.24, 5.00, -3}), 33.3, 0.0, 66.6, "12,25#|#12,24#|#5,00#|#Abs#|#"},
      {Moyennes({}), 0.0, 0.0, 0.0, ""},
  };
  for (const TCas& c : cas) {
    const FS::TypeRepartition r = FS::Repartition(calcul, c.Tableau);
    EXPECT_DOUBLE_EQ(r.Inf8, c.Inf8) << c.Texte;
    EXPECT_DOUBLE_EQ(r.Entre8Et12, c.Entre8Et12) << c.Texte;
    EXPECT_DOUBLE_EQ(r.Sup12, c.Sup12) << c.Texte;
    EXPECT_EQ(VersUtf8(FS::TexteDesMoyennes(c.Tableau)), c.Texte);
  }
}

// ---------------------------------------------------------------- the fixture week's courses

struct TCoursEssai {
  uint32_t Remplace = 0;      // 6A French, Wednesday 15:00, replaced in week 11
  uint32_t Remplacement = 0;  // its replacement, week 11 only
  uint32_t AutreClasse = 0;   // a course of 6B in week 11
};

TCoursEssai CoursEssai() {
  PagesEssai::TBaseEssaiCourante courante;
  TBaseXiVlm& base = PagesEssai::Base();
  TCoursEssai c;
  for (const uint32_t numero : *base.XiRelationCoursSubstitut()) {
    TypeRelationCoursSubstitut lien;
    if (!base.XiRelationCoursSubstitut()->TryLireArticle(numero, lien)) continue;
    c.Remplace = lien.NumeroCoursNormal;
    c.Remplacement = lien.NumeroCoursSubstitut;
  }
  const uint32_t sixiemeB = PagesEssai::NumeroClasse(u"6B");
  for (const uint32_t numero : *base.XiCours()) {
    TypeCours cours;
    if (base.XiCours()->TryLireArticle(numero, cours) && cours.StatutCours == EnseignementNormal &&
        cours.DomaineCours.Contient(PagesEssai::kSemaineEssai) &&
        base.XiRelationCoursRessource()->PremiereClasseDeCours(numero) == sixiemeB) {
      c.AutreClasse = numero;
      break;
    }
  }
  return c;
}

uint32_t IdentCours(uint32_t ANumero) {
  PagesEssai::TBaseEssaiCourante courante;
  return PagesEssai::Base().XiCours()->GetIdentDeNumero(ANumero);
}

Chaine ParametresCours(uint32_t ACours, uint32_t ASemaine) {
  return u"<Cours N=\"" + Nombre(IdentCours(ACours)) + u"\" G=\"0\"/><NumeroSemaine T=\"1\">" + Nombre(ASemaine) +
         u"</NumeroSemaine>";
}

TEST(FicheCours, CoursSubstitueDesDeuxCotes) {
  const TCoursEssai c = CoursEssai();
  ASSERT_NE(c.Remplace, 0u);
  ASSERT_NE(c.Remplacement, 0u);
  ASSERT_NE(c.AutreClasse, 0u);
  PagesEssai::TBaseEssaiCourante courante;
  TRequeteHttpFicheCours fiche(&PagesEssai::Base(), nullptr, nullptr);
  struct TCas {
    uint32_t Cours, Semaine;
    bool Trouve;
    uint32_t Autre, SemaineAutre;
  };
  const TCas cas[] = {
      // The replaced course names its replacement, for the link's week.
      {c.Remplace, PagesEssai::kSemaineEssai, true, c.Remplacement, PagesEssai::kSemaineEssai},
      // Asked from another week, the link's own week still.
      {c.Remplace, 20, true, c.Remplacement, PagesEssai::kSemaineEssai},
      // The replacement names the course it replaces.
      {c.Remplacement, PagesEssai::kSemaineEssai, true, c.Remplace, PagesEssai::kSemaineEssai},
      {c.AutreClasse, PagesEssai::kSemaineEssai, false, 0, 0},
      {0, PagesEssai::kSemaineEssai, false, 0, 0},
  };
  for (const TCas& k : cas) {
    uint32_t autre = 99;
    uint32_t semaine = 99;
    EXPECT_EQ(fiche.CoursSubstitue(k.Cours, k.Semaine, autre, semaine), k.Trouve) << k.Cours;
    EXPECT_EQ(autre, k.Autre) << k.Cours;
    EXPECT_EQ(semaine, k.SemaineAutre) << k.Cours;
  }
}

// The replaced lesson, cancelled in week 11, asked from its teacher's
// timetable: the replacement's sheet first, then its own, then the lesson
// book of the asked course (it has none that week).
TEST(FicheCours, CoursAnnuleAvecRemplacementDonneDeuxFiches) {
  const TCoursEssai c = CoursEssai();
  TSessionEssai professeur("enseignant", Espace_Professeur);
  ASSERT_TRUE(professeur.Connectee());
  const Chaine ressource =
      u"<Ressource G=\"3\" N=\"" + Nombre(PagesEssai::IdentProfesseur(professeur.Utilisateur())) + u"\"/>";
  const TReponse reponse = professeur.Page(u"PageEmploiDuTemps_FicheCours", Onglet_EmploiDuTemps,
                                           ressource + ParametresCours(c.Remplace, PagesEssai::kSemaineEssai));
  EXPECT_TRUE(ConformeAuFichier(reponse, "PageEmploiDuTemps_FicheCours_Enseignant"));
  EXPECT_EQ(reponse.Valeurs(u"Cours", u"N"), (std::vector<std::string>{std::to_string(IdentCours(c.Remplacement)),
                                                                         std::to_string(IdentCours(c.Remplace))}));
  EXPECT_EQ(reponse.Valeurs(u"Cours", u"G"), (std::vector<std::string>{"2", "3"}));
  EXPECT_TRUE(reponse.Valeurs(u"CahierDeTextes", u"N").empty());
}

// The pupil asks for the replacement shown in his timetable: the lesson
// it replaces first, then the replacement with its lesson book (not yet
// visible to pupils: its lesson has not ended and it is unpublished).
TEST(FicheCours, LeRemplacementVuParLEleve) {
  const TCoursEssai c = CoursEssai();
  TSessionEssai eleve("eleve", Espace_Eleve);
  ASSERT_TRUE(eleve.Connectee());
  const TReponse reponse = eleve.Page(u"PageEmploiDuTemps_FicheCours", Onglet_EmploiDuTemps,
                                      ParametresCours(c.Remplacement, PagesEssai::kSemaineEssai));
  EXPECT_TRUE(ConformeAuFichier(reponse, "PageEmploiDuTemps_FicheCours_Eleve"));
  EXPECT_EQ(reponse.Valeurs(u"Cours", u"G"), (std::vector<std::string>{"3", "2"}));
  EXPECT_EQ(reponse.Valeurs(u"Cours/Salle", u"L").size(), 2u);
}

TEST(FicheCours, LEleveNeVoitPasLesCoursDUneAutreClasse) {
  const TCoursEssai c = CoursEssai();
  TSessionEssai eleve("eleve", Espace_Eleve);
  ASSERT_TRUE(eleve.Connectee());
  struct TCas {
    Chaine Contenu;
    const char* Quoi;
  };
  const TCas cas[] = {
      {ParametresCours(c.AutreClasse, PagesEssai::kSemaineEssai), "cours de 6B"},
      // The replacement takes place in week 11 only.
      {ParametresCours(c.Remplacement, 12), "hors de sa semaine"},
      {u"<Cours N=\"987654\" G=\"0\"/><NumeroSemaine T=\"1\">11</NumeroSemaine>", "cours inconnu"},
      {u"<NumeroSemaine T=\"1\">11</NumeroSemaine>", "sans cours"},
  };
  for (const TCas& k : cas) {
    const TReponse reponse = eleve.Page(u"PageEmploiDuTemps_FicheCours", Onglet_EmploiDuTemps, k.Contenu);
    EXPECT_EQ(NombreEnfants(reponse), 0u) << k.Quoi;
  }
}

// ---------------------------------------------------------------- the school record

Chaine ParametresFiche(uint32_t AClasse, uint32_t AEleve, bool AAvecClasse) {
  return u"<Classe N=\"" + Nombre(PagesEssai::IdentClasse(AClasse)) + u"\" G=\"1\"/><Eleve N=\"" +
         Nombre(PagesEssai::IdentEleve(AEleve)) + u"\" G=\"4\"/><AvecDonneesClasse T=\"2\">" +
         (AAvecClasse ? u"true" : u"false") + u"</AvecDonneesClasse>";
}

// The first pupil of 3A (the last guardian's child).
uint32_t PremierEleveDeTroisiemeA() {
  TSessionEssai parent("parent-troisieme", Espace_Parent);
  EXPECT_TRUE(parent.Connectee());
  PagesEssai::TBaseEssaiCourante courante;
  const TypeListeCardinal enfants =
      TListeRelationEleveResponsable::GetListeElevesDeResponsablePourEspace(parent.Utilisateur());
  return enfants.Count() > 0 ? enfants.Element(0) : 0;
}

// The text of the node at the path, "(absent)" when there is none.
std::string Texte(const TReponse& AReponse, const Chaine& AChemin) {
  const IXMLNode noeud = AReponse.Racine() ? AReponse.Racine().SelectionnerNoeud(AChemin) : IXMLNode();
  return noeud ? VersUtf8(noeud.Texte()) : "(absent)";
}

// The path of a value of a subject's line (the pupil's or the class's).
Chaine Chemin(const char16_t* AMode, const char16_t* AMatiere, const char16_t* APeriode, const char16_t* AValeur) {
  return Chaine(AMode) + u"/ListeServices/Service[Matiere/@L=\"" + AMatiere + u"\"]/" +
         (APeriode[0] == 0 ? Chaine(u"Annuel") : u"Periode[@L=\"" + Chaine(APeriode) + u"\"]") + u"/" + AValeur;
}

// ESSAI.PROF, not principal teacher of 3A, sees his Latin service only: its
// one mark 14.00 (08/10/25, trimester 1) makes the pupil's and the class's
// averages of trimester 1 and of the year; 27 pupils in 3A. The class's
// values and the pupil's part are each a golden file.
TEST(FicheScolaire, FicheDUnEleveDeTroisiemePourSonProfesseurDeLatin) {
  const uint32_t eleve = PremierEleveDeTroisiemeA();
  ASSERT_NE(eleve, 0u);
  TSessionEssai professeur("enseignant", Espace_Professeur);
  ASSERT_TRUE(professeur.Connectee());
  const uint32_t troisiemeA = PagesEssai::NumeroClasse(u"3A");
  const TReponse classe = professeur.Page(
      u"PageFicheScolaire", Onglet_FicheScolaire,
      u"<Classe N=\"" + Nombre(PagesEssai::IdentClasse(troisiemeA)) + u"\" G=\"1\"/><AvecDonneesClasse T=\"2\">true</AvecDonneesClasse>");
  EXPECT_TRUE(ConformeAuFichier(classe, "PageFicheScolaire_Classe"));
  EXPECT_EQ(classe.Valeurs(u"Classe/ListeServices/Service/Matiere", u"L"), (std::vector<std::string>{"Latin"}));
  EXPECT_EQ(Texte(classe, Chemin(u"Classe", u"Latin", u"Trim1", u"Sup12")), "100");
  EXPECT_EQ(Texte(classe, Chemin(u"Classe", u"Latin", u"Trim1", u"NbrTotalEleves")), "27");

  const TReponse reponse = professeur.Page(u"PageFicheScolaire", Onglet_FicheScolaire,
                                           ParametresFiche(troisiemeA, eleve, true));
  const struct {
    const char16_t* Periode;
    const char16_t* Valeur;
    const char* Attendu;
  } cas[] = {
      {u"Trim1", u"MoyNetteEleve", "14,00"},
      {u"Trim2", u"MoyNetteEleve", ""},
      // Marked in trimester 1 only: his teacher's appreciation stands
      // there alone.
      {u"Trim2", u"Appreciations", ""},
      {u"Trim3", u"Appreciations", ""},
      {u"", u"MoyNetteEleve", "14,00"},
      {u"", u"RangRegroupement", "(absent)"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Texte(reponse, Chemin(u"Eleve", u"Latin", c.Periode, c.Valeur)), c.Attendu)
        << VersUtf8(c.Periode) << " " << VersUtf8(c.Valeur);
  const std::string appreciation = Texte(reponse, Chemin(u"Eleve", u"Latin", u"Trim1", u"Appreciations"));
  EXPECT_FALSE(appreciation.empty() || appreciation == "(absent)");
  // Without grouping order, the largest rank.
  EXPECT_EQ(Texte(reponse, u"Eleve/ListeServices/Service/RangRegroupement"), "4294967295");
  EXPECT_EQ(reponse.Valeurs(u"Eleve/ListeServices/Service/Annuel/AppreciationAnnuelle", u"L"),
            (std::vector<std::string>{"Bonne maîtrise des déclinaisons."}));
  // The pupil's general averages stand first in the class's lists.
  for (const char16_t* periode : {u"Periode[@L=\"Trim1\"]", u"Periode[@L=\"Trim3\"]", u"Annuel"}) {
    const std::string moyenne = Texte(reponse, u"Eleve/General/" + Chaine(periode) + u"/MoyNetteEleve");
    EXPECT_FALSE(moyenne.empty());
    EXPECT_EQ(Texte(reponse, u"Classe/General/" + Chaine(periode) + u"/TabDesMoyennes").rfind(moyenne + "#|#", 0), 0u)
        << VersUtf8(periode);
  }
  // The pupil's part alone; he teaches the Latin service, so he may write
  // its yearly appreciation.
  const TReponse eleveSeul = professeur.Page(u"PageFicheScolaire", Onglet_FicheScolaire,
                                             ParametresFiche(troisiemeA, eleve, false));
  EXPECT_TRUE(ConformeAuFichier(eleveSeul, "PageFicheScolaire_Eleve"));
  EXPECT_EQ(Texte(eleveSeul, Chemin(u"Eleve", u"Latin", u"", u"AppreciationAnnuelle/Editable")), "true");
  EXPECT_EQ(Texte(eleveSeul, u"Classe"), "(absent)");
  // Not principal teacher of 3A: his own services only.
  EXPECT_EQ(VlmEleve::GetNumeroProfesseurCourant(), 0u);
}

// The report-card fixture's 6A, trimester 1 (README.md): ESSAI.ELEVE's
// marks, appreciations and his class's bands, for ESSAI.PROF, principal
// teacher of 6A, who sees every service.
TEST(FicheScolaire, FicheDeLEleveDEssaiValeursCalculeesALaMain) {
  uint32_t eleve = 0;
  {
    TSessionEssai session("eleve", Espace_Eleve);
    ASSERT_TRUE(session.Connectee());
    eleve = session.Utilisateur();
  }
  TSessionEssai professeur("enseignant", Espace_Professeur);
  ASSERT_TRUE(professeur.Connectee());
  const TReponse reponse = professeur.Page(u"PageFicheScolaire", Onglet_FicheScolaire,
                                           ParametresFiche(PagesEssai::NumeroClasse(u"6A"), eleve, true));
  const char16_t* const ap = u"Accompagnement personnalisé";
  const char16_t* const thea = u"Atelier théâtre";
  const struct {
    const char16_t* Mode;
    const char16_t* Matiere;
    const char16_t* Valeur;
    const char* Attendu;
  } cas[] = {
      {u"Eleve", ap, u"MoyNetteEleve", "20,00"},
      {u"Eleve", ap, u"Appreciations", "Aide ses camarades avec patience. "},
      {u"Eleve", thea, u"MoyNetteEleve", "12,25"},
      {u"Eleve", thea, u"Appreciations", "Belle présence sur scène. Travailler la diction. "},
      // 59.98 / 5; 7.99 | 8.00, 11.99 | 12.00, 20.00 of five real averages.
      {u"Classe", ap, u"MoyNetteClasse", "12,00"},
      {u"Classe", ap, u"Inf8", "20"},
      {u"Classe", ap, u"Entre8Et12", "40"},
      {u"Classe", ap, u"Sup12", "40"},
      // 24.49 / 2.
      {u"Classe", thea, u"MoyNetteClasse", "12,25"},
      {u"Classe", thea, u"Sup12", "100"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Texte(reponse, Chemin(c.Mode, c.Matiere, u"Trim1", c.Valeur)), c.Attendu)
        << VersUtf8(c.Mode) << " " << VersUtf8(c.Matiere) << " " << VersUtf8(c.Valeur);
  // AP's grouping "Accompagnement" of order 0 has no rank; THEA is 2, 1
  // within it.
  EXPECT_EQ(Texte(reponse, Chemin(u"Eleve", ap, u"", u"../RangRegroupement")), "4294967295");
  EXPECT_EQ(Texte(reponse, Chemin(u"Eleve", thea, u"", u"../RangRegroupement")), "2");
  EXPECT_EQ(Texte(reponse, Chemin(u"Eleve", thea, u"", u"../RangDansRegroupement")), "1");
  // The general appreciations of the report card's ranks, in rank order.
  EXPECT_EQ(Texte(reponse, u"Eleve/General/Periode[@L=\"Trim1\"]/Appreciations").rfind(
                "Élève assidu et ponctuel. Travaille seul avec méthode. Bon trimestre, continuez ainsi. ", 0),
            0u);
  EXPECT_EQ(VlmEleve::GetNumeroProfesseurCourant(), 0u);
}

TEST(FicheScolaire, ClasseInconnueSansReponse) {
  TSessionEssai professeur("enseignant", Espace_Professeur);
  ASSERT_TRUE(professeur.Connectee());
  const int32_t profondeur = VlmPeriodeNotation::ProfondeurSauvegardes();
  const TReponse reponse =
      professeur.Page(u"PageFicheScolaire", Onglet_FicheScolaire, u"<Classe N=\"987654\" G=\"1\"/>");
  EXPECT_EQ(NombreEnfants(reponse), 0u);
  EXPECT_EQ(VlmPeriodeNotation::ProfondeurSauvegardes(), profondeur);
  EXPECT_EQ(VlmEleve::GetNumeroProfesseurCourant(), 0u);
}

// The principal teacher of 6A does not read, through his class, the
// record of a pupil who was never in it.
TEST(FicheScolaire, EleveDUneAutreClasseSansFiche) {
  const uint32_t eleve = PremierEleveDeTroisiemeA();
  TSessionEssai professeur("enseignant", Espace_Professeur);
  ASSERT_TRUE(professeur.Connectee());
  const TReponse reponse = professeur.Page(u"PageFicheScolaire", Onglet_FicheScolaire,
                                           ParametresFiche(PagesEssai::NumeroClasse(u"6A"), eleve, false));
  EXPECT_TRUE(reponse.Valeurs(u"Eleve", u"N").empty());
  EXPECT_EQ(NombreEnfants(reponse), 0u);
  EXPECT_EQ(VlmEleve::GetNumeroProfesseurCourant(), 0u);
}

}  // namespace PagesFicheScolaireEtCoursTest
