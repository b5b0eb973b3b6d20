// The unavailability maps of parents' meeting participants on a small
// school base: the 45 words stored as given, a new map replacing the old
// whole, a map of any other length refused with nothing written, the
// table's refusals and the array deletion.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "base/BaseXiTrv.h"
#include "link/ResultatsServices.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_DisponibiliteRencontre.h"
#include "services/meetings/ImplServiceTrv_DisponibiliteRencontre.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/meetings/TableTrv_DisponibiliteRencontre.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"

namespace ServicesDisponibiliteRencontreTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Partiel;

class DisponibilitesRencontre : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceDisponibiliteRencontre>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceDisponibiliteRencontre>(B.Liste());
    TypeSessionRencontre session{};
    session.Libelle = u"Rencontres parents-professeurs";
    Session = LigneBrute(*Base().XiSessionRencontre(), session);
    Professeur = B.CreerProfesseur(u"DURAND");
  }
  void TearDown() override { S.reset(); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiDisponibiliteRencontre& Xi() const { return *Base().XiDisponibiliteRencontre(); }

  // A map of ANbMots words, the word of index i (when given) set to
  // AMots[i].
  // The words travel as their 32 bits: bit b of a word is element b of
  // its set.
  static TypeDynArrayIndisponibiliteRencontre Carte(std::vector<uint32_t> AMots, int32_t ANbMots = 45) {
    static_assert(sizeof(BitSet) == sizeof(uint32_t));
    AMots.resize(ANbMots, 0);
    TypeDynArrayIndisponibiliteRencontre carte;
    carte.SetLength(ANbMots);
    for (int32_t i = 0; i < ANbMots; ++i) std::memcpy(&carte.Modifiable()[i], &AMots[i], sizeof(uint32_t));
    return carte;
  }
  static std::vector<uint32_t> Mots(const TypeDisponibiliteRencontre& ALigne) {
    std::vector<uint32_t> mots(45);
    std::memcpy(mots.data(), ALigne.Indisponibilites.data(), sizeof(ALigne.Indisponibilites));
    return mots;
  }
  static std::vector<uint32_t> Attendus(std::vector<uint32_t> ADebut) {
    ADebut.resize(45, 0);
    return ADebut;
  }

  TBaseServicesEssai B;
  IPtr<IServiceDisponibiliteRencontre> S;
  uint32_t Session = 0;
  uint32_t Professeur = 0;
};

TEST_F(DisponibilitesRencontre, CreationPuisCarteRemplaceeEntiere) {
  uint32_t numero = 0;
  S->Creer(Session, GR_Professeur, Professeur, Carte({1}), numero);
  TypeDisponibiliteRencontre ligne = Lire(Xi(), numero);
  EXPECT_EQ(ligne.NumeroSessionRencontre, Session);
  EXPECT_EQ(ligne.GenreElement, GR_Professeur);
  EXPECT_EQ(ligne.NumeroElement, Professeur);
  // Only bit 0 is set.
  EXPECT_EQ(Mots(ligne), Attendus({1}));
  EXPECT_TRUE(ligne.Indisponibilites[0].Contient(0));
  EXPECT_FALSE(ligne.Indisponibilites[0].Contient(1));
  S->ModifierIndisponibilite(numero, Carte({0, 0x80000000u, 6}));
  EXPECT_EQ(Mots(Lire(Xi(), numero)), Attendus({0, 0x80000000u, 6}));
  // The last word too.
  std::vector<uint32_t> dernier(45, 0);
  dernier[44] = 0xFFFFFFFFu;
  S->ModifierIndisponibilite(numero, Carte(dernier));
  EXPECT_EQ(Mots(Lire(Xi(), numero)), dernier);
}

TEST_F(DisponibilitesRencontre, CarteDUneAutreLongueurRefuseeSansEcriture) {
  uint32_t numero = 0;
  S->Creer(Session, GR_Professeur, Professeur, Carte({5}), numero);
  for (const int32_t longueur : {0, 1, 44, 46}) {
    uint32_t refuse = 0;
    EXPECT_THROW(S->Creer(Session, GR_Session, Session, Carte({1}, longueur), refuse), EArgumentInvalide) << longueur;
    EXPECT_THROW(S->ModifierIndisponibilite(numero, Carte({2}, longueur)), EArgumentInvalide) << longueur;
  }
  EXPECT_EQ(Xi().NbArticles(), 1u);
  EXPECT_EQ(Mots(Lire(Xi(), numero)), Attendus({5}));
}

TEST_F(DisponibilitesRencontre, RefusDeLaTableEtSuppressions) {
  uint32_t premier = 0;
  S->Creer(Session, GR_Professeur, Professeur, Carte({}), premier);
  // One map per session and participant; an absent participant.
  uint32_t refuse = 0;
  EXPECT_NE(MessageDe([&] { S->Creer(Session, GR_Professeur, Professeur, Carte({}), refuse); }), u"(aucune exception)");
  EXPECT_NE(MessageDe([&] { S->Creer(Session, GR_Professeur, 999, Carte({}), refuse); }), u"(aucune exception)");
  EXPECT_EQ(MessageDe([&] { S->ModifierIndisponibilite(999, Carte({})); }), u"Article inexistant");
  EXPECT_EQ(MessageDe([&] { S->Supprimer(0); }), u"Article inexistant");
  uint32_t second = 0;
  S->Creer(Session, GR_Session, Session, Carte({}), second);
  // The first absent: the second deleted all the same, the first failed.
  const IPtr<IResultatOperationTableau> partiel = Partiel(S->SupprimerTableau({999, second}, OOT_ContinuerSiErreur));
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreErreurs(), 1);
  EXPECT_FALSE(Xi().ArticleExiste(second));
  S->Supprimer(premier);
  EXPECT_EQ(Xi().NbArticles(), 0u);
}

}  // namespace ServicesDisponibiliteRencontreTest
