#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "domain/VlmPeriodeNotation.h"
#include "domain/tests/AbsencesEssai.h"
#include "foundation/MappingCardinalDomaine.h"
#include "pages/ListeUtilitaires.h"
#include "pages/VlmUtilitaireHttpEmploiDuTemps.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "shell/IncidentsConfiguration.h"
#include "shell/PersistanceParametresApplicatif.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/lesson-book/TableTrv_ContenuDeCours.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/internships/TableTrv_DatesStage.h"
#include "tables/lesson-book/TableTrv_DossierProgression.h"
#include "tables/lesson-book/TableTrv_RelationCahierDeTexteElement.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgressionElement.h"
#include "tables/internships/TableTrv_Stage.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"
#include "tables/lesson-book/TableTrv_VisaCahierDeTexte.h"
#include "web/CleIdentiteICal.h"
#include "web/RequeteHttpConsultation.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlUtilitaireVlm.h"

namespace VlmUtilitaireHttpEmploiDuTempsTest {

using AbsencesEssai::Semaines;
using TGenre = TypeGenreRessource;

std::string U8(ChaineVue ATexte) { return VersUtf8(ATexte); }

void Vider(const IXMLNode& ANoeud) {
  for (const IXMLNode& enfant : ANoeud.Enfants()) ANoeud.RetirerEnfant(enfant);
}

std::string Attribut(const IXMLNode& ANoeud, ChaineVue ANom) {
  Chaine valeur;
  if (!ANoeud || !ANoeud.LireAttribut(ANom, valeur)) return "-";
  return U8(valeur);
}

// The small school of the course tests (ten one-hour places a day, Monday to
// Friday, a holiday on Tuesday 2025-11-11, the clock on Wednesday 2025-10-15
// at 10:30): class 6A with its group Latin, a pupil in both, the teacher
// DUPONT, and maths courses on Monday 10h-12h (class) and Wednesday 14h
// (group) over weeks 1 to 44.
class EmploiDuTemps : public ::testing::Test {
 protected:
  EmploiDuTemps()
      : Donnee(Ecole.B.Base),
        Liste(Ecole.B.Base, &Donnee, nullptr),
        Document(TDocumentXml::Creer()),
        Reponse(Document.CreerElement(u"R")),
        Parametres(Document.CreerElement(u"P")) {
    Document.SetElementDocument(Reponse);
    Classe = Ecole.B.Classe(u"6A");
    Groupe = Ecole.B.Groupe(u"Latin");
    Eleve = Ecole.B.Eleve(u"MARTIN");
    Professeur = Ecole.B.Professeur(u"DUPONT");
    Collegue = Ecole.B.Professeur(u"DURAND");
    Ecole.B.Appartenance(TGenre::Classe, Classe, Eleve, EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
    Ecole.B.Appartenance(TGenre::Groupe, Groupe, Eleve, EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
    Maths = Ecole.Matiere(u"Maths");
    Lundi = Ecole.Cours(Maths, 2, 2, Semaines(1, 44));
    Ecole.Lien(Lundi, TGenre::Classe, Classe);
    Ecole.Lien(Lundi, TGenre::Professeur, Professeur);
    Ecole.Lien(Lundi, TGenre::Professeur, Collegue);
    Mercredi = Ecole.Cours(Maths, 26, 1, Semaines(1, 44));
    Ecole.Lien(Mercredi, TGenre::Groupe, Groupe);
    Ecole.Lien(Mercredi, TGenre::Professeur, Professeur);
  }

  TUtilitaireHttpEmploiDuTemps& Builder() { return *Liste.UtilitaireEmploiDuTemps(); }
  const TXmlUtilitaireVlm& Utilitaire() { return *Donnee.Utilitaire(); }

  TypeParametresHttpConsultation Consultation(TypeGenreEspace AEspace, TypeGenreOngletInternet AOnglet,
                                              uint32_t AMembre, TypeHttpRessource AGenreMembre) {
    TypeParametresHttpConsultation consultation;
    consultation.Noeud = Reponse;
    consultation.NoeudParametres = Parametres;
    consultation.GenreEspace = AEspace;
    consultation.Onglet = AOnglet;
    consultation.NumeroUtilisateur = AMembre;
    consultation.NumeroMembre = AMembre;
    consultation.GenreMembre = AGenreMembre;
    return consultation;
  }
  TypeParametresHttpConsultation DuProfesseur() {
    return Consultation(Espace_Professeur, Onglet_EmploiDuTemps, Professeur, HttpRessource_Enseignant);
  }
  TypeParametresHttpConsultation DeLEleve() {
    return Consultation(Espace_Eleve, Onglet_EmploiDuTemps, Eleve, HttpRessource_Eleve);
  }
  void Semaine(uint32_t ASemaine) { Utilitaire().CreerCardinal(Parametres, u"NumeroSemaine", ASemaine); }
  void Ressource(TypeHttpRessource AGenre, uint32_t ANumero) {
    Donnee.CreerNoeudParGenre(Parametres, u"Ressource", ANumero, AGenre, u"", false, true);
  }

  std::string Ident(uint32_t ACours) const { return std::to_string(Ecole.B->XiCours()->GetIdentDeNumero(ACours)); }
  // The "Cours" nodes of the course, in answer order.
  std::vector<IXMLNode> NoeudsCours(uint32_t ACours) const {
    return Reponse.SelectionnerNoeuds(u"Cours[@N='" + DepuisUtf8(Ident(ACours)) + u"']");
  }
  // "week:genre" for each node of the course, the week taken from its date.
  std::string Occurrences(uint32_t ACours) const {
    std::string texte;
    for (const IXMLNode& noeud : NoeudsCours(ACours)) {
      Chaine date;
      const std::vector<IXMLNode> dates = noeud.SelectionnerNoeuds(u"DateDuCours");
      if (!dates.empty()) date = dates.front().Texte();
      texte += (texte.empty() ? "" : " ") + U8(date) + ":" + Attribut(noeud, u"G");
    }
    return texte;
  }
  // The G/L of each "Contenu" of the node.
  static std::string Contenus(const IXMLNode& ANoeud) {
    std::string texte;
    for (const IXMLNode& contenu : ANoeud.SelectionnerNoeuds(u"Contenu"))
      texte += (texte.empty() ? "" : " | ") + Attribut(contenu, u"G") + "=" + Attribut(contenu, u"L");
    return texte;
  }

  AbsencesEssai::TEcoleAbsences Ecole;
  TXmlDonnee Donnee;
  TListeUtilitaires Liste;
  IXMLDocument Document;
  IXMLNode Reponse;
  IXMLNode Parametres;
  uint32_t Classe = 0;
  uint32_t Groupe = 0;
  uint32_t Eleve = 0;
  uint32_t Professeur = 0;
  uint32_t Collegue = 0;
  uint32_t Maths = 0;
  uint32_t Lundi = 0;
  uint32_t Mercredi = 0;
};

TEST_F(EmploiDuTemps, UneSemaineDuProfesseur) {
  Semaine(7);
  Builder().AjouterEmploiDuTemps(DuProfesseur());
  ASSERT_EQ(NoeudsCours(Lundi).size(), 1u);
  const IXMLNode lundi = NoeudsCours(Lundi).front();
  EXPECT_EQ(Attribut(lundi, u"G"), "0");
  // An ordinary course has no status text; the teacher himself is not
  // among its teachers, its class is.
  EXPECT_TRUE(lundi.SelectionnerNoeuds(u"Statut").empty());
  EXPECT_EQ(U8(lundi.SelectionnerNoeuds(u"Debut").front().Texte()), "2");
  EXPECT_EQ(U8(lundi.SelectionnerNoeuds(u"Fin").front().Texte()), "3");
  EXPECT_EQ(U8(lundi.SelectionnerNoeuds(u"DateDuCours").front().Texte()), "13/10/2025 10:00:00");
  EXPECT_EQ(Contenus(lundi), "16=Maths | 3=DURAND | 1=6A | 2=- | 17=-");
  // The group's course: no class, the group named.
  ASSERT_EQ(NoeudsCours(Mercredi).size(), 1u);
  EXPECT_EQ(Contenus(NoeudsCours(Mercredi).front()), "16=Maths | 1=- | 2=Latin | 17=-");
  EXPECT_EQ(Reponse.SelectionnerNoeuds(u"AvecExportiCal").size(), 1u);
  EXPECT_FALSE(Reponse.SelectionnerNoeuds(u"ParametreExportiCal").empty());
}

// A calendar link under a key that is not stored would die at the next
// start: neither the link nor the export is offered until the key is stored.
TEST_F(EmploiDuTemps, SansCleEnregistreeNiLienDeCalendrierNiExport) {
  const TypeCleChiffrement avant = CleIdentiteICal::Cle();
  Semaine(7);
  for (const bool enregistree : {true, false}) {
    Vider(Reponse);
    if (!enregistree) {
      // The parameter file's folder is a file: the key drawn is not saved.
      char modele[] = "/tmp/emploidutempsicalXXXXXX";
      const std::string dossier = ::mkdtemp(modele);
      std::ofstream(dossier + "/bloque") << "un fichier, pas un dossier";
      {
        IPtr<TPersistanceParametresApplicatif> persistance(new TPersistanceParametresApplicatif(
            DepuisUtf8(dossier + "/bloque/Serveur.xcfg"), IPtr<IRecuperateurConfiguration>()));
        testing::internal::CaptureStderr();
        EXPECT_FALSE(CleIdentiteICal::Initialiser(persistance.get()));
        testing::internal::GetCapturedStderr();
      }
      std::filesystem::remove_all(dossier);
    }
    Builder().AjouterEmploiDuTemps(DeLEleve());
    const std::vector<IXMLNode> liens = Reponse.SelectionnerNoeuds(u"ParametreExportiCal");
    const std::vector<IXMLNode> export_ = Reponse.SelectionnerNoeuds(u"AvecExportiCal");
    ASSERT_EQ(liens.size(), 1u) << enregistree;
    ASSERT_EQ(export_.size(), 1u) << enregistree;
    EXPECT_EQ(liens.front().Texte().empty(), !enregistree) << enregistree;
    if (!enregistree) EXPECT_EQ(U8(export_.front().Texte()), "false");
  }
  CleIdentiteICal::Definir(avant);
  IncidentsConfiguration::Vider();
}

TEST_F(EmploiDuTemps, LaClasseNEstPasRepeteeDansSonEmploiDuTemps) {
  Semaine(7);
  Ressource(HttpRessource_Classe, Classe);
  Builder().AjouterEmploiDuTemps(
      Consultation(Espace_Professeur, Onglet_EmploiDuTempsClasse, Professeur, HttpRessource_Enseignant));
  ASSERT_EQ(NoeudsCours(Lundi).size(), 1u);
  EXPECT_EQ(Contenus(NoeudsCours(Lundi).front()), "16=Maths | 3=DUPONT | 3=DURAND | 2=- | 17=-");
  // The course of the class's group comes with the class's own.
  EXPECT_EQ(NoeudsCours(Mercredi).size(), 1u);
}

TEST_F(EmploiDuTemps, SemainesFerieesEtHorsAnnee) {
  // Tuesday 10h, weeks 10 to 12; 2025-11-11 (week 11) is a holiday. Friday
  // 13h over weeks 44 (the year's last day) to 55.
  const uint32_t mardi = Ecole.Cours(Maths, 12, 1, Semaines(10, 12));
  const uint32_t vendredi = Ecole.Cours(Maths, 45, 1, Semaines(44, 55));
  for (const uint32_t cours : {mardi, vendredi}) {
    Ecole.Lien(cours, TGenre::Classe, Classe);
    Ecole.Lien(cours, TGenre::Professeur, Professeur);
  }
  struct Cas {
    uint32_t Cours;
    TypeDomaine Domaine;
    std::string Attendu;
  };
  const Cas cas[] = {
      {mardi, Semaines(10, 12), "04/11/2025 10:00:00:0 18/11/2025 10:00:00:0"},
      {vendredi, Semaines(44, 55), "03/07/2026 13:00:00:0"},
      {vendredi, Semaines(45, 55), ""},
  };
  for (const Cas& c : cas) {
    Vider(Reponse);
    MappingCardinalDomaine cours;
    cours.Associer(c.Cours, c.Domaine);
    Builder().AjouterListeCours(Consultation(Mobile_Professeur, Onglet_EmploiDuTemps, Professeur,
                                             HttpRessource_Enseignant),
                                cours, 0, 0, HttpRessource_Enseignant, Professeur);
    EXPECT_EQ(Occurrences(c.Cours), c.Attendu) << c.Cours;
  }
}

TEST_F(EmploiDuTemps, LeCoursAnnuleRemplaceParSonProfesseurEstCache) {
  // Monday's course is cancelled in week 4, where its teacher has a
  // replacement course at the same places.
  Ecole.Annuler(Lundi, Semaines(4, 4));
  const uint32_t remplacement = Ecole.Cours(Maths, 3, 1, Semaines(4, 4), EnseignementRemplacement);
  Ecole.Lien(remplacement, TGenre::Classe, Classe);
  Ecole.Lien(remplacement, TGenre::Professeur, Professeur);
  VlmPeriodeNotation::PeriodeNotationCalcul().DateDebutNotation = 12345;
  struct Cas {
    const char* Nom;
    TypeHttpRessource Genre;
    std::string Annule;
    std::string Remplacement;
  };
  const Cas cas[] = {
      // The teacher's and the pupil's timetables show the replacement alone.
      {"professeur", HttpRessource_Enseignant, "", "22/09/2025 11:00:00:2"},
      {"eleve", HttpRessource_Eleve, "", "22/09/2025 11:00:00:2"},
      // The class's shows both, the cancelled one as such.
      {"classe", HttpRessource_Classe, "22/09/2025 10:00:00:3", "22/09/2025 11:00:00:2"},
  };
  for (const Cas& c : cas) {
    Vider(Reponse);
    MappingCardinalDomaine cours;
    cours.Associer(Lundi, Semaines(4, 4));
    cours.Associer(remplacement, Semaines(4, 4));
    const uint32_t ressource = c.Genre == HttpRessource_Enseignant ? Professeur
                               : c.Genre == HttpRessource_Eleve     ? Eleve
                                                                     : Classe;
    Builder().AjouterListeCours(Consultation(Espace_Etablissement, Onglet_EmploiDuTemps, 0, HttpRessource_Aucune),
                                cours, 0, 0, c.Genre, ressource);
    EXPECT_EQ(Occurrences(Lundi), c.Annule) << c.Nom;
    EXPECT_EQ(Occurrences(remplacement), c.Remplacement) << c.Nom;
    // A status text exactly for the courses whose genre is not 0.
    for (const IXMLNode& noeud : Reponse.SelectionnerNoeuds(u"Cours"))
      EXPECT_EQ(noeud.SelectionnerNoeuds(u"Statut").size(), Attribut(noeud, u"G") == "0" ? 0u : 1u) << c.Nom;
  }
  // The period selection is as it was.
  EXPECT_EQ(VlmPeriodeNotation::PeriodeNotationCalcul().DateDebutNotation, 12345);
  // In week 5 the course is ordinary again.
  Vider(Reponse);
  MappingCardinalDomaine cours;
  cours.Associer(Lundi, Semaines(5, 5));
  Builder().AjouterListeCours(DuProfesseur(), cours, 0, 0, HttpRessource_Enseignant, Professeur);
  EXPECT_EQ(Occurrences(Lundi), "29/09/2025 10:00:00:0");
}

// A course whose own status reads cancelled, which nothing changed in the
// week, stays in every timetable (as cancelled) even where its teacher has a
// replacement or a standby course at the same places: only a change made in
// that week hides a course.
TEST_F(EmploiDuTemps, LeCoursAnnuleDeNaissanceNonModifieResteAffiche) {
  const struct {
    TypeStatutCours Statut;
    uint32_t Place;
    std::string Date;
  } cas[] = {
      // Thursday and Friday of week 4, at 10h.
      {EnseignementRemplacement, 32, "25/09/2025 10:00:00:"},
      {EnseignementPermanence, 42, "26/09/2025 10:00:00:"},
  };
  for (const auto& c : cas) {
    const uint32_t annule = Ecole.Cours(Maths, c.Place, 2, Semaines(4, 4), EnseignementAnnule);
    const uint32_t autre = Ecole.Cours(Maths, c.Place, 1, Semaines(4, 4), c.Statut);
    for (const uint32_t numero : {annule, autre}) {
      Ecole.Lien(numero, TGenre::Classe, Classe);
      Ecole.Lien(numero, TGenre::Professeur, Professeur);
    }
    for (const TypeHttpRessource genre : {HttpRessource_Enseignant, HttpRessource_Eleve, HttpRessource_Classe}) {
      Vider(Reponse);
      MappingCardinalDomaine cours;
      cours.Associer(annule, Semaines(4, 4));
      cours.Associer(autre, Semaines(4, 4));
      const uint32_t ressource = genre == HttpRessource_Enseignant ? Professeur
                                 : genre == HttpRessource_Eleve     ? Eleve
                                                                     : Classe;
      Builder().AjouterListeCours(Consultation(Espace_Etablissement, Onglet_EmploiDuTemps, 0, HttpRessource_Aucune),
                                  cours, 0, 0, genre, ressource);
      EXPECT_EQ(Occurrences(annule), c.Date + "3") << c.Statut << " " << genre;
      EXPECT_EQ(Occurrences(autre), c.Date + std::to_string(c.Statut)) << c.Statut << " " << genre;
    }
  }
}

TEST_F(EmploiDuTemps, DateDebutSansDateFinUnJourEtLaPlaceCourante) {
  struct Cas {
    TDateTime Debut;
    TDateTime Fin;
    std::string PlaceCourante;
    std::string Lundi;
    std::string Mercredi;
  };
  const Cas cas[] = {
      // One day, the Wednesday: its course only, and the place at 10:30 of
      // that day in the week (third day, third slot).
      {EncodeDate(2025, 10, 15), 0, "22", "", "15/10/2025 14:00:00:0"},
      // Another day alone still carries the place of today's time that day.
      {EncodeDate(2025, 10, 13), 0, "2", "13/10/2025 10:00:00:0", ""},
      // A span holding today: the current place.
      {EncodeDate(2025, 10, 13), EncodeDate(2025, 10, 17), "22", "13/10/2025 10:00:00:0", "15/10/2025 14:00:00:0"},
      // A span without today: no place.
      {EncodeDate(2025, 10, 20), EncodeDate(2025, 10, 24), "-", "20/10/2025 10:00:00:0", "22/10/2025 14:00:00:0"},
      // Before the school year: nothing at all.
      {EncodeDate(2025, 8, 25), EncodeDate(2025, 9, 5), "-", "", ""},
  };
  for (const Cas& c : cas) {
    Vider(Reponse);
    Vider(Parametres);
    Utilitaire().CreerDateTime(Parametres, u"DateDebut", c.Debut, false);
    if (c.Fin != 0) Utilitaire().CreerDateTime(Parametres, u"DateFin", c.Fin, false);
    Builder().AjouterEmploiDuTemps(DuProfesseur());
    const std::vector<IXMLNode> place = Reponse.SelectionnerNoeuds(u"PlaceCourante");
    EXPECT_EQ(place.empty() ? "-" : U8(place.front().Texte()), c.PlaceCourante) << c.Debut;
    EXPECT_EQ(Occurrences(Lundi), c.Lundi) << c.Debut;
    EXPECT_EQ(Occurrences(Mercredi), c.Mercredi) << c.Debut;
  }
}

TEST_F(EmploiDuTemps, FiltresDeMatiereEtDeNiveau) {
  const uint32_t anglais = Ecole.Matiere(u"Anglais");
  const uint32_t mardi = Ecole.Cours(anglais, 12, 1, Semaines(1, 44));
  Ecole.Lien(mardi, TGenre::Professeur, Professeur);
  Semaine(7);
  Donnee.FMatiere->CreerNoeud(Parametres, u"Matiere", anglais, -1, u"", false, true);
  Builder().AjouterEmploiDuTemps(DuProfesseur());
  EXPECT_EQ(Occurrences(mardi), "14/10/2025 10:00:00:0");
  EXPECT_EQ(Occurrences(Lundi), "");
}

TEST_F(EmploiDuTemps, CouleurParDefautGrisClair) {
  Semaine(7);
  Builder().AjouterEmploiDuTemps(DuProfesseur());
  const IXMLNode lundi = NoeudsCours(Lundi).front();
  EXPECT_EQ(Builder().GetCouleurMatiere(Maths), 0xEEEEEE);
  EXPECT_EQ(Builder().GetCouleurMatiere(999), 0xEEEEEE);
  EXPECT_EQ(U8(lundi.SelectionnerNoeuds(u"CouleurFond").front().Texte()), "#EEEEEE");
  EXPECT_EQ(U8(lundi.SelectionnerNoeuds(u"CouleurTexte").front().Texte()), "#000000");
}

TEST_F(EmploiDuTemps, EmploiDuTempsDeLEleve) {
  Semaine(7);
  Builder().AjouterEmploiDuTemps(DeLEleve());
  EXPECT_EQ(Occurrences(Lundi), "13/10/2025 10:00:00:0");
  EXPECT_EQ(Occurrences(Mercredi), "15/10/2025 14:00:00:0");
  // Unpublished lesson book: no entry shown as published.
  EXPECT_EQ(U8(NoeudsCours(Lundi).front().SelectionnerNoeuds(u"AvecCdTPublie").front().Texte()), "false");
}

TEST_F(EmploiDuTemps, CahierDeTextesDuProfesseurEtAffectationsDeProgression) {
  // Monday's entry of week 7, published and under a visa, with two contents
  // (the first taken from a progression folder) and a lesson to learn.
  TBaseXiTrvEssai& b = *Ecole.B.Base;
  TypeCahierDeTexte cahier{};
  cahier.NumeroCours = Lundi;
  cahier.Domaine = Semaines(7, 7);
  cahier.Publie = Boolean(true);
  const uint32_t entree = CreerLigne(*b.XiCahierDeTexte(), cahier);
  TypeDossierProgression dossier{};
  dossier.Titre = u"Nombres";
  dossier.Ordre = 1;
  const uint32_t numeroDossier = CreerLigne(*b.XiDossierProgression(), dossier);
  TypeContenuDeCours contenu{};
  contenu.Titre = u"Fractions (progression)";
  const uint32_t modele = CreerLigne(*b.XiContenuDeCours(), contenu);
  contenu.Titre = u"Fractions";
  const uint32_t fractions = CreerLigne(*b.XiContenuDeCours(), contenu);
  contenu.Titre = u"Décimaux";
  const uint32_t decimaux = CreerLigne(*b.XiContenuDeCours(), contenu);
  TypeRelationDossierProgressionElement lienDossier{};
  lienDossier.NumeroDossierProgression = numeroDossier;
  lienDossier.GenreElementCDT = tGECDT_ContenuDeCours;
  lienDossier.NumeroElementCDT = modele;
  lienDossier.Ordre = 1;
  const uint32_t lien = CreerLigne(*b.XiRelationDossierProgressionElement(), lienDossier);
  TypeTravailAFaire travail{};
  travail.Date = EncodeDate(2025, 10, 20);
  travail.GenreTAF = G1_AApprendre;
  travail.Titre = u"Leçon";
  const uint32_t lecon = CreerLigne(*b.XiTravailAFaire(), travail);
  const auto element = [&](TypeGenreElementCDT AGenre, uint32_t AElement, int32_t AOrdre, uint32_t ALien) {
    TypeRelationCahierDeTexteElement relation{};
    relation.NumeroCahierDeTexte = entree;
    relation.GenreElementCDT = AGenre;
    relation.NumeroElementCDT = AElement;
    relation.Ordre = AOrdre;
    relation.NumeroRelationDossierProgressionElement = ALien;
    CreerLigne(*b.XiRelationCahierDeTexteElement(), relation);
  };
  element(tGECDT_ContenuDeCours, fractions, 1, lien);
  element(tGECDT_ContenuDeCours, decimaux, 2, 0);
  element(tGECDT_TravailAFaire, lecon, 1, 0);
  TypeVisaCahierDeTexte visa{};
  visa.NumeroCahierDeTexte = entree;
  visa.DateVisa = EncodeDate(2025, 10, 14);
  CreerLigne(*b.XiVisaCahierDeTexte(), visa);
  b.ParametresConfiguration()->SetVerrouillerCDTVises(Boolean(true));

  // The folder's element asked for is the progression's content.
  Semaine(7);
  Donnee.FDossierProgression->CreerNoeud(Parametres, u"DossierProgression", numeroDossier, -1, u"", false, true);
  Donnee.CreerNoeudParGenre(Parametres, u"ElementProgression", modele, HttpRessource_ContenuDeCours, u"", false, true);
  Builder().AjouterEmploiDuTemps(
      Consultation(Espace_Professeur, Onglet_Affectation_Progression, Professeur, HttpRessource_Enseignant));
  ASSERT_EQ(NoeudsCours(Lundi).size(), 1u);
  const IXMLNode lundi = NoeudsCours(Lundi).front();
  const auto texte = [&](const IXMLNode& ANoeud, ChaineVue AChemin) {
    const IXMLNode noeud = ANoeud.SelectionnerNoeud(AChemin);
    return noeud ? U8(noeud.Texte()) : std::string("-");
  };
  EXPECT_EQ(texte(lundi, u"AvecCdTPublie"), "true");
  EXPECT_EQ(texte(lundi, u"AvecVisa"), "true");
  EXPECT_EQ(texte(lundi, u"AppelFait"), "false");
  const IXMLNode noeudCahier = lundi.SelectionnerNoeud(u"CahierDeTextes");
  ASSERT_TRUE(noeudCahier);
  EXPECT_EQ(Attribut(noeudCahier, u"N"), std::to_string(b.XiCahierDeTexte()->GetIdentDeNumero(entree)));
  EXPECT_EQ(texte(noeudCahier, u"NbLecons"), "1");
  EXPECT_EQ(texte(noeudCahier, u"NbDevoirs"), "-");
  EXPECT_EQ(texte(noeudCahier, u"NbContenus"), "2");
  EXPECT_EQ(texte(noeudCahier, u"Affecte"), "true");
  // Both contents, the first with the progression's element.
  const std::vector<IXMLNode> contenus = noeudCahier.SelectionnerNoeuds(u"C");
  ASSERT_EQ(contenus.size(), 2u);
  EXPECT_EQ(Attribut(contenus[0], u"N"), std::to_string(b.XiContenuDeCours()->GetIdentDeNumero(fractions)));
  EXPECT_EQ(Attribut(contenus[0], u"G"), "37");
  EXPECT_EQ(Attribut(contenus[0].SelectionnerNoeud(u"CProg"), u"N"),
            std::to_string(b.XiContenuDeCours()->GetIdentDeNumero(modele)));
  EXPECT_TRUE(contenus[1].SelectionnerNoeuds(u"CProg").empty());
  // Wednesday's course has no entry: nothing published, an empty entry node.
  const IXMLNode mercredi = NoeudsCours(Mercredi).front();
  EXPECT_EQ(texte(mercredi, u"AvecCdTPublie"), "false");
  EXPECT_EQ(texte(mercredi, u"AvecVisa"), "false");
  EXPECT_EQ(texte(mercredi, u"CahierDeTextes/Affecte"), "false");
}

TEST_F(EmploiDuTemps, DomaineDePresenceEtJoursDeStage) {
  const auto joursStage = [&] {
    Vider(Reponse);
    Builder().AjouterDomainePresence(DeLEleve(), true);
    const std::vector<IXMLNode> jours = Reponse.SelectionnerNoeuds(u"JoursStage");
    return jours.empty() ? std::string("-") : U8(jours.front().Texte());
  };
  EXPECT_EQ(joursStage(), "-");
  EXPECT_EQ(U8(Reponse.SelectionnerNoeuds(u"Domaine").front().Texte()), U8(Semaines(1, 44).VersChaineCourte()));
  // An internship from Wednesday 2025-09-03 to Thursday 2025-09-04.
  TypeStage stage{};
  stage.NumeroEleve = Eleve;
  TypeDatesStage dates{};
  dates.NumeroStage = CreerLigne(*Ecole.B->XiStage(), stage);
  dates.DateDebut = EncodeDate(2025, 9, 3);
  dates.DateFin = EncodeDate(2025, 9, 4);
  CreerLigne(*Ecole.B->XiDatesStage(), dates);
  const std::string jours = joursStage();
  ASSERT_EQ(jours.size(), 364u);
  EXPECT_EQ(jours.substr(0, 6), "001100");
  EXPECT_EQ(jours.find('1', 4), std::string::npos);
  // Without internship days asked for, none.
  Vider(Reponse);
  Builder().AjouterDomainePresence(DeLEleve(), false);
  EXPECT_TRUE(Reponse.SelectionnerNoeuds(u"JoursStage").empty());
}

}  // namespace VlmUtilitaireHttpEmploiDuTempsTest
