// The parents' meetings on the real path: the simulated main server serves a
// generated base with the program's own services (--services-base), the
// client's copy calls them through the published base's list. The base's
// meeting session, which 6A and 6B take part in, has no meeting yet: brought
// up to date there, it gives each pupil of those classes (every pupil has a
// legal guardian) one meeting a teacher of his team, with the subject that
// teacher teaches him and his guardians, here as there; brought up to date
// again, it creates and deletes nothing. Bad input there: a meeting moved to
// class 0 is refused as a missing article, nothing changed nor sent.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/ExceptionSerialisable.h"
#include "foundation/TypeListe.h"
#include "platform/Conversions.h"
#include "queries/Requetes_Eleve.h"
#include "services/interfaces/ServiceTrv_Rencontre.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/meetings/TableTrv_RelationClasseSessionRencontre.h"
#include "tables/meetings/TableTrv_RelationRencontreMatiere.h"
#include "tables/meetings/TableTrv_RelationRencontreResponsable.h"
#include "tables/meetings/TableTrv_Rencontre.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"

namespace RencontresServeurSimuleTest {

using ResultatsServicesEssai::MessageDe;

using CopiesServeurSimule::Debutant;
using V = std::vector<std::string>;

template <class T>
std::vector<uint32_t> Elements(const TypeListe<T>& AListe) {
  std::vector<uint32_t> elements;
  for (int32_t i = 0; i < AListe.Count(); ++i) elements.push_back(AListe.Element(i));
  return elements;
}

class RencontresServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  TXiRencontre& Rencontres() const { return *FBase->XiRencontre(); }
  TXiRelationRencontreMatiere& Matieres() const { return *FBase->XiRelationRencontreMatiere(); }
  TXiRelationRencontreResponsable& Responsables() const { return *FBase->XiRelationRencontreResponsable(); }

  // The base's one meeting session, in the client's copy.
  uint32_t Session() const {
    TDynArray<uint32_t> numeros;
    FBase->XiSessionRencontre()->GetNumerosArticles(numeros);
    return numeros.Length() == 1 ? numeros[0] : 0;
  }

  // The pupils of the class over the year who have a legal guardian, each
  // with the guardians of his legal relations.
  std::map<uint32_t, std::set<uint32_t>> ElevesAvecResponsable(uint32_t AClasse) const {
    TypeEnsembleCardinal eleves;
    FBase->RequetesEleve()->ElevesDeClassePrincipaleSurAnnee(AClasse, eleves);
    std::map<uint32_t, std::set<uint32_t>> resultat;
    for (int32_t i = 0; i < eleves.Count(); ++i) {
      for (const uint32_t relation :
           Elements(FBase->XiRelationEleveResponsable()->GetRelationsLegalesDEleve(eleves.Element(i)))) {
        TypeRelationEleveResponsable ligne;
        FBase->XiRelationEleveResponsable()->LireArticle(relation, ligne);
        resultat[eleves.Element(i)].insert(ligne.NumeroResponsable);
      }
    }
    return resultat;
  }

  // The idents of the rows of the three meeting tables.
  std::map<std::string, std::set<uint32_t>> IdentsRencontres() const {
    std::map<std::string, std::set<uint32_t>> idents;
    const std::pair<const char*, TXiClientServeur_*> tables[] = {
        {"rencontres", &Rencontres()}, {"matieres", &Matieres()}, {"responsables", &Responsables()}};
    for (const auto& [nom, table] : tables) {
      std::set<uint32_t>& siens = idents[nom];
      TDynArray<uint32_t> numeros;
      table->GetNumerosArticles(numeros);
      for (const uint32_t numero : numeros) siens.insert(table->GetIdentDeNumero(numero));
    }
    return idents;
  }
};

// The session brought up to date twice: the first time every meeting of
// the pupils of its classes who have a guardian appears on both sides, the
// second changes nothing.
TEST_F(RencontresServeurSimule, ActualiserDeSessionCreeLesRencontresPuisRien) {
  const uint32_t session = Session();
  ASSERT_NE(session, 0u);
  const uint32_t classeA = Classe(u"6A");
  const uint32_t classeB = Classe(u"6B");
  ASSERT_NE(classeA, 0u);
  ASSERT_NE(classeB, 0u);
  // The session holds 6A and 6B and no meeting yet; every pupil of the
  // generated base has one or two legal guardians.
  TXiRelationClasseSessionRencontre& classes = *FBase->XiRelationClasseSessionRencontre();
  TCardinalDynArray liees;
  classes.NumerosClassesDeSession(session, liees);
  EXPECT_EQ(std::set<uint32_t>(liees.begin(), liees.end()), (std::set<uint32_t>{classeA, classeB}));
  ASSERT_EQ(Rencontres().NbArticles(), 0u);
  std::map<uint32_t, std::set<uint32_t>> eleves;
  std::map<uint32_t, uint32_t> classeDEleve;
  for (const uint32_t classe : {classeA, classeB}) {
    TypeEnsembleCardinal membres;
    FBase->RequetesEleve()->ElevesDeClassePrincipaleSurAnnee(classe, membres);
    const std::map<uint32_t, std::set<uint32_t>> siens = ElevesAvecResponsable(classe);
    ASSERT_EQ(siens.size(), static_cast<size_t>(membres.Count()));
    for (const auto& [eleve, responsables] : siens) {
      eleves[eleve] = responsables;
      classeDEleve[eleve] = classe;
    }
  }
  LignesServeur();

  Service<IServiceRencontre>()->ActualiserDeSession(session);
  V lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "), V{"SERVICE IServiceRencontre.ActualiserDeSession " +
                                            std::to_string(FBase->XiSessionRencontre()->GetIdentDeNumero(session))})
      << ::testing::PrintToString(lignes);

  // Each pupil meets several teachers, once each, with one subject and his
  // guardian, unplaced at the session's default length.
  const TypeSessionRencontre ligneSession = LignesEssai::Lire(*FBase->XiSessionRencontre(), session);
  std::map<uint32_t, std::set<uint32_t>> professeursDEleve;
  TDynArray<uint32_t> numeros;
  Rencontres().GetNumerosArticles(numeros);
  ASSERT_GT(numeros.Length(), 0);
  for (const uint32_t numero : numeros) {
    SCOPED_TRACE(numero);
    const TypeRencontre rencontre = LignesEssai::Lire(Rencontres(), numero);
    EXPECT_EQ(rencontre.NumeroSessionRencontre, session);
    ASSERT_EQ(eleves.count(rencontre.NumeroEleve), 1u);
    EXPECT_EQ(rencontre.NumeroClasse, classeDEleve[rencontre.NumeroEleve]);
    EXPECT_TRUE(professeursDEleve[rencontre.NumeroEleve].insert(rencontre.NumeroProfesseur).second);
    EXPECT_EQ(rencontre.Place, TXiRencontre::cPlaceAucune);
    EXPECT_EQ(rencontre.Duree, ligneSession.DureeRencontreParDefaut);
    EXPECT_FALSE(rencontre.CreationManuelle);
    TCardinalDynArray sujets;
    Matieres().NumerosMatieresDeRencontre(numero, sujets);
    ASSERT_EQ(sujets.Length(), 1);
    EXPECT_TRUE(FBase->XiMatiere()->ArticleExiste(sujets[0]));
    const std::vector<uint32_t> responsables = Elements(Responsables().NumerosResponsablesDeRencontre(numero));
    EXPECT_EQ(std::set<uint32_t>(responsables.begin(), responsables.end()), eleves[rencontre.NumeroEleve]);
  }
  ASSERT_EQ(professeursDEleve.size(), eleves.size());
  // The login fixture's brother and sister, the only ones of one class to
  // share their guardian, share their teachers too.
  std::vector<uint32_t> fratrie;
  for (const auto& [eleve, responsables] : eleves)
    for (const auto& [autre, siens] : eleves)
      if (autre != eleve && siens == responsables && classeDEleve[autre] == classeDEleve[eleve])
        fratrie.push_back(eleve);
  ASSERT_EQ(fratrie.size(), 2u);
  EXPECT_GT(professeursDEleve[fratrie[0]].size(), 3u);
  EXPECT_EQ(professeursDEleve[fratrie[0]], professeursDEleve[fratrie[1]]);

  // Every row made there came as a change of the copy: a subject and each
  // of the pupil's guardians for each meeting.
  size_t liensResponsables = 0;
  for (const uint32_t numero : numeros)
    liensResponsables += eleves[LignesEssai::Lire(Rencontres(), numero).NumeroEleve].size();
  const auto idents = IdentsRencontres();
  const struct {
    const char* Nom;
    const TXi* Table;
    size_t Lignes;
  } tables[] = {{"rencontres", &Rencontres(), static_cast<size_t>(numeros.Length())},
                {"matieres", &Matieres(), static_cast<size_t>(numeros.Length())},
                {"responsables", &Responsables(), liensResponsables}};
  for (const auto& [nom, table, nombre] : tables) {
    SCOPED_TRACE(nom);
    EXPECT_EQ(idents.at(nom).size(), nombre);
    for (const uint32_t ident : idents.at(nom)) EXPECT_TRUE(Notifie(lignes, table, GMA_Creation, ident)) << ident;
  }
  EXPECT_EQ(LignesAReferencesInvalides(), std::set<std::string>{});
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});

  // Again: nothing to create, nothing to delete, nothing sent.
  Service<IServiceRencontre>()->ActualiserDeSession(session);
  lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE ").size(), 1u) << ::testing::PrintToString(lignes);
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION MA:"), V{}) << ::testing::PrintToString(lignes);
  EXPECT_EQ(IdentsRencontres(), idents);
  EXPECT_EQ(LignesAReferencesInvalides(), std::set<std::string>{});
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

// A meeting moved to class 0: the missing class's refusal comes back, the
// meeting keeps its class, nothing is sent.
TEST_F(RencontresServeurSimule, ModifierClasseZeroRefusee) {
  const uint32_t session = Session();
  ASSERT_NE(session, 0u);
  Service<IServiceRencontre>()->ActualiserDeSession(session);
  TDynArray<uint32_t> numeros;
  Rencontres().GetNumerosArticles(numeros);
  ASSERT_GT(numeros.Length(), 0);
  const uint32_t rencontre = numeros[0];
  const uint32_t classe = LignesEssai::Lire(Rencontres(), rencontre).NumeroClasse;
  const auto idents = IdentsRencontres();
  LignesServeur();

  // The server's missing-article exception is no serialisable one: it
  // travels as the plain serialisable exception with its message.
  EXPECT_EQ(MessageDe([&] { Service<IServiceRencontre>()->ModifierClasse(rencontre, 0); }), u"Article inexistant");
  const V lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "), V{"SERVICE IServiceRencontre.ModifierClasse " +
                                            std::to_string(Rencontres().GetIdentDeNumero(rencontre)) + " 0"})
      << ::testing::PrintToString(lignes);
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION"), V{}) << ::testing::PrintToString(lignes);
  EXPECT_EQ(LignesEssai::Lire(Rencontres(), rencontre).NumeroClasse, classe);
  EXPECT_EQ(IdentsRencontres(), idents);
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

}  // namespace RencontresServeurSimuleTest
