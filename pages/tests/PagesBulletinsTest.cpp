#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "domain/VlmEleve.h"
#include "domain/VlmRelationEleveResponsable.h"
#include "pages/VlmRequeteHttpBulletins.h"
#include "pages/tests/DocumentsEleveEssai.h"
#include "pages/tests/PagesEssai.h"
#include "platform/Conversions.h"
#include "platform/Texte.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "tables/forecast/TableTrv_Option.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"

// The report card page over the generated base's report-card fixture (the
// values computed by hand in tools/GenerateurBaseScolaire/BulletinsEssai.cpp
// and listed in its README), as the fixture's pupil, his guardian and his
// teacher ask for it on the pages' clock (Wednesday 12 November 2025).
namespace PagesBulletinsTest {

using PagesEssai::ConformeAuFichier;
using PagesEssai::TReponse;
using PagesEssai::TSessionEssai;

Chaine Texte(uint32_t AValeur) { return UIntToStr(AValeur); }

using DocumentsEleveEssai::ElevesEssai;
using DocumentsEleveEssai::IdentTrimestre;
using DocumentsEleveEssai::Parametres;
using DocumentsEleveEssai::TEleves;

TReponse PageParent(TSessionEssai& ASession, uint32_t AEleve, const Chaine& AContenu) {
  return DocumentsEleveEssai::PageParent(ASession, u"PageBulletins", Onglet_Bulletin, AEleve, AContenu);
}

// The number of element children of the answer's root.
size_t NombreEnfants(const TReponse& AReponse) {
  return AReponse.Racine() ? AReponse.Racine().SelectionnerNoeuds(u"*").size() : 0;
}

TEST(PagesBulletins, BulletinDeLEleveDuPremierTrimestre) {
  const TEleves e = ElevesEssai();
  TSessionEssai eleve("eleve", Espace_Eleve);
  ASSERT_TRUE(eleve.Connectee());
  const TReponse reponse = eleve.Page(u"PageBulletins", Onglet_Bulletin,
                                      Parametres(e.Eleve, IdentTrimestre(pnTrimestre1), 2));
  EXPECT_TRUE(ConformeAuFichier(reponse, "PageBulletins_Eleve"));
  // The general appreciations: the mention, the school-life entry, then
  // entries 0 to 5, each with its title.
  EXPECT_EQ(reponse.Valeurs(u"ListeAppreciations/Appreciation", u"G"),
            (std::vector<std::string>{"8", "7", "1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(reponse.Valeurs(u"ListeAppreciations/Appreciation", u"L"),
            (std::vector<std::string>{"Encouragements", "Attitude correcte en vie scolaire.",
                                      "Élève assidu et ponctuel.", "Travaille seul avec méthode.",
                                      "Bon trimestre, continuez ainsi.", "Participation à valoriser.",
                                      "Soigner la présentation.", "Lire davantage."}));
  EXPECT_EQ(reponse.Valeurs(u"ListeAppreciations/Appreciation/Intitule", u""),
            (std::vector<std::string>{"Mention", "Vie scolaire", "Assiduité", "Autonomie", "Appréciation globale",
                                      "Commentaire 1", "Commentaire 2", "Commentaire 3"}));
  // The default choice keeps the competence levels; a first trimester opens
  // no orientation step.
  EXPECT_EQ(reponse.Valeurs(u"ListePaliers", u"").size(), 1u);
  EXPECT_TRUE(reponse.Valeurs(u"ListeOrientations", u"").empty());
  EXPECT_EQ(reponse.Valeurs(u"Signataire", u""), (std::vector<std::string>{"Mme la principale"}));
}

TEST(PagesBulletins, ParPeriodeSansPaliers) {
  const TEleves e = ElevesEssai();
  TSessionEssai eleve("eleve", Espace_Eleve);
  ASSERT_TRUE(eleve.Connectee());
  const TReponse reponse = eleve.Page(u"PageBulletins", Onglet_Bulletin,
                                      Parametres(e.Eleve, IdentTrimestre(pnTrimestre1), 4));
  ASSERT_TRUE(reponse.Racine());
  EXPECT_TRUE(reponse.Valeurs(u"ListePaliers", u"").empty());
  EXPECT_EQ(reponse.Valeurs(u"ListeServices", u"").size(), 1u);
}

// Choices other than the default and the period, and a period that does not
// exist, answer nothing.
TEST(PagesBulletins, ChoixOuPeriodeInvalidesSansReponse) {
  const TEleves e = ElevesEssai();
  TSessionEssai eleve("eleve", Espace_Eleve);
  ASSERT_TRUE(eleve.Connectee());
  const uint32_t trimestre = IdentTrimestre(pnTrimestre1);
  struct TCas {
    Chaine Contenu;
    const char* Quoi;
  };
  const TCas cas[] = {{Parametres(e.Eleve, trimestre, 0), "tous les devoirs"},
                      {Parametres(e.Eleve, trimestre, 1), "année complète"},
                      {Parametres(e.Eleve, trimestre, 3), "entre deux dates"},
                      {Parametres(e.Eleve, 987654, 2), "période inconnue"},
                      {u"<Eleve N=\"" + Texte(e.Eleve) + u"\" G=\"4\"/>", "sans période"}};
  for (const TCas& c : cas) {
    const TReponse reponse = eleve.Page(u"PageBulletins", Onglet_Bulletin, c.Contenu);
    EXPECT_EQ(NombreEnfants(reponse), 0u) << c.Quoi;
  }
  // The teacher of the program is none afterwards.
  EXPECT_EQ(VlmEleve::GetNumeroProfesseurCourant(), 0u);
}

TEST(PagesBulletins, BulletinVuParLeParent) {
  const TEleves e = ElevesEssai();
  TSessionEssai parent("parent", Espace_Parent);
  ASSERT_TRUE(parent.Connectee());
  EXPECT_TRUE(ConformeAuFichier(PageParent(parent, e.Eleve, Parametres(e.Eleve, IdentTrimestre(pnTrimestre1), 2)),
                                "PageBulletins_Parent"));
  // The school keeps the second trimester's report card back: only the
  // message that none is published.
  const TReponse retenu = PageParent(parent, e.Eleve, Parametres(e.Eleve, IdentTrimestre(pnTrimestre2), 2));
  EXPECT_TRUE(ConformeAuFichier(retenu, "PageBulletins_Parent_NonPublie"));
  ASSERT_TRUE(retenu.Racine());
  EXPECT_EQ(NombreEnfants(retenu), 2u);
  EXPECT_EQ(retenu.Valeurs(u"Message", u""), (std::vector<std::string>{"Aucun bulletin n'est publié pour cet élève"}));
  EXPECT_EQ(retenu.Valeurs(u"Editable", u""), (std::vector<std::string>{"false"}));
  // Published, to come on 16/03/26: only the date it will come.
  const DocumentsEleveEssai::TPublicationEssai publication(pnTrimestre2);
  const TReponse avant = PageParent(parent, e.Eleve, Parametres(e.Eleve, IdentTrimestre(pnTrimestre2), 2));
  ASSERT_TRUE(avant.Racine());
  EXPECT_EQ(NombreEnfants(avant), 2u);
  EXPECT_EQ(avant.Valeurs(u"Message", u""),
            (std::vector<std::string>{"Le bulletin sera publié à partir du 16/03/26."}));
  EXPECT_EQ(avant.Valeurs(u"Editable", u""), (std::vector<std::string>{"false"}));
}

TEST(PagesBulletins, LeProfesseurVoitLeBulletinAvantSaPublication) {
  const TEleves e = ElevesEssai();
  TSessionEssai professeur("enseignant", Espace_Professeur);
  ASSERT_TRUE(professeur.Connectee());
  EXPECT_TRUE(ConformeAuFichier(professeur.Page(u"PageBulletins", Onglet_Bulletin,
                                                Parametres(e.Eleve, IdentTrimestre(pnTrimestre1), 2)),
                                "PageBulletins_Enseignant"));
  const TReponse t2 = professeur.Page(u"PageBulletins", Onglet_Bulletin,
                                      Parametres(e.Eleve, IdentTrimestre(pnTrimestre2), 2));
  EXPECT_TRUE(t2.Valeurs(u"Message", u"").empty());
  EXPECT_EQ(t2.Valeurs(u"ListeServices", u"").size(), 1u);
  EXPECT_EQ(VlmEleve::GetNumeroProfesseurCourant(), 0u);
}

// 3A's first pupil (the child of the fixture's third guardian) on the
// second trimester, once the school publishes its report card and its date
// has come (16/03/26; asked on the 17th, a call the check against the
// running program leaves out): the
// two steps open then (the family's wishes, the council's opinion), each
// wish with its speciality, option, opinion and comment. His Latin teacher
// ESSAI.PROF cannot ask for it: the report-card tab lists only the classes
// he is the principal teacher of (6A), his profile not granting every
// report card.
TEST(PagesBulletins, OrientationsDuDeuxiemeTrimestre) {
  const DocumentsEleveEssai::TPublicationEssai publication(pnTrimestre2);
  TSessionEssai parent("parent-troisieme", Espace_Parent);
  ASSERT_TRUE(parent.Connectee());
  uint32_t eleve = 0;
  {
    PagesEssai::TBaseEssaiCourante courante;
    const TypeListeCardinal enfants =
        TListeRelationEleveResponsable::GetListeElevesDeResponsablePourEspace(parent.Utilisateur());
    ASSERT_EQ(enfants.Count(), 1);
    eleve = PagesEssai::IdentEleve(enfants.Element(0));
  }
  const Chaine contenu = Parametres(eleve, IdentTrimestre(pnTrimestre2), 2);
  parent.Instant = EncodeDate(2026, 3, 17) + EncodeTime(10, 0, 0, 0);
  const TReponse reponse = PageParent(parent, eleve, contenu);
  // The service lines draw on the generated marks: only what the fixture
  // fixes is compared, its mention of that trimester with it.
  ASSERT_TRUE(reponse.Racine());
  EXPECT_EQ(reponse.Valeurs(u"Classe", u"L"), (std::vector<std::string>{"3A"}));
  EXPECT_EQ(reponse.Valeurs(u"ListeAppreciations/Appreciation[@G='8']", u"L"),
            (std::vector<std::string>{"Compliments"}));
  EXPECT_EQ(reponse.Valeurs(u"ListeOrientations/Orientation", u"L"),
            (std::vector<std::string>{"Demande de la famille", "Avis du conseil de classe"}));
  EXPECT_EQ(reponse.Valeurs(u"ListeOrientations/Orientation[1]/Intitule", u""),
            (std::vector<std::string>{
                "2nde générale et technologique - Section européenne - Anglais - Avis favorable (Si possible près "
                "du domicile)",
                "2nde professionnelle - Métiers de la relation client - Avis réservé"}));
  EXPECT_EQ(reponse.Valeurs(u"ListeOrientations/Orientation[2]/Intitule", u""),
            (std::vector<std::string>{"2nde générale et technologique - Avis favorable"}));

  TSessionEssai professeur("enseignant", Espace_Professeur);
  ASSERT_TRUE(professeur.Connectee());
  const TReponse refus = professeur.Page(u"PageBulletins", Onglet_Bulletin, contenu);
  EXPECT_TRUE(refus.Refusee()) << VersUtf8(refus.Texte);
}

TEST(PagesBulletins, LEleveNeVoitPasLeBulletinDUnAutre) {
  const TEleves e = ElevesEssai();
  ASSERT_NE(e.Frere, 0u);
  TSessionEssai eleve("eleve", Espace_Eleve);
  ASSERT_TRUE(eleve.Connectee());
  const TReponse refus = eleve.Page(u"PageBulletins", Onglet_Bulletin,
                                    Parametres(e.Frere, IdentTrimestre(pnTrimestre1), 2));
  EXPECT_TRUE(refus.Refusee()) << VersUtf8(refus.Texte);
}

TEST(PagesBulletins, LibelleOptionEtGenresDePiliers) {
  PagesEssai::TBaseEssaiCourante courante;
  TBaseXiVlm& base = PagesEssai::Base();
  uint32_t europeenne = 0;
  for (const uint32_t numero : *base.XiOption()) {
    TypeOption option;
    if (base.XiOption()->TryLireArticle(numero, option) && option.Option1 == u"Section européenne")
      europeenne = numero;
  }
  EXPECT_EQ(VersUtf8(ServiceTrv_Option::LibelleOption(&base, europeenne)), "Section européenne - Anglais");
  EXPECT_EQ(ServiceTrv_Option::LibelleOption(&base, 0), u"");
  TXiPilierDeCompetence& piliers = *base.XiPilierDeCompetence();
  const std::pair<uint32_t, TypePilierDeCompetenceEnGenre> cas[] = {
      {piliers.GetPilierLVE(), PC_Languevivanteetrangere},
      {piliers.GetPilierLANGFRANC(), PC_Languefrancaise},
      {piliers.GetPilierMATH(), PC_Mathematiqueetculturescientique},
      {piliers.GetPilierINFCOM(), PC_Informationetcommunication},
      {piliers.GetPilierHUMAN(), PC_Culturehumaniste},
      {piliers.GetPilierCIVIQ(), PC_Socialeetcivique},
      {piliers.GetPilierAUTOINI(), PC_Autonomieetinitiative},
      {0, PC_CompetencesPersonnalisees}};
  for (const auto& [pilier, genre] : cas)
    EXPECT_EQ(TPilierDeCompetence::GetTypePilierDeCompetence(&base, pilier), genre) << pilier;
  EXPECT_EQ(VersUtf8(TPilierDeCompetence::StrPilierDeCompetenceSelonTypeCompetence(0)),
            "La maîtrise de la langue française");
  EXPECT_EQ(VersUtf8(TPilierDeCompetence::StrPilierDeCompetenceSelonTypeCompetence(7)),
            "Compétences personnalisées");
  EXPECT_EQ(TPilierDeCompetence::StrPilierDeCompetenceSelonTypeCompetence(8), u"");
}

}  // namespace PagesBulletinsTest
