// The cascades of the subject-MEF links' service, whose call logs the
// link service's tests pin with recording doubles, run again against the
// program's own services as the local registry makes them: the forecast
// services, their sons, alignments, courses and teacher entries, the class
// structures and the levels' forecast structures. The rows after each one,
// and at both ends of every link the rows they name.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/NetBase.h"
#include "datacore/NetXi.h"
#include "datacore/Referencement.h"
#include "datacore/XiClientServeur.h"
#include "foundation/TypeEnsemble.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Conversions.h"
#include "platform/Texte.h"
#include "queries/Requetes_Previsionnels.h"
#include "services/framework/ServicesLocauxExistants.h"
#include "services/interfaces/ServiceTrv_ServicePrevisionnel.h"
#include "services/interfaces/ServiceTrv_StructureClassePrev.h"
#include "services/interfaces/ServiceTrv_StructurePRV.h"
#include "services/forecast/ImplServiceTrv_ServicePrevisionnel.h"
#include "services/forecast/ImplServiceTrv_StructureClassePrev.h"
#include "services/forecast/ImplServiceTrv_StructurePRV.h"
#include "services/tests/ReferencesInvalidesEssai.h"
#include "services/tests/RelationsMatiereMEFEssai.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/forecast/TableTrv_AlignementMatierePrevisionnel.h"
#include "tables/forecast/TableTrv_AlignementPrevisionnel.h"
#include "tables/forecast/TableTrv_CoursPrevisionnel.h"
#include "tables/forecast/TableTrv_ProfesseurPrevisionnel.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/forecast/TableTrv_RelationRelationsMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationServicesPrevisionnels.h"
#include "tables/forecast/TableTrv_RelationStructureMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationStructureServiceClassePrev.h"
#include "tables/forecast/TableTrv_StructureClassePrev.h"
#include "tables/forecast/TableTrv_StructurePRV.h"

namespace ServicesRelationMatiereMEFReelsTest {

using LignesEssai::CreerLigne;
using LignesEssai::Lire;
using VN = std::vector<uint32_t>;

TypeDuree Heures(double AHeures) { return TypeDuree{AHeures / 24.0}; }

template <class T>
VN Numeros(TXiClientServeur<T>& ATable) {
  TDynArray<uint32_t> numeros;
  ATable.GetNumerosArticles(numeros);
  return VN(numeros.begin(), numeros.end());
}

// The registry's own services over the fixture of the link service: they
// replace the doubles on its list.
class MatiereMEFServicesReels : public ::testing::Test, public TRelationsMatiereMEFEssai {
 protected:
  void SetUp() override { ServicesLocauxExistants::Creer(B.Liste(), &B.Base(), B.NetBase()); }

  TXiServicePrevisionnel& Services() const { return *Base().XiServicePrevisionnel(); }
  TypeServicePrevisionnel S(uint32_t AService) const { return Lire(Services(), AService); }

  VN Fils(uint32_t APere) const {
    TypeEnsembleCardinal fils;
    Base().XiRelationServicesPrevisionnels()->NumerosServicesFils(APere, false, fils);
    const TDynArray<uint32_t> t = fils.VersTableau();
    return VN(t.begin(), t.end());
  }
  // The forecast services that follow the link.
  VN ServicesDuLien(uint32_t ARelation) const {
    const TDynArray<uint32_t> t = Liens().NumerosServicesDeRelationMatiereMEF(ARelation).VersTableau();
    return VN(t.begin(), t.end());
  }
  uint32_t StructurePRV(uint32_t ARelation, TypeGenreDureePrev AGenre) const {
    uint32_t structure = 0;
    Base().RequetesPrevisionnels()->StructurePRVDeRelationMatiereMEF(ARelation, AGenre, structure);
    return structure;
  }

  // What does not hold in the forecast: the rows whose references name no
  // row; a father whose count, sons or class structures are not those of
  // its durations; a son whose father does not name it, or that is taught
  // without alignment or course; a forecast structure without link, a
  // forecast service that follows no link and is no one's son; empty when
  // all holds.
  std::set<std::string> Incoherences() const {
    std::set<std::string> fautes;
    PourChaqueLigneAReferencesInvalides(*B.NetBase(), [&](TXiClientServeur_& ATable, uint32_t ANumero) {
      fautes.insert("référence " + VersUtf8(ATable.ClassName()) + ":" + std::to_string(ANumero));
    });
    TBaseXiTrv& x = Base();
    for (const uint32_t n : Numeros(Services())) {
      const TypeServicePrevisionnel s = S(n);
      const std::string nom = "service " + std::to_string(n);
      if (s.EstPere) {
        const VN fils = Fils(n);
        if (fils.size() != s.NombreDeFils) fautes.insert(nom + " nombre de fils");
        TypeDuree classe{}, dedoublee{}, reduite{};
        for (const uint32_t f : fils) {
          const TypeServicePrevisionnel son = S(f);
          if (son.NumeroServicePere != n) fautes.insert(nom + " fils " + std::to_string(f) + " d'un autre");
          classe += son.DureeClasse;
          dedoublee += son.DureeDedoublee;
          reduite += son.DureeReduite;
        }
        if (TXiServicePrevisionnel::EstPereAvecDuree(s)) {
          if (!(classe == s.DureeClasse && dedoublee == s.DureeDedoublee && reduite == s.DureeReduite))
            fautes.insert(nom + " durées des fils");
          const TDynArray<uint32_t> structures =
              x.XiRelationStructureServiceClassePrev()->NumerosStructuresDeService(n).VersTableau();
          std::set<int> genres;
          for (const uint32_t structure : structures)
            genres.insert(static_cast<int>(Lire(*x.XiStructureClassePrev(), structure).GenreDuree));
          std::set<int> attendus;
          if (s.DureeClasse > 0.0) attendus.insert(gdpClasse);
          if (s.DureeDedoublee > 0.0) attendus.insert(gdpDedoublee);
          if (s.DureeReduite > 0.0) attendus.insert(gdpReduite);
          if (genres != attendus || static_cast<size_t>(structures.Length()) != attendus.size())
            fautes.insert(nom + " structures de classe");
        }
        if (s.NumeroServicePere == n && Liens().NumerosRelationsMatiereMEFDeService(n).Count() == 0)
          fautes.insert(nom + " sans lien matière-MEF");
      } else if (s.NumeroServicePere != n) {
        const VN freres = Fils(s.NumeroServicePere);
        if (std::find(freres.begin(), freres.end(), n) == freres.end()) fautes.insert(nom + " fils orphelin");
        if (TXiServicePrevisionnel::EstActifAvecDuree(s) &&
            (s.NumeroAlignementMatiere == 0 || x.RequetesPrevisionnels()->CoursPrevisionnelDuService(n) == 0))
          fautes.insert(nom + " sans alignement ni cours");
      }
    }
    for (const uint32_t structure : Numeros(*x.XiStructurePRV()))
      if (LiensStructures().NumerosRelationsDeStructure(structure).Count() == 0)
        fautes.insert("structure " + std::to_string(structure) + " sans lien");
    return fautes;
  }
};

TEST_F(MatiereMEFServicesReels, LeRegistreEnregistreLesTroisServicesAvecLeMasqueDix) {
  for (const TGUID& guid : {IServiceServicePrevisionnel::IID, IServiceStructureClassePrev::IID, IServiceStructurePRV::IID}) {
    const IPtr<IProxyServiceInvocable> proxy = Supports<IProxyServiceInvocable>(B.Liste()->Proxy(guid).get());
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->GetTypesClient(), 10);
  }
  EXPECT_TRUE(dynamic_cast<TServiceServicePrevisionnel*>(
      ServicesInvocables::Service<IServiceServicePrevisionnel>(B.Liste()).get()));
  EXPECT_TRUE(dynamic_cast<TServiceStructureClassePrev*>(
      ServicesInvocables::Service<IServiceStructureClassePrev>(B.Liste()).get()));
  EXPECT_TRUE(
      dynamic_cast<TServiceStructurePRV*>(ServicesInvocables::Service<IServiceStructurePRV>(B.Liste()).get()));
}

// A link's forecast made, a first daughter taking it over, a second one
// with its own, both deleted: the root gets its forecast back.
TEST_F(MatiereMEFServicesReels, CreationSousServicesEtSuppressionDesFilles) {
  const uint32_t racine = Racine([](TypeRelationMatiereMEF& R) { R.DureeDedoubleeEtablissement = Heures(1); });
  Service->CreerStructurePRVEtServicesPrevisionnels(racine);
  const VN services = ServicesDuLien(racine);
  ASSERT_EQ(services.size(), 2u);
  for (const uint32_t s : services) {
    EXPECT_TRUE(S(s).EstPere) << s;
    // A whole-class son and a split one.
    EXPECT_EQ(Fils(s).size(), 2u) << s;
  }
  const uint32_t classe = StructurePRV(racine, gdpClasse);
  const uint32_t dedoublee = StructurePRV(racine, gdpDedoublee);
  ASSERT_NE(classe, 0u);
  ASSERT_NE(dedoublee, 0u);
  EXPECT_EQ(Incoherences(), std::set<std::string>{});

  uint32_t premiere = 0;
  Service->CreerUnSousService(racine, premiere);
  EXPECT_EQ(ServicesDuLien(premiere), services);
  EXPECT_TRUE(ServicesDuLien(racine).empty());
  EXPECT_NE(LiensStructures().NumeroRelation(classe, premiere), 0u);
  EXPECT_EQ(Incoherences(), std::set<std::string>{});

  uint32_t seconde = 0;
  Service->CreerUnSousService(racine, seconde);
  const VN siens = ServicesDuLien(seconde);
  EXPECT_EQ(siens.size(), 2u);
  for (const uint32_t s : siens) EXPECT_TRUE(std::find(services.begin(), services.end(), s) == services.end()) << s;
  EXPECT_EQ(Incoherences(), std::set<std::string>{});

  Service->Supprimer(premiere);
  Service->Supprimer(seconde);
  EXPECT_EQ(Base().XiRelationRelationsMatiereMEF()->NombreRelationsFilles(racine), 0);
  const VN rendus = ServicesDuLien(racine);
  EXPECT_EQ(rendus.size(), 2u);
  for (const uint32_t s : rendus) EXPECT_EQ(Fils(s).size(), 2u) << s;
  EXPECT_NE(StructurePRV(racine, gdpClasse), 0u);
  EXPECT_NE(StructurePRV(racine, gdpDedoublee), 0u);
  // Nothing of the daughters' forecast is left.
  EXPECT_EQ(Services().NbArticles(), 6u);
  EXPECT_EQ(Incoherences(), std::set<std::string>{});
}

// Deactivated, the link's forecast goes whole (services and their sons,
// alignments, courses, teacher entries, class structures, its forecast
// structure); activated, it comes back.
TEST_F(MatiereMEFServicesReels, ActivationDefaitEtRefaitLaPrevision) {
  const uint32_t n = Racine();
  Service->CreerStructurePRVEtServicesPrevisionnels(n);
  TBaseXiTrv& x = Base();
  const auto nombres = [&] {
    return std::vector<uint32_t>{Services().NbArticles(),
                                 x.XiAlignementPrevisionnel()->NbArticles(),
                                 x.XiAlignementMatierePrevisionnel()->NbArticles(),
                                 x.XiCoursPrevisionnel()->NbArticles(),
                                 x.XiProfesseurPrevisionnel()->NbArticles(),
                                 x.XiStructureClassePrev()->NbArticles(),
                                 x.XiStructurePRV()->NbArticles()};
  };
  const std::vector<uint32_t> avant = nombres();
  EXPECT_EQ(avant, (std::vector<uint32_t>{4, 2, 2, 2, 2, 2, 1}));

  Service->GererActivation(n, false);
  EXPECT_EQ(nombres(), (std::vector<uint32_t>{0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Incoherences(), std::set<std::string>{});

  Service->GererActivation(n, true);
  EXPECT_EQ(nombres(), avant);
  EXPECT_EQ(ServicesDuLien(n).size(), 2u);
  EXPECT_EQ(Incoherences(), std::set<std::string>{});
}

// Each kind of change of a link reaches its forecast: the fathers, their
// automatic sons and what follows them.
TEST_F(MatiereMEFServicesReels, ChaqueGenreDeChangementAtteintLaPrevision) {
  TBaseXiTrv& x = Base();
  const uint32_t physique = CreerLigne<TypeMatiere>(*x.XiMatiere(), [](TypeMatiere& M) {
    M.Libelle = u"Physique";
    M.Code = u"PHYS";
  });
  const uint32_t discipline = CreerLigne<TypeDiscipline>(*x.XiDiscipline(), [](TypeDiscipline& D) { D.Nom = u"L1500"; });
  const uint32_t ponderation = CreerLigne<TypePonderation>(*x.XiPonderation(), [](TypePonderation& P) {
    P.Numerateur = 2;
    P.Denominateur = 1;
  });
  struct Cas {
    const char* nom;
    std::function<void(IServiceRelationMatiereMEF&, uint32_t)> changer;
    // Checked on each father and each of its sons.
    std::function<bool(const TypeServicePrevisionnel&)> suivi;
    size_t fils;  // per father, after
  };
  const Cas cas[] = {
      {"matiere", [&](IServiceRelationMatiereMEF& S, uint32_t n) { S.ModifierMatiere(n, physique); },
       [&](const TypeServicePrevisionnel& S) { return S.NumeroMatiere == physique; }, 1},
      {"ponderation", [&](IServiceRelationMatiereMEF& S, uint32_t n) { S.ModifierPonderation(n, ponderation); },
       [&](const TypeServicePrevisionnel& S) { return S.NumeroPonderation == ponderation; }, 1},
      {"discipline", [&](IServiceRelationMatiereMEF& S, uint32_t n) { S.ModifierDiscipline(n, discipline); },
       [&](const TypeServicePrevisionnel& S) { return S.NumeroDiscipline == discipline; }, 1},
      {"modalite",
       [&](IServiceRelationMatiereMEF& S, uint32_t n) {
         S.ModifierModaliteDElection(n, TypeModaliteDElection::Facultative);
       },
       [&](const TypeServicePrevisionnel& S) { return S.ModaliteDElection == TypeModaliteDElection::Facultative; },
       1},
      {"duree classe", [&](IServiceRelationMatiereMEF& S, uint32_t n) { S.ModifierDureeClasseEtablissement(n, Heures(3)); },
       [&](const TypeServicePrevisionnel& S) { return S.DureeClasse == Heures(3); }, 1},
      {"duree dedoublee",
       [&](IServiceRelationMatiereMEF& S, uint32_t n) { S.ModifierDureeDedoubleeEtablissement(n, Heures(1)); },
       [&](const TypeServicePrevisionnel& S) { return !S.EstPere || S.DureeDedoublee == Heures(1); }, 2},
      {"duree reduite",
       [&](IServiceRelationMatiereMEF& S, uint32_t n) { S.ModifierDureeReduiteEtablissement(n, Heures(0.5)); },
       [&](const TypeServicePrevisionnel& S) { return !S.EstPere || S.DureeReduite == Heures(0.5); }, 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const uint32_t mef = AutreMEF();
    ClasseDeMEF(mef);
    const uint32_t n = Racine([&](TypeRelationMatiereMEF& R) { R.NumeroMEF = mef; });
    Service->CreerStructurePRVEtServicesPrevisionnels(n);
    const VN services = ServicesDuLien(n);
    ASSERT_EQ(services.size(), 1u);
    c.changer(*Service, n);
    const VN apres = ServicesDuLien(n);
    ASSERT_EQ(apres, services);
    EXPECT_TRUE(c.suivi(S(apres[0])));
    const VN fils = Fils(apres[0]);
    EXPECT_EQ(fils.size(), c.fils);
    for (const uint32_t f : fils) EXPECT_TRUE(c.suivi(S(f))) << f;
    EXPECT_EQ(Incoherences(), std::set<std::string>{});
  }
  // The discipline reached the class structures and the forecast structure.
  for (const uint32_t structure : Numeros(*x.XiStructureClassePrev())) {
    const TypeStructureClassePrev ligne = Lire(*x.XiStructureClassePrev(), structure);
    const TDynArray<uint32_t> services =
        x.XiRelationStructureServiceClassePrev()->NumerosServicesDeStructure(structure).VersTableau();
    ASSERT_EQ(services.Length(), 1);
    EXPECT_EQ(ligne.NumeroDiscipline, S(services[0]).NumeroDiscipline) << structure;
  }
}

// An establishment split duration added then removed: the forecast
// structure of that kind comes and goes with the fathers' split sons and
// class structures.
TEST_F(MatiereMEFServicesReels, LaDureeDedoubleeVientEtRepartAvecSesStructures) {
  const uint32_t n = Racine();
  Service->CreerStructurePRVEtServicesPrevisionnels(n);
  EXPECT_EQ(StructurePRV(n, gdpDedoublee), 0u);
  Service->ModifierDureeDedoubleeEtablissement(n, Heures(1));
  EXPECT_NE(StructurePRV(n, gdpDedoublee), 0u);
  for (const uint32_t s : ServicesDuLien(n)) EXPECT_EQ(Fils(s).size(), 2u) << s;
  EXPECT_EQ(Base().XiStructureClassePrev()->NbArticles(), 4u);
  EXPECT_EQ(Incoherences(), std::set<std::string>{});

  Service->ModifierDureeDedoubleeEtablissement(n, TypeDuree());
  EXPECT_EQ(StructurePRV(n, gdpDedoublee), 0u);
  for (const uint32_t s : ServicesDuLien(n)) EXPECT_EQ(Fils(s).size(), 1u) << s;
  EXPECT_EQ(Base().XiStructureClassePrev()->NbArticles(), 2u);
  EXPECT_EQ(Incoherences(), std::set<std::string>{});
}

// The services that follow the link alone go with their whole forecast;
// one shared with another link stays, its head count computed again.
TEST_F(MatiereMEFServicesReels, SupprimerServicesPrevisionnelRetireLaPrevisionSansAutreLien) {
  const uint32_t n = Racine();
  Service->CreerStructurePRVEtServicesPrevisionnels(n);
  const VN services = ServicesDuLien(n);
  ASSERT_EQ(services.size(), 2u);
  const uint32_t autre = Racine([&](TypeRelationMatiereMEF& R) { R.NumeroMEF = AutreMEF(); });
  LienService(services[1], autre);
  Service->SupprimerServicesPrevisionnel(n);
  EXPECT_FALSE(Services().ArticleExiste(services[0]));
  EXPECT_TRUE(Services().ArticleExiste(services[1]));
  EXPECT_TRUE(ServicesDuLien(n).empty());
  // The remaining father, its son and their rows.
  EXPECT_EQ(Services().NbArticles(), 2u);
  EXPECT_EQ(Base().XiCoursPrevisionnel()->NbArticles(), 1u);
  EXPECT_EQ(Base().XiStructureClassePrev()->NbArticles(), 1u);
  EXPECT_EQ(Incoherences(), std::set<std::string>{});
}

}  // namespace ServicesRelationMatiereMEFReelsTest
