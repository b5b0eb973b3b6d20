#include "datacore/XiClientServeur.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>

#include "datacore/ExceptionsXi.h"
#include "datacore/NetXi.h"
#include "foundation/ExceptionResultat.h"
#include "datacore/tests/HookEssai.h"
#include "datacore/tests/TablesEssai.h"
#include "foundation/ObjetInterfacable.h"

namespace XiClientServeurTest {

namespace {

// A modification delegate that creates through the table's own operations
// and records what it was asked.
class TDelegueEssai : public TObjetInterfacable, public IPersistanceXi {
  MK_CLASSE(TDelegueEssai);

 public:
  explicit TDelegueEssai(TXiClientServeur<TypeClasseT>* ATable) : TObjetInterfacable(false), FTable(ATable) {}
  uint32_t CreerArticle(void* AArticle) override {
    FJournal += "C ";
    auto& classe = *static_cast<TypeClasseT*>(AArticle);
    classe.Ident = 1000 + FTable->NbArticles();
    return FTable->CreerArticle(classe);
  }
  void ModifierArticle(uint32_t ANumero, void*) override { FJournal += "M" + std::to_string(ANumero) + " "; }
  void SupprimerArticle(uint32_t ANumero) override { FJournal += "S" + std::to_string(ANumero) + " "; }
  void GetNom(Chaine& ANom) override { ANom = u"Classes"; }
  std::string FJournal;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TDelegueEssai, IPersistanceXi>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiClientServeur<TypeClasseT>* FTable;
};
MK_DEFINIR_CLASSE(TDelegueEssai, TObjetInterfacable, nullptr)

}  // namespace

TEST(XiClientServeur, IdentsDonnesEtRenduSurRefus) {
  TXiClasseT classes;
  ASSERT_NE(classes.ChampIdent(), nullptr);
  ASSERT_NE(classes.IndexIdent(), nullptr);
  TypeClasseT a = Classe(u"6A", 1);
  EXPECT_EQ(classes.Creer(a), 1u);
  EXPECT_EQ(a.Ident, 1u);
  TypeClasseT doublon = Classe(u"6A", 2);
  try {
    classes.Creer(doublon);
    FAIL();
  } catch (const EExceptionCreationImpossible& e) {
    EXPECT_EQ(Utf8(e.Message()), "Erreur : création de l'article impossible\n\rTXiClasseT");
  }
  EXPECT_EQ(classes.DernierIdent(), 1u);
  EXPECT_EQ(DernierResultat(), -2);
  TypeClasseT b = Classe(u"6B", 1);
  EXPECT_EQ(classes.Creer(b), 2u);
  EXPECT_EQ(b.Ident, 2u);
  EXPECT_EQ(EtatXi(classes), "articles=[1, 2] libres=[]");
  EXPECT_EQ(NumerosIndex(classes.IndexIdent()), "[1, 2]");
  EXPECT_EQ(classes.GetNumeroDIdent(2), 2u);
  EXPECT_EQ(classes.GetNumeroDIdent(7), 0u);
  EXPECT_EQ(classes.GetIdentDeNumero(1), 1u);
  EXPECT_EQ(classes.GetIdentDeNumero(9), 0u);
  EXPECT_EQ(classes.GetIdentDeNumeroAvecException(0), 0u);
  EXPECT_THROW(classes.GetIdentDeNumeroAvecException(9), EExceptionArticleInexistant);
  EXPECT_EQ(classes.GetNumeroDIdentAvecException(0), 0u);
  EXPECT_THROW(classes.GetNumeroDIdentAvecException(7), EExceptionArticleInexistant);
}

TEST(XiClientServeur, LeDernierIdentSuitLesTransactions) {
  TXiClasseT classes;
  TypeClasseT a = Classe(u"A", 0);
  classes.Creer(a);
  classes.DebuterTransaction();
  // The level materialises at the first creation, whose ident is already
  // given: the snapshot holds it.
  TypeClasseT b = Classe(u"B", 0);
  TypeClasseT c = Classe(u"C", 0);
  classes.Creer(b);
  classes.Creer(c);
  EXPECT_EQ(classes.DernierIdent(), 3u);
  classes.Rollback();
  EXPECT_EQ(classes.DernierIdent(), 2u);
  EXPECT_EQ(classes.NbArticles(), 1u);
  classes.DebuterTransaction();
  classes.Creer(b);
  classes.Commit();
  EXPECT_EQ(b.Ident, 3u);
  EXPECT_EQ(classes.DernierIdent(), 3u);
}

TEST(XiClientServeur, Modifications) {
  TXiClasseT classes;
  TypeClasseT a = Classe(u"A", 0);
  TypeClasseT b = Classe(u"B", 0);
  classes.Creer(a);
  classes.Creer(b);
  a.Rang = 4;
  EXPECT_TRUE(classes.Modifier(1, a));
  EXPECT_EQ(classes.GetArticle(1, 1)->Contenu.Rang, 4);
  TypeClasseT autreIdent = a;
  autreIdent.Ident = 9;
  try {
    classes.Modifier(1, autreIdent);
    FAIL();
  } catch (const EExceptionModificationIdent& e) {
    EXPECT_EQ(Utf8(e.Message()), "Tentative de modification d'un champ protégé (ident)");
  }
  TypeClasseT doublon = b;
  doublon.Nom = u"A";
  try {
    classes.Modifier(2, doublon);
    FAIL();
  } catch (const EExceptionModificationImpossible& e) {
    EXPECT_EQ(Utf8(e.Message()), "Erreur : modification de l'article impossible");
  }
  EXPECT_THROW(classes.Modifier(7, a), EExceptionArticleInexistant);
  EXPECT_THROW(classes.Supprimer(7), EExceptionArticleInexistant);
  EXPECT_TRUE(classes.Supprimer(2));
  EXPECT_EQ(EtatXi(classes), "articles=[1] libres=[]");
}

// A deletion a hook refuses is told as a refusal ("Suppression impossible"),
// by the table as by the delegate that stands in for a stored table's
// identifiers; a number of no row stays a missing article.
TEST(XiClientServeur, SuppressionRefuseeParUnHook) {
  TXiClasseT classes;
  TypeClasseT a = Classe(u"A", 0);
  classes.Creer(a);
  // The table frees its hooks.
  THookEssai* hook = new THookEssai(&classes);
  hook->FRefuserSuppression = true;
  const auto message = [](const std::function<void()>& ASuppression) {
    try {
      ASuppression();
    } catch (const EResultat& e) {
      return "EResultat " + Utf8(e.Message());
    } catch (const EExceptionArticleInexistant&) {
      return std::string("EExceptionArticleInexistant");
    }
    return std::string("aucune exception");
  };
  EXPECT_EQ(message([&] { classes.Supprimer(1); }), "EResultat Suppression impossible");
  EXPECT_EQ(message([&] { classes.Supprimer(7); }), "EExceptionArticleInexistant");
  const IPtr<IPersistanceXi> bidon(new TPersistanceBidonPourIdentsAuto(&classes));
  EXPECT_EQ(message([&] { bidon->SupprimerArticle(1); }), "EResultat Suppression impossible");
  EXPECT_EQ(message([&] { bidon->SupprimerArticle(7); }), "EExceptionArticleInexistant");
  EXPECT_EQ(classes.NbArticles(), 1u);
  hook->FRefuserSuppression = false;
  EXPECT_TRUE(classes.Supprimer(1));
  EXPECT_EQ(classes.NbArticles(), 0u);
}

TEST(XiClientServeur, IdentsNonUniquesEtNonIndexes) {
  TXiClientServeur<TypeClasseT> partages(modeNonUnique);
  EXPECT_EQ(partages.ModeIndexationIdent(), modeNonUnique);
  partages.CreerArticle(TypeClasseT{7, u"x", 0});
  partages.CreerArticle(TypeClasseT{3, u"y", 0});
  partages.CreerArticle(TypeClasseT{7, u"z", 0});
  EXPECT_EQ(partages.GetNumeroDIdent(7), 1u);
  TDynArray<uint32_t> parIdent;
  partages.GetNumerosParIdent(parIdent);
  EXPECT_EQ(Liste(parIdent), "[2, 1, 3]");

  TXiClientServeur<TypeClasseT> sansIndex(modeNonIndexe);
  EXPECT_EQ(sansIndex.IndexIdent(), nullptr);
  TypeClasseT c{5, u"c", 0};
  EXPECT_EQ(sansIndex.Creer(c), 1u);
  EXPECT_EQ(c.Ident, 5u);
  EXPECT_EQ(sansIndex.NouvelIdent(), 0u);
  EXPECT_EQ(sansIndex.GetIdentDeNumero(1), 0u);
  EXPECT_TRUE(sansIndex.Modifier(1, c));

  TXiClientServeur<TypeNoteT> sansChamp;
  EXPECT_EQ(sansChamp.ChampIdent(), nullptr);
  EXPECT_EQ(sansChamp.IndexIdent(), nullptr);
}

// Idents found by number in any order, in two tables sharing idents, and
// never an article that has gone, been rolled back, or whose number now
// holds another ident.
TEST(XiClientServeur, NumeroDIdentApresChangements) {
  TXiClientServeur<TypeClasseT> classes;
  TXiClientServeur<TypeClasseT> autres;
  const uint32_t idents[] = {50, 3, 41, 7, 12, 99, 1, 64};
  for (uint32_t ident : idents) {
    classes.CreerArticle(TypeClasseT{ident, u"c" + DepuisUtf8(std::to_string(ident)), 0});
    autres.CreerArticle(TypeClasseT{ident + 1, u"a" + DepuisUtf8(std::to_string(ident)), 0});
  }
  for (int passe = 0; passe < 2; ++passe)
    for (uint32_t i = 0; i < std::size(idents); ++i) {
      EXPECT_EQ(classes.GetNumeroDIdent(idents[i]), i + 1);
      EXPECT_EQ(autres.GetNumeroDIdent(idents[i] + 1), i + 1);
      EXPECT_EQ(classes.GetNumeroDIdent(idents[i] + 1000), 0u);
    }
  EXPECT_EQ(classes.GetNumeroDIdent(0), 0u);
  // Deleted: its ident finds nothing, even just after it was found.
  EXPECT_EQ(classes.GetNumeroDIdent(41), 3u);
  EXPECT_TRUE(classes.TXiCourant::Supprimer(3));
  EXPECT_EQ(classes.GetNumeroDIdent(41), 0u);
  // The freed number taken by another ident.
  EXPECT_EQ(classes.CreerArticle(TypeClasseT{77, u"n", 0}), 3u);
  EXPECT_EQ(classes.GetNumeroDIdent(41), 0u);
  EXPECT_EQ(classes.GetNumeroDIdent(77), 3u);
  // Created within a transaction, found, then rolled back.
  classes.DebuterTransaction();
  const uint32_t numero = classes.CreerArticle(TypeClasseT{500, u"t", 0});
  EXPECT_EQ(classes.GetNumeroDIdent(500), numero);
  classes.Rollback();
  EXPECT_EQ(classes.GetNumeroDIdent(500), 0u);
  EXPECT_EQ(classes.GetNumeroDIdent(77), 3u);
  // The ident of an article changed underneath (without the ident check).
  TypeClasseT change{78, u"n", 0};
  EXPECT_TRUE(classes.TXiCourant::Modifier(3, &change));
  EXPECT_EQ(classes.GetNumeroDIdent(77), 0u);
  EXPECT_EQ(classes.GetNumeroDIdent(78), 3u);
  // Shared idents: the first of the index, before and after it goes.
  TXiClientServeur<TypeClasseT> partages(modeNonUnique);
  partages.CreerArticle(TypeClasseT{7, u"x", 0});
  partages.CreerArticle(TypeClasseT{7, u"y", 0});
  EXPECT_EQ(partages.GetNumeroDIdent(7), 1u);
  EXPECT_TRUE(partages.TXiCourant::Supprimer(1));
  EXPECT_EQ(partages.GetNumeroDIdent(7), 2u);
}

TEST(XiClientServeur, DelegueDeModification) {
  TXiClasseT classes;
  auto* delegue = new TDelegueEssai(&classes);
  classes.SetGestionnaireModifications(delegue);
  IPtr<IPersistanceXi> lu;
  classes.GetGestionnaireModifications(lu);
  EXPECT_EQ(lu.get(), static_cast<IPersistanceXi*>(delegue));
  TypeClasseT a = Classe(u"A", 0);
  EXPECT_EQ(classes.Creer(a), 1u);
  EXPECT_EQ(a.Ident, 1000u);
  EXPECT_EQ(classes.DernierIdent(), 0u);
  EXPECT_TRUE(classes.Modifier(1, a));
  EXPECT_TRUE(classes.Supprimer(1));
  EXPECT_EQ(delegue->FJournal, "C M1 S1 ");
  EXPECT_EQ(classes.NbArticles(), 1u);
  lu.reset();
  classes.SetGestionnaireModifications(nullptr);
  delete delegue;
}

TEST(XiClientServeur, InterfaceSansComptage) {
  TXiClasseT classes;
  IPtr<IXiClientServeur> interface = Supports<IXiClientServeur>(static_cast<TObjIntf*>(&classes));
  ASSERT_TRUE(interface);
  EXPECT_EQ(interface->_AddRef(), -1);
  EXPECT_EQ(interface->_Release(), -1);
  EXPECT_FALSE(Supports<IPersistanceXi>(static_cast<TObjIntf*>(&classes)));
}

TEST(XiClientServeur, TableSimilaireEtClasse) {
  TXiClasseT classes;
  EXPECT_EQ(classes.GetClasseTable(), TXiClasseT::StaticClass());
  EXPECT_EQ(Utf8(classes.ClassName()), "TXiClasseT");
  std::unique_ptr<TXiClientServeur_> similaire(classes.CreerTableSimilaire());
  EXPECT_EQ(Utf8(similaire->ClassName()), "TXiClientServeur<TypeClasseT>");
  // Only the ident index: two equal names are accepted.
  auto* typee = static_cast<TXiClientServeur<TypeClasseT>*>(similaire.get());
  TypeClasseT a = Classe(u"A", 0);
  TypeClasseT b = Classe(u"A", 0);
  typee->Creer(a);
  typee->Creer(b);
  EXPECT_EQ(typee->NbArticles(), 2u);
  EXPECT_EQ(typee->Hooks().size(), 1u);
  EXPECT_NE(typee->GestionCourant(), nullptr);
  EXPECT_EQ(TXiClientServeur_::CreerTableSimilaire(nullptr), nullptr);
}

}  // namespace XiClientServeurTest
