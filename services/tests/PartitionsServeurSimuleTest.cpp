// The class parts and partitions on the real path: the simulated main
// server serves a generated base with the program's own services
// (--services-base), the client's copy calls them through the published
// base's list, which announces the parts', partitions' and their links'
// services, the administrative import's links and the internships'
// relations, and never the import guardians' link (local only). Each class
// of 6ème gets a half-group partition of two parts, whose first part gives
// the partition its colour, then loses it again with its parts: on both
// sides every table holds the rows it held, no row refers to a missing one,
// and the copies agree. Bad input: a generation value that does not fit its
// rule is refused as an invalid argument, nothing changed nor sent.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "link/ResultatsServices.h"
#include "platform/Conversions.h"
#include "services/interfaces/ServiceTrv_PartieDeClasse.h"
#include "services/interfaces/ServiceTrv_Partition.h"
#include "services/interfaces/ServiceTrv_RelationCoursServiceGEP.h"
#include "services/interfaces/ServiceTrv_RelationDivisionMEFGEP.h"
#include "services/interfaces/ServiceTrv_RelationEleveGEPResponsableGEP.h"
#include "services/interfaces/ServiceTrv_RelationGroupeComposante.h"
#include "services/interfaces/ServiceTrv_RelationGroupeDivisionGEP.h"
#include "services/interfaces/ServiceTrv_RelationGroupeEleveGEP.h"
#include "services/interfaces/ServiceTrv_RelationPartiesDeClasse.h"
#include "services/interfaces/ServiceTrv_RelationSessionDeStageRessource.h"
#include "services/interfaces/ServiceTrv_RelationStageMaitreDeStage.h"
#include "services/interfaces/ServiceTrv_RelationStageProfesseur.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/structure/TableTrv_Partition.h"
#include "tables/structure/TableTrv_RelationPartiesDeClasse.h"

namespace PartitionsServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using ResultatsServicesEssai::MessageDe;
using V = std::vector<std::string>;

// The partitions' colours, $BBGGRR: the first partition of a class that has
// parts takes the palette's entry 5.
constexpr int32_t cCouleurPremierePartition = 0x800080;

class PartitionsServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  // The classes of the level "6ème" in the client's copy.
  std::vector<uint32_t> ClassesDeSixieme() const {
    TDynArray<uint32_t> numeros;
    FBase->XiClasse()->GetNumerosArticles(numeros);
    std::vector<uint32_t> classes;
    for (const uint32_t numero : numeros) {
      TypeClasse classe;
      FBase->XiClasse()->LireArticle(numero, classe);
      TypeNiveau niveau;
      if (classe.NumeroNiveau != 0 && FBase->XiNiveau()->TryLireArticle(classe.NumeroNiveau, niveau) &&
          niveau.Libelle == u"6ème")
        classes.push_back(numero);
    }
    return classes;
  }
  std::string Ident(const TXiClientServeur_& ATable, uint32_t ANumero) const {
    return std::to_string(ATable.GetIdentDeNumero(ANumero));
  }
  // Every stored table of the server's base, as the client's copy names
  // them: its rows' idents.
  std::map<std::string, std::set<uint32_t>> IdentsDesTablesServeur() {
    std::map<std::string, std::set<uint32_t>> tables;
    for (const auto& [nom, identsClient] : IdentsDesTables()) {
      std::vector<std::string> sortie;
      EXPECT_EQ(FCopies.Commander("idents " + nom, sortie), "OK") << nom;
      std::set<uint32_t>& idents = tables[nom];
      for (const std::string& ligne : LignesServeur()) {
        if (ligne != "IDENTS " + nom && ligne.rfind("IDENTS " + nom + " ", 0) != 0) continue;
        std::istringstream lecture(ligne.substr(std::string("IDENTS ").size() + nom.size()));
        for (uint32_t ident = 0; lecture >> ident;) idents.insert(ident);
      }
    }
    return tables;
  }
  bool GestionParEleves() const { return FBase->ParametresConfiguration()->GetGestionParEleves(); }
};

// The registered services are announced to the client (mask 10); the
// import guardians' link, local only, is not: the client's getter finds
// nothing under its GUID.
TEST_F(PartitionsServeurSimule, ServicesAnnoncesSaufLeLienLocal) {
  const struct {
    const char* Nom;
    TGUID Guid;
  } annonces[] = {
#define MK_ANNONCE(N) {#N, N::IID}
      MK_ANNONCE(IServicePartieDeClasse),
      MK_ANNONCE(IServicePartition),
      MK_ANNONCE(IServiceRelationPartiesDeClasse),
      MK_ANNONCE(IServiceRelationGroupeComposante),
      MK_ANNONCE(IServiceRelationGroupeDivisionGEP),
      MK_ANNONCE(IServiceRelationGroupeEleveGEP),
      MK_ANNONCE(IServiceRelationCoursServiceGEP),
      MK_ANNONCE(IServiceRelationDivisionMEFGEP),
      MK_ANNONCE(IServiceRelationStageMaitreDeStage),
      MK_ANNONCE(IServiceRelationStageProfesseur),
      MK_ANNONCE(IServiceRelationSessionDeStageRessource),
#undef MK_ANNONCE
  };
  for (const auto& annonce : annonces) EXPECT_TRUE(FListe->ProxyRecense(annonce.Guid)) << annonce.Nom;

  EXPECT_FALSE(FListe->ProxyRecense(IServiceRelationEleveGEPResponsableGEP::IID));
  EXPECT_EQ(VersUtf8(MessageDe([&] { Service<IServiceRelationEleveGEPResponsableGEP>(); })),
            "Service non recensé {A640AF7B-4FB7-44E5-8C34-7CC1CA42A7EE}");
  EXPECT_EQ(Debutant(LignesServeur(), "SERVICE "), V{});
}

// Each class of 6ème: a half-group partition with its two parts, made and
// deleted through the client's list; each call's rows come back in one
// notification before its reply, and afterwards both bases hold the rows
// they held.
TEST_F(PartitionsServeurSimule, DemiGroupesDeSixiemeCreesPuisSupprimes) {
  const std::vector<uint32_t> classes = ClassesDeSixieme();
  ASSERT_FALSE(classes.empty());
  TXiPartition& partitions = *FBase->XiPartition();
  TXiPartieDeClasse& parties = *FBase->XiPartieDeClasse();
  for (const uint32_t classe : classes) ASSERT_EQ(partitions.GetPartitionsDeClasse(classe).Count(), 0) << classe;
  const std::map<std::string, std::set<uint32_t>> client = IdentsDesTables();
  const std::map<std::string, std::set<uint32_t>> serveur = IdentsDesTablesServeur();
  ASSERT_EQ(serveur, client);
  LignesServeur();

  IPtr<IServicePartition> servicePartitions = Service<IServicePartition>();
  IPtr<IServicePartieDeClasse> serviceParties = Service<IServicePartieDeClasse>();
  std::map<uint32_t, uint32_t> partitionDe;
  std::map<uint32_t, std::vector<uint32_t>> partiesDe;
  V attendues;
  for (const uint32_t classe : classes) {
    uint32_t partition = 0;
    servicePartitions->Creer(u"Demi-groupes", classe, GAPDedoublement, false, partition);
    ASSERT_NE(partition, 0u);
    partitionDe[classe] = partition;
    attendues.push_back("SERVICE IServicePartition.Creer " + Ident(*FBase->XiClasse(), classe));
    for (const uint32_t moitie : {1u, 2u}) {
      uint32_t partie = 0;
      serviceParties->CreerParGenerationAuto(u"Groupe " + IntToStr(static_cast<int32_t>(moitie)), classe, partition,
                                             GAPDedoublement, moitie, partie);
      ASSERT_NE(partie, 0u);
      partiesDe[classe].push_back(partie);
      attendues.push_back("SERVICE IServicePartieDeClasse.CreerParGenerationAuto " + Ident(*FBase->XiClasse(), classe) +
                          " " + Ident(partitions, partition));
    }
  }
  V lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "), attendues) << ::testing::PrintToString(lignes);
  // One notification per call: the partition, then each part (the first
  // with its partition's new colour).
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION").size(), 3 * classes.size()) << ::testing::PrintToString(lignes);
  for (const uint32_t classe : classes) {
    const uint32_t partition = partitionDe[classe];
    EXPECT_TRUE(Notifie(lignes, &partitions, GMA_Creation, partitions.GetIdentDeNumero(partition)));
    EXPECT_TRUE(Notifie(lignes, &partitions, GMA_Modification, partitions.GetIdentDeNumero(partition)));
    TypePartition ligne;
    partitions.LireArticle(partition, ligne);
    EXPECT_EQ(ligne.NumeroClasse, classe);
    EXPECT_EQ(ligne.CouleurParties, cCouleurPremierePartition) << classe;
    EXPECT_FALSE(ligne.Gaev);
    for (size_t i = 0; i < partiesDe[classe].size(); ++i) {
      const uint32_t partie = partiesDe[classe][i];
      EXPECT_TRUE(Notifie(lignes, &parties, GMA_Creation, parties.GetIdentDeNumero(partie)));
      TypePartieDeClasse lignePartie;
      parties.LireArticle(partie, lignePartie);
      EXPECT_EQ(lignePartie.NumeroClasse, classe);
      EXPECT_EQ(lignePartie.NumeroPartition, partition);
      EXPECT_EQ(lignePartie.GenerationAutomatique, GAPDedoublement);
      EXPECT_EQ(lignePartie.ValeurGeneration, i + 1);
    }
    // Both halves in the one partition: no other part of the class to tie
    // them to.
    EXPECT_EQ(FBase->XiRelationPartiesDeClasse()->NumerosRelationsEntreParties(partiesDe[classe][0],
                                                                              partiesDe[classe][1])
                  .Count(),
              0);
  }
  EXPECT_EQ(LignesAReferencesInvalides(), std::set<std::string>{});
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});

  // The partitions deleted through the client's list: their parts go first,
  // the last one taking its partition, all in the call's one notification.
  attendues.clear();
  for (const uint32_t classe : classes) {
    attendues.push_back("SERVICE IServicePartition.Supprimer " + Ident(partitions, partitionDe[classe]));
    servicePartitions->Supprimer(partitionDe[classe], GestionParEleves());
  }
  lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "), attendues) << ::testing::PrintToString(lignes);
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION").size(), classes.size()) << ::testing::PrintToString(lignes);
  for (const uint32_t classe : classes) {
    EXPECT_FALSE(partitions.ArticleExiste(partitionDe[classe]));
    for (const uint32_t partie : partiesDe[classe]) EXPECT_FALSE(parties.ArticleExiste(partie));
  }
  EXPECT_EQ(IdentsDesTables(), client);
  EXPECT_EQ(IdentsDesTablesServeur(), serveur);
  EXPECT_EQ(LignesAReferencesInvalides(), std::set<std::string>{});
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

// A generation value that does not fit its rule: the server's refusal comes
// back as an invalid argument, before any change; nothing is sent.
TEST_F(PartitionsServeurSimule, ValeurDeGenerationInvalideRefusee) {
  const std::vector<uint32_t> classes = ClassesDeSixieme();
  ASSERT_FALSE(classes.empty());
  const uint32_t classe = classes[0];
  const std::map<std::string, std::set<uint32_t>> tables = IdentsDesTables();
  LignesServeur();
  const struct {
    TypeGenreGenerationAutomatiquePartie Genre;
    uint32_t Valeur;
  } cas[] = {{GAPDedoublement, 3}, {GAPUnTiersDeuxTiers, 1}, {GAPAucun, 1}};
  for (const auto& c : cas) {
    uint32_t partie = 0;
    try {
      Service<IServicePartieDeClasse>()->CreerParGenerationAuto(u"Groupe 3", classe, 0, c.Genre, c.Valeur, partie);
      ADD_FAILURE() << "aucune exception " << c.Valeur;
    } catch (const EArgumentInvalide& e) {
      EXPECT_EQ(VersUtf8(e.Message()), "valeur génération invalide");
    }
    EXPECT_EQ(partie, 0u);
  }
  const V lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE ").size(), std::size(cas)) << ::testing::PrintToString(lignes);
  for (const std::string& ligne : Debutant(lignes, "SERVICE "))
    EXPECT_EQ(ligne, "SERVICE IServicePartieDeClasse.CreerParGenerationAuto " + Ident(*FBase->XiClasse(), classe) +
                         " 0");
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION"), V{}) << ::testing::PrintToString(lignes);
  EXPECT_EQ(IdentsDesTables(), tables);
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

}  // namespace PartitionsServeurSimuleTest
