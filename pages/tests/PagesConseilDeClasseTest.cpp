// The class council page over the generated base's report-card fixture
// (tools/GenerateurBaseScolaire/README.md, "The report-card fixture"): 6A's
// first trimester seen by ESSAI.ELEVE and his guardian on the pages' clock
// (Wednesday 12 November 2025, 14:30), its second trimester kept back by
// the school or not yet published, and 3A's second-trimester statistics
// once published.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/XiCourant.h"
#include "domain/VlmPeriodeNotation.h"
#include "pages/ListeUtilitaires.h"
#include "pages/VlmRequeteHttpConseilDeClasse.h"
#include "pages/tests/ConsultationEssai.h"
#include "pages/tests/DocumentsEleveEssai.h"
#include "pages/tests/PagesEssai.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "tables/marks/TableTrv_Mention.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationEleve.h"
#include "web/VlmXmlDonnee.h"

namespace PagesConseilDeClasseTest {

using PagesEssai::ConformeAuFichier;
using PagesEssai::TSessionEssai;

Chaine Article(const char16_t* ANom, uint32_t AIdent, int32_t AGenre = -1) {
  Chaine noeud = Chaine(u"<") + ANom + u" N=\"" + UIntToStr(AIdent) + u"\"";
  if (AGenre >= 0) noeud += u" G=\"" + UIntToStr(static_cast<uint32_t>(AGenre)) + u"\"";
  return noeud + u"/>";
}

uint32_t Trimestre(TypeGenrePeriodeNotation AGenre) {
  return PagesEssai::Base().XiPeriodeNotation()->NumeroPeriodePredefinie(AGenre);
}

uint32_t IdentPeriode(uint32_t ANumero) { return PagesEssai::Base().XiPeriodeNotation()->GetIdentDeNumero(ANumero); }

// The parameters of the page for that pupil and period (choice AChoix).
Chaine Parametres(uint32_t AEleve, uint32_t APeriode, int32_t AChoix) {
  return Article(u"Eleve", PagesEssai::IdentEleve(AEleve), 4) + Article(u"Periode", IdentPeriode(APeriode), AChoix);
}

// The texts of the nodes of an XPath in the answer, joined by ";".
std::string Textes(const IXMLNode& ARacine, const char* AChemin) {
  std::string textes;
  for (const IXMLNode& noeud : ARacine.SelectionnerNoeuds(DepuisUtf8(AChemin)))
    textes += (textes.empty() ? "" : ";") + VersUtf8(noeud.Texte());
  return textes;
}
// The labels L of the nodes of an XPath, joined by ";".
std::string Libelles(const IXMLNode& ARacine, const char* AChemin) {
  std::string textes;
  for (const IXMLNode& noeud : ARacine.SelectionnerNoeuds(DepuisUtf8(AChemin))) {
    Chaine texte;
    noeud.LireAttribut(u"L", texte);
    textes += (textes.empty() ? "" : ";") + VersUtf8(texte);
  }
  return textes;
}

// The handler called directly, past the frame's checks, by the pupil at
// AInstant.
struct TAppelDirect {
  explicit TAppelDirect(TDateTime AInstant)
      : Courante(AInstant), Donnee(&PagesEssai::Base()), Liste(&PagesEssai::Base(), &Donnee, nullptr) {}
  IXMLNode Appeler(uint32_t AEleve, const Chaine& AParametres) {
    return TraiterConsultationEssai<TRequeteHttpConseilDeClasse>(&PagesEssai::Base(), Liste, Donnee, Document,
                                                                 Espace_Eleve, AEleve, AParametres,
                                                                 Onglet_ConseilDeClasse);
  }
  PagesEssai::TBaseEssaiCourante Courante;
  TXmlDonnee Donnee;
  TListeUtilitaires Liste;
  IXMLDocument Document;
};

// 3A's first pupil: the one with the mention "Compliments".
uint32_t PremierEleve3A() {
  TBaseXiVlm& base = PagesEssai::Base();
  PagesEssai::TBaseEssaiCourante courante;
  TXiRelationPeriodeNotationEleve* relations = base.XiRelationPeriodeNotationEleve();
  for (const uint32_t numero : *relations) {
    TypeRelationPeriodeNotationEleve relation;
    TypeMention mention;
    if (relations->TryLireArticle(numero, relation) &&
        base.XiMention()->TryLireArticle(relation.NumeroMention, mention) && mention.Libelle == u"Compliments")
      return relation.NumeroEleve;
  }
  ADD_FAILURE() << "pas de mention Compliments";
  return 0;
}

// The whole request of a parent about his child: the signature naming the
// child as member, then AContenu.
Chaine RequeteParent(uint32_t AEleve, const Chaine& AContenu) {
  return Chaine(u"<PageConseilDeClasse><_Signature_><Onglet G=\"") + UIntToStr(Onglet_ConseilDeClasse) +
         u"\"/>" + Article(u"Membre", PagesEssai::IdentEleve(AEleve), 4) + u"</_Signature_>" + AContenu +
         u"</PageConseilDeClasse>";
}

TEST(PagesConseilDeClasse, ConseilDuPremierTrimestre) {
  TSessionEssai eleve("eleve", Espace_Eleve);
  ASSERT_TRUE(eleve.Connectee());
  const uint32_t numeroEleve = eleve.Utilisateur();
  const PagesEssai::TReponse reponse = eleve.Page(u"PageConseilDeClasse", Onglet_ConseilDeClasse,
                                                  Parametres(numeroEleve, Trimestre(pnTrimestre1), 4));
  EXPECT_TRUE(ConformeAuFichier(reponse, "PageConseilDeClasse_Eleve"));
  ASSERT_TRUE(reponse.Document);
  const IXMLNode racine = reponse.Racine();
  EXPECT_EQ(Libelles(racine, "Classe"), "6A");
  // The class's columns only: AP's class average 11.996 is 12.00, its
  // averages fall 1, 2, 2 in the three bands; never the pupil's own.
  EXPECT_EQ(Textes(racine, "//Service[@L='Accompagnement personnalisé']/MoyenneClasse"), "12,00");
  EXPECT_EQ(Textes(racine, "//Service[@L='Accompagnement personnalisé']/NombreNotesEntre"), "1;2;2");
  EXPECT_EQ(Textes(racine, "//Service/MoyenneEleve"), "");
  EXPECT_EQ(Libelles(racine, "//Service[@L='Accompagnement personnalisé']/Appreciation[@G='9']"),
            "Groupe investi.");
  EXPECT_EQ(Libelles(racine, "//Service[@L='Atelier théâtre']/Appreciation[@G='9']"), "Classe à l'écoute.");
  EXPECT_EQ(Libelles(racine, "ListeAppreciations/Appreciation[@G='1']"), "Classe agréable et travailleuse.");
  EXPECT_EQ(Textes(racine, "ListeAppreciations/Appreciation/Intitule"),
            "Appréciation générale du professeur principal");
  // One "Encouragements" (him) and one "Félicitations" (his brother), in the
  // order of the mentions' labels; no orientation is asked in the first
  // trimester.
  EXPECT_EQ(Libelles(racine, "ListeMentions/Mention"), "Encouragements;Félicitations");
  EXPECT_EQ(Textes(racine, "ListeMentions/Mention/Nombre"), "1;1");
  EXPECT_EQ(racine.SelectionnerNoeuds(u"ListeOrientations").size(), 1u);
  EXPECT_EQ(racine.SelectionnerNoeuds(u"ListeOrientations/*").size(), 0u);

  TSessionEssai parent("parent", Espace_Parent);
  ASSERT_TRUE(parent.Connectee());
  // The school keeps the second trimester's report card back, and its
  // council report with it.
  const auto deuxieme = [&] {
    return parent.Appeler(u"PageConseilDeClasse",
                          RequeteParent(numeroEleve, Parametres(numeroEleve, Trimestre(pnTrimestre2), 4)));
  };
  const PagesEssai::TReponse retenu = deuxieme();
  EXPECT_TRUE(ConformeAuFichier(retenu, "PageConseilDeClasse_NonPublie"));
  ASSERT_TRUE(retenu.Document);
  EXPECT_EQ(Textes(retenu.Racine(), "Message"), "Aucun compte rendu de conseil de classe n'est publié pour cet élève");
  EXPECT_EQ(retenu.Racine().SelectionnerNoeuds(u"*").size(), 1u);
  // Published, to come on 16/03/26.
  const DocumentsEleveEssai::TPublicationEssai publication(pnTrimestre2);
  const PagesEssai::TReponse attente = deuxieme();
  ASSERT_TRUE(attente.Document);
  EXPECT_EQ(Textes(attente.Racine(), "Message"), "Le conseil de classe sera publié à partir du 16/03/26.");
  EXPECT_EQ(attente.Racine().SelectionnerNoeuds(u"*").size(), 1u);
}

// 3A, second trimester, once published: the first wishes with an opinion
// ("2nde générale et technologique", favourable and very favourable); the
// "2nde professionnelle" wish without opinion counts nowhere, nor do the
// first pupil's second wish and the council's own opinion rows.
TEST(PagesConseilDeClasse, StatistiquesDuDeuxiemeTrimestre) {
  const DocumentsEleveEssai::TPublicationEssai publication(pnTrimestre2);
  const uint32_t eleve = PremierEleve3A();
  ASSERT_NE(eleve, 0u);
  struct TCas {
    TypeGenrePeriodeNotation Periode;
    const char* Orientations;
    const char* Nombres;
    const char* Mentions;
  };
  const TCas cas[] = {
      {pnTrimestre2, "2nde générale et technologique", "1;0;0;1", "Compliments"},
      {pnTrimestre1, "", "", ""},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Periode));
    TAppelDirect appel(EncodeDate(2026, 3, 17) + EncodeTime(10, 0, 0, 0));
    const IXMLNode racine = appel.Appeler(eleve, Parametres(eleve, Trimestre(c.Periode), 4));
    EXPECT_EQ(Libelles(racine, "Classe"), "3A");
    EXPECT_EQ(Libelles(racine, "ListeOrientations/Orientation"), c.Orientations);
    EXPECT_EQ(Textes(racine, "ListeOrientations/Orientation/Nombre"), c.Nombres);
    EXPECT_EQ(Libelles(racine, "ListeMentions/Mention"), c.Mentions);
    EXPECT_EQ(racine.SelectionnerNoeuds(u"ListeMentions").size(), 1u);
  }
}

// Only a marking period chosen as such has a council: the whole year, all
// assignments or a range of dates give an empty answer, as an unknown
// period does; the default choice is the period's.
TEST(PagesConseilDeClasse, ChoixDeLaPeriode) {
  const uint32_t eleve = PremierEleve3A();
  struct TCas {
    int32_t Choix;
    bool PeriodeConnue;
    bool Ecrit;
  };
  const TCas cas[] = {{0, true, false}, {1, true, false}, {2, true, true},
                      {3, true, false}, {4, true, true},  {4, false, false}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Choix);
    TAppelDirect appel(PagesEssai::InstantEssai());
    const Chaine parametres =
        c.PeriodeConnue ? Parametres(eleve, Trimestre(pnTrimestre1), c.Choix)
                        : Article(u"Eleve", PagesEssai::IdentEleve(eleve), 4) + Article(u"Periode", 999999, c.Choix);
    const IXMLNode racine = appel.Appeler(eleve, parametres);
    EXPECT_EQ(racine.SelectionnerNoeuds(u"*").empty(), !c.Ecrit);
  }
}

// A family asking for another class than the pupil's gets his own.
TEST(PagesConseilDeClasse, ClasseDemandee) {
  const uint32_t eleve = PremierEleve3A();
  const char16_t* const classes[] = {u"6A", u"3A"};
  for (const char16_t* classe : classes) {
    TAppelDirect appel(PagesEssai::InstantEssai());
    const IXMLNode racine = appel.Appeler(
        eleve, Parametres(eleve, Trimestre(pnTrimestre1), 4) +
                   Article(u"Classe", PagesEssai::IdentClasse(PagesEssai::NumeroClasse(classe)), 1));
    EXPECT_EQ(Libelles(racine, "Classe"), "3A");
  }
}

// The selection and the current period, pupil and class are those of
// before the request, whichever way it answered (before the publication
// date, with the council report).
TEST(PagesConseilDeClasse, EtatRenduApresLaRequete) {
  const DocumentsEleveEssai::TPublicationEssai publication(pnTrimestre2);
  const uint32_t eleve = PremierEleve3A();
  TBaseXiVlm& base = PagesEssai::Base();
  const TDateTime instants[] = {PagesEssai::InstantEssai(), EncodeDate(2026, 3, 17)};
  for (const TDateTime instant : instants) {
    TAppelDirect appel(instant);
    VlmPeriodeNotation::TGardeSelection garde;
    uint32_t autreEleve = 0;
    for (const uint32_t numero : *base.XiEleve())
      if (numero != eleve) {
        autreEleve = numero;
        break;
      }
    const uint32_t autreClasse = PagesEssai::NumeroClasse(u"6B");
    const uint32_t autrePeriode = Trimestre(pnTrimestre3);
    base.XiPeriodeNotation()->GestionCourant()->Acceder(autrePeriode);
    base.XiEleve()->GestionCourant()->Acceder(autreEleve);
    base.XiClasse()->GestionCourant()->Acceder(autreClasse);
    VlmPeriodeNotation::SelectionnerPeriode(TypeChoixNotation::AnneeComplete, 0);
    const TypeSelectionNotation avant = VlmPeriodeNotation::Selection();
    const int32_t profondeur = VlmPeriodeNotation::ProfondeurSauvegardes();

    const IXMLNode racine = appel.Appeler(eleve, Parametres(eleve, Trimestre(pnTrimestre2), 4));
    EXPECT_FALSE(racine.SelectionnerNoeuds(u"*").empty());
    EXPECT_EQ(base.XiPeriodeNotation()->GestionCourant()->NumeroArticleCourant(), autrePeriode);
    EXPECT_EQ(base.XiEleve()->GestionCourant()->NumeroArticleCourant(), autreEleve);
    EXPECT_EQ(base.XiClasse()->GestionCourant()->NumeroArticleCourant(), autreClasse);
    const TypeSelectionNotation& apres = VlmPeriodeNotation::Selection();
    EXPECT_EQ(apres.NumeroPeriodeSelection, avant.NumeroPeriodeSelection);
    EXPECT_EQ(apres.ChoixNotationSelection, avant.ChoixNotationSelection);
    EXPECT_EQ(apres.GenreNotationSelection, avant.GenreNotationSelection);
    EXPECT_EQ(apres.PeriodeNotationCalcul.NumeroPeriodeNotation, avant.PeriodeNotationCalcul.NumeroPeriodeNotation);
    EXPECT_EQ(VlmPeriodeNotation::ProfondeurSauvegardes(), profondeur);
  }
}

}  // namespace PagesConseilDeClasseTest
