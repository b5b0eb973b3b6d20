#include "pages/VlmRequeteHttpListeCDTProgression.h"

#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "pages/VlmRequeteHttpChargeDeTravail.h"
#include "pages/VlmRequeteHttpListeContenuTAFsEtContenus.h"
#include "pages/tests/CahierDeTextesEssai.h"
#include "platform/DateHeure.h"
#include "shell/OptionsProduits.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/lesson-book/TableTrv_CategorieCahierDeTexte.h"
#include "tables/lesson-book/TableTrv_ContenuDeCours.h"
#include "tables/lesson-book/TableTrv_DocumentJoint.h"
#include "tables/lesson-book/TableTrv_DossierProgression.h"
#include "tables/lesson-book/TableTrv_Progression.h"
#include "tables/lesson-book/TableTrv_RelationCahierDeTexteElement.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgression.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgressionElement.h"
#include "tables/lesson-book/TableTrv_RelationProgressionProfesseur.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"
#include "web/ExceptionsHttp.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"

namespace VlmRequeteHttpListeCDTProgressionTest {

using CahierDeTextesEssai::Enfants;
using CahierDeTextesEssai::Nombre;
using CahierDeTextesEssai::Texte;

std::string N(const IXMLNode& ANoeud) {
  Chaine n;
  ANoeud.LireAttribut(u"N", n);
  return VersUtf8(n);
}

// The school with levels: "Élan" in 6e, "Fleur" in 5e; DUPONT's Maths
// progression of 6e (shared with MARTIN) holds a top folder (order 1) with
// a sub-folder of order 0, a content and a homework; MARTIN has a Latin
// progression of his own.
class Progressions : public ::testing::Test {
 protected:
  Progressions() {
    Sixieme = E.B.Niveau(u"6e");
    Cinquieme = E.B.Niveau(u"5e");
    TypeClasse classe;
    E.B->XiClasse()->TryLireArticle(E.Elan, classe);
    classe.NumeroNiveau = Sixieme;
    E.B->XiClasse()->ModifierArticle(E.Elan, classe);
    E.B->XiClasse()->TryLireArticle(E.Fleur, classe);
    classe.NumeroNiveau = Cinquieme;
    E.B->XiClasse()->ModifierArticle(E.Fleur, classe);
    ProgressionMaths = Progression(u"Maths 6e", Sixieme, E.Maths, {E.Dupont, E.Martin});
    ProgressionLatin = Progression(u"Latin", Sixieme, E.MatiereLatin, {E.Martin});
    Haut = Dossier(ProgressionMaths, u"Nombres", 1);
    Sous = Dossier(ProgressionMaths, u"Fractions", 0);
    Imbriquer(Haut, Sous, 4);
    ContenuProgression = E.Contenu(0, u"Définition");
    TravailProgression = E.Travail(0, 0, u"<p>Exercice</p>", G1_AApprendre);
    LienContenu = Element(Sous, tGECDT_ContenuDeCours, ContenuProgression, 2);
    Element(Sous, tGECDT_TravailAFaire, TravailProgression, 3);
    ContenuLatin = E.Contenu(0, u"Rosa");
    Element(Dossier(ProgressionLatin, u"Déclinaisons", 1), tGECDT_ContenuDeCours, ContenuLatin, 1);
  }
  ~Progressions() override { GOptionsApplication.ActiverLaGestionDesTAFsDansLesProgressions = false; }

  uint32_t Progression(const char16_t* ATitre, uint32_t ANiveau, uint32_t AMatiere,
                       std::initializer_list<uint32_t> AProfesseurs) {
    TypeProgression progression{};
    progression.Titre = ATitre;
    progression.NumeroNiveau = ANiveau;
    progression.NumeroMatiere = AMatiere;
    const uint32_t numero = CreerLigne(*E.B->XiProgression(), progression);
    for (const uint32_t professeur : AProfesseurs) {
      TypeRelationProgressionProfesseur relation{};
      relation.NumeroProgression = numero;
      relation.NumeroProfesseur = professeur;
      CreerLigne(*E.B->XiRelationProgressionProfesseur(), relation);
    }
    return numero;
  }
  uint32_t Dossier(uint32_t AProgression, const char16_t* ATitre, int32_t AOrdre) {
    TypeDossierProgression dossier{};
    dossier.NumeroProgression = AProgression;
    dossier.Titre = ATitre;
    dossier.Ordre = AOrdre;
    return CreerLigne(*E.B->XiDossierProgression(), dossier);
  }
  void Imbriquer(uint32_t APere, uint32_t AFils, int32_t AOrdre) {
    TypeRelationDossierProgression relation{};
    relation.NumeroPere = APere;
    relation.NumeroFils = AFils;
    relation.Ordre = AOrdre;
    CreerLigne(*E.B->XiRelationDossierProgression(), relation);
  }
  uint32_t Element(uint32_t ADossier, TypeGenreElementCDT AGenre, uint32_t AElement, int32_t AOrdre) {
    TypeRelationDossierProgressionElement relation{};
    relation.NumeroDossierProgression = ADossier;
    relation.GenreElementCDT = AGenre;
    relation.NumeroElementCDT = AElement;
    relation.Ordre = AOrdre;
    return CreerLigne(*E.B->XiRelationDossierProgressionElement(), relation);
  }
  // A copy of the folder's content placed in the entry.
  void Affecter(uint32_t ACahier, uint32_t ALienDossier) {
    TypeRelationCahierDeTexteElement relation{};
    relation.NumeroCahierDeTexte = ACahier;
    relation.GenreElementCDT = tGECDT_ContenuDeCours;
    relation.NumeroElementCDT = E.Contenu(0, u"Copie");
    relation.NumeroRelationDossierProgressionElement = ALienDossier;
    CreerLigne(*E.B->XiRelationCahierDeTexteElement(), relation);
  }
  void Appeler(TRequeteHttpConsultation& ARequete, uint32_t AUtilisateur, bool AAvecMatiereNiveau,
               bool AProgressionsDeCours, uint32_t ACours = 0, uint32_t ASemaine = 0) {
    TypeParametresHttpConsultation consultation =
        E.Consultation(Espace_Professeur, Onglet_Saisie_CahierDeTextes, AUtilisateur, AUtilisateur);
    const TXmlUtilitaireProduit& produit = XmlLecture::Lecteur();
    produit.CreerBoolean(E.Parametres, u"AvecMatiereNiveau", AAvecMatiereNiveau);
    produit.CreerBoolean(E.Parametres, u"ProgressionsDeCours", AProgressionsDeCours);
    if (ACours != 0) E.Donnee->FCours->CreerNoeud(E.Parametres, u"Cours", ACours, -1, u"", false, true);
    if (ASemaine != 0) produit.CreerCardinal(E.Parametres, u"NumeroSemaine", ASemaine);
    ARequete.Traiter(consultation);
  }

  CahierDeTextesEssai::TEcoleCahierDeTextes E;
  TRequeteHttpListeCDTProgression Requete{E.B.Base, E.Utilitaires.get(), E.Donnee.get()};
  uint32_t Sixieme = 0, Cinquieme = 0, ProgressionMaths = 0, ProgressionLatin = 0, Haut = 0, Sous = 0;
  uint32_t ContenuProgression = 0, TravailProgression = 0, LienContenu = 0, ContenuLatin = 0;
};

TEST_F(Progressions, SansCoursLesProgressionsDuProfesseurSansAffectation) {
  const uint32_t cahier = E.Entree(E.CoursMaths, 7, true);
  Affecter(cahier, LienContenu);
  Appeler(Requete, E.Dupont, false, false);
  EXPECT_EQ(Enfants(E.Reponse), "ListeProgressions ListeDocumentsJoints");
  const IXMLNode progression = E.Reponse.SelectionnerNoeud(u"ListeProgressions/Progression[@G='39']");
  ASSERT_TRUE(progression);
  EXPECT_EQ(N(progression), std::to_string(E.Ident(*E.B->XiProgression(), ProgressionMaths)));
  EXPECT_EQ(Enfants(progression), "Matiere Niveau coEnseignants ListeDossiers");
  // Shared with MARTIN: both teachers.
  EXPECT_EQ(Nombre(progression, u"coEnseignants/P"), 2u);
  // The order-0 folder is listed only under its parent, before the
  // parent's elements (none here); the homework is left out by default.
  EXPECT_EQ(Nombre(progression, u"ListeDossiers/Dossier"), 1u);
  EXPECT_EQ(Texte(progression, u"ListeDossiers/Dossier/Ordre"), "1");
  const IXMLNode sous = progression.SelectionnerNoeud(u"ListeDossiers/Dossier/Dossier[@G='36']");
  ASSERT_TRUE(sous);
  EXPECT_EQ(Texte(sous, u"Ordre"), "4");
  EXPECT_EQ(Nombre(sous, u"Element"), 1u);
  EXPECT_EQ(Nombre(sous, u"Element[@G='37']"), 1u);
  EXPECT_EQ(Texte(sous, u"Element/Ordre"), "2");
  // No course: no assignment under the element.
  EXPECT_EQ(Nombre(sous, u"Element/Element"), 0u);
  // With "ProgressionsDeCours" and no course the list is empty.
  Appeler(Requete, E.Dupont, false, true);
  EXPECT_EQ(Enfants(E.Reponse), "ListeProgressions");
  EXPECT_EQ(Nombre(E.Reponse, u"ListeProgressions/*"), 0u);
}

TEST_F(Progressions, UnProfesseurSeulSansCoEnseignantsEtLesDevoirsAvecLOption) {
  Appeler(Requete, E.Martin, false, false);
  EXPECT_EQ(Nombre(E.Reponse, u"ListeProgressions/Progression"), 2u);
  const std::string latin = std::to_string(E.Ident(*E.B->XiProgression(), ProgressionLatin));
  EXPECT_EQ(Nombre(E.Reponse, (u"ListeProgressions/Progression[@N='" + DepuisUtf8(latin) + u"']/coEnseignants")), 0u);
  GOptionsApplication.ActiverLaGestionDesTAFsDansLesProgressions = true;
  Appeler(Requete, E.Dupont, false, false);
  const IXMLNode sous = E.Reponse.SelectionnerNoeud(u"ListeProgressions/Progression/ListeDossiers/Dossier/Dossier");
  ASSERT_TRUE(sous);
  EXPECT_EQ(Nombre(sous, u"Element"), 2u);
  EXPECT_EQ(Texte(sous, u"Element[@G='38']/GenreTAF"), "1");
  EXPECT_EQ(Texte(sous, u"Element[@G='38']/Ordre"), "3");
}

// The assignment to the asked entry carries "AffecteCours"; one to another
// entry of the same subject and class only its date; one to an entry of
// another class is not listed.
TEST_F(Progressions, AffectationsDuCours) {
  const uint32_t semaine7 = E.Entree(E.CoursMaths, 7, true);
  const uint32_t semaine6 = E.Entree(E.CoursMaths, 6, true);
  const uint32_t autreClasse = E.Cours(E.Maths, 1, 1, AbsencesEssai::Semaines(1, 10));
  E.AbsencesEssai::TEcoleAbsences::Lien(autreClasse, TypeGenreRessource::Classe, E.Fleur);
  E.AbsencesEssai::TEcoleAbsences::Lien(autreClasse, TypeGenreRessource::Professeur, E.Dupont);
  Affecter(semaine7, LienContenu);
  Affecter(semaine6, LienContenu);
  Affecter(E.Entree(autreClasse, 7, true), LienContenu);
  Appeler(Requete, E.Dupont, false, true, E.CoursMaths, 7);
  // The course's level and subject: the Maths progression of 6e only.
  EXPECT_EQ(Nombre(E.Reponse, u"ListeProgressions/Progression"), 1u);
  const IXMLNode element = E.Reponse.SelectionnerNoeud(u"//Dossier/Element[@G='37']");
  ASSERT_TRUE(element);
  ASSERT_EQ(Nombre(element, u"Element"), 2u);
  EXPECT_EQ(Nombre(element, u"Element/AffecteCours"), 1u);
  EXPECT_EQ(Texte(element, u"Element[AffecteCours]/Date"), "13/10/2025 08:00:00");
  EXPECT_EQ(Texte(element, u"Element[not(AffecteCours)]/Date"), "06/10/2025 08:00:00");
}

TEST_F(Progressions, NiveauxCategoriesEtDocuments) {
  TypeCategorieCahierDeTexte categorie{};
  categorie.OrigineCreation = OCCCDT_Pre_Cours;
  categorie.Libelle = u"Cours";
  const uint32_t integree = CreerLigne(*E.B->XiCategorieCahierDeTexte(), categorie);
  categorie.OrigineCreation = OCCCDT_Utilisateur;
  categorie.Libelle = u"Synthèse";
  const uint32_t utilisee = CreerLigne(*E.B->XiCategorieCahierDeTexte(), categorie);
  categorie.Libelle = u"Libre";
  const uint32_t libre = CreerLigne(*E.B->XiCategorieCahierDeTexte(), categorie);
  E.Contenu(0, u"Résumé", utilisee);
  const uint32_t lien = E.Lien(E.Dupont, u"Site", u"https://exemple.fr");
  E.Lien(E.Martin, u"Autre", u"https://exemple.fr/autre");
  Appeler(Requete, E.Dupont, true, false);
  EXPECT_EQ(Enfants(E.Reponse),
            "ListeProgressions ListeNiveaux Categorie Categorie Categorie ListeDocumentsJoints");
  struct Cas {
    uint32_t Categorie;
    const char* Editable;
    const char* Supprimable;
  };
  const Cas cas[] = {{integree, "false", "false"}, {utilisee, "true", "false"}, {libre, "true", "true"}};
  for (const Cas& c : cas) {
    const Chaine chemin =
        u"Categorie[@N='" + DepuisUtf8(std::to_string(E.Ident(*E.B->XiCategorieCahierDeTexte(), c.Categorie))) + u"']";
    EXPECT_EQ(Texte(E.Reponse, chemin + u"/Editable"), c.Editable) << c.Categorie;
    EXPECT_EQ(Texte(E.Reponse, chemin + u"/Supprimable"), c.Supprimable) << c.Categorie;
  }
  // His one document, a web link: no "Url".
  ASSERT_EQ(Nombre(E.Reponse, u"ListeDocumentsJoints/PieceJointe"), 1u);
  EXPECT_EQ(N(E.Reponse.SelectionnerNoeud(u"ListeDocumentsJoints/PieceJointe[@G='0']")),
            std::to_string(E.Ident(*E.B->XiDocumentJoint(), lien)));
  EXPECT_EQ(Nombre(E.Reponse, u"ListeDocumentsJoints/PieceJointe/Url"), 0u);
  // DUPONT teaches Maths to "Élan" (6e) and Latin to the group, whose
  // pupils are in 6e and 5e.
  EXPECT_EQ(Nombre(E.Reponse, u"ListeNiveaux/N"), 2u);
  const Chaine sixieme = DepuisUtf8(std::to_string(E.Ident(*E.B->XiNiveau(), Sixieme)));
  EXPECT_EQ(Nombre(E.Reponse, u"ListeNiveaux/N[@N='" + sixieme + u"']/M"), 2u);
  EXPECT_EQ(Texte(E.Reponse, u"ListeNiveaux/N[@N='" + sixieme + u"']/M/Code"), "Maths");
}

TEST_F(Progressions, SansLesDeuxBooleensErreurDeLecture) {
  TypeParametresHttpConsultation consultation =
      E.Consultation(Espace_Professeur, Onglet_Saisie_CahierDeTextes, E.Dupont, E.Dupont);
  XmlLecture::Lecteur().CreerBoolean(E.Parametres, u"AvecMatiereNiveau", true);
  EXPECT_THROW(Requete.Traiter(consultation), TExceptionLectureXmlHttp);
}

TEST_F(Progressions, ContenusEtTravauxDesProgressionsDuProfesseurSeulement) {
  TRequeteHttpHttpListeContenuTAFsEtContenus requete(E.B.Base, E.Utilitaires.get(), E.Donnee.get());
  TypeParametresHttpConsultation consultation =
      E.Consultation(Espace_Professeur, Onglet_Saisie_CahierDeTextes, E.Dupont, E.Dupont);
  for (const auto& [genre, element] :
       {std::pair{HttpRessource_ContenuDeCours, ContenuProgression}, std::pair{HttpRessource_TravailAFaire, TravailProgression},
        std::pair{HttpRessource_ContenuDeCours, ContenuLatin}, std::pair{HttpRessource_ContenuDeCours, ContenuProgression},
        std::pair{HttpRessource_Eleve, E.EleveElan}})
    E.Donnee->CreerNoeudParGenre(E.Parametres, u"ElementCDT", element, genre, u"", false, true);
  requete.Traiter(consultation);
  EXPECT_EQ(Enfants(E.Reponse), "ListeTravauxAFaire Contenus");
  // Named twice, written twice; MARTIN's own content is left out.
  EXPECT_EQ(Nombre(E.Reponse, u"Contenus/ContenuDeCours"), 2u);
  EXPECT_EQ(Nombre(E.Reponse, u"ListeTravauxAFaire/TravailAFaire"), 1u);
  // A progression's homework has no due date yet: no "PourLe".
  EXPECT_EQ(Enfants(E.Reponse.SelectionnerNoeud(u"ListeTravauxAFaire/TravailAFaire")),
            "Descriptif Ordre PourTousLesEleves");
  // Another teacher's element only: the two empty lists.
  TypeParametresHttpConsultation autre =
      E.Consultation(Espace_Professeur, Onglet_Saisie_CahierDeTextes, E.Dupont, E.Dupont);
  E.Donnee->CreerNoeudParGenre(E.Parametres, u"ElementCDT", ContenuLatin, HttpRessource_ContenuDeCours, u"", false,
                               true);
  requete.Traiter(autre);
  EXPECT_EQ(Enfants(E.Reponse), "ListeTravauxAFaire Contenus");
  EXPECT_EQ(Nombre(E.Reponse, u"*/*"), 0u);
}

TEST_F(Progressions, ChargeDeTravailDUnCoursDeGroupe) {
  const uint32_t cahier = E.Entree(E.CoursLatin, 7, true);
  E.Travail(cahier, EncodeDate(2025, 10, 22) + 14.0 / 24, u"<p>Rosa</p>");
  TRequeteHttpChargeDeTravail requete(E.B.Base, E.Utilitaires.get(), E.Donnee.get());
  TypeParametresHttpConsultation consultation =
      E.Consultation(Espace_Professeur, Onglet_Saisie_CahierDeTextes, E.Dupont, E.Dupont);
  E.Donnee->FCours->CreerNoeud(E.Parametres, u"Cours", E.CoursLatin, -1, u"", false, true);
  XmlLecture::Lecteur().CreerDateTime(E.Parametres, u"Date", EncodeDate(2025, 10, 22), false);
  requete.Traiter(consultation);
  const std::vector<IXMLNode> classes = E.Reponse.SelectionnerNoeuds(u"ListeClasses/Classe");
  ASSERT_EQ(classes.size(), 2u);
  EXPECT_EQ(N(classes[0]), std::to_string(E.Ident(*E.B->XiClasse(), E.Elan)));
  EXPECT_EQ(N(classes[1]), std::to_string(E.Ident(*E.B->XiClasse(), E.Fleur)));
  EXPECT_NE(Texte(classes[0], u"ChargeTAF").find("<p>Rosa</p>"), std::string::npos);
  EXPECT_NE(Texte(classes[1], u"ChargeTAF").find("<p>Rosa</p>"), std::string::npos);
  // Without a course: the list alone.
  TypeParametresHttpConsultation vide =
      E.Consultation(Espace_Professeur, Onglet_Saisie_CahierDeTextes, E.Dupont, E.Dupont);
  requete.Traiter(vide);
  EXPECT_EQ(Enfants(E.Reponse), "ListeClasses");
  EXPECT_EQ(Nombre(E.Reponse, u"ListeClasses/*"), 0u);
}

}  // namespace VlmRequeteHttpListeCDTProgressionTest
