// The brevet pages over the generated base's report-card fixture
// (tools/GenerateurBaseScolaire/README.md, "The report-card fixture"): the
// brevet record of 3A's first pupil as his guardian ESSAI.PARENT3 and the
// teacher ESSAI.PROF see it on the pages' clock (Wednesday 12 November
// 2025), the 6ème pupil's refusal, and the teacher's page of annual
// appreciations of a discipline; the points of a discipline as a table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "domain/VlmEleve.h"
#include "domain/VlmRelationEleveResponsable.h"
#include "pages/ListeUtilitaires.h"
#include "pages/VlmRequeteHttpAppreciationsBrevetParDiscipline.h"
#include "pages/VlmRequeteHttpFicheBrevet.h"
#include "pages/tests/ConsultationEssai.h"
#include "pages/tests/PagesEssai.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "tables/marks/TableTrv_Service.h"
#include "web/ExceptionsHttp.h"
#include "web/VlmXmlDonnee.h"

namespace PagesBrevetTest {

using PagesEssai::ConformeAuFichier;
using PagesEssai::TReponse;
using PagesEssai::TSessionEssai;

Chaine Texte(uint32_t AValeur) { return UIntToStr(AValeur); }

// The ident of 3A's first pupil, ESSAI.PARENT3's only child.
uint32_t EleveTroisieme() {
  TSessionEssai parent("parent-troisieme", Espace_Parent);
  EXPECT_TRUE(parent.Connectee());
  PagesEssai::TBaseEssaiCourante courante;
  const TypeListeCardinal enfants =
      TListeRelationEleveResponsable::GetListeElevesDeResponsablePourEspace(parent.Utilisateur());
  EXPECT_EQ(enfants.Count(), 1);
  return enfants.Count() > 0 ? PagesEssai::IdentEleve(enfants.Element(0)) : 0;
}

// The ident of the meta-subject of that label (the base current).
uint32_t IdentMetaMatiere(const char16_t* ALibelle) {
  TXiMetaMatiere& metas = *PagesEssai::Base().XiMetaMatiere();
  for (uint32_t n = 1; n <= metas.PlusGrandNumero(); ++n) {
    TypeMetaMatiere meta;
    if (metas.TryLireArticle(n, meta) && meta.Libelle == ALibelle) return metas.GetIdentDeNumero(n);
  }
  return 0;
}

// A guardian's request names the child as member in its signature.
TReponse PageParent(TSessionEssai& ASession, uint32_t AEleve) {
  return ASession.Appeler(u"PageFicheBrevet", u"<PageFicheBrevet><_Signature_><Onglet G=\"" +
                                                  Texte(Onglet_FicheBrevet) + u"\"/><Membre G=\"4\" N=\"" +
                                                  Texte(AEleve) + u"\"/></_Signature_><Eleve N=\"" + Texte(AEleve) +
                                                  u"\" G=\"4\"/></PageFicheBrevet>");
}

// On a base of 20 (threshold 10): the bonus of an optional discipline, the
// points and maximum points of each mark code, the product and base of a
// coefficient other than 1.
TEST(PagesBrevet, PointsDUneDiscipline) {
  constexpr TypeNote kBase = Type_Note::ConstruireNote(20, 0);
  constexpr TypeNote kSeuil = Type_Note::ConstruireNote(10, 0);
  constexpr TypeNote k1 = Type_Note::ConstruireNote(1, 0);
  constexpr TypeNote k2 = Type_Note::ConstruireNote(2, 0);
  constexpr TypeNote k3 = Type_Note::ConstruireNote(3, 0);
  const struct {
    const char* Cas;
    TypeNote Note, Coefficient;
    bool Facultatif, NonCalculee;
    TypeLongNote NoteGlobale;
    bool AvecBase;
    TypeLongNote Base;
    bool AvecBonus;
    TypeNote Bonus;
    double Points, BasePoints;
  } cas[] = {
      {"facultative 14", Type_Note::ConstruireNote(14, 0), k1, true, false, 0x0E00, false, 0, true, 0x0400, 4, 0},
      {"facultative 14, k 2", Type_Note::ConstruireNote(14, 0), k2, true, false, 0x1C00, true, 0x2800, true, 0x0400,
       8, 0},
      {"facultative 8", Type_Note::ConstruireNote(8, 0), k1, true, false, 0x0800, false, 0, false, 0, 0, 0},
      {"facultative 10 (the threshold)", kSeuil, k1, true, false, 0x0A00, false, 0, false, 0, 0, 0},
      {"13, k 1: no base", Type_Note::ConstruireNote(13, 0), k1, false, false, 0x0D00, false, 0, false, 0, 13, 20},
      {"12.50, k 3", Type_Note::ConstruireNote(12, 50), k3, false, false, 0x2532, true, 0x3C00, false, 0, 37.5, 60},
      {"absent", cNoteAbsent, k2, false, false, cNoteAbsent, true, 0x2800, false, 0, 0, 0},
      {"exempted", cNoteDispense, k1, false, false, cNoteDispense, false, 0, false, 0, 0, 0},
      {"not marked", cNoteNonNote, k1, false, false, cNoteNonNote, false, 0, false, 0, 0, 0},
      {"unfit", cNoteInapte, k1, false, false, cNoteInapte, false, 0, false, 0, 0, 20},
      {"unpublished", cNoteNonNotee, k2, false, false, cNoteNonNotee, true, 0x2800, false, 0, 0, 40},
      {"empty", cNoteIndefinie, k1, false, false, cNoteIndefinie, false, 0, false, 0, 0, 20},
      {"not counted", Type_Note::ConstruireNote(15, 0), k1, false, true, 0x0F00, false, 0, false, 0, 0, 0},
      {"optional and not counted", Type_Note::ConstruireNote(15, 0), k1, true, true, 0x0F00, false, 0, true, 0x0500,
       0, 0},
  };
  for (const auto& c : cas) {
    const TRequeteHttpFicheBrevet::TypePointsDiscipline p =
        TRequeteHttpFicheBrevet::PointsDiscipline(c.Note, c.Coefficient, kBase, kSeuil, c.Facultatif, c.NonCalculee);
    EXPECT_EQ(p.NoteGlobale, c.NoteGlobale) << c.Cas;
    EXPECT_EQ(p.AvecBaseNoteGlobale, c.AvecBase) << c.Cas;
    if (c.AvecBase) {
      EXPECT_EQ(p.BaseNoteGlobale, c.Base) << c.Cas;
    }
    EXPECT_EQ(p.AvecBonus, c.AvecBonus) << c.Cas;
    if (c.AvecBonus) {
      EXPECT_EQ(p.Bonus, c.Bonus) << c.Cas;
    }
    EXPECT_DOUBLE_EQ(p.Points, c.Points) << c.Cas;
    EXPECT_DOUBLE_EQ(p.BasePoints, c.BasePoints) << c.Cas;
  }
}

// The family sees the record once published: the history-of-arts mark not
// yet (-1, its maximum counted, no points), the absent mathematics neither
// points nor maximum, the optional Latin its bonus; 17 points of 60.
TEST(PagesBrevet, FicheDuParent) {
  const uint32_t eleve = EleveTroisieme();
  TSessionEssai parent("parent-troisieme", Espace_Parent);
  ASSERT_TRUE(parent.Connectee());
  const TReponse reponse = PageParent(parent, eleve);
  EXPECT_TRUE(ConformeAuFichier(reponse, "PageFicheBrevet_Parent"));
  EXPECT_EQ(reponse.Valeurs(u"TotalPoints"), (std::vector<std::string>{"17,00"}));
  EXPECT_EQ(reponse.Valeurs(u"BaseTotalPoints"), (std::vector<std::string>{"60,00"}));
  EXPECT_TRUE(reponse.Valeurs(u"ListeDisciplines/Discipline/MoyenneEleve").size() == 3u);
  EXPECT_EQ(reponse.Valeurs(u"ListeDisciplines/Discipline/NoteGlobale"),
            (std::vector<std::string>{"13,00", "Abs", "", "14,00"}));
  EXPECT_EQ(reponse.Valeurs(u"ListeDisciplines/Discipline/Bonus"), (std::vector<std::string>{"4,00"}));
  EXPECT_EQ(reponse.Valeurs(u"ListeDisciplines/Discipline/Message"),
            (std::vector<std::string>{"La note d'Histoire des Arts sera communiquée à partir du 03 juillet"}));

  // Before the class's publication date, only the date.
  parent.Instant = EncodeDate(2025, 11, 2) + 0.5;
  const TReponse avant = PageParent(parent, eleve);
  EXPECT_EQ(avant.Valeurs(u"Message"),
            (std::vector<std::string>{"Le brevet l'élève sera publié à partir du 03/11/25"}));
  EXPECT_EQ(avant.Valeurs(u"ListeDisciplines").size(), 0u);
}

// The teacher sees every mark, the history of arts included: 47 points of
// 60; what he may enter; the current teacher is none afterwards.
TEST(PagesBrevet, FicheDuProfesseur) {
  const uint32_t eleve = EleveTroisieme();
  TSessionEssai professeur("enseignant", Espace_Professeur);
  ASSERT_TRUE(professeur.Connectee());
  const TReponse reponse = professeur.Page(u"PageFicheBrevet", Onglet_FicheBrevet,
                                           u"<Eleve N=\"" + Texte(eleve) + u"\" G=\"4\"/>");
  EXPECT_TRUE(ConformeAuFichier(reponse, "PageFicheBrevet_Enseignant"));
  // What he may enter, read from the fixture's rows: he teaches 3A's Latin
  // and none of its subjects of the other disciplines, and is not its
  // principal teacher.
  EXPECT_EQ(reponse.Valeurs(u"ListeDisciplines/Discipline/Editable"),
            (std::vector<std::string>{"false", "false", "false", "true"}));
  {
    PagesEssai::TBaseEssaiCourante courante;
    TBaseXiVlm& base = PagesEssai::Base();
    const uint32_t classe = PagesEssai::NumeroClasse(u"3A");
    EXPECT_FALSE(base.XiClasse()->EstProfesseurPrincipal(classe, professeur.Utilisateur(), 0));
    std::vector<std::string> siennes;
    const TypeListeCardinal services = base.XiService()->NumerosServicesDeClasse(classe, true);
    for (int32_t i = 0; i < services.Count(); ++i) {
      TypeService service;
      TypeMatiere matiere;
      if (base.XiService()->TryLireArticle(services.Element(i), service) &&
          base.XiService()->NumerosProfesseursDeService(services.Element(i)).Contient(professeur.Utilisateur()) &&
          base.XiMatiere()->TryLireArticle(service.NumeroMatiere, matiere))
        siennes.push_back(VersUtf8(matiere.Libelle));
    }
    for (const char* autre : {"Français", "Mathématiques", "Arts plastiques"})
      EXPECT_EQ(std::count(siennes.begin(), siennes.end(), autre), 0) << autre;
    EXPECT_EQ(std::count(siennes.begin(), siennes.end(), "Latin"), 1);
  }
  EXPECT_EQ(reponse.Valeurs(u"TotalPoints"), (std::vector<std::string>{"47,00"}));
  EXPECT_EQ(reponse.Valeurs(u"BaseTotalPoints"), (std::vector<std::string>{"60,00"}));
  EXPECT_EQ(VlmEleve::GetNumeroProfesseurCourant(), 0u);
}

// A pupil of 6ème has no brevet record: the tab is not open to him, and the
// page itself answers the message past the request check.
TEST(PagesBrevet, FicheDUnEleveDeSixieme) {
  TSessionEssai eleve("eleve", Espace_Eleve);
  ASSERT_TRUE(eleve.Connectee());
  uint32_t numero = 0;
  uint32_t ident = 0;
  {
    PagesEssai::TBaseEssaiCourante courante;
    numero = eleve.Utilisateur();
    ident = PagesEssai::IdentEleve(numero);
  }
  const TReponse reponse =
      eleve.Page(u"PageFicheBrevet", Onglet_FicheBrevet, u"<Eleve N=\"" + Texte(ident) + u"\" G=\"4\"/>");
  EXPECT_TRUE(ConformeAuFichier(reponse, "PageFicheBrevet_Eleve"));
  EXPECT_TRUE(reponse.Refusee());

  PagesEssai::TBaseEssaiCourante courante;
  TXmlDonnee donnee(&PagesEssai::Base());
  TListeUtilitaires liste(&PagesEssai::Base(), &donnee, nullptr);
  IXMLDocument document;
  const IXMLNode direct = TraiterConsultationEssai<TRequeteHttpFicheBrevet>(
      &PagesEssai::Base(), liste, donnee, document, Espace_Eleve, numero,
      u"<Eleve N=\"" + Texte(ident) + u"\" G=\"4\"/>", Onglet_FicheBrevet);
  EXPECT_EQ(VersUtf8(direct.Xml()),
            "<R><Editable T=\"2\">false</Editable>"
            "<Message T=\"3\">Seuls les élèves de troisième ont une fiche brevet</Message></R>");
}

// A pupil naming another pupil, or a guardian another family's child, is
// refused by the request check.
TEST(PagesBrevet, LaFicheDUnAutreEstRefusee) {
  const uint32_t troisieme = EleveTroisieme();
  TSessionEssai eleve("eleve", Espace_Eleve);
  ASSERT_TRUE(eleve.Connectee());
  const TReponse refus =
      eleve.Page(u"PageFicheBrevet", Onglet_FicheBrevet, u"<Eleve N=\"" + Texte(troisieme) + u"\" G=\"4\"/>");
  EXPECT_TRUE(refus.Refusee()) << VersUtf8(refus.Texte);
  TSessionEssai parent("parent", Espace_Parent);
  ASSERT_TRUE(parent.Connectee());
  const TReponse refusParent = PageParent(parent, troisieme);
  EXPECT_TRUE(refusParent.Refusee()) << VersUtf8(refusParent.Texte);
}

Chaine ParametresDiscipline(const char16_t* AMeta) {
  return u"<Classe N=\"" + Texte(PagesEssai::IdentClasse(PagesEssai::NumeroClasse(u"3A"))) + u"\" G=\"1\"/>" +
         u"<MetaMatiere N=\"" + Texte(IdentMetaMatiere(AMeta)) + u"\"/>";
}

// Latin: 3A's first pupil alone follows it (his 14.00, the class's mark
// too); a discipline nobody in the class follows gives the message and
// still the class's mark.
TEST(PagesBrevet, AppreciationsParDiscipline) {
  TSessionEssai professeur("enseignant", Espace_Professeur);
  ASSERT_TRUE(professeur.Connectee());
  Chaine latin;
  Chaine eps;
  {
    PagesEssai::TBaseEssaiCourante courante;
    latin = ParametresDiscipline(u"LATIN");
    eps = ParametresDiscipline(u"EPS");
  }
  const TReponse reponse =
      professeur.Page(u"PageAppreciationsBrevetParDiscipline", Onglet_Saisie_AppreciationsBrevet_ParDiscipline, latin);
  EXPECT_TRUE(ConformeAuFichier(reponse, "PageAppreciationsBrevetParDiscipline"));
  EXPECT_EQ(reponse.Valeurs(u"ListeEleves/Eleve/MoyenneEleve"), (std::vector<std::string>{"14,00"}));
  EXPECT_EQ(reponse.Valeurs(u"MoyenneClasse"), (std::vector<std::string>{"14,00"}));
  EXPECT_EQ(VlmEleve::GetNumeroProfesseurCourant(), 0u);

  const TReponse vide =
      professeur.Page(u"PageAppreciationsBrevetParDiscipline", Onglet_Saisie_AppreciationsBrevet_ParDiscipline, eps);
  EXPECT_EQ(vide.Valeurs(u"Message"),
            (std::vector<std::string>{"Aucun service n'est affecté à cette discipline brevet."}));
  EXPECT_EQ(vide.Valeurs(u"ListeEleves/Eleve").size(), 0u);
  EXPECT_EQ(vide.Valeurs(u"MoyenneClasse").size(), 1u);
}

// A teacher who neither teaches in the class nor is its principal teacher
// gets an error, and the page leaves no current teacher behind.
TEST(PagesBrevet, AppreciationsParDisciplineDUneClasseEtrangere) {
  PagesEssai::TBaseEssaiCourante courante;
  TBaseXiVlm& base = PagesEssai::Base();
  const uint32_t classe = PagesEssai::NumeroClasse(u"3A");
  const TypeListeCardinal services = base.XiService()->NumerosServicesDeClasse(classe, true);
  uint32_t etranger = 0;
  for (uint32_t n = base.XiProfesseur()->PlusGrandNumero(); n > 1 && etranger == 0; --n) {
    if (!base.XiProfesseur()->ArticleExiste(n) || base.XiClasse()->EstProfesseurPrincipal(classe, n, 0)) continue;
    bool enseigne = false;
    for (int32_t i = 0; i < services.Count() && !enseigne; ++i)
      enseigne = base.XiService()->NumerosProfesseursDeService(services.Element(i)).Contient(n);
    if (!enseigne) etranger = n;
  }
  ASSERT_NE(etranger, 0u);
  TXmlDonnee donnee(&base);
  TListeUtilitaires liste(&base, &donnee, nullptr);
  IXMLDocument document;
  std::string erreur;
  try {
    TraiterConsultationEssai<TRequeteHttpAppreciationsBrevetParDiscipline>(
        &base, liste, donnee, document, Espace_Professeur, etranger, ParametresDiscipline(u"LATIN"),
        Onglet_Saisie_AppreciationsBrevet_ParDiscipline);
  } catch (const TExceptionLectureXmlHttp& e) {
    erreur = VersUtf8(e.Message());
  }
  EXPECT_NE(erreur.find("pas acces a la classe"), std::string::npos) << erreur;
  EXPECT_EQ(VlmEleve::GetNumeroProfesseurCourant(), 0u);
}

}  // namespace PagesBrevetTest
