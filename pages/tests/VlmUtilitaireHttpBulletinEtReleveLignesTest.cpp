#include <gtest/gtest.h>

#include <array>
#include <string>

#include "domain/OutilsCurseur.h"
#include "domain/VlmEleve.h"
#include "domain/VlmPeriodeNotation.h"
#include "domain/tests/NotesEssai.h"
#include "pages/ListeUtilitaires.h"
#include "pages/VlmUtilitaireHttpBulletinEtReleve.h"
#include "platform/Conversions.h"
#include "platform/DocumentXml.h"
#include "queries/Requetes_CalculMoyenne.h"
#include "tables/settings/ParametresTrv_Propriete.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_ECTSEleve.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/structure/TableTrv_SousMatiere.h"
#include "tables/marks/TableTrv_SurMatiere.h"
#include "web/VlmXmlDonnee.h"

namespace VlmUtilitaireHttpBulletinEtReleveLignesTest {

using TBulletin = TUtilitaireHttpBulletinEtReleve;

// The marks' small school (today 15 October 2025, in the first trimester),
// its builders, the first trimester selected, maths taught by P1 to 6A, and
// an answer root "R".
class Bulletin : public ::testing::Test {
 protected:
  Bulletin()
      : Donnee(Notes.Base.Base),
        Liste(Notes.Base.Base, &Donnee, nullptr),
        Document(TDocumentXml::Creer()),
        Racine(Document.CreerElement(u"R")) {
    Document.SetElementDocument(Racine);
    VlmPeriodeNotation::SelectionnerPeriode(TypeChoixNotation::ParPeriode, Notes.T1);
    Maths = Notes.Base.Service(GS_Matiere, Notes.Maths, Notes.C6A, 0, Notes.P1, 0);
    Notes.RelationService(Notes.T1, Maths);
  }

  TBaseXiTrvEssai& B() const { return *Notes.Base.Base; }
  TBulletin& U() { return *Liste.UtilitaireBulletinEtReleve(); }
  std::string Xml() const { return VersUtf8(Racine.Xml()); }
  std::string Id(TXiClientServeur_* ATable, uint32_t ANumero) const {
    return std::to_string(ATable->GetIdentDeNumero(ANumero));
  }
  void ModifierService(uint32_t AService, const std::function<void(TypeService&)>& AModifier) {
    TypeService service;
    B().XiService()->LireArticle(AService, service);
    AModifier(service);
    B().XiService()->ModifierArticle(AService, service);
  }
  uint32_t Devoir(TDateTime ADate, TDateTime APublication) {
    const uint32_t devoir = Notes.Devoir(Maths, ADate, Notes.T1);
    TypeDevoir record;
    B().XiDevoir()->LireArticle(devoir, record);
    record.DatePublication = APublication;
    B().XiDevoir()->ModifierArticle(devoir, record);
    return devoir;
  }
  uint32_t Bulletin3Colonnes(const char16_t* ATitre, bool ATroisieme) {
    TypeBulletin bulletin{};
    bulletin.Nom = ATitre;
    bulletin.Appreciations[0] = {ATitre, true};
    bulletin.Appreciations[1] = {u"Conseils", true};
    bulletin.Appreciations[2] = {u"aucune", ATroisieme};
    return CreerLigne(*B().XiBulletin(), bulletin);
  }
  // A's line in 6A for the first trimester, in the parents' space, every
  // line shown, nothing displayed.
  TBulletin::TParametresServiceConseilDeClasse LigneDeAPourSesParents() const {
    TBulletin::TParametresServiceConseilDeClasse p;
    p.NumeroEleve = Notes.A;
    p.NumeroClasse = Notes.C6A;
    p.NumeroPeriodeNotation = Notes.T1;
    p.GenreEspace = Espace_Parent;
    p.TabParametresAffichageImpression = ToutAfficher();
    return p;
  }
  static TBulletin::TypeTabParametresAffichageImpression ToutAfficher() {
    TBulletin::TypeParametresAffichageImpression tout{true, true, true, true, true, true, true, true, true, true};
    return {tout, tout};
  }

  TNotesEssai Notes;
  VlmPeriodeNotation::TGardeSelection Garde;
  TXmlDonnee Donnee;
  TListeUtilitaires Liste;
  IXMLDocument Document;
  IXMLNode Racine;
  uint32_t Maths = 0;
};

TEST_F(Bulletin, LesTroisTranchesDeMoyennesDeLaClasse) {
  const TRequetesCalculMoyenne& calcul = *B().RequetesCalculMoyenne();
  TypeTableauDeNotes tableau;
  tableau.Reinitialiser();
  const auto ajouter = [&](TypeNote ANote, TypeNote ABareme) {
    calcul.AjouterNote(ANote, cNoteCoefficientNeutre, false, false, false, ABareme, false, tableau);
  };
  for (const TypeNote note : {NoteEssai(7, 99), NoteEssai(8), NoteEssai(11, 99), NoteEssai(12), NoteEssai(20)})
    ajouter(note, NoteEssai(20));
  EXPECT_EQ(U().NombresNotesEntre(tableau), (std::array<uint32_t, 3>{1, 2, 2}));
  // Special codes count nowhere; an average above the scale neither; an
  // average on 10 is brought to 20 first (5.00 is 10.00).
  ajouter(cNoteAbsent, NoteEssai(20));
  ajouter(cNoteIndefinie, NoteEssai(20));
  ajouter(NoteEssai(20, 50), NoteEssai(20));
  ajouter(NoteEssai(5), NoteEssai(10));
  EXPECT_EQ(U().NombresNotesEntre(tableau), (std::array<uint32_t, 3>{1, 3, 2}));
}

TEST(BulletinPoints, AuDemiPointLePlusProcheUnDemiVersLeHaut) {
  struct Cas {
    TypeNote moyenne;
    TypeNote coefficient;
    TypeLongNote points;
  };
  const Cas cas[] = {
      {NoteEssai(12, 25), NoteEssai(1), NoteEssai(12, 50)}, {NoteEssai(12, 24), NoteEssai(1), NoteEssai(12)},
      {NoteEssai(12, 75), NoteEssai(1), NoteEssai(13)},     {NoteEssai(12, 74), NoteEssai(1), NoteEssai(12, 50)},
      {NoteEssai(12, 25), NoteEssai(2), NoteEssai(24, 50)}, {NoteEssai(7, 10), NoteEssai(3), NoteEssai(21, 50)},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TBulletin::NombrePoints(c.moyenne, c.coefficient), c.points) << c.moyenne << " x " << c.coefficient;
}

TEST_F(Bulletin, LesMoyennesDUneLigneEtLesMoyennesGenerales) {
  // Maths in the first trimester: A 12, B 8, C absent.
  const uint32_t devoir = Notes.Devoir(Maths, EncodeDate(2025, 10, 1), Notes.T1);
  Notes.Note(devoir, Notes.A, NoteEssai(12));
  Notes.Note(devoir, Notes.B, NoteEssai(8));
  Notes.Note(devoir, Notes.C, cNoteAbsent);
  TBulletin::TParametresServiceConseilDeClasse p = LigneDeAPourSesParents();
  TBulletin::TypeParametresAffichageMaquette& d = p.ParametresAffichageMaquette;
  d.AvecBulletin_ClassementEleve = true;
  d.AvecBulletin_NombrePointsEleve = true;
  d.AvecBulletin_MoyenneEleve = true;
  d.AvecBulletin_MoyenneClasse = true;
  d.AvecBulletin_MoyenneInfEtSup = true;
  d.AvecBulletin_NombreNotesEntre = true;
  d.AvecMoyenneGenerale = true;
  const IXMLNode ligne = U().AjouterLigneService(Racine, Maths, p);
  ASSERT_TRUE(ligne);
  std::string valeurs;
  for (const IXMLNode& enfant : ligne.Enfants())
    if (!VersUtf8(enfant.NomNoeud()).starts_with("Avec")) valeurs += VersUtf8(enfant.Xml());
  // The class's averages are 12 and 8 (C's absence is no average): one in
  // the middle band, one in the upper one.
  EXPECT_EQ(valeurs,
            "<Matiere N=\"" + Id(B().XiMatiere(), Notes.Maths) +
                "\" L=\"MATHS\"/><Coefficient T=\"10\">1,00</Coefficient><ClassementEleve "
                "T=\"1\">1</ClassementEleve><NombrePointsEleve T=\"12\">12,00</NombrePointsEleve><MoyenneEleve "
                "T=\"10\">12,00</MoyenneEleve><MoyenneClasse T=\"10\">10,00</MoyenneClasse><MoyenneInf "
                "T=\"10\">8,00</MoyenneInf><MoyenneSup T=\"10\">12,00</MoyenneSup><NombreNotesEntre "
                "T=\"1\">0</NombreNotesEntre><NombreNotesEntre T=\"1\">1</NombreNotesEntre><NombreNotesEntre "
                "T=\"1\">1</NombreNotesEntre>");

  // The general block of B, then of C, whose only mark is an absence: his
  // general average is written with its special code, without rank.
  IXMLNode general = Document.CreerElement(u"R");
  U().AjouterGeneral(general, d, 0, Notes.C6A, Notes.B);
  U().AjouterGeneral(general, d, 0, Notes.C6A, Notes.C);
  EXPECT_EQ(VersUtf8(general.Xml()),
            "<R><General><ClassementEleve T=\"1\">2</ClassementEleve><MoyenneEleve T=\"10\">8,00</MoyenneEleve>"
            "<MoyenneClasse T=\"10\">10,00</MoyenneClasse></General><General><ClassementEleve "
            "T=\"1\">0</ClassementEleve><MoyenneEleve T=\"10\">Abs</MoyenneEleve><MoyenneClasse "
            "T=\"10\">10,00</MoyenneClasse></General></R>");
  d.AvecMoyenneGenerale = false;
  IXMLNode rien = Document.CreerElement(u"R");
  U().AjouterGeneral(rien, d, 0, Notes.C6A, Notes.B);
  EXPECT_EQ(VersUtf8(rien.Xml()), "<R/>");

  // The class of the documents: the one where the pupil's general average
  // is not empty (an absence is not empty); none for D, without any mark.
  EXPECT_EQ(U().ClasseAvecMoyenne(Notes.A), Notes.C6A);
  EXPECT_EQ(U().ClasseAvecMoyenne(Notes.C), Notes.C6A);
  EXPECT_EQ(U().ClasseAvecMoyenne(Notes.D), 0u);
}

TEST_F(Bulletin, LaMoyenneDUnCodeSpecialEstVideSaufAvecAnnotation) {
  U().AjouterMoyenneEleve(Racine, cNoteAbsent, false);
  U().AjouterMoyenneEleve(Racine, cNoteAbsent, true);
  U().AjouterMoyenneEleve(Racine, NoteEssai(12, 5), false);
  IXMLDocument attendu = TDocumentXml::Creer();
  IXMLNode racine = attendu.CreerElement(u"R");
  attendu.SetElementDocument(racine);
  const TXmlUtilitaireVlm& vlm = *Donnee.Utilitaire();
  vlm.CreerNote(racine, u"MoyenneEleve", cNoteIndefinie);
  vlm.CreerNote(racine, u"MoyenneEleve", cNoteAbsent);
  vlm.CreerNote(racine, u"MoyenneEleve", NoteEssai(12, 5));
  EXPECT_EQ(Xml(), VersUtf8(racine.Xml()));
  EXPECT_NE(Xml().find(">12,05<"), std::string::npos) << Xml();
}

TEST_F(Bulletin, UnDevoirPublieplusTardEstCacheAuxFamilles) {
  const uint32_t publie = Devoir(EncodeDate(2025, 10, 1), EncodeDate(2025, 10, 2));
  const uint32_t tardif = Devoir(EncodeDate(2025, 10, 10), EncodeDate(2025, 10, 20));
  const uint32_t sansNote = Devoir(EncodeDate(2025, 10, 11), EncodeDate(2025, 10, 11));
  Notes.Note(publie, Notes.A, NoteEssai(14));
  Notes.Note(tardif, Notes.A, NoteEssai(9, 50));
  (void)sansNote;
  TBulletin::TypeParametresAffichageMaquette d;
  const auto devoirs = [&](TypeGenreEspace AEspace) {
    IXMLNode ligne = Document.CreerElement(u"Service");
    U().AjouterDevoirs(ligne, Maths, d, AEspace, Notes.A, Notes.C6A);
    std::string idents;
    for (const IXMLNode& devoir : ligne.Enfants()) {
      Chaine n;
      devoir.LireAttribut(u"N", n);
      idents += VersUtf8(n) + ";";
    }
    return idents;
  };
  const std::string lesDeux = Id(B().XiDevoir(), publie) + ";" + Id(B().XiDevoir(), tardif) + ";";
  EXPECT_EQ(devoirs(Espace_Parent), Id(B().XiDevoir(), publie) + ";");
  EXPECT_EQ(devoirs(Espace_Eleve), Id(B().XiDevoir(), publie) + ";");
  EXPECT_EQ(devoirs(Espace_Professeur), lesDeux);
  B().ParametresPropriete()->SetIdentificateur(61002);
  EXPECT_EQ(devoirs(Espace_Parent), lesDeux);

  // One assessment whole: its date, scale and mark; coefficient and comment
  // only when asked.
  IXMLNode ligne = Document.CreerElement(u"Service");
  d.AvecDevoirs_Coefficient = true;
  U().AjouterDevoirs(ligne, Maths, d, Espace_Professeur, Notes.A, Notes.C6A);
  const std::string xml = VersUtf8(ligne.Xml());
  EXPECT_NE(xml.find("<Devoir N=\"" + Id(B().XiDevoir(), publie) + "\"><Date T=\"7\">01/10/2025</Date><Bareme T=\"10\">"
                     "20,00</Bareme><Coefficient T=\"10\">1,00</Coefficient><Note T=\"10\">14,00</Note></Devoir>"),
            std::string::npos)
      << xml;
  EXPECT_EQ(xml.find("Commentaire"), std::string::npos) << xml;
}

TEST_F(Bulletin, LesCreditsSontStockesEnMilliemes) {
  Notes.ModifierRelationService(Notes.T1, Maths, [](TypeRelationPeriodeNotationService& ALien) {
    ALien.NombreECTS = 2500;
  });
  TypeECTSEleve credit{};
  credit.NumeroEleve = Notes.A;
  credit.NumeroRelationPeriodeNotationService = B().XiRelationPeriodeNotationService()->NumeroRelation(Notes.T1, Maths);
  credit.NbECTS = 1250;
  CreerLigne(*B().XiECTSEleve(), credit);
  U().AjouterECTS(Racine, Maths, Notes.T1, Notes.A);
  EXPECT_EQ(Xml(),
            "<R><nbECTSService T=\"13\">2,5</nbECTSService><ECTSEditable T=\"2\">false</ECTSEditable><ECTS "
            "T=\"13\">1,25</ECTS></R>");
  // The current teacher of the service may enter them.
  VlmEleve::SetNumeroProfesseurCourant(Notes.P1);
  IXMLNode autre = Document.CreerElement(u"R");
  U().AjouterECTS(autre, Maths, Notes.T1, Notes.B);
  VlmEleve::SetNumeroProfesseurCourant(0);
  EXPECT_EQ(VersUtf8(autre.Xml()),
            "<R><nbECTSService T=\"13\">2,5</nbECTSService><ECTSEditable T=\"2\">true</ECTSEditable></R>");
}

TEST_F(Bulletin, LeRegroupementDOrdreNulSEcritCent) {
  TBulletin::TParametresServiceConseilDeClasse p = LigneDeAPourSesParents();
  const std::string debut = "<R><Service N=\"" + Id(B().XiService(), Maths) +
                            "\" L=\"MATHS\"><AvecMatiere T=\"2\">true</AvecMatiere><AvecSousMatiere "
                            "T=\"2\">false</AvecSousMatiere><AvecAppreciationParSousService "
                            "T=\"2\">false</AvecAppreciationParSousService><AvecMoyenneSousMatiere "
                            "T=\"2\">false</AvecMoyenneSousMatiere><AvecLibelleEnseignantSousMatiere "
                            "T=\"2\">false</AvecLibelleEnseignantSousMatiere><AvecLibelleSousMatiere "
                            "T=\"2\">false</AvecLibelleSousMatiere><AvecMoyenneRegroupement "
                            "T=\"2\">false</AvecMoyenneRegroupement>";
  const std::string matiere = "<Matiere N=\"" + Id(B().XiMatiere(), Notes.Maths) + "\" L=\"MATHS\"/>";
  const std::string coefficient = "<Coefficient T=\"10\">1,00</Coefficient>";
  // Without grouping data: no grouping value.
  U().AjouterLigneService(Racine, Maths, p);
  EXPECT_EQ(Xml(), debut + matiere + coefficient + "</Service></R>");

  TypeSurMatiere surMatiere{};
  surMatiere.Libelle = u"SCIENCES";
  const uint32_t sciences = CreerLigne(*B().XiSurMatiere(), surMatiere);
  ModifierService(Maths, [&](TypeService& AService) {
    AService.NumeroSurMatiere = sciences;
    AService.OrdreDansRegroupement = 2;
  });
  IXMLNode autre = Document.CreerElement(u"R");
  U().AjouterLigneService(autre, Maths, p);
  EXPECT_EQ(VersUtf8(autre.Xml()), debut + matiere + coefficient + "<SurMatiere N=\"" +
                                       Id(B().XiSurMatiere(), sciences) +
                                       "\" L=\"SCIENCES\"/><OrdreRegroupement T=\"1\">100</OrdreRegroupement>"
                                       "<OrdreDansRegroupement T=\"1\">2</OrdreDansRegroupement></Service></R>");
}

TEST_F(Bulletin, UneLigneDAbsencesSeulementCacheeAuxFamillesMarqueeChezLeProfesseur) {
  const uint32_t devoir = Notes.Devoir(Maths, EncodeDate(2025, 10, 1), Notes.T1);
  Notes.Note(devoir, Notes.A, cNoteAbsent);
  TBulletin::TypeTabParametresAffichageImpression impression{};
  impression[0].AvecService_SansAppreciation = true;
  TBulletin::TypeParametresAffichageMaquette d;
  EXPECT_FALSE(U().EstServiceAffiche(Maths, Notes.A, impression, d, Notes.C6A));
  // B has no mark: shown only with AvecService_SansNotation.
  EXPECT_FALSE(U().EstServiceAffiche(Maths, Notes.B, impression, d, Notes.C6A));
  impression[0].AvecService_SansNotation = true;
  EXPECT_TRUE(U().EstServiceAffiche(Maths, Notes.B, impression, d, Notes.C6A));
  EXPECT_FALSE(U().EstServiceAffiche(Maths, Notes.A, impression, d, Notes.C6A));

  // Through the whole list: nothing for the parent, the line marked for the
  // teacher; the current rows of the tables are left as they were.
  B().XiEleve()->GestionCourant()->Acceder(Notes.C);
  B().XiClasse()->GestionCourant()->Acceder(Notes.C5B);
  U().AjouterServices(Racine, Notes.A, impression, d, Espace_Parent, Notes.T1, 0, 0, 0, Notes.C6A);
  EXPECT_EQ(Xml(), "<R/>");
  U().AjouterServices(Racine, Notes.A, impression, d, Espace_Professeur, Notes.T1, Notes.P1, 0, 0, Notes.C6A);
  EXPECT_NE(Xml().find("<Service N=\"" + Id(B().XiService(), Maths) + "\" L=\"MATHS\" A=\"1\">"), std::string::npos)
      << Xml();
  EXPECT_NE(Xml().find("<Editable T=\"2\">true</Editable><Cloture T=\"2\">false</Cloture>"), std::string::npos)
      << Xml();
  EXPECT_EQ(OutilsCurseur::NumeroCourant(B().XiEleve()), Notes.C);
  EXPECT_EQ(OutilsCurseur::NumeroCourant(B().XiClasse()), Notes.C5B);
  // With absences shown, the family sees it.
  impression[0].AvecService_DevoirAbsent = true;
  IXMLNode autre = Document.CreerElement(u"R");
  U().AjouterServices(autre, Notes.A, impression, d, Espace_Parent, Notes.T1, 0, 0, 0, Notes.C6A);
  EXPECT_NE(VersUtf8(autre.Xml()).find("<Service N=\"" + Id(B().XiService(), Maths) + "\" L=\"MATHS\">"),
            std::string::npos)
      << VersUtf8(autre.Xml());
}

TEST_F(Bulletin, UneSousMatiereSeulementSousUneLigneQuiMontreLesSousMatieres) {
  TypeSousMatiere sousMatiere{};
  sousMatiere.NumeroMatiereMere = Notes.Maths;
  sousMatiere.Libelle = u"ALGEBRE";
  const uint32_t algebre =
      Notes.Base.Service(GS_SousMatiere, CreerLigne(*B().XiSousMatiere(), sousMatiere), Notes.C6A, 0, Notes.P1, Maths);
  TBulletin::TParametresServiceConseilDeClasse p = LigneDeAPourSesParents();
  const IXMLNode ligne = U().AjouterLigneService(Racine, Maths, p);
  ASSERT_TRUE(ligne);
  EXPECT_FALSE(U().AjouterLigneService(ligne, algebre, p));
  ModifierService(Maths, [](TypeService& AService) { AService.AfficherSousMatiere = true; });
  const IXMLNode autre = U().AjouterLigneService(Racine, Maths, p);
  const IXMLNode sous = U().AjouterLigneService(autre, algebre, p);
  ASSERT_TRUE(sous);
  // Without the parent's subject averages the sub-subject line has no value.
  EXPECT_EQ(VersUtf8(sous.Xml()), "<Service N=\"" + Id(B().XiService(), algebre) + "\" L=\"ALGEBRE\"/>");
}

TEST_F(Bulletin, LesTitresDesPeriodesPrecedentes) {
  struct Cas {
    const char* nom;
    TypeChoixNotation choix;
    uint32_t periode;
    uint32_t classe;
    const char* titres;
  };
  const Cas cas[] = {
      {"premier trimestre", TypeChoixNotation::ParPeriode, Notes.T1, Notes.C6A, "<R/>"},
      {"troisieme trimestre", TypeChoixNotation::ParPeriode, Notes.T3, Notes.C6A,
       "<R><IntitulePeriode T=\"3\">Moy. T1</IntitulePeriode><IntitulePeriode T=\"3\">Moy. T2</IntitulePeriode></R>"},
      {"annee en trimestres", TypeChoixNotation::AnneeComplete, 0, Notes.C6A,
       "<R><IntitulePeriode T=\"3\">Moy. T1</IntitulePeriode><IntitulePeriode T=\"3\">Moy. T2</IntitulePeriode>"
       "<IntitulePeriode T=\"3\">Moy. T3</IntitulePeriode></R>"},
      {"second semestre", TypeChoixNotation::ParPeriode, Notes.S2, Notes.C5B,
       "<R><IntitulePeriode T=\"3\">Moy. S1</IntitulePeriode></R>"},
      {"annee en semestres", TypeChoixNotation::AnneeComplete, 0, Notes.C5B,
       "<R><IntitulePeriode T=\"3\">Moy. S1</IntitulePeriode><IntitulePeriode T=\"3\">Moy. S2</IntitulePeriode></R>"},
  };
  for (const Cas& c : cas) {
    VlmPeriodeNotation::SelectionnerPeriode(c.choix, c.periode);
    IXMLNode racine = Document.CreerElement(u"R");
    U().AjouterIntitulesPeriodes(racine, c.classe);
    EXPECT_EQ(VersUtf8(racine.Xml()), c.titres) << c.nom;
  }
}

TEST_F(Bulletin, LesTitresDesColonnesDAppreciations) {
  const uint32_t premier = Bulletin3Colonnes(u"Travail", false);
  const uint32_t second = Bulletin3Colonnes(u"Attitude", true);
  TypeListeCardinal un;
  un.Ajouter(premier);
  U().AjouterIntitulesAppreciations(Racine, un, true);
  U().AjouterIntitulesAppreciations(Racine, un, false);
  U().AjouterIntituleConseilDeClasse(Racine);
  EXPECT_EQ(Xml(),
            "<R><IntituleAppreciation G=\"1\" L=\"App. A : Travail\"/><IntituleAppreciation G=\"2\" L=\"App. B : "
            "Conseils\"/><IntituleAppreciation G=\"1\" L=\"Travail\"/><IntituleAppreciation G=\"2\" "
            "L=\"Conseils\"/><IntituleAppreciation G=\"9\" L=\"Appréciations générales de la classe\"/></R>");
  // Two report cards: the prefixes alone; the third column, titled
  // "aucune" on the one that shows it, is never written without prefix.
  TypeListeCardinal deux;
  deux.Ajouter(premier);
  deux.Ajouter(second);
  EXPECT_EQ(U().IntitulesAppreciations(deux, true), (std::array<Chaine, 3>{u"App. A : ", u"App. B : ", u"App. C : "}));
  TypeListeCardinal autre;
  autre.Ajouter(second);
  EXPECT_EQ(U().IntitulesAppreciations(autre, false), (std::array<Chaine, 3>{u"Attitude", u"Conseils", u"aucune"}));
  IXMLNode racine = Document.CreerElement(u"R");
  U().AjouterIntitulesAppreciations(racine, autre, false);
  EXPECT_EQ(VersUtf8(racine.Xml()),
            "<R><IntituleAppreciation G=\"1\" L=\"Attitude\"/><IntituleAppreciation G=\"2\" L=\"Conseils\"/></R>");
}

TEST_F(Bulletin, UneAppreciationAbsenteGardeSonRang) {
  TypeAppreciation appreciation{};
  appreciation.NumeroEleve = Notes.A;
  appreciation.NumeroClasse = Notes.C6A;
  appreciation.NumeroService = Maths;
  appreciation.NumeroPeriodeNotation = Notes.T1;
  appreciation.Rang = 1;
  appreciation.Intitule = u"Bon travail";
  const uint32_t numero = CreerLigne(*B().XiAppreciation(), appreciation);
  const uint32_t bulletin = Bulletin3Colonnes(u"Travail", false);
  U().AjouterAppreciationsBulletin(Racine, Maths, 3, 1, bulletin, Notes.C6A, Notes.A);
  U().AjouterAppreciationConseilDeClasse(Racine, Maths, Notes.C6A);
  EXPECT_EQ(Xml(), "<R><Appreciation G=\"1\" N=\"" + Id(B().XiAppreciation(), numero) +
                       "\" L=\"Bon travail\"/><Appreciation G=\"2\"/><Appreciation G=\"9\"/></R>");
  Chaine texte;
  EXPECT_TRUE(U().TexteAppreciation(Maths, Notes.A, texte, Notes.T1, Notes.C6A, 1));
  EXPECT_EQ(texte, u"Bon travail");
  EXPECT_FALSE(U().TexteAppreciation(Maths, Notes.B, texte, Notes.T1, Notes.C6A, 1));
  EXPECT_EQ(texte, u"");
}

TEST_F(Bulletin, LeResumeDesAbsences) {
  U().AjouterListeAbsences(Racine, Notes.A, false, false, false, false, false, false, Notes.C6A);
  EXPECT_EQ(Xml(), "<R/>");
  U().AjouterListeAbsences(Racine, Notes.A, true, true, true, true, true, true, Notes.C6A);
  EXPECT_EQ(Xml(),
            "<R><ListeAbsences><NombreAbsences T=\"1\">0</NombreAbsences><NombreAbsencesInjustifiees "
            "T=\"1\">0</NombreAbsencesInjustifiees><DureeCoursManques T=\"3\"></DureeCoursManques><NombreRetards "
            "T=\"1\">0</NombreRetards><NombrePunitions T=\"1\">0</NombrePunitions><NombreSanctions "
            "T=\"1\">0</NombreSanctions></ListeAbsences></R>");
}

TEST_F(Bulletin, LesBulletinsProposes) {
  const uint32_t bulletin = Bulletin3Colonnes(u"Travail", false);
  const uint32_t lien = Notes.RelationClasse(Notes.T1, Notes.C6A);
  TypeRelationPeriodeNotationClasse record;
  B().XiRelationPeriodeNotationClasse()->LireArticle(lien, record);
  record.NumeroBulletin = bulletin;
  B().XiRelationPeriodeNotationClasse()->ModifierArticle(lien, record);
  const TypeListeCardinal classe = U().ListeBulletins(1, Notes.C6A);
  ASSERT_EQ(classe.Count(), 1);
  EXPECT_EQ(classe.Element(0), bulletin);
  EXPECT_EQ(U().ListeBulletins(3, Notes.C6A).Count(), 0);
  EXPECT_EQ(U().ListeBulletins(1, Notes.C5B).Count(), 0);
}

}  // namespace VlmUtilitaireHttpBulletinEtReleveLignesTest
