#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/VlmPeriodeNotation.h"
#include "domain/tests/AbsencesEssai.h"
#include "foundation/Interface.h"
#include "pages/ListeUtilitaires.h"
#include "pages/VlmRequeteHttpDossiers.h"
#include "pages/VlmRequeteHttpDossiers_Fenetre.h"
#include "pages/tests/ConsultationEssai.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/school-life/TableTrv_ActeurDossier.h"
#include "tables/school-life/TableTrv_Communication.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/school-life/TableTrv_ElementDossier.h"
#include "tables/school-life/TableTrv_LieuDossier.h"
#include "tables/school-life/TableTrv_Media.h"
#include "tables/school-life/TableTrv_NaturePunition.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "web/VlmXmlDonnee.h"

namespace VlmRequeteHttpDossiersTest {

using AbsencesEssai::Place;
using AbsencesEssai::Semaines;
using TGenre = TypeGenreRessource;

// After the school year (which ends on 2026-07-03): twelve months before
// is 2025-09-15 14:30, within the year.
const TDateTime cMaintenant = EncodeDate(2026, 9, 15) + 14.5 / 24;

std::string Texte(const Chaine& ATexte) { return VersUtf8(ATexte); }

// The class 6A with MARTIN and two classmates: MARTIN has two absences and a
// lateness, LEROY one absence, PETIT none. DUPONT teaches 6A (with the right
// to the files, to create and to modify them), DURAND teaches it without the
// right, MOREAU has the right but does not teach it.
class Dossiers : public ::testing::Test {
 protected:
  Dossiers()
      : Ecole(cMaintenant),
        Donnee(Ecole.B.Base),
        Liste(Ecole.B.Base, &Donnee, nullptr),
        Document(TDocumentXml::Creer()) {
    TypeAutorisationProfesseur avecDroit{};
    avecDroit.Libelle = u"Dossiers";
    avecDroit.AutInternet.AccesDossierVieScolaire = true;
    avecDroit.AutInternet.CreerDossierVieScolaire = true;
    avecDroit.AutInternet.ModifierDossierVieScolaire = true;
    const uint32_t profilAvecDroit = CreerLigne(*Ecole.B->XiAutorisationProfesseur(), avecDroit);
    TypeAutorisationProfesseur sansDroit{};
    sansDroit.Libelle = u"Sans dossiers";
    const uint32_t profilSansDroit = CreerLigne(*Ecole.B->XiAutorisationProfesseur(), sansDroit);
    Dupont = Ecole.B.Professeur(u"DUPONT", profilAvecDroit);
    Durand = Ecole.B.Professeur(u"DURAND", profilSansDroit);
    Moreau = Ecole.B.Professeur(u"MOREAU", profilAvecDroit);
    Classe = Ecole.B.Classe(u"6A");
    Eleve = EleveDeClasse(u"MARTIN");
    const uint32_t leroy = EleveDeClasse(u"LEROY");
    EleveDeClasse(u"PETIT");
    const uint32_t maths = Ecole.Matiere(u"Mathématiques");
    const uint32_t cours = Ecole.Cours(maths, 2, 2, Semaines(1, 44));
    Ecole.Lien(cours, TGenre::Classe, Classe);
    Ecole.Lien(cours, TGenre::Professeur, Dupont);
    Ecole.Lien(cours, TGenre::Professeur, Durand);

    AbsenceMartin = Ecole.Absence(Eleve, Place(EncodeDate(2025, 9, 8), 0), Place(EncodeDate(2025, 9, 8), 3));
    Ecole.Absence(Eleve, Place(EncodeDate(2025, 9, 15), 0), Place(EncodeDate(2025, 9, 15), 1));
    Ecole.Absence(leroy, Place(EncodeDate(2025, 9, 9), 0), Place(EncodeDate(2025, 9, 9), 1));
    TypeRetard retard{};
    retard.NumeroEleve = Eleve;
    retard.Place = Place(EncodeDate(2025, 9, 10), 0);
    RetardMartin = CreerLigne(*Ecole.B->XiRetard(), retard);

    TypeObjetDossier objet{};
    objet.Libelle = u"Bagarre";
    objet.GenreCategorieDossier = CD_Comportement;
    Motif = CreerLigne(*Ecole.B->XiObjetDossier(), objet);
  }

  uint32_t EleveDeClasse(const char16_t* ANom) {
    const uint32_t eleve = Ecole.B.Eleve(ANom);
    Ecole.B.Appartenance(TGenre::Classe, Classe, eleve, EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
    return eleve;
  }
  uint32_t Dossier(TDateTime ADate, TypeGenreCategorieDossier ACategorie, bool APublie, const char16_t* ACommentaire) {
    TypeDossier dossier{};
    dossier.NumeroEleve = Eleve;
    dossier.NumeroObjetDossier = Motif;
    dossier.DateDossier = ADate;
    dossier.GenreCategorieDossier = ACategorie;
    dossier.PublicationWeb = Boolean(APublie);
    dossier.Commentaire = ACommentaire;
    return CreerLigne(*Ecole.B->XiDossier(), dossier);
  }
  uint32_t Element(uint32_t ADossier, TypeGenreElementDossier AGenre, uint32_t AElement, bool APublie) {
    TypeElementDossier element{};
    element.NumeroDossier = ADossier;
    element.GenreElement = AGenre;
    element.NumeroElement = AElement;
    element.PublicationWeb = Boolean(APublie);
    return CreerLigne(*Ecole.B->XiElementDossier(), element);
  }

  template <class T>
  IXMLNode Appeler(TypeGenreEspace AEspace, uint32_t AUtilisateur, uint32_t AEleve, const Chaine& APlus = u"") {
    const Chaine eleve =
        AEleve == 0
            ? Chaine()
            : u"<Eleve N=\"" + DepuisUtf8(std::to_string(Ecole.B->XiEleve()->GetIdentDeNumero(AEleve))) + u"\"/>";
    return TraiterConsultationEssai<T>(Ecole.B.Base, Liste, Donnee, Document, AEspace, AUtilisateur, eleve + APlus,
                                       Onglet_Dossier);
  }
  IXMLNode Page(TypeGenreEspace AEspace, uint32_t AUtilisateur, const Chaine& APlus = u"") {
    return Appeler<TRequeteHttpDossiers>(AEspace, AUtilisateur, Eleve, APlus);
  }
  static std::vector<std::string> Commentaires(const IXMLNode& AReponse) {
    std::vector<std::string> commentaires;
    for (const IXMLNode& noeud : AReponse.SelectionnerNoeuds(u"ListeDossiers/Dossier/Commentaire"))
      commentaires.push_back(Texte(noeud.Texte()));
    return commentaires;
  }
  static std::string Valeur(const IXMLNode& AReponse, const Chaine& AChemin) {
    const IXMLNode noeud = AReponse.SelectionnerNoeud(AChemin);
    return noeud ? Texte(noeud.Texte()) : "<absent>";
  }

  AbsencesEssai::TEcoleAbsences Ecole;
  TXmlDonnee Donnee;
  TListeUtilitaires Liste;
  IXMLDocument Document;
  uint32_t Dupont = 0, Durand = 0, Moreau = 0, Classe = 0, Eleve = 0, Motif = 0;
  uint32_t AbsenceMartin = 0, RetardMartin = 0;
};

// Behaviour files are kept twelve months to the minute; the other
// categories stay whatever their age within the year.
TEST_F(Dossiers, DossiersDeComportementDePlusDUnAn) {
  Dossier(EncodeDate(2025, 9, 14) + 0.5, CD_Comportement, true, u"un an et un jour");
  Dossier(EncodeDate(2025, 9, 15) + 14.5 / 24, CD_Comportement, true, u"un an tout juste");
  Dossier(EncodeDate(2025, 9, 15) + 15.0 / 24, CD_Comportement, true, u"un an moins une demi-heure");
  Dossier(EncodeDate(2025, 10, 15), CD_Comportement, true, u"onze mois");
  Dossier(EncodeDate(2025, 9, 2), CD_Sante, true, u"santé ancien");
  Dossier(EncodeDate(2025, 9, 3), CD_Divers, false, u"non publié");
  // By date.
  EXPECT_EQ(Commentaires(Page(Espace_Parent, 0)),
            (std::vector<std::string>{"santé ancien", "un an moins une demi-heure", "onze mois"}));
  EXPECT_EQ(Commentaires(Page(Espace_Professeur, Dupont)),
            (std::vector<std::string>{"santé ancien", "non publié", "un an moins une demi-heure", "onze mois"}));
}

TEST_F(Dossiers, UnDossierEtSesElements) {
  const uint32_t dossier = Dossier(EncodeDate(2025, 10, 2) + 10.0 / 24, CD_Comportement, true, u"Bagarre");
  Element(dossier, GE_Absence, AbsenceMartin, true);
  Element(dossier, GE_Retard, RetardMartin, false);
  TypeNaturePunition nature{};
  nature.Libelle = u"Retenue";
  TypePunition punition{};
  punition.NumeroEleve = Eleve;
  punition.NumeroNaturePunition = CreerLigne(*Ecole.B->XiNaturePunition(), nature);
  punition.NumeroObjetDossier = Motif;
  punition.DateDemande = EncodeDate(2025, 10, 2);
  Element(dossier, GE_Punition, CreerLigne(*Ecole.B->XiPunition(), punition), true);

  const IXMLNode parent = Page(Espace_Parent, 0);
  const auto dossiers = parent.SelectionnerNoeuds(u"ListeDossiers/Dossier");
  ASSERT_EQ(dossiers.size(), 1u) << Texte(parent.Xml());
  Chaine attribut;
  dossiers[0].LireAttribut(u"G", attribut);
  EXPECT_EQ(Texte(attribut), "0");
  dossiers[0].LireAttribut(u"L", attribut);
  EXPECT_EQ(Texte(attribut), "Comportement");
  EXPECT_EQ(Valeur(parent, u"ListeDossiers/Dossier/Couleur"), "#E08080");
  EXPECT_EQ(Valeur(parent, u"ListeDossiers/Dossier/Date"), "02/10/2025 10:00:00");
  EXPECT_EQ(Valeur(parent, u"ListeDossiers/Dossier/Publie"), "true");
  // The unpublished lateness is hidden from the family.
  EXPECT_EQ(parent.SelectionnerNoeuds(u"ListeDossiers/Dossier/ElementDossier").size(), 2u) << Texte(parent.Xml());
  const IXMLNode absence = parent.SelectionnerNoeud(u"ListeDossiers/Dossier/ElementDossier[@G='0']");
  ASSERT_TRUE(absence);
  EXPECT_EQ(Valeur(absence, u"Genre"), "A");
  EXPECT_EQ(Valeur(absence, u"Couleur"), "#F5DEB3");
  EXPECT_EQ(Valeur(absence, u"ChaineDate"), "Du 08/09/2025 au 08/09/2025");
  const IXMLNode evenement = absence.SelectionnerNoeud(u"Element");
  ASSERT_TRUE(evenement);
  evenement.LireAttribut(u"G", attribut);
  EXPECT_EQ(Texte(attribut), "13");
  EXPECT_EQ(evenement.SelectionnerNoeuds(u"Nature").size(), 1u);
  EXPECT_EQ(Valeur(parent, u"ListeDossiers/Dossier/ElementDossier[@G='3']/Element/NecessiteLaCreationDUnDossier"),
            Ecole.B->XiObjetDossier()->EstDossierObligatoire(Motif) ? "true" : "false");
  EXPECT_EQ(Valeur(parent, u"ListeDossiers/Dossier/ElementDossier[@G='0']/Element/NecessiteLaCreationDUnDossier"),
            "<absent>");
  EXPECT_EQ(Page(Espace_Professeur, Dupont).SelectionnerNoeuds(u"ListeDossiers/Dossier/ElementDossier").size(), 3u);
}

// The counts: 0 or 1 singular, 2 plural, in the order absences, lateness,
// communications, exemptions, punishments, sanctions; the family gets
// neither the detail nor the teacher's rights.
TEST_F(Dossiers, CompteursDeLAnnee) {
  const IXMLNode parent = Page(Espace_Parent, 0);
  std::vector<std::string> libelles;
  for (const IXMLNode& genre : parent.SelectionnerNoeuds(u"ListeGenres/Genre")) {
    Chaine g;
    genre.LireAttribut(u"G", g);
    libelles.push_back(Texte(g) + " " + Valeur(genre, u"LibelleDetail") + " " + Valeur(genre, u"Couleur"));
  }
  EXPECT_EQ(libelles,
            (std::vector<std::string>{"0 2 absences #F5DEB3", "1 1 retard #DADEFF", "5 0 correspondance #CCFFFF",
                                      "2 0 dispense #CCFF99", "3 0 punition #FF9933", "4 0 sanction #FF3333"}));
  for (const char16_t* absent :
       {u"Creer", u"Modifier", u"CreerMotif", u"ListeGenres/Genre/Detail", u"ListeGenres/Genre/MoyenneClasse"})
    EXPECT_FALSE(parent.SelectionnerNoeud(absent)) << Texte(absent);
  EXPECT_EQ(Valeur(parent, u"Message"), "Aucun dossier particulier publié");
}

// For a teacher: the events of each kind counted, and the class's average
// count (MARTIN 2, LEROY 1, PETIT 0 absences: 1; lateness 1/3: 0).
TEST_F(Dossiers, DetailEtMoyenneDeLaClassePourLeProfesseur) {
  const IXMLNode reponse = Page(Espace_Professeur, Dupont);
  EXPECT_EQ(Valeur(reponse, u"Creer"), "true");
  EXPECT_EQ(Valeur(reponse, u"Modifier"), "true");
  EXPECT_EQ(Valeur(reponse, u"CreerMotif"), "false");
  EXPECT_EQ(reponse.SelectionnerNoeuds(u"ListeGenres/Genre[@G='0']/Detail/*").size(), 2u) << Texte(reponse.Xml());
  EXPECT_EQ(Valeur(reponse, u"ListeGenres/Genre[@G='0']/MoyenneClasse"), "1");
  EXPECT_EQ(reponse.SelectionnerNoeuds(u"ListeGenres/Genre[@G='1']/Detail/*").size(), 1u);
  EXPECT_EQ(Valeur(reponse, u"ListeGenres/Genre[@G='1']/MoyenneClasse"), "0");
  // Kinds without events have neither.
  EXPECT_FALSE(reponse.SelectionnerNoeud(u"ListeGenres/Genre[@G='5']/Detail"));
  EXPECT_EQ(Valeur(reponse, u"Message"), "Aucun dossier particulier pour cet élève sur la période sélectionnée");
}

// Without the right, or outside the pupil's teaching team, the answer is
// empty; the program-wide period is given back in every case.
TEST_F(Dossiers, RefusSansDroitOuHorsEquipe) {
  Dossier(EncodeDate(2025, 10, 2), CD_Sante, true, u"Visite");
  const VlmPeriodeNotation::TGardeSelection garde;
  VlmPeriodeNotation::SelectionnerPeriode(TypeChoixNotation::ParPeriode, 2);
  const struct {
    const char* Nom;
    uint32_t Professeur;
    bool Vide;
  } cas[] = {{"sans droit", Durand, true}, {"hors équipe", Moreau, true}, {"autorisé", Dupont, false}};
  for (const auto& c : cas) {
    const IXMLNode reponse = Page(Espace_Professeur, c.Professeur, u"<Periode G=\"1\" N=\"0\"/>");
    EXPECT_EQ(reponse.SelectionnerNoeuds(u"*").empty(), c.Vide) << c.Nom;
    EXPECT_EQ(VlmPeriodeNotation::Selection().ChoixNotationSelection, TypeChoixNotation::ParPeriode) << c.Nom;
    EXPECT_EQ(VlmPeriodeNotation::Selection().NumeroPeriodeSelection, 2u) << c.Nom;
  }
}

// The editor's lists; the guardians only for a teacher who sees the files.
TEST_F(Dossiers, ListesDeLaFenetreDeSaisie) {
  TypeLieuDossier lieu{};
  lieu.Nom = u"Cour";
  lieu.GenreLieu = LD_VieScolaire;
  CreerLigne(*Ecole.B->XiLieuDossier(), lieu);
  lieu.Nom = u"Entreprise";
  lieu.GenreLieu = LD_Stage;
  CreerLigne(*Ecole.B->XiLieuDossier(), lieu);
  TypeResponsable responsable{};
  responsable.Nom = u"MARTIN";
  TypeRelationEleveResponsable relation{};
  relation.NumeroEleve = Eleve;
  relation.NumeroResponsable = CreerLigne(*Ecole.B->XiResponsable(), responsable);
  CreerLigne(*Ecole.B->XiRelationEleveResponsable(), relation);

  const IXMLNode sansEleve = Appeler<TRequeteHttpDossiers_Fenetre>(Espace_Professeur, Dupont, 0);
  std::vector<std::string> categories;
  for (const IXMLNode& categorie : sansEleve.SelectionnerNoeuds(u"Categorie")) {
    Chaine libelle;
    categorie.LireAttribut(u"L", libelle);
    categories.push_back(Texte(libelle) + " " + Valeur(categorie, u"Couleur") + " " +
                         std::to_string(categorie.SelectionnerNoeuds(u"Motif").size()));
  }
  EXPECT_EQ(categories, (std::vector<std::string>{"Comportement #E08080 1", "Santé #6DCA64 0",
                                                  "Famille / Social #84A4E3 0", "Divers #F4A67E 0"}));
  EXPECT_EQ(sansEleve.SelectionnerNoeuds(u"Lieu").size(), 1u);
  EXPECT_EQ(sansEleve.SelectionnerNoeuds(u"Type").size(), 6u);
  EXPECT_EQ(sansEleve.SelectionnerNoeuds(u"Responsable").size(), 0u);
  EXPECT_EQ(
      Appeler<TRequeteHttpDossiers_Fenetre>(Espace_Professeur, Dupont, Eleve).SelectionnerNoeuds(u"Responsable").size(),
      1u);
  EXPECT_EQ(
      Appeler<TRequeteHttpDossiers_Fenetre>(Espace_Professeur, Moreau, Eleve).SelectionnerNoeuds(u"Responsable").size(),
      0u);
}

}  // namespace VlmRequeteHttpDossiersTest
