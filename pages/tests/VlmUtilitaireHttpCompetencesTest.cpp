#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/tests/DomaineEssai.h"
#include "pages/ListeUtilitaires.h"
#include "pages/VlmRequeteHttpCompetences.h"
#include "pages/VlmUtilitaireHttpCompetences.h"
#include "platform/DateHeure.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "queries/tests/CompetencesEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/marks/TableTrv_RelationEleveElementPilier.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationEvaluationEleve.h"
#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"
#include "tables/marks/TableTrv_RelationPalierPilierDeCompetence.h"
#include "tables/marks/TableTrv_Service.h"
#include "web/ExceptionsHttp.h"
#include "web/RequeteHttpConsultation.h"
#include "web/TypeGenreEspace.h"
#include "web/VlmXmlDonnee.h"

// The competence builder and pages over a small framework made in memory:
// levels "P1" to "P3", the pillars of the common base, a mathematics pillar
// with two elements (one competence with sub-items, one without), pupils in
// one class and one group, acquisition levels.
namespace VlmUtilitaireHttpCompetencesTest {

using TypeParametres = TUtilitaireHttpCompetences::TypeHttpParametresCompetence;
namespace CE = CompetencesEssai;

std::string U8(ChaineVue ATexte) { return VersUtf8(ATexte); }

std::string Attribut(const IXMLNode& ANoeud, const char16_t* ANom) {
  Chaine valeur;
  if (!ANoeud || !ANoeud.LireAttribut(ANom, valeur)) return "-";
  return U8(valeur);
}

// The children of a node as "Name:G" (or "Name" without G), joined by " ".
std::string Enfants(const IXMLNode& ANoeud) {
  std::string texte;
  if (!ANoeud) return "<nil>";
  for (const IXMLNode& enfant : ANoeud.Enfants()) {
    if (!enfant.EstElement()) continue;
    if (!texte.empty()) texte += ' ';
    texte += U8(enfant.NomNoeud());
    const std::string genre = Attribut(enfant, u"G");
    if (genre != "-") texte += ":" + genre;
  }
  return texte;
}

class Competences : public ::testing::Test {
 public:
  Competences()
      : Donnee(Base.Base), Liste(Base.Base, &Donnee, nullptr), Document(TDocumentXml::Creer()),
        Racine(Document.CreerElement(u"R")), Requete(Document.CreerElement(u"Q")) {
    Document.SetElementDocument(Racine);
    TBaseXiTrv& base = *Base.Base;
    P1 = CE::Palier(base, u"P1", u"Palier 1");
    P2 = CE::Palier(base, u"P2", u"Palier 2");
    P3 = CE::Palier(base, u"P3", u"Palier 3", u"A2");
    Maths = CE::Pilier(base, u"MATH", u"Mathématiques et culture scientifique");
    Csct = CE::Pilier(base, u"CSCT", u"Culture scientifique");
    Infcom = CE::Pilier(base, u"INFCOM", u"Informatique");
    Lve = CE::Pilier(base, u"LVE-A2", u"Langue vivante");
    Perso = CE::Pilier(base, u"PERSO", u"Pilier de l'école");
    RelationP2Maths = CE::RelationPalierPilier(base, P2, Maths);
    CE::RelationPalierPilier(base, P2, Csct);
    Element1 = CE::Element(base, Maths, P2, 1, u"Nombres");
    Element2 = CE::Element(base, Maths, P2, 2, u"Géométrie");
    AvecSousItems = CE::Competence(base, Element1, 1, u"Calculer");
    SousItem1 = CE::SousItem(base, AvecSousItems, 1, u"Mentalement");
    SousItem2 = CE::SousItem(base, AvecSousItems, 2, u"Posé");
    SansSousItems = CE::Competence(base, Element2, 1, u"Tracer");
    Classe = CE::Classe(base, u"3A");
    Groupe = CE::Groupe(base, u"Latin");
    Eleve1 = CE::Eleve(base, u"ALPHA");
    Eleve2 = CE::Eleve(base, u"BETA");
    for (const uint32_t eleve : {Eleve1, Eleve2}) {
      CE::Appartenance(base, eleve, TypeGenreRessource::Classe, Classe);
      CE::Appartenance(base, eleve, TypeGenreRessource::Groupe, Groupe);
    }
    CE::RelationClassePilier(base, Classe, Maths, P2);
    Acquis = Niveau(OCNDA_Acquis, u"Acquis", 1);
    NonAcquis = Niveau(OCNDA_NonAcquis, u"Non acquis", 2);
    Personnel = CreerLigneAvec(*Base->XiPersonnel(), &TypePersonnel::Nom, Chaine(u"VIESCO"));
  }

  uint32_t Niveau(TypeOrigineCreationNiveauDAcquisition AOrigine, const char16_t* ALibelle, int32_t AOrdre) {
    TypeNiveauDAcquisition niveau{};
    niveau.OrigineCreation = AOrigine;
    niveau.Libelle = ALibelle;
    niveau.Abreviation = Chaine(ALibelle).substr(0, 1);
    niveau.Ordre = AOrdre;
    niveau.ActifPour.Inclure(tGVC_Item);
    return CreerLigne(*Base->XiNiveauDAcquisition(), niveau);
  }
  uint32_t Validation(uint32_t AEleve, uint32_t ANiveau, TDateTime ADate) {
    const uint32_t numero = CE::Validation(*Base.Base, AEleve, Maths, P2, 0, ADate);
    TypeRelationElevePilierDeCompetence relation;
    Base->XiRelationElevePilierDeCompetence()->TryLireArticle(numero, relation);
    relation.NumeroNiveauDAcquisition = ANiveau;
    Base->XiRelationElevePilierDeCompetence()->ModifierArticle(numero, relation);
    return numero;
  }
  void NiveauElement(uint32_t AEleve, uint32_t AValidation, uint32_t ANiveau, TDateTime ADate) {
    TypeRelationEleveElementPilier relation{};
    relation.NumeroEleve = AEleve;
    relation.NumeroElementPilier = Element1;
    relation.NumeroRelationElevePilier = AValidation;
    relation.NumeroNiveauDAcquisition = ANiveau;
    relation.Date = ADate;
    CreerLigne(*Base->XiRelationEleveElementPilier(), relation);
  }
  uint32_t Evaluation(TypeGenreIndividu AGenre, uint32_t AIndividu, TypeGenreRessource AGenreRessource,
                      uint32_t ARessource) {
    TypeEvaluation evaluation{};
    evaluation.GenreIndividu = AGenre;
    // The owner is a required reference.
    evaluation.NumeroIndividu = AIndividu != 0 ? AIndividu : Personnel;
    evaluation.GenreRessource = AGenreRessource;
    evaluation.NumeroRessource = ARessource;
    evaluation.Libelle = u"Évaluation";
    // The GUID is unique over the table.
    evaluation.IdentifiantGUID.D1 = Base->XiEvaluation()->NbArticles() + 1;
    evaluation.DateValidation = EncodeDate(2025, 10, 1);
    return CreerLigne(*Base->XiEvaluation(), evaluation);
  }
  uint32_t Lien(TypeGenreEvaluation AGenre, uint32_t AEvaluation, uint32_t ASousItem, uint32_t ACompetence) {
    TypeRelationEvaluationSousItem lien{};
    lien.GenreEvaluation = AGenre;
    lien.NumeroEvaluation = AEvaluation;
    lien.NumeroSousItem = ASousItem;
    lien.NumeroCompetence = ACompetence;
    return CreerLigne(*Base->XiRelationEvaluationSousItem(), lien);
  }
  uint32_t Resultat(uint32_t ALien, uint32_t AEleve, uint32_t ANiveau) {
    TypeRelationEvaluationEleve resultat{};
    resultat.NumeroRelationEvaluationSousItem = ALien;
    resultat.NumeroEleve = AEleve;
    resultat.NumeroNiveauDAcquisition = ANiveau;
    resultat.DateEvaluation = EncodeDate(2025, 10, 2);
    resultat.Observation = u"Bien";
    return CreerLigne(*Base->XiRelationEvaluationEleve(), resultat);
  }
  // A parameter node of the request: <ANom N="ident"/>.
  void Parametre(const char16_t* ANom, TXmlUtilitaireXi& AUtilitaire, uint32_t ANumero, int32_t AGenre = -1) {
    AUtilitaire.CreerNoeud(Requete, ANom, ANumero, AGenre, u"x", false, true);
  }
  TypeParametresHttpConsultation Consultation(TypeGenreEspace AEspace = Espace_Professeur,
                                             TypeGenreOngletInternet AOnglet = Onglet_Competences_Releve) {
    TypeParametresHttpConsultation consultation;
    consultation.Noeud = Racine;
    consultation.NoeudParametres = Requete;
    consultation.GenreEspace = AEspace;
    consultation.Onglet = AOnglet;
    return consultation;
  }
  TUtilitaireHttpCompetences& Builder() { return *Liste.UtilitaireCompetences(); }

  TBaseCouranteEssai Base;
  TXmlDonnee Donnee;
  TListeUtilitaires Liste;
  TDocumentXml Document;
  IXMLNode Racine;
  IXMLNode Requete;
  uint32_t P1 = 0, P2 = 0, P3 = 0;
  uint32_t Maths = 0, Csct = 0, Infcom = 0, Lve = 0, Perso = 0;
  uint32_t RelationP2Maths = 0;
  uint32_t Element1 = 0, Element2 = 0;
  uint32_t AvecSousItems = 0, SousItem1 = 0, SousItem2 = 0, SansSousItems = 0;
  uint32_t Classe = 0, Groupe = 0, Eleve1 = 0, Eleve2 = 0;
  uint32_t Acquis = 0, NonAcquis = 0;
  uint32_t Personnel = 0;
};

TEST_F(Competences, GenresDesPiliers) {
  const struct {
    uint32_t Competences::*Pilier;
    int32_t Genre;
  } cas[] = {{&Competences::Maths, 3}, {&Competences::Csct, 3}, {&Competences::Infcom, 4},
             {&Competences::Lve, 2},   {&Competences::Perso, 8}};
  for (const auto& c : cas) EXPECT_EQ(Builder().GenrePilier(this->*c.Pilier), c.Genre);
  EXPECT_EQ(Builder().GenrePilier(0), 0);
}

TEST_F(Competences, LaListeDesNiveauxCommenceParAucuneEvaluation) {
  Builder().AjouterListeNiveauxDAcquisition(Racine);
  const IXMLNode liste = Racine.SelectionnerNoeud(u"ListeNiveauxDAcquisitions");
  ASSERT_TRUE(liste);
  const std::vector<IXMLNode> niveaux = liste.SelectionnerNoeuds(u"NiveauDAcquisition");
  ASSERT_EQ(niveaux.size(), 3u);
  EXPECT_EQ(Attribut(niveaux[0], u"N"), "0");
  EXPECT_EQ(Attribut(niveaux[0], u"G"), "0");
  EXPECT_EQ(Attribut(niveaux[0], u"L"), "Aucune évaluation");
  // Active for the three kinds of result: bits 0, 1 and 2.
  EXPECT_EQ(U8(niveaux[0].SelectionnerNoeud(u"ActifPour").Texte()), "7");
  EXPECT_EQ(U8(niveaux[0].SelectionnerNoeud(u"Abbreviation").Texte()), "");
  EXPECT_EQ(Attribut(niveaux[1], u"L"), "Acquis");
  EXPECT_EQ(Attribut(niveaux[1], u"G"), "2");
  EXPECT_NE(Attribut(niveaux[1], u"P"), "-");
  EXPECT_EQ(U8(niveaux[1].SelectionnerNoeud(u"Abbreviation").Texte()), "A");
  EXPECT_EQ(Attribut(niveaux[2], u"G"), "6");
}

// The level of an item over a selection of two pupils.
TEST_F(Competences, NiveauDUneSelection) {
  const TDateTime jour1 = EncodeDate(2025, 10, 1);
  const TDateTime jour2 = EncodeDate(2025, 10, 8);
  const struct {
    const char* Nom;
    uint32_t Competences::*Niveau2;
    TDateTime Date2;
    std::string Genre;
    bool DateMultiple;
  } cas[] = {
      {"meme niveau, meme date", &Competences::Acquis, jour1, "2", false},
      {"meme niveau, dates differentes", &Competences::Acquis, jour2, "2", true},
      {"niveaux differents", &Competences::NonAcquis, jour1, "100", false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    const IXMLNode pere = Document.CreerElement(u"P");
    Racine.AjouterEnfant(pere);
    // Two pupils of their own for each case.
    const uint32_t eleve1 = CE::Eleve(*Base.Base, DepuisUtf8(std::string("UN ") + c.Nom));
    const uint32_t eleve2 = CE::Eleve(*Base.Base, DepuisUtf8(std::string("DEUX ") + c.Nom));
    ASSERT_NE(eleve1, 0u);
    ASSERT_NE(eleve2, 0u);
    const uint32_t v1 = Validation(eleve1, Acquis, jour1);
    const uint32_t v2 = Validation(eleve2, this->*c.Niveau2, c.Date2);
    NiveauElement(eleve1, v1, Acquis, jour1);
    NiveauElement(eleve2, v2, this->*c.Niveau2, c.Date2);
    TypeParametres parametres;
    parametres.NumeroPilier = Maths;
    parametres.NumeroPalier = P2;
    parametres.ListeEleves.Ajouter(eleve1);
    parametres.ListeEleves.Ajouter(eleve2);
    Builder().AjouterElement(pere, parametres, false, false, Element1);
    const IXMLNode niveau = pere.SelectionnerNoeud(u"NiveauDAcquisition");
    ASSERT_TRUE(niveau);
    EXPECT_EQ(Attribut(niveau, u"G"), c.Genre);
    EXPECT_EQ(static_cast<bool>(pere.SelectionnerNoeud(u"DateMultiple")), c.DateMultiple);
    // A mixed level keeps the date its pupils agree on.
    EXPECT_EQ(static_cast<bool>(pere.SelectionnerNoeud(u"Date")), !c.DateMultiple);
    // The level follows the element's node, beside it.
    EXPECT_EQ(U8(pere.PremierEnfant().NomNoeud()), "Competence");
    EXPECT_EQ(Attribut(pere.PremierEnfant(), u"G"), "24");
  }
}

TEST_F(Competences, LesSousItemsRemplacentLesEvaluationsDeLaCompetence) {
  TypeRelationPalierPilierDeCompetence relation;
  Base->XiRelationPalierPilierDeCompetence()->TryLireArticle(RelationP2Maths, relation);
  relation.AvecSousItems = true;
  Base->XiRelationPalierPilierDeCompetence()->ModifierArticle(RelationP2Maths, relation);
  const uint32_t evaluation = Evaluation(tGI_Personnel, 0, TypeGenreRessource::Classe, Classe);
  Lien(tGE_Evaluation, evaluation, 0, AvecSousItems);
  Lien(tGE_Evaluation, evaluation, 0, SansSousItems);
  TypeParametres parametres;
  parametres.NumeroPilier = Maths;
  parametres.NumeroPalier = P2;
  parametres.NumeroEleve = Eleve1;
  parametres.AvecSousItems = true;
  Builder().AjouterCompetence(Racine, parametres, true, true, true, AvecSousItems);
  EXPECT_EQ(Enfants(Racine), "Competence:25 Competence:28 Competence:28");
  EXPECT_EQ(U8(Racine.SelectionnerNoeud(u"Competence[@G='28']/Optionnel").Texte()), "false");
  EXPECT_EQ(U8(Racine.SelectionnerNoeud(u"Competence[@G='28']/Code").Texte()), "M1.1.1");
  // Without sub-items the competence's evaluations follow it.
  const IXMLNode autre = Document.CreerElement(u"S");
  Racine.AjouterEnfant(autre);
  Builder().AjouterCompetence(autre, parametres, false, true, true, SansSousItems);
  EXPECT_EQ(Enfants(autre), "Competence:25 Competence:29");
}

TEST_F(Competences, EvaluationsHistoriquesInactives) {
  TypeEvaluationHistorique historique{};
  historique.GenreIndividu = tGI_Professeur;
  historique.Libelle = u"Ancienne";
  historique.DateValidation = EncodeDate(2024, 5, 2);
  const uint32_t numero = CreerLigne(*Base->XiEvaluationHistorique(), historique);
  const uint32_t lien = Lien(tGE_EvaluationHistorique, numero, 0, SansSousItems);
  Resultat(lien, Eleve1, Acquis);
  TypeParametres parametres;
  parametres.NumeroPilier = Maths;
  parametres.NumeroPalier = P2;
  parametres.NumeroEleve = Eleve1;
  Builder().AjouterCompetence(Racine, parametres, false, true, true, SansSousItems);
  const IXMLNode noeud = Racine.SelectionnerNoeud(u"Competence[@G='35']");
  ASSERT_TRUE(noeud);
  EXPECT_EQ(Attribut(noeud, u"A"), "1");
  EXPECT_EQ(Attribut(noeud.SelectionnerNoeud(u"NiveauDAcquisition"), u"G"), "2");
  EXPECT_EQ(U8(noeud.SelectionnerNoeud(u"Observation").Texte()), "Bien");
  EXPECT_TRUE(parametres.ListeEvaluationsHistoriques.Contient(numero));
}

TEST_F(Competences, ListeDesEvaluationsParClasseOuGroupe) {
  const struct {
    TypeGenreRessource Genre;
    uint32_t Competences::*Ressource;
    std::string G;
  } cas[] = {{TypeGenreRessource::Classe, &Competences::Classe, "1"},
             {TypeGenreRessource::Groupe, &Competences::Groupe, "2"}};
  for (const auto& c : cas) {
    const IXMLNode pere = Document.CreerElement(u"P");
    Racine.AjouterEnfant(pere);
    const uint32_t evaluation = Evaluation(tGI_Personnel, 0, c.Genre, this->*c.Ressource);
    Lien(tGE_Evaluation, evaluation, SousItem1, 0);
    TypeListeCardinal evaluations;
    evaluations.Ajouter(evaluation);
    TypeListeCardinal piliers;
    piliers.Ajouter(Maths);
    Builder().AjouterListeEvaluations(pere, evaluations, true, piliers);
    const IXMLNode classe = pere.SelectionnerNoeud(u"ListeEvaluations/Evaluation/Classe");
    ASSERT_TRUE(classe);
    EXPECT_EQ(Attribut(classe, u"G"), c.G);
    EXPECT_EQ(Attribut(pere.SelectionnerNoeud(u"ListeEvaluations/Evaluation/Competence"), u"G"), "28");
    EXPECT_EQ(Attribut(pere.SelectionnerNoeud(u"ListeEvaluations/Evaluation/Competence/Pilier"), u"G"), "3");
  }
}

TEST_F(Competences, UneSelectionSansEleveEstRefusee) {
  Parametre(u"Pilier", *Donnee.FPilierDeCompetence, Maths);
  Parametre(u"Palier", *Donnee.FPalier, P2);
  TypeParametres parametres;
  EXPECT_THROW(Builder().AjouterBilan(Consultation(), parametres), TExceptionLectureXmlHttp);
  EXPECT_FALSE(Racine.AEnfants());
}

TEST_F(Competences, BilanDUnEleveSansValidation) {
  Parametre(u"Pilier", *Donnee.FPilierDeCompetence, Maths);
  Parametre(u"Palier", *Donnee.FPalier, P2);
  Parametre(u"Eleve", *Donnee.FEleve, Eleve1);
  TypeParametres parametres;
  parametres.FiltrerEvaluationsParEleve = true;
  Builder().AjouterBilan(Consultation(Espace_Parent), parametres);
  EXPECT_EQ(Enfants(Racine),
            "Pilier:3 Palier Eleve AvecSaisie AvecSaisieItems AvecSaisieCompetences "
            "AvecConsultationObservationSaisieCompetences ListeNiveauxDAcquisitions");
  const IXMLNode eleve = Racine.SelectionnerNoeud(u"Eleve");
  EXPECT_FALSE(eleve.SelectionnerNoeud(u"NiveauDAcquisition"));
  EXPECT_EQ(U8(eleve.SelectionnerNoeud(u"EstSortiDeLEtablissement").Texte()), "false");
  EXPECT_EQ(Enfants(eleve), "EstSortiDeLEtablissement Competence:24 Competence:25 Competence:24 Competence:25");
  EXPECT_EQ(U8(Racine.SelectionnerNoeud(u"AvecSaisie").Texte()), "false");
  EXPECT_EQ(U8(Racine.SelectionnerNoeud(u"Palier/EstDeNiveauEcole").Texte()), "true");
}

// ---------------------------------------------------------------- pages

TEST_F(Competences, ListeCompetencesDesMathematiquesAuPalier2) {
  Parametre(u"Pilier", *Donnee.FPilierDeCompetence, Maths);
  Parametre(u"Palier", *Donnee.FPalier, P2);
  TRequeteHttpListeCompetences requete(Base.Base, &Liste, &Donnee);
  TypeParametresHttpConsultation consultation = Consultation(Espace_Professeur, Onglet_Competences_Releve);
  requete.Traiter(consultation);
  const std::vector<IXMLNode> piliers = Racine.SelectionnerNoeuds(u"Liste/Competence");
  ASSERT_EQ(piliers.size(), 2u);
  EXPECT_EQ(Attribut(piliers[0], u"L"), "Les principaux éléments de mathématiques");
  EXPECT_EQ(Attribut(piliers[0], u"G"), "23");
  EXPECT_EQ(Attribut(piliers[1], u"L"), "Culture scientifique");

  // On the grid's tab each pillar is followed by its items.
  const IXMLNode grille = Document.CreerElement(u"G");
  Racine.AjouterEnfant(grille);
  consultation = Consultation(Espace_Professeur, Onglet_Competences_Grille);
  consultation.Noeud = grille;
  requete.Traiter(consultation);
  EXPECT_EQ(Enfants(grille.SelectionnerNoeud(u"Liste")),
            "Competence:23 Competence:24 Competence:25 Competence:24 Competence:25 Competence:23");
  EXPECT_EQ(Attribut(grille.SelectionnerNoeud(u"Liste/Competence[@G='25']"), u"L"), "M1.1 Calculer");
}

TEST_F(Competences, ListeLVEHorsDeTroisieme) {
  Parametre(u"Eleve", *Donnee.FEleve, Eleve1);
  TRequeteHttpListeLVE requete(Base.Base, &Liste, &Donnee);
  TypeParametresHttpConsultation consultation = Consultation(Espace_Parent, Onglet_InfoScolarite);
  requete.Traiter(consultation);
  EXPECT_EQ(Enfants(Racine), "Message");
  EXPECT_EQ(U8(Racine.SelectionnerNoeud(u"Message").Texte()),
            "L'évaluation au niveau A2 de la langue vivante étrangère n'est pas prévue pour la classe de l'élève.");
}

// A pupil of the final year: his language services, each once, then the
// service of his exam-certificate language at "P3".
TEST_F(Competences, ListeLVEEnTroisieme) {
  TBaseXiTrv& base = *Base.Base;
  const uint32_t troisieme = CE::Classe(base, u"3B", Base.Niveau(u"3e", true));
  const uint32_t eleve = CE::Eleve(base, u"GAMMA");
  CE::Appartenance(base, eleve, TypeGenreRessource::Classe, troisieme);
  const uint32_t anglais = CE::Service(base, CE::Matiere(base, u"Anglais", true), troisieme, 0);
  const uint32_t espagnol = CE::Service(base, CE::Matiere(base, u"Espagnol", true), troisieme, 0);
  const uint32_t validationAnglais = CE::Validation(base, eleve, Lve, P3, anglais);
  CE::Validation(base, eleve, Lve, P2, anglais);
  CE::Validation(base, eleve, Lve, P3, espagnol);
  TypeInfosBrevetEleve brevet{};
  brevet.NumeroEleve = eleve;
  brevet.NumeroPalier = P3;
  brevet.NumeroRelationElevePilier = validationAnglais;
  CreerLigne(*Base->XiInfosBrevetEleve(), brevet);
  Parametre(u"Eleve", *Donnee.FEleve, eleve);
  TRequeteHttpListeLVE requete(Base.Base, &Liste, &Donnee);
  TypeParametresHttpConsultation consultation = Consultation(Espace_Parent, Onglet_InfoScolarite);
  requete.Traiter(consultation);
  EXPECT_EQ(Enfants(Racine), "Liste Service");
  EXPECT_EQ(Enfants(Racine.SelectionnerNoeud(u"Liste")), "Service Service");
  TypeService service{};
  Base->XiService()->TryLireArticle(anglais, service);
  EXPECT_EQ(Attribut(Racine.SelectionnerNoeud(u"Service"), u"N"), std::to_string(service.Ident));
}

TEST_F(Competences, ListePaliersSansDoublon) {
  CE::RelationClassePilier(*Base.Base, Classe, Csct, P2);
  CE::RelationClassePilier(*Base.Base, Classe, Maths, P3);
  const uint32_t professeur = Base.Professeur(u"PROF");
  CE::Service(*Base.Base, CE::Matiere(*Base.Base, u"Maths"), Classe, 0, professeur);
  Requete.AjouterEnfant(Document.CreerElement(u"Onglet")).EcrireAttribut(
      u"G", DepuisUtf8(std::to_string(static_cast<int>(Onglet_Competences_Releve))));
  Parametre(u"Ressource", *Donnee.FClasse, Classe, HttpRessource_Classe);
  TRequeteHttpListePaliers requete(Base.Base, &Liste, &Donnee);
  TypeParametresHttpConsultation consultation = Consultation();
  consultation.NumeroUtilisateur = professeur;
  requete.Traiter(consultation);
  EXPECT_EQ(Enfants(Racine.SelectionnerNoeud(u"Liste")), "Palier Palier");
}

// A teacher reads the levels of his services' classes and groups only, and
// through the pupil's class ("ClasseDeLeleve") only those of a class one of
// his resource's pupils is in; anything else lists nothing.
TEST_F(Competences, ListePaliersDesRessourcesDuProfesseur) {
  TBaseXiTrv& base = *Base.Base;
  const uint32_t autreClasse = CE::Classe(base, u"3B");
  CE::RelationClassePilier(base, autreClasse, Maths, P3);
  const uint32_t professeurClasse = Base.Professeur(u"CLASSE");
  const uint32_t professeurGroupe = Base.Professeur(u"GROUPE");
  const uint32_t matiere = CE::Matiere(base, u"Maths");
  CE::Service(base, matiere, Classe, 0, professeurClasse);
  CE::Service(base, matiere, 0, Groupe, professeurGroupe);
  const struct {
    const char* Cas;
    uint32_t Professeur;
    uint32_t Ressource;
    TypeHttpRessource Genre;
    uint32_t ClasseDeLEleve;
    const char* Attendu;
  } cas[] = {
      {"sa classe", professeurClasse, Classe, HttpRessource_Classe, 0, "Palier"},
      {"sa classe comme classe de l'élève", professeurClasse, Classe, HttpRessource_Classe, Classe, "Palier"},
      {"une autre classe", professeurClasse, autreClasse, HttpRessource_Classe, 0, ""},
      {"une autre classe comme classe de l'élève", professeurClasse, Classe, HttpRessource_Classe, autreClasse, ""},
      {"le groupe d'un autre", professeurClasse, Groupe, HttpRessource_Groupe, Classe, ""},
      {"la classe d'un élève de son groupe", professeurGroupe, Groupe, HttpRessource_Groupe, Classe, "Palier"},
      {"une classe sans élève de son groupe", professeurGroupe, Groupe, HttpRessource_Groupe, autreClasse, ""},
      {"la classe d'un élève du groupe d'un autre", professeurGroupe, autreClasse, HttpRessource_Classe, Classe, ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    while (Requete.AEnfants()) Requete.RetirerEnfant(Requete.PremierEnfant());
    while (Racine.AEnfants()) Racine.RetirerEnfant(Racine.PremierEnfant());
    Requete.AjouterEnfant(Document.CreerElement(u"Onglet"))
        .EcrireAttribut(u"G", DepuisUtf8(std::to_string(static_cast<int>(Onglet_Competences_Releve))));
    if (c.Genre == HttpRessource_Classe)
      Parametre(u"Ressource", *Donnee.FClasse, c.Ressource, c.Genre);
    else
      Parametre(u"Ressource", *Donnee.FGroupe, c.Ressource, c.Genre);
    if (c.ClasseDeLEleve != 0) Parametre(u"ClasseDeLeleve", *Donnee.FClasse, c.ClasseDeLEleve);
    TRequeteHttpListePaliers requete(Base.Base, &Liste, &Donnee);
    TypeParametresHttpConsultation consultation = Consultation();
    consultation.NumeroUtilisateur = c.Professeur;
    requete.Traiter(consultation);
    ASSERT_TRUE(Racine.SelectionnerNoeud(u"Liste"));
    EXPECT_EQ(Enfants(Racine.SelectionnerNoeud(u"Liste")), c.Attendu);
  }
}

TEST_F(Competences, ParametresManquantsEtAccesRefuse) {
  TRequeteHttpListePaliers paliers(Base.Base, &Liste, &Donnee);
  TypeParametresHttpConsultation consultation = Consultation();
  try {
    paliers.Traiter(consultation);
    ADD_FAILURE() << "no error";
  } catch (const TExceptionLectureXmlHttp& erreur) {
    EXPECT_EQ(U8(erreur.Message()), "Erreur lecture Xml < TRequeteHttpListePaliers - Onglet >");
  }

  // A former evaluation of another teacher, even of the same subject.
  const uint32_t professeur = Base.Professeur(u"PROF");
  const uint32_t autre = Base.Professeur(u"AUTRE");
  TypeEvaluationHistorique historique{};
  historique.GenreIndividu = tGI_Professeur;
  historique.NumeroIndividu = autre;
  const uint32_t numero = CreerLigne(*Base->XiEvaluationHistorique(), historique);
  Parametre(u"Palier", *Donnee.FPalier, P2);
  Parametre(u"Evaluation", *Donnee.FEvaluationHistorique, numero, HttpRessource_EvaluationHistorique);
  TRequeteHttpCompetenceParEvaluation parEvaluation(Base.Base, &Liste, &Donnee);
  consultation = Consultation(Espace_Professeur, Onglet_Evaluation);
  consultation.NumeroUtilisateur = professeur;
  consultation.GenreUtilisateur = HttpRessource_Enseignant;
  try {
    parEvaluation.Traiter(consultation);
    ADD_FAILURE() << "no error";
  } catch (const TExceptionLectureXmlHttp& erreur) {
    EXPECT_EQ(U8(erreur.Message()), "Erreur lecture Xml < l'utilisateur n'a pas accees a l'evaluation >");
  }
  // Its owner reads it.
  consultation.NumeroUtilisateur = autre;
  EXPECT_NO_THROW(parEvaluation.Traiter(consultation));
}

}  // namespace VlmUtilitaireHttpCompetencesTest
