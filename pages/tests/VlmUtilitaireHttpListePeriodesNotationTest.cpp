#include <gtest/gtest.h>

#include <string>

#include "domain/tests/DomaineEssai.h"
#include "pages/ListeUtilitaires.h"
#include "pages/VlmUtilitaireHttpListePeriodesNotation.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "web/VlmXmlDonnee.h"

namespace VlmUtilitaireHttpListePeriodesNotationTest {

std::string U8(ChaineVue ATexte) { return VersUtf8(ATexte); }

// A current test base with a class of three trimesters, a pupil in it for
// the year, the builders over it and an answer whose root is "R".
class Periodes : public ::testing::Test {
 protected:
  Periodes()
      : Donnee(Base.Base),
        Liste(Base.Base, &Donnee, nullptr),
        Document(TDocumentXml::Creer()),
        Racine(Document.CreerElement(u"R")) {
    Document.SetElementDocument(Racine);
    TypeClasse classe{};
    classe.Nom = u"3A";
    classe.GenreNotation = TypeGenreNotation::Trimestrielle;
    Classe = CreerLigne(*Base->XiClasse(), classe);
    Eleve = Base.Eleve(u"DUPONT");
    Base.Appartenance(TypeGenreRessource::Classe, Classe, Eleve, EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
    const TDateTime bornes[4] = {EncodeDate(2025, 9, 1), EncodeDate(2025, 12, 1), EncodeDate(2026, 3, 9),
                                 EncodeDate(2026, 7, 3)};
    for (int t = 0; t < 3; ++t) {
      TypePeriodeNotation periode{};
      periode.Libelle = u"Trimestre " + IntToStr(t + 1);
      periode.InfosPeriodeNotation.GenreNotation = TypeGenreNotation::Trimestrielle;
      periode.InfosPeriodeNotation.NotationTrimestrielle = static_cast<TypeNotationTrimestrielle>(t);
      periode.DateDebut = bornes[t];
      periode.DateFin = bornes[t + 1] - 1;
      Trimestres[t] = CreerLigne(*Base->XiPeriodeNotation(), periode);
      Base->XiPeriodeNotation()->SetNumeroPeriodePredefinie(Trimestres[t], static_cast<TypeGenrePeriodeNotation>(t));
    }
  }
  TUtilitaireHttpListePeriodesNotation& Builder() { return *Liste.UtilitaireListePeriodesNotation(); }
  uint32_t Lien(int ATrimestre, bool ARelevePublie, TDateTime ADatePublication, bool ANotesCloturees = false) {
    TypeRelationPeriodeNotationClasse lien{};
    lien.NumeroClasse = Classe;
    lien.NumeroPeriodeNotation = Trimestres[ATrimestre];
    lien.RelevePublie = ARelevePublie;
    lien.DatePublicationReleve = ADatePublication;
    lien.NoteCloturee = ANotesCloturees;
    return CreerLigne(*Base->XiRelationPeriodeNotationClasse(), lien);
  }
  std::string Xml(const IXMLNode& ANoeud) const { return U8(ANoeud.Xml()); }
  std::string Ident(uint32_t APeriode) const {
    return std::to_string(Base->XiPeriodeNotation()->GetIdentDeNumero(APeriode));
  }

  TBaseCouranteEssai Base;
  TXmlDonnee Donnee;
  TListeUtilitaires Liste;
  IXMLDocument Document;
  IXMLNode Racine;
  uint32_t Classe = 0;
  uint32_t Eleve = 0;
  uint32_t Trimestres[3] = {};
};

TEST_F(Periodes, LeGrapheAnnuelAttendLesTroisTrimestresPublies) {
  Lien(0, true, EncodeDate(2025, 12, 10));
  Lien(1, true, EncodeDate(2026, 3, 20));
  const uint32_t troisieme = Lien(2, false, 0);
  Builder().AjouterOngletsDEleve(Eleve, Racine, Espace_Parent);
  const IXMLNode graphe = Racine.SelectionnerNoeud(u"Onglet[@G='38']");
  ASSERT_TRUE(graphe);
  // Two trimesters: no annual entry, the two periods dated by their mark
  // statements.
  EXPECT_FALSE(graphe.SelectionnerNoeud(u"Periode[@G='1']"));
  EXPECT_EQ(Xml(graphe.SelectionnerNoeud(u"Periode[@G='2']")),
            "<Periode G=\"2\" N=\"" + Ident(Trimestres[0]) +
                "\" L=\"Trimestre 1\"><DatePublication T=\"7\">10/12/2025</DatePublication></Periode>");

  TypeRelationPeriodeNotationClasse lien;
  Base->XiRelationPeriodeNotationClasse()->LireArticle(troisieme, lien);
  lien.RelevePublie = true;
  lien.DatePublicationReleve = EncodeDate(2026, 7, 1);
  Base->XiRelationPeriodeNotationClasse()->Modifier(troisieme, lien);
  IXMLNode autre = Document.CreerElement(u"A");
  Builder().AjouterOngletsDEleve(Eleve, autre, Espace_Parent);
  EXPECT_EQ(Xml(autre.SelectionnerNoeud(u"Onglet[@G='38']/Periode[@G='1']")),
            "<Periode G=\"1\" N=\"0\" L=\"Année (Trois trimestres)\">"
            "<DatePublication T=\"7\">01/07/2026</DatePublication></Periode>");
  // The report cards are not published: their tab says so, without a
  // default period.
  EXPECT_EQ(Xml(autre.SelectionnerNoeud(u"Onglet[@G='13']")),
            "<Onglet G=\"13\"><Message T=\"3\">Aucun bulletin n'est publié pour cet élève</Message></Onglet>");
  // The companies' space has neither council reports nor graphs.
  IXMLNode entreprise = Document.CreerElement(u"E");
  Builder().AjouterOngletsDEleve(Eleve, entreprise, Espace_Entreprise);
  EXPECT_EQ(entreprise.NombreEnfants(), 2);
}

TEST_F(Periodes, PeriodesDeClasseClotureesEtParDefaut) {
  Lien(0, false, 0, true);
  Builder().AjouterPeriodesClasse(Racine, Classe, true, 0);
  // The annual entry, the three trimesters (the first closed), then the
  // trimester of today (15 October).
  EXPECT_EQ(Xml(Racine),
            "<R><Periode G=\"1\" N=\"0\" L=\"Année (Trois trimestres)\"/>"
            "<Periode G=\"2\" N=\"" +
                Ident(Trimestres[0]) +
                "\" L=\"Trimestre 1\" A=\"1\"/>"
                "<Periode G=\"2\" N=\"" +
                Ident(Trimestres[1]) +
                "\" L=\"Trimestre 2\"/>"
                "<Periode G=\"2\" N=\"" +
                Ident(Trimestres[2]) +
                "\" L=\"Trimestre 3\"/>"
                "<PeriodeParDefaut N=\"" +
                Ident(Trimestres[0]) + "\" L=\"Trimestre 1\"/></R>");
}

// The tab's default period is one it lists: today's trimester when it is
// published, else the latest earlier one that is, else none; never one the
// school keeps back, nor a later one.
TEST_F(Periodes, LaPeriodeParDefautDUnOngletEnEstUneDesPeriodes) {
  const TDateTime fins[3] = {EncodeDate(2025, 11, 30), EncodeDate(2026, 3, 8), EncodeDate(2026, 7, 2)};
  for (int t = 0; t < 3; ++t)
    Base->ParametresAnnee()->SetDateFinPeriodeNotationOfficielle(static_cast<TypePeriodeNotationOfficielle>(t), fins[t]);
  const uint32_t liens[3] = {Lien(0, false, 0), Lien(1, false, 0), Lien(2, false, 0)};
  const struct {
    bool Publies[3];
    TDateTime Aujourdhui;
    int Attendu;  // the trimester, -1 for none
  } cas[] = {
      {{true, false, false}, EncodeDate(2025, 10, 15), 0}, {{true, false, false}, EncodeDate(2026, 1, 15), 0},
      {{true, true, false}, EncodeDate(2026, 4, 15), 1},   {{true, false, false}, EncodeDate(2026, 4, 15), 0},
      {{true, false, true}, EncodeDate(2026, 1, 15), 0},   {{false, true, false}, EncodeDate(2025, 10, 15), -1},
      {{true, true, true}, EncodeDate(2026, 4, 15), 2},    {{false, true, true}, EncodeDate(2026, 1, 15), 1},
  };
  for (const auto& c : cas) {
    for (int t = 0; t < 3; ++t) {
      TypeRelationPeriodeNotationClasse lien;
      Base->XiRelationPeriodeNotationClasse()->LireArticle(liens[t], lien);
      lien.RelevePublie = c.Publies[t];
      Base->XiRelationPeriodeNotationClasse()->Modifier(liens[t], lien);
    }
    FixerHorloge(c.Aujourdhui + 0.5);
    IXMLNode noeud = Document.CreerElement(u"O");
    Builder().AjouterOngletsDEleve(Eleve, noeud, Espace_Eleve);
    LibererHorloge();
    const std::string publies = std::to_string(c.Publies[0]) + std::to_string(c.Publies[1]) +
                                std::to_string(c.Publies[2]) + " le " + U8(FormatDateTime(u"dd/mm/yy", c.Aujourdhui));
    const IXMLNode defaut = noeud.SelectionnerNoeud(u"Onglet[@G='12']/PeriodeParDefaut");
    if (c.Attendu < 0) {
      EXPECT_FALSE(defaut) << publies;
      continue;
    }
    ASSERT_TRUE(defaut) << publies;
    Chaine n;
    defaut.LireAttribut(u"N", n);
    EXPECT_EQ(U8(n), Ident(Trimestres[c.Attendu])) << publies;
  }
}

TEST_F(Periodes, UnMoisDeVacancesNEstOffertQueSiTousLesMoisSontDemandes) {
  TypeJourFerie fevrier{};
  fevrier.DateDebut = EncodeDate(2026, 2, 1);
  fevrier.DateFin = EncodeDate(2026, 2, 28);
  CreerLigne(*Base->XiJourFerie(), fevrier);
  Builder().AjouterListePeriodes(Racine, cChoixMois, false);
  const IXMLNode liste = Racine.SelectionnerNoeud(u"ListePeriodes");
  ASSERT_TRUE(liste);
  EXPECT_EQ(liste.NombreEnfants(), 10);
  EXPECT_FALSE(liste.SelectionnerNoeud(u"Periode[@L='février 2026']"));
  EXPECT_EQ(Xml(liste.SelectionnerNoeud(u"Periode[@L='septembre 2025']")),
            "<Periode G=\"7\" L=\"septembre 2025\"><DateDebut T=\"7\">01/09/2025</DateDebut>"
            "<DateFin T=\"7\">30/09/2025</DateFin></Periode>");

  IXMLNode tous = Document.CreerElement(u"T");
  Builder().AjouterListePeriodes(tous, cChoixMois | cChoixAujourdhui | cChoixTrimestres, true);
  EXPECT_TRUE(tous.SelectionnerNoeud(u"ListePeriodes/Periode[@L='février 2026']"));
  // Today first, the trimesters (with their period) before the months.
  EXPECT_EQ(Xml(tous.SelectionnerNoeud(u"ListePeriodes/Periode[1]")),
            "<Periode G=\"0\" L=\"Aujourd'hui\"><DateDebut T=\"7\">15/10/2025</DateDebut>"
            "<DateFin T=\"7\">15/10/2025</DateFin></Periode>");
  EXPECT_EQ(Xml(tous.SelectionnerNoeud(u"ListePeriodes/Periode[2]/PeriodeNotation")),
            "<PeriodeNotation N=\"" + Ident(Trimestres[0]) + "\" L=\"Trimestre 1\"/>");
}

TEST_F(Periodes, UnEnsembleVideDonneLeMessageSeul) {
  Builder().AjouterPeriodesDeClasse(Racine, u"Onglet", u"Rien", 0, TypeEnsembleCardinal(), 0, Classe, 12);
  EXPECT_EQ(Xml(Racine), "<R><Onglet G=\"12\"><Message T=\"3\">Rien</Message></Onglet></R>");
}

}  // namespace VlmUtilitaireHttpListePeriodesNotationTest
