// The assessments on the real path: the simulated main server serves a
// generated base with the program's assessment and teacher links' services
// (--services-base), the marks' and links' services being its doubles. Every
// subject is first given a meta-subject of its own by a command of the
// server, so that each service has a teacher link. The mean of 6A's "Évaluation
// diagnostique" (made by the server's test command) computed through the
// published base's proxy runs there by idents and comes back with its
// teacher link; then, every mean emptied and every teacher link removed,
// the computation of every assessment leaves on each link the four sums
// that the test works out itself from the assessments, and both copies
// agree.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/BoucleMessages.h"
#include "queries/Requetes_ServiceNotation.h"
#include "services/interfaces/ServiceTrv_Devoir.h"
#include "services/interfaces/ServiceTrv_RelationProfMetaMatiere.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/types/Type_Note.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/marks/TableTrv_RelationProfMetaMatiere.h"

namespace DevoirsServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using ResultatsServicesEssai::MessageDe;
using TLignes = std::vector<std::string>;
using namespace std::chrono_literals;

class DevoirsServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  static TDynArray<uint32_t> Numeros(const TXi& ATable) {
    TDynArray<uint32_t> numeros;
    ATable.GetNumerosArticles(numeros);
    return numeros;
  }

  // Each subject without a meta-subject gets one of its own (a command of
  // the server: the subjects' service asks services it does not offer).
  void MetaMatieresDesMatieres() {
    std::vector<std::string> lignes;
    ASSERT_EQ(FCopies.Commander("metamatieres", lignes), "OK");
    lignes = LignesServeur();
    const TLignes compte = Debutant(lignes, "METAMATIERES ");
    ASSERT_EQ(compte.size(), 1u) << ::testing::PrintToString(lignes);
    ASSERT_GT(std::stoi(compte[0].substr(13)), 0);
    TXiMatiere& matieres = *FBase->XiMatiere();
    ASSERT_TRUE(TraiterMessagesJusqua(
        [&] {
          int32_t sans = 0;
          for (const uint32_t matiere : Numeros(matieres)) {
            TypeMatiere ligne;
            matieres.LireArticle(matiere, ligne);
            if (ligne.NumeroMetaMatiere == 0 && matieres.EstModifiable(matiere)) ++sans;
          }
          return sans == 0;
        },
        20s));
  }

  // The four sums of a teacher link.
  struct TSommes {
    TypeLongNote Moyennes = 0, EcartsSup = 0, EcartsInf = 0, Coefficients = 0;
    bool operator==(const TSommes&) const = default;
  };
  static std::string Texte(const TSommes& A) {
    char texte[64];
    std::snprintf(texte, sizeof texte, "%X %X %X %X", A.Moyennes, A.EcartsSup, A.EcartsInf, A.Coefficients);
    return texte;
  }
};

TEST_F(DevoirsServeurSimule, MoyenneDeLEvaluationDiagnostiqueParLeProxy) {
  MetaMatieresDesMatieres();
  std::vector<std::string> lignes;
  ASSERT_EQ(FCopies.Commander("devoir 6A 10,12,14 Évaluation diagnostique", lignes), "OK");
  lignes = LignesServeur();
  const TLignes cree = Debutant(lignes, "DEVOIR ");
  ASSERT_EQ(cree.size(), 1u) << ::testing::PrintToString(lignes);
  const uint32_t ident = static_cast<uint32_t>(std::stoul(cree[0].substr(7)));
  TXiDevoir& devoirs = *FBase->XiDevoir();
  ASSERT_TRUE(TraiterMessagesJusqua(
      [&] {
        const uint32_t numero = devoirs.GetNumeroDIdent(ident);
        return numero != 0 && FBase->XiNoteDEleve()->NumerosNotesDeDevoir(numero).Count() == 3;
      },
      20s));
  const uint32_t devoir = devoirs.GetNumeroDIdent(ident);
  TypeDevoir lu;
  devoirs.LireArticle(devoir, lu);
  EXPECT_EQ(lu.NatureDevoir, u"Évaluation diagnostique");
  EXPECT_EQ(lu.Moyenne, cNoteIndefinie);
  LignesServeur();

  Service<IServiceDevoir>()->CalculerMoyenneEtEcartType(devoir);
  devoirs.LireArticle(devoir, lu);
  EXPECT_EQ(lu.Moyenne, 0x0C00);
  EXPECT_EQ(lu.EcartSup, 0x0200);
  EXPECT_EQ(lu.EcartInf, 0x0200);
  const TLignes serveur = LignesServeur();
  EXPECT_EQ(Debutant(serveur, "SERVICE IServiceDevoir."),
            TLignes{"SERVICE IServiceDevoir.CalculerMoyenneEtEcartType " + std::to_string(ident)});
  // Its teacher link, created on the way by the program's own service
  // there and sent here, holds it alone.
  uint32_t service = 0;
  const uint32_t relation = FBase->RequetesServiceNotation()->RelationProfMetaMatiereDeDevoir(devoir, service);
  ASSERT_NE(relation, 0u);
  EXPECT_TRUE(Notifie(serveur, FBase->XiRelationProfMetaMatiere(), GMA_Creation,
                      FBase->XiRelationProfMetaMatiere()->GetIdentDeNumero(relation)))
      << ::testing::PrintToString(serveur);
  TypeRelationProfMetaMatiere sommes;
  FBase->XiRelationProfMetaMatiere()->LireArticle(relation, sommes);
  EXPECT_EQ(Texte({sommes.Moyennes, sommes.EcartsSup, sommes.EcartsInf, sommes.Coefficients}), "C00 200 200 100");
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

TEST_F(DevoirsServeurSimule, SommesDesLiensEgalesAuxSommesDesDevoirs) {
  MetaMatieresDesMatieres();
  TXiDevoir& devoirs = *FBase->XiDevoir();
  const TDynArray<uint32_t> numeros = Numeros(devoirs);
  ASSERT_GT(numeros.Length(), 0);
  // Means emptied, teacher links removed.
  for (const uint32_t devoir : numeros) {
    TypeDevoir ligne;
    devoirs.LireArticle(devoir, ligne);
    ligne.Moyenne = cNoteIndefinie;
    ligne.EcartSup = 0;
    ligne.EcartInf = 0;
    Service<IServiceDevoir>()->Modifier(devoir, ligne);
  }
  for (const uint32_t relation : Numeros(*FBase->XiRelationProfMetaMatiere()))
    Service<IServiceRelationProfMetaMatiere>()->Supprimer(relation);
  ASSERT_EQ(FBase->XiRelationProfMetaMatiere()->NbArticles(), 0u);

  std::vector<std::string> echecs;
  for (const uint32_t devoir : numeros) {
    const Chaine message = MessageDe([&] { Service<IServiceDevoir>()->CalculerMoyenneEtEcartType(devoir); });
    if (message != u"(aucune exception)")
      echecs.push_back(std::to_string(devoirs.GetIdentDeNumero(devoir)) + ": " + VersUtf8(message));
  }
  EXPECT_TRUE(echecs.empty()) << ::testing::PrintToString(echecs);

  // The test's own sums, over the assessments with a numeric mean, each on
  // the link of its first service.
  std::map<uint32_t, TSommes> attendues;
  int32_t numeriques = 0;
  for (const uint32_t devoir : numeros) {
    TypeDevoir ligne;
    devoirs.LireArticle(devoir, ligne);
    if (!Type_Note::EstNoteNumerique(ligne.Moyenne)) continue;
    ++numeriques;
    uint32_t service = 0;
    const uint32_t relation = FBase->RequetesServiceNotation()->RelationProfMetaMatiereDeDevoir(devoir, service);
    ASSERT_NE(relation, 0u) << devoirs.GetIdentDeNumero(devoir);
    TSommes& s = attendues[relation];
    const TypeNote c = ligne.Coefficient;
    s.Moyennes = Type_Note::AjouterNotes(s.Moyennes, Type_Note::MultiplierNotesEnReel(ligne.Moyenne, c));
    s.EcartsSup = Type_Note::AjouterNotes(s.EcartsSup, Type_Note::MultiplierNotesEnReel(ligne.EcartSup, c));
    s.EcartsInf = Type_Note::AjouterNotes(s.EcartsInf, Type_Note::MultiplierNotesEnReel(ligne.EcartInf, c));
    s.Coefficients = Type_Note::AjouterNotes(s.Coefficients, TypeLongNote{c});
  }
  EXPECT_GT(numeriques, numeros.Length() / 2);
  const TDynArray<uint32_t> relations = Numeros(*FBase->XiRelationProfMetaMatiere());
  EXPECT_EQ(static_cast<size_t>(relations.Length()), attendues.size());
  for (const uint32_t relation : relations) {
    TypeRelationProfMetaMatiere ligne;
    FBase->XiRelationProfMetaMatiere()->LireArticle(relation, ligne);
    EXPECT_EQ(Texte({ligne.Moyennes, ligne.EcartsSup, ligne.EcartsInf, ligne.Coefficients}), Texte(attendues[relation]))
        << relation;
  }
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace DevoirsServeurSimuleTest
