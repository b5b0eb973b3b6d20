#include "pages/VlmUtilitaireHttpCahierDeTextes.h"

#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "pages/VlmUtilitaireHttpBulletinEtReleve.h"
#include "pages/tests/CahierDeTextesEssai.h"
#include "platform/DateHeure.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"

namespace VlmUtilitaireHttpCahierDeTextesTest {

using CahierDeTextesEssai::Enfants;
using CahierDeTextesEssai::Nombre;
using CahierDeTextesEssai::TEcoleCahierDeTextes;
using CahierDeTextesEssai::Texte;

TUtilitaireHttpCahierDeTextes& Cdt(TEcoleCahierDeTextes& AEcole) {
  return *AEcole.Utilitaires->UtilitaireCahierDeTextes();
}

void Dates(TEcoleCahierDeTextes& AEcole, TDateTime ADebut, TDateTime AFin) {
  XmlLecture::Lecteur().CreerDateTime(AEcole.Parametres, u"DateDebut", ADebut, false);
  XmlLecture::Lecteur().CreerDateTime(AEcole.Parametres, u"DateFin", AFin, false);
}

// Week 7: Monday 2025-10-13 to Sunday 2025-10-19.
const TDateTime cLundi7 = EncodeDate(2025, 10, 13);
const TDateTime cDimanche7 = EncodeDate(2025, 10, 19);

TEST(CahierDeTextes, CouleurDeLaMatiereEtDuTexte) {
  TEcoleCahierDeTextes e;
  struct Cas {
    int32_t CouleurMeta;  // -1: no meta-subject
    TColor Fond;
    TColor Texte;
  };
  const Cas cas[] = {{-1, 0xEEEEEE, 0}, {0, 0xEEEEEE, 0}, {0x800000, 0x800000, 0xFFFFFF}, {0x00FFFF, 0x00FFFF, 0}};
  for (const Cas& c : cas) {
    TypeMatiere matiere{};
    // Labels of their own: the tables index them uniquely.
    const Chaine suffixe = DepuisUtf8(std::to_string(c.CouleurMeta));
    matiere.Libelle = u"Matiere" + suffixe;
    if (c.CouleurMeta >= 0) {
      TypeMetaMatiere meta{};
      meta.Libelle = u"Meta" + suffixe;
      meta.CouleurMeta = c.CouleurMeta;
      matiere.NumeroMetaMatiere = CreerLigne(*e.B->XiMetaMatiere(), meta);
    }
    const uint32_t numero = CreerLigne(*e.B->XiMatiere(), matiere);
    EXPECT_EQ(Cdt(e).CouleurMatiere(numero), c.Fond) << c.CouleurMeta;
    EXPECT_EQ(VlmUtilitaireHttpBulletinEtReleve::CouleurTexteContrastee(Cdt(e).CouleurMatiere(numero)), c.Texte)
        << c.CouleurMeta;
  }
  // A subject that does not exist is grey too.
  EXPECT_EQ(Cdt(e).CouleurMatiere(999), TColor(0xEEEEEE));
}

// A pupil sees an unpublished entry only once its lesson (Wednesday 14:00
// to 15:00) has ended; its homework likewise.
TEST(CahierDeTextes, UnElevoitLEntreeNonPublieeApresLaFinDuCours) {
  struct Cas {
    bool Publie;
    TDateTime Maintenant;
    uint32_t Eleve;  // 0: the pupil of the group in "Élan"
    size_t Entrees;
  };
  const TDateTime mercredi = EncodeDate(2025, 10, 15);
  const Cas cas[] = {{false, mercredi + 10.5 / 24, 0, 0}, {false, mercredi + 14.99 / 24, 0, 0},
                     {false, mercredi + 15.0 / 24, 0, 1}, {true, mercredi + 10.5 / 24, 0, 1},
                     {true, mercredi + 10.5 / 24, 1, 0}};
  for (const Cas& c : cas) {
    TEcoleCahierDeTextes e;
    const uint32_t cahier = e.Entree(e.CoursLatin, 7, c.Publie);
    e.Travail(cahier, EncodeDate(2025, 10, 17) + 8.0 / 24, u"<p>Déclinaisons</p>");
    FixerHorloge(c.Maintenant);
    const uint32_t eleve = c.Eleve == 0 ? e.EleveElan : e.EleveHorsGroupe;
    TypeParametresHttpConsultation consultation = e.Consultation(Espace_Eleve, Onglet_CahierDeTexte, eleve, eleve);
    Dates(e, cLundi7, cDimanche7);
    Cdt(e).AjouterCahierDeTextes(consultation);
    EXPECT_EQ(Enfants(e.Reponse), "ListeTravauxAFaire ListeCahierDeTextes Traduction");
    EXPECT_EQ(Nombre(e.Reponse, u"ListeCahierDeTextes/CahierDeTextes"), c.Entrees) << c.Publie << " " << c.Maintenant;
    EXPECT_EQ(Nombre(e.Reponse, u"ListeTravauxAFaire/TravailAFaire"), c.Entrees) << c.Publie << " " << c.Maintenant;
    // The pupils' entries carry no "Publie" and never lock.
    EXPECT_EQ(Nombre(e.Reponse, u"//Publie"), 0u);
    EXPECT_EQ(Texte(e.Reponse, u"Traduction/PourLe"), "Pour le");
    EXPECT_EQ(Texte(e.Reponse, u"Traduction/AConsulter"), "Documents à consulter");
  }
}

TEST(CahierDeTextes, UnLienWebSansUrlUnFichierAvecLeLienChiffre) {
  TEcoleCahierDeTextes e;
  const uint32_t cahier = e.Entree(e.CoursMaths, 7, true);
  const uint32_t contenu = e.Contenu(cahier, u"Fractions");
  const uint32_t fichier = e.Fichier(e.Dupont, u"Fiche.pdf", u"Cours\\Fiche.PDF");
  const uint32_t lien = e.Lien(e.Dupont, u"Site", u"https://exemple.fr/fractions");
  e.Joindre(fichier, tGECDT_ContenuDeCours, contenu);
  e.Joindre(lien, tGECDT_ContenuDeCours, contenu);
  e.Publier();
  TypeParametresHttpConsultation consultation =
      e.Consultation(Espace_Professeur, Onglet_CahierDeTexte, e.Dupont, e.Dupont);
  e.Donnee->FClasse->CreerNoeud(e.Parametres, u"Ressource", e.Elan, HttpRessource_Classe, u"", false, true);
  Dates(e, cLundi7, cDimanche7);
  Cdt(e).AjouterCahierDeTextes(consultation);
  const IXMLNode contenuNoeud = e.Reponse.SelectionnerNoeud(u"ListeCahierDeTextes/CahierDeTextes/Contenus/ContenuDeCours");
  ASSERT_TRUE(contenuNoeud);
  EXPECT_EQ(Enfants(contenuNoeud), "Descriptif Categorie PieceJointe PieceJointe");
  EXPECT_EQ(Texte(contenuNoeud, u"Descriptif"), "<p>Fractions</p>");
  EXPECT_EQ(Texte(contenuNoeud, u"PieceJointe[@G='1']/Url"), "chiffre7(FichiersExternes/docjoint/cours/fiche.pdf)");
  EXPECT_EQ(Nombre(contenuNoeud, u"PieceJointe[@G='0']"), 1u);
  EXPECT_EQ(Nombre(contenuNoeud, u"PieceJointe[@G='0']/Url"), 0u);
  // Without the session's cipher the plain link is never written.
  consultation.CallBackChiffrementUrl = nullptr;
  const IXMLNode pere = e.Document.CreerElement(u"X");
  Cdt(e).AjouterPieceJointe(consultation, pere, fichier);
  EXPECT_EQ(Texte(pere, u"PieceJointe/Url"), "");
}

TEST(CahierDeTextes, TravailPourTousOuPourCertainsEleves) {
  TEcoleCahierDeTextes e;
  const uint32_t cahier = e.Entree(e.CoursLatin, 7, true);
  // Due Wednesday of week 8, at the next Latin lesson.
  const TDateTime pourLe = EncodeDate(2025, 10, 22) + 14.0 / 24;
  const uint32_t pourTous = e.Travail(cahier, pourLe, u"<p>Tous</p>");
  const uint32_t pourBernard = e.Travail(cahier, pourLe, u"<p>Un</p>", G1_AApprendre);
  e.PourEleve(pourBernard, e.EleveFleur);
  struct Cas {
    uint32_t Travail;
    uint32_t Eleve;
    bool Concerne;
  };
  const Cas cas[] = {{pourTous, e.EleveElan, true},      {pourTous, e.EleveFleur, true},
                     {pourTous, e.EleveHorsGroupe, false}, {pourBernard, e.EleveElan, false},
                     {pourBernard, e.EleveFleur, true},    {999, e.EleveFleur, false}};
  for (const Cas& c : cas)
    EXPECT_EQ(Cdt(e).TravailAFaireConcerneEleve(c.Travail, c.Eleve), c.Concerne) << c.Travail << " " << c.Eleve;

  TypeParametresHttpConsultation consultation =
      e.Consultation(Espace_Professeur, Onglet_CahierDeTexte, e.Dupont, e.Dupont);
  Cdt(e).AjouterTravailAFaire(consultation, e.Reponse, true, true, pourBernard);
  const IXMLNode travail = e.Reponse.SelectionnerNoeud(u"TravailAFaire");
  ASSERT_TRUE(travail);
  EXPECT_EQ(Enfants(travail), "Descriptif Matiere Ordre PourLe PourTousLesEleves DonneLe CouleurFond CouleurTexte Eleve");
  Chaine genre, titre;
  travail.LireAttribut(u"G", genre);
  travail.LireAttribut(u"L", titre);
  EXPECT_EQ(VersUtf8(genre), "1");
  EXPECT_EQ(VersUtf8(titre), "Exercices");
  EXPECT_EQ(Texte(travail, u"Ordre"), std::to_string(int64_t(EncodeDate(2025, 10, 22))));
  EXPECT_EQ(Texte(travail, u"PourTousLesEleves"), "false");
  EXPECT_EQ(Texte(travail, u"DonneLe"), "15/10/2025");
  Chaine eleve;
  travail.SelectionnerNoeud(u"Eleve").LireAttribut(u"N", eleve);
  EXPECT_EQ(VersUtf8(eleve), std::to_string(e.Ident(*e.B->XiEleve(), e.EleveFleur)));
  // Without details nor pupils: the subject, the day given and the pupils
  // are left out.
  const IXMLNode pere = e.Document.CreerElement(u"X");
  Cdt(e).AjouterTravailAFaire(consultation, pere, false, false, pourTous);
  EXPECT_EQ(Enfants(pere.SelectionnerNoeud(u"TravailAFaire")), "Descriptif Ordre PourLe PourTousLesEleves");
  EXPECT_EQ(Texte(pere, u"TravailAFaire/PourTousLesEleves"), "true");
}

// On the class lesson-book tab the class's homework list comes first and
// the entries carry no homework; on the teacher's own tab there is no list
// and the entries carry their homework. Weeks without an entry give nothing.
TEST(CahierDeTextes, OngletsDuProfesseur) {
  struct Cas {
    TypeGenreOngletInternet Onglet;
    const char* Enfants;
    size_t TravauxDansEntrees;
  };
  const Cas cas[] = {{Onglet_CahierDeTextesClasse, "ListeTravauxAFaire ListeCahierDeTextes", 0},
                     {Onglet_CahierDeTexte, "ListeCahierDeTextes", 1}};
  for (const Cas& c : cas) {
    TEcoleCahierDeTextes e;
    const uint32_t cahier = e.Entree(e.CoursMaths, 7, false);
    e.Travail(cahier, EncodeDate(2025, 10, 20) + 8.0 / 24, u"<p>Problèmes</p>");
    TypeParametresHttpConsultation consultation = e.Consultation(Espace_Professeur, c.Onglet, e.Dupont, e.Dupont);
    e.Donnee->FClasse->CreerNoeud(e.Parametres, u"Ressource", e.Elan, HttpRessource_Classe, u"", false, true);
    XmlLecture::Lecteur().CreerDomaine(e.Parametres, u"Domaine", AbsencesEssai::Semaines(6, 8));
    Cdt(e).AjouterCahierDeTextes(consultation);
    EXPECT_EQ(Enfants(e.Reponse), c.Enfants) << c.Onglet;
    EXPECT_EQ(Nombre(e.Reponse, u"ListeCahierDeTextes/CahierDeTextes"), 1u) << c.Onglet;
    EXPECT_EQ(Nombre(e.Reponse, u"ListeCahierDeTextes/CahierDeTextes/TravailAFaire"), c.TravauxDansEntrees);
    EXPECT_EQ(Texte(e.Reponse, u"ListeCahierDeTextes/CahierDeTextes/Publie"), "false");
    EXPECT_EQ(Texte(e.Reponse, u"ListeCahierDeTextes/CahierDeTextes/Date"), "13/10/2025 08:00:00");
    EXPECT_EQ(Texte(e.Reponse, u"ListeCahierDeTextes/CahierDeTextes/Verrouille"), "false");
    // The homework (due in week 8) is in the class list of weeks 6 to 8.
    if (c.Onglet == Onglet_CahierDeTextesClasse)
      EXPECT_EQ(Nombre(e.Reponse, u"ListeTravauxAFaire/TravailAFaire"), 1u);
  }
}

TEST(CahierDeTextes, UnProfesseurQuiNEnseignePasLeCoursNeVoitRien) {
  TEcoleCahierDeTextes e;
  e.Entree(e.CoursMaths, 7, true);
  TypeParametresHttpConsultation consultation =
      e.Consultation(Espace_Professeur, Onglet_CahierDeTexte, e.Martin, e.Martin);
  e.Donnee->FClasse->CreerNoeud(e.Parametres, u"Ressource", e.Elan, HttpRessource_Classe, u"", false, true);
  Dates(e, cLundi7, cDimanche7);
  Cdt(e).AjouterCahierDeTextes(consultation);
  EXPECT_EQ(Nombre(e.Reponse, u"ListeCahierDeTextes/CahierDeTextes"), 0u);
  EXPECT_TRUE(Cdt(e).PeutConsulterCahierDeTextesDeCours(e.Dupont, e.CoursMaths));
  EXPECT_FALSE(Cdt(e).PeutConsulterCahierDeTextesDeCours(e.Martin, e.CoursMaths));
}

TEST(CahierDeTextes, TravailDuJourDuCours) {
  TEcoleCahierDeTextes e;
  const uint32_t cahier = e.Entree(e.CoursMaths, 7, true);
  // Due Monday of week 8 at 08:00, the day of the next Maths lesson.
  e.Travail(cahier, EncodeDate(2025, 10, 20) + 8.0 / 24, u"<p>Problèmes</p>");
  TypeParametresHttpConsultation consultation =
      e.Consultation(Espace_Professeur, Onglet_EmploiDuTemps, e.Dupont, e.Dupont);
  struct Cas {
    uint32_t Cours;
    uint32_t Semaine;
    bool Attendu;
  };
  const Cas cas[] = {{e.CoursMaths, 8, true}, {e.CoursMaths, 7, false}, {e.CoursLatin, 8, false}, {999, 8, false}};
  for (const Cas& c : cas)
    EXPECT_EQ(Cdt(e).ExisteTravailAFairePourCours(consultation, c.Cours, c.Semaine), c.Attendu)
        << c.Cours << " " << c.Semaine;
  EXPECT_FALSE(Cdt(e).AjouterTravauxAFaireDeCours(consultation, e.CoursMaths, true, 8));
  EXPECT_EQ(Nombre(e.Reponse, u"ListeTravauxAFaire/TravailAFaire/Matiere"), 1u);
}

// The course sheet shows the lesson book by space and tab.
TEST(CahierDeTextes, FicheCoursSelonLEspace) {
  struct Cas {
    TypeGenreEspace Espace;
    TypeGenreOngletInternet Onglet;
    bool Publication;
    size_t Entrees;
  };
  const Cas cas[] = {{Espace_Professeur, Onglet_EmploiDuTemps, false, 1},
                     {Espace_Professeur, Onglet_Affectation_Progression, false, 1},
                     {Espace_Professeur, Onglet_Saisie_CahierDeTextes, false, 0},
                     {Espace_Etablissement, Onglet_EmploiDuTemps, true, 0},
                     {Espace_Parent, Onglet_EmploiDuTemps, false, 0},
                     {Espace_Parent, Onglet_EmploiDuTemps, true, 1}};
  for (const Cas& c : cas) {
    TEcoleCahierDeTextes e;
    const uint32_t cahier = e.Entree(e.CoursMaths, 7, true);
    e.Travail(cahier, EncodeDate(2025, 10, 20) + 8.0 / 24, u"<p>Problèmes</p>");
    TypeParametresHttpConsultation consultation = e.Consultation(c.Espace, c.Onglet, e.Dupont, e.EleveElan);
    if (c.Publication) CahierDeTextesEssai::PublierCahierDeTextes(e);
    Cdt(e).AjouterCahierDeTextesDeCours(consultation, e.CoursMaths, AbsencesEssai::Semaines(7, 7));
    EXPECT_EQ(Nombre(e.Reponse, u"CahierDeTextes"), c.Entrees) << c.Espace << " " << c.Onglet;
    EXPECT_EQ(Nombre(e.Reponse, u"CahierDeTextes/TravailAFaire"), c.Entrees);
  }
}

}  // namespace VlmUtilitaireHttpCahierDeTextesTest
