// The course rules on the real path: the simulated main server serves a
// generated base with the program's own course rules (--services-base), the
// client's copy calls them through the published base's list and its own
// course API, and every change comes back before each reply. 6A's courses
// split on weeks 1 to 10 (their first trimester) while compaction is locked
// (a site given there, then taken back) stay apart until compaction is
// unlocked for every course: they merge again, and both copies show 6A's
// timetable as before, week by week, no row naming one that is gone. A course deleted through
// the domain's wrapper goes on both sides. A creation of no duration is
// refused there with its message, nothing made on either side, nothing
// sent. Afterwards both copies agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "datacore/NetXi.h"
#include "domain/ServiceTrv_Cours_Direct.h"
#include "foundation/Domaine.h"
#include "link/ResultatsServices.h"
#include "queries/Requetes_Domaines.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_Cours_Direct.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/timetable/TableTrv_Site.h"

namespace CoursDirectServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using V = std::vector<std::string>;

TypeDomaine Plage(uint8_t ADebut, uint8_t AFin) {
  TypeDomaine domaine;
  domaine.InclurePlage(ADebut, AFin);
  return domaine;
}

class CoursDirectServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  using TEmploiDuTemps = std::map<std::pair<uint32_t, uint32_t>, std::string>;

  TXiCours& Cours() const { return *FBase->XiCours(); }
  TypeCours LireCours(uint32_t ACours) const {
    TypeCours cours;
    Cours().LireArticle(ACours, cours);
    return cours;
  }
  std::string Ident(uint32_t ACours) const { return std::to_string(Cours().GetIdentDeNumero(ACours)); }

  // The courses linked to the class, in number order.
  std::vector<uint32_t> CoursDeClasse(uint32_t AClasse) const {
    const TypeEnsembleCardinal cours =
        FBase->XiRelationCoursRessource()->NumerosCoursDeRessource(AClasse, TypeGenreRessource::Classe);
    const TCardinalDynArray numeros = cours.VersTableau();
    return std::vector<uint32_t>(numeros.begin(), numeros.end());
  }
  // Their course identifiers.
  std::set<uint32_t> Identifiants(const std::vector<uint32_t>& ACours) const {
    std::set<uint32_t> identifiants;
    for (const uint32_t cours : ACours) identifiants.insert(LireCours(cours).IdentifiantCours);
    return identifiants;
  }
  // Every course of those identifiers, their fractions included.
  std::vector<uint32_t> CoursDIdentifiants(const std::set<uint32_t>& AIdentifiants) const {
    std::vector<uint32_t> cours;
    for (const uint32_t identifiant : AIdentifiants)
      for (const uint32_t numero : Cours().NumerosCoursDIdentifiant(identifiant)) cours.push_back(numero);
    std::sort(cours.begin(), cours.end());
    return cours;
  }

  // What the courses of the identifiers show, by identifier and placed week:
  // the place, the duration and the resources linked that week (genre and
  // number). Two courses of one identifier on one week are both written.
  TEmploiDuTemps EmploiDuTemps(const std::set<uint32_t>& AIdentifiants) const {
    TEmploiDuTemps emploi;
    TXiRelationCoursRessource& relations = *FBase->XiRelationCoursRessource();
    for (const uint32_t numero : CoursDIdentifiants(AIdentifiants)) {
      const TypeCours cours = LireCours(numero);
      const TypeListeCardinal liens = relations.NumerosRelationsDeCours(numero);
      for (uint32_t semaine = 1; semaine <= 52; ++semaine) {
        if (!cours.DomaineCours.Contient(semaine)) continue;
        std::vector<std::string> ressources;
        for (int32_t i = 0; i < liens.Count(); ++i) {
          TypeRelationCoursRessource lien;
          relations.LireArticle(liens.Element(i), lien);
          if (lien.DomaineRelation.Contient(semaine))
            ressources.push_back(std::to_string(static_cast<int>(lien.GenreRessource)) + ":" +
                                 std::to_string(lien.NumeroRessource));
        }
        std::sort(ressources.begin(), ressources.end());
        std::string seance = "place " + std::to_string(cours.Place) + " durée " + std::to_string(cours.Duree) + " [";
        for (const std::string& ressource : ressources) seance += (seance.back() == '[' ? "" : ",") + ressource;
        std::string& texte = emploi[{cours.IdentifiantCours, semaine}];
        texte += (texte.empty() ? "" : " et ") + seance + "]";
      }
    }
    return emploi;
  }
  // The entries that differ, as "identifier/week: before -> after".
  static V Differences(const TEmploiDuTemps& AAvant, const TEmploiDuTemps& AApres) {
    V differences;
    std::set<std::pair<uint32_t, uint32_t>> cles;
    for (const auto& [cle, _] : AAvant) cles.insert(cle);
    for (const auto& [cle, _] : AApres) cles.insert(cle);
    for (const auto& cle : cles) {
      const auto avant = AAvant.find(cle);
      const auto apres = AApres.find(cle);
      const std::string a = avant == AAvant.end() ? "rien" : avant->second;
      const std::string b = apres == AApres.end() ? "rien" : apres->second;
      if (a != b)
        differences.push_back(std::to_string(cle.first) + "/" + std::to_string(cle.second) + ": " + a + " -> " + b);
    }
    return differences;
  }
};

// Split under the lock, merged once unlocked; a deletion through the
// domain's wrapper.
TEST_F(CoursDirectServeurSimule, FractionsSousVerrouRecompacteesAuDeverrouillageDesDeuxCotes) {
  const uint32_t classe = Classe(u"6A");
  ASSERT_NE(classe, 0u);
  const std::vector<uint32_t> cours6A = CoursDeClasse(classe);
  ASSERT_GE(cours6A.size(), 10u);
  // Each of 6A's courses is a course of its own, as the course rules make
  // them.
  const std::set<uint32_t> identifiants = Identifiants(cours6A);
  ASSERT_EQ(identifiants.size(), cours6A.size());
  ASSERT_EQ(identifiants.count(0), 0u);
  const TEmploiDuTemps avant = EmploiDuTemps(identifiants);
  const uint32_t nombreCours = Cours().NbArticles();
  // The weeks asked; a change follows the periods of the courses' calendar
  // (the school year's), so it takes the whole of the first trimester,
  // which they begin. The courses it splits: those that run there and on
  // other weeks.
  const uint32_t calendrier = FBase->XiCalendrier()->NumeroCalendrierParDefaut();
  ASSERT_NE(calendrier, 0u);
  const TypeDomaine semaines = Plage(1, 10);
  const TypeDomaine trimestre = FBase->RequetesDomaines()->EtendreAuxPeriodes(semaines, calendrier);
  ASSERT_EQ(trimestre * semaines, semaines);
  ASSERT_GT((FBase->ParametresAnnee()->GetDomaineAnnee() - trimestre).NombreSemaines(), 0);
  std::vector<uint32_t> fractionnes;
  for (const uint32_t cours : cours6A) {
    const TypeCours ligne = LireCours(cours);
    ASSERT_EQ(ligne.NumeroCalendrier, calendrier) << Ident(cours);
    if (SeRencontrent(ligne.DomainePotentiel, trimestre) && (ligne.DomainePotentiel - trimestre).NombreSemaines() > 0)
      fractionnes.push_back(cours);
  }
  ASSERT_FALSE(fractionnes.empty());
  TDynArray<uint32_t> sites;
  FBase->XiSite()->GetNumerosArticles(sites);
  ASSERT_GT(sites.Length(), 0);
  const uint32_t site = sites[0];
  for (const uint32_t cours : cours6A) ASSERT_EQ(LireCours(cours).NumeroSite, 0u) << Ident(cours);
  const IPtr<IServiceCours> api = Service<IServiceCours>();
  LignesServeur();

  // Locked: each split course keeps the trimester's weeks, with the site,
  // and a fraction of the same identifier takes the others, without it;
  // giving the site back merges nothing.
  api->VerrouillerTousCompactages();
  EXPECT_EQ(api->ModifierSite(cours6A, site, semaines).Length(), 0);
  EXPECT_EQ(Cours().NbArticles(), nombreCours + fractionnes.size());
  // A course that runs on none of the weeks asked is left as it is.
  for (const uint32_t cours : cours6A)
    if (!SeRencontrent(LireCours(cours).DomainePotentiel, trimestre))
      EXPECT_EQ(LireCours(cours).NumeroSite, 0u) << Ident(cours);
  std::vector<uint32_t> fractions;
  for (const uint32_t cours : fractionnes) {
    SCOPED_TRACE(Ident(cours));
    const TypeCours partie = LireCours(cours);
    EXPECT_EQ(partie.NumeroSite, site);
    EXPECT_EQ(partie.DomainePotentiel - trimestre, DomaineVide);
    const TDynArray<uint32_t> memes = Cours().NumerosCoursDIdentifiant(partie.IdentifiantCours);
    ASSERT_EQ(memes.Length(), 2);
    const uint32_t fraction = memes[0] == cours ? memes[1] : memes[0];
    fractions.push_back(fraction);
    EXPECT_EQ(LireCours(fraction).NumeroSite, 0u);
    EXPECT_FALSE(SeRencontrent(LireCours(fraction).DomainePotentiel, trimestre));
  }
  EXPECT_EQ(api->ModifierSite(cours6A, 0, semaines).Length(), 0);
  EXPECT_EQ(Cours().NbArticles(), nombreCours + fractionnes.size());
  for (const uint32_t cours : CoursDIdentifiants(identifiants)) EXPECT_EQ(LireCours(cours).NumeroSite, 0u);
  std::string idents6A;
  for (const uint32_t cours : cours6A) idents6A += Ident(cours) + " ";
  std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE IServiceCoursDirect."),
            (V{"SERVICE IServiceCoursDirect.VerrouillerCompactage",
               "SERVICE IServiceCoursDirect.ModifierSite " + idents6A +
                   std::to_string(FBase->XiSite()->GetIdentDeNumero(site)),
               "SERVICE IServiceCoursDirect.ModifierSite " + idents6A + "0"}));
  // The fractions came here before the reply.
  for (const uint32_t fraction : fractions)
    EXPECT_TRUE(Notifie(lignes, &Cours(), GMA_Creation, Cours().GetIdentDeNumero(fraction)))
        << Ident(fraction) << ::testing::PrintToString(lignes);

  // Unlocked for every course: the fractions merge back, the timetable is
  // as it was on this side, on the server's and without a broken reference.
  const uint32_t tous = 0;
  api->DeverrouillerCompactage(TOpenArray<uint32_t>(&tous, 1));
  EXPECT_EQ(Cours().NbArticles(), nombreCours);
  EXPECT_EQ(CoursDIdentifiants(identifiants).size(), cours6A.size());
  EXPECT_EQ(Differences(avant, EmploiDuTemps(identifiants)), V{});
  EXPECT_EQ(LignesAReferencesInvalides(), std::set<std::string>{});
  lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE IServiceCoursDirect."), V{"SERVICE IServiceCoursDirect.VerrouillerCompactage 0"});
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});

  // A course only its resource links refer to, deleted through the
  // domain's wrapper: gone there and here, its links with it.
  uint32_t supprime = 0;
  for (const uint32_t cours : cours6A)
    if (supprime == 0 && Cours().ArticleExiste(cours) &&
        Cours().NbReferencements(cours) ==
            static_cast<uint32_t>(FBase->XiRelationCoursRessource()->NumerosRelationsDeCours(cours).Count()))
      supprime = cours;
  ASSERT_NE(supprime, 0u);
  const uint32_t ident = Cours().GetIdentDeNumero(supprime);
  LignesServeur();
  EXPECT_TRUE(ServiceTrv_Cours_Direct::SupprimerCours(supprime));
  EXPECT_EQ(Cours().GetNumeroDIdent(ident), 0u);
  EXPECT_EQ(FBase->XiRelationCoursRessource()->NumerosRelationsDeCours(supprime).Count(), 0);
  lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE IServiceCoursDirect."),
            V{"SERVICE IServiceCoursDirect.Supprimer " + std::to_string(ident)});
  EXPECT_TRUE(Notifie(lignes, &Cours(), GMA_Suppression, ident)) << ::testing::PrintToString(lignes);
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

// A creation of no duration: refused there before anything, its message
// back here, no change sent, no course on either side.
TEST_F(CoursDirectServeurSimule, CreationDeDureeNulleRefuseeSansCoursNiChangement) {
  const uint32_t classe = Classe(u"6A");
  ASSERT_NE(classe, 0u);
  const std::vector<uint32_t> cours6A = CoursDeClasse(classe);
  ASSERT_FALSE(cours6A.empty());
  const uint32_t matiere = LireCours(cours6A[0]).NumeroMatiere;
  const uint32_t nombreCours = Cours().NbArticles();
  const uint32_t nombreLiens = FBase->XiRelationCoursRessource()->NbArticles();
  const uint32_t ressources[] = {classe};
  LignesServeur();
  try {
    Service<IServiceCoursDirect>()->CreerCoursSimples(1, SemaineAB, DomaineComplet.FSemaines, 0, matiere,
                                                      TOpenArray<uint32_t>(ressources, 1), TypeGenreRessource::Classe,
                                                      0, false);
    ADD_FAILURE() << "aucune exception";
  } catch (const EArgumentInvalide& e) {
    EXPECT_EQ(e.Message(), u"Création cours durée 0");
  }
  const std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            V{"SERVICE IServiceCoursDirect.CreerCoursSimples 0 " +
              std::to_string(FBase->XiMatiere()->GetIdentDeNumero(matiere))});
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION"), V{}) << ::testing::PrintToString(lignes);
  EXPECT_EQ(Cours().NbArticles(), nombreCours);
  EXPECT_EQ(FBase->XiRelationCoursRessource()->NbArticles(), nombreLiens);
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

}  // namespace CoursDirectServeurSimuleTest
