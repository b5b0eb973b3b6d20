// The grading periods on the real path: the simulated main server serves a
// generated base with the program's own services (--services-base), the
// client's copy calls them through the published base's list. A trimester
// created there is linked to every class and to every teaching service that
// takes a link (not a service of a class and a group), here as there; one
// service's link switched off through the domain's wrapper changes that link
// alone; the period deleted takes all its links, and every stored table then
// holds the idents it began with. Bad input there: the deletion of a
// predefined period comes back as the default-row refusal, and nothing is
// changed nor sent.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "datacore/ResultatsBase.h"
#include "domain/ServiceTrv_RelationPeriodeNotationService.h"
#include "foundation/ExceptionResultat.h"
#include "services/interfaces/ServiceTrv_PeriodeNotation.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_Service.h"

namespace PeriodesNotationServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using V = std::vector<std::string>;

class PeriodesNotationServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  TXiPeriodeNotation& Periodes() const { return *FBase->XiPeriodeNotation(); }
  TXiRelationPeriodeNotationClasse& LiensClasses() const { return *FBase->XiRelationPeriodeNotationClasse(); }
  TXiRelationPeriodeNotationService& LiensServices() const { return *FBase->XiRelationPeriodeNotationService(); }

  // The idents of the rows of ATable whose numbers are ANumeros.
  static std::set<uint32_t> Idents(TXiClientServeur_& ATable, const TypeListeCardinal& ANumeros) {
    std::set<uint32_t> idents;
    for (int32_t i = 0; i < ANumeros.Count(); ++i) idents.insert(ATable.GetIdentDeNumero(ANumeros.Element(i)));
    return idents;
  }

  // The idents of ATable's rows that a notification line announces as
  // changes of that kind.
  std::set<uint32_t> Notifies(const V& ALignes, TXiClientServeur_& ATable, uint8_t AGenre) const {
    std::set<uint32_t> idents;
    TDynArray<uint32_t> numeros;
    ATable.GetNumerosArticles(numeros);
    for (const uint32_t numero : numeros) {
      const uint32_t ident = ATable.GetIdentDeNumero(numero);
      if (Notifie(ALignes, &ATable, AGenre, ident)) idents.insert(ident);
    }
    return idents;
  }

  // The teaching services a new period is linked to: every one but those
  // of a class and a group at once.
  std::set<uint32_t> ServicesLiables() const {
    std::set<uint32_t> services;
    TDynArray<uint32_t> numeros;
    FBase->XiService()->GetNumerosArticles(numeros);
    for (const uint32_t numero : numeros) {
      const TypeService service = LignesEssai::Lire(*FBase->XiService(), numero);
      if (service.NumeroClasse == 0 || service.NumeroGroupe == 0) services.insert(numero);
    }
    return services;
  }

  // A subject service of the class, neither of a group nor a sub-service;
  // 0 when none.
  uint32_t ServiceMatiereDeClasse(uint32_t AClasse) const {
    TDynArray<uint32_t> numeros;
    FBase->XiService()->GetNumerosArticles(numeros);
    for (const uint32_t numero : numeros) {
      const TypeService service = LignesEssai::Lire(*FBase->XiService(), numero);
      if (TableTrv_Service::EstServiceMatiere(service) && service.NumeroClasse == AClasse && service.NumeroGroupe == 0)
        return numero;
    }
    return 0;
  }

  // The activity of every link of the period, by link ident.
  std::map<uint32_t, bool> Activites(uint32_t APeriode) const {
    std::map<uint32_t, bool> activites;
    const TypeListeCardinal liens = LiensServices().NumerosRelationsDePeriode(APeriode);
    for (int32_t i = 0; i < liens.Count(); ++i) {
      const TypeRelationPeriodeNotationService lien = LignesEssai::Lire(LiensServices(), liens.Element(i));
      activites[lien.Ident] = lien.PeriodeActive;
    }
    return activites;
  }
};

// A trimester created through the list: linked to every class and every
// service that takes a link, both sides alike; one link switched off alone;
// the period deleted with its links, the base as it began.
TEST_F(PeriodesNotationServeurSimule, TrimestreCreeLiePuisSupprime) {
  TDynArray<uint32_t> numerosClasses;
  FBase->XiClasse()->GetNumerosArticles(numerosClasses);
  const std::set<uint32_t> classes(numerosClasses.begin(), numerosClasses.end());
  const std::set<uint32_t> services = ServicesLiables();
  const uint32_t classe = Classe(u"6A");
  const uint32_t matiere = ServiceMatiereDeClasse(classe);
  ASSERT_GE(classes.size(), 4u);
  ASSERT_GE(services.size(), 4u);
  ASSERT_NE(matiere, 0u);
  const auto avant = IdentsDesTables();
  const uint32_t nombreLiensClasses = LiensClasses().NbArticles();
  const uint32_t nombreLiensServices = LiensServices().NbArticles();
  LignesServeur();

  // Created: a trimestrial period keeps its trimester, not the semester it
  // is given.
  uint32_t periode = 0;
  Service<IServicePeriodeNotation>()->Creer(u"Trimestre d'essai", u"TE", TypeGenreNotation::Trimestrielle,
                                            TypeNotationTrimestrielle::Trimestre2,
                                            TypeNotationSemestrielle::Semestre2, true, periode);
  ASSERT_TRUE(Periodes().ArticleExiste(periode));
  const TypePeriodeNotation ligne = LignesEssai::Lire(Periodes(), periode);
  TypePeriodeNotation defaut;
  Periodes().InitialiserArticle(defaut);
  EXPECT_EQ(ligne.Libelle, u"Trimestre d'essai");
  EXPECT_EQ(ligne.Abreviation, u"TE");
  EXPECT_EQ(ligne.OrigineCreation, OCPN_Utilisateur);
  EXPECT_EQ(ligne.InfosPeriodeNotation.GenreNotation, TypeGenreNotation::Trimestrielle);
  EXPECT_EQ(ligne.InfosPeriodeNotation.NotationTrimestrielle, TypeNotationTrimestrielle::Trimestre2);
  EXPECT_EQ(ligne.InfosPeriodeNotation.NotationSemestrielle, defaut.InfosPeriodeNotation.NotationSemestrielle);
  EXPECT_TRUE(ligne.Modifiable);
  V lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE IServicePeriodeNotation."), V{"SERVICE IServicePeriodeNotation.Creer"});
  EXPECT_TRUE(Notifie(lignes, &Periodes(), GMA_Creation, ligne.Ident)) << ::testing::PrintToString(lignes);

  // One link per class and per service, each notified.
  const TypeListeCardinal liensClasses = LiensClasses().NumerosRelationsDePeriode(periode);
  EXPECT_EQ(static_cast<size_t>(liensClasses.Count()), classes.size());
  for (const uint32_t c : classes) EXPECT_NE(LiensClasses().NumeroRelation(c, periode), 0u) << c;
  const TypeListeCardinal liensServices = LiensServices().NumerosRelationsDePeriode(periode);
  EXPECT_EQ(static_cast<size_t>(liensServices.Count()), services.size());
  for (const uint32_t s : services) EXPECT_NE(LiensServices().NumeroRelation(periode, s), 0u) << s;
  EXPECT_EQ(LiensClasses().NbArticles(), nombreLiensClasses + classes.size());
  EXPECT_EQ(LiensServices().NbArticles(), nombreLiensServices + services.size());
  const std::set<uint32_t> identsClasses = Idents(LiensClasses(), liensClasses);
  const std::set<uint32_t> identsServices = Idents(LiensServices(), liensServices);
  EXPECT_EQ(Notifies(lignes, LiensClasses(), GMA_Creation), identsClasses);
  EXPECT_EQ(Notifies(lignes, LiensServices(), GMA_Creation), identsServices);
  // Nothing is closed in a new period: a subject service's link is active.
  const uint32_t lien = LiensServices().NumeroRelation(periode, matiere);
  ASSERT_NE(lien, 0u);
  EXPECT_TRUE(LignesEssai::Lire(LiensServices(), lien).PeriodeActive);
  EXPECT_EQ(LignesAReferencesInvalides(), std::set<std::string>{});
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});

  // Switched off through the domain's wrapper: that link alone changes.
  std::map<uint32_t, bool> attendues = Activites(periode);
  const uint32_t identLien = LiensServices().GetIdentDeNumero(lien);
  attendues[identLien] = false;
  EXPECT_TRUE(ServiceTrv_RelationPeriodeNotationService::ModifierPeriodeActive(lien, false));
  lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE IServiceRelationPeriodeNotationService."),
            V{"SERVICE IServiceRelationPeriodeNotationService.ModifierPeriodeActive " + std::to_string(identLien)});
  EXPECT_EQ(Notifies(lignes, LiensServices(), GMA_Modification), std::set<uint32_t>{identLien});
  EXPECT_EQ(Activites(periode), attendues);
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});

  // Deleted: the period and all its links go, the base as it began.
  Service<IServicePeriodeNotation>()->Supprimer(periode);
  lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE IServicePeriodeNotation."),
            V{"SERVICE IServicePeriodeNotation.Supprimer " + std::to_string(ligne.Ident)});
  EXPECT_TRUE(Notifie(lignes, &Periodes(), GMA_Suppression, ligne.Ident)) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(TousNotifies(lignes, &LiensClasses(), GMA_Suppression, identsClasses));
  EXPECT_TRUE(TousNotifies(lignes, &LiensServices(), GMA_Suppression, identsServices));
  EXPECT_FALSE(Periodes().ArticleExiste(periode));
  EXPECT_EQ(IdentsDesTables(), avant);
  EXPECT_EQ(LignesAReferencesInvalides(), std::set<std::string>{});
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

// The predefined periods refuse their deletion there: the default-row
// refusal comes back whole, nothing is sent and nothing changes.
TEST_F(PeriodesNotationServeurSimule, PeriodePredefinieNonSupprimable) {
  const auto avant = IdentsDesTables();
  LignesServeur();
  for (const TypeGenrePeriodeNotation genre : {pnTrimestre1, pnSemestre2, pnAnnuelle}) {
    SCOPED_TRACE(static_cast<int>(genre));
    const uint32_t periode = Periodes().NumeroPeriodePredefinie(genre);
    ASSERT_NE(periode, 0u);
    const uint32_t ident = Periodes().GetIdentDeNumero(periode);
    bool refuse = false;
    try {
      Service<IServicePeriodeNotation>()->Supprimer(periode);
    } catch (EResultat& e) {
      refuse = true;
      EXPECT_EQ(e.Message(), u"Le traitement n'est pas autorisé sur un article par défaut");
      EXPECT_NE(dynamic_cast<TResultatBaseArticleParDefaut*>(e.GetResultat().get()), nullptr);
    }
    EXPECT_TRUE(refuse);
    const V lignes = LignesServeur();
    EXPECT_EQ(Debutant(lignes, "SERVICE "), V{"SERVICE IServicePeriodeNotation.Supprimer " + std::to_string(ident)});
    EXPECT_EQ(Debutant(lignes, "NOTIFICATION"), V{}) << ::testing::PrintToString(lignes);
    EXPECT_TRUE(Periodes().ArticleExiste(periode));
  }
  EXPECT_EQ(IdentsDesTables(), avant);
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

}  // namespace PeriodesNotationServeurSimuleTest
