#include "datacore/Xi.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "datacore/ExceptionsXi.h"
#include "datacore/OptionsXi.h"
#include "datacore/tests/HookEssai.h"
#include "datacore/tests/TablesEssai.h"
#include "foundation/CompteurModificationsBases.h"
#include "platform/Conversions.h"

namespace XiTest {

namespace {

TypeNoteT Note(int32_t AValeur) { return TypeNoteT{AValeur, 0}; }

uint32_t Creer(TXiT<TypeNoteT>& AXi, int32_t AValeur) { return AXi.CreerArticle(Note(AValeur)); }

}  // namespace

TEST(Xi, PremierNumeroPuisPlusPetitNumeroLibre) {
  TXiT<TypeNoteT> xi;
  EXPECT_EQ(Creer(xi, 10), 1u);
  EXPECT_EQ(xi.DernierResultatXi(), 1);
  EXPECT_EQ(Creer(xi, 20), 2u);
  EXPECT_EQ(Creer(xi, 30), 3u);
  EXPECT_EQ(EtatXi(xi), "articles=[1, 2, 3] libres=[]");
  EXPECT_TRUE(xi.Supprimer(2));
  EXPECT_EQ(xi.DernierResultatXi(), 0);
  EXPECT_EQ(EtatXi(xi), "articles=[1, 3] libres=[2]");
  EXPECT_EQ(Creer(xi, 21), 2u);
  EXPECT_EQ(EtatXi(xi), "articles=[1, 2, 3] libres=[]");
  EXPECT_TRUE(xi.Supprimer(3));
  EXPECT_EQ(EtatXi(xi), "articles=[1, 2] libres=[]");
  EXPECT_EQ(Creer(xi, 31), 3u);
  EXPECT_EQ(xi.NbArticles(), 3u);
}

TEST(Xi, SupprimerLePlusHautRogneLesNumerosLibres) {
  TXiT<TypeNoteT> xi;
  for (int32_t i = 1; i <= 6; ++i) Creer(xi, i);
  xi.Supprimer(4);
  EXPECT_EQ(EtatXi(xi), "articles=[1, 2, 3, 5, 6] libres=[4]");
  xi.Supprimer(2);
  xi.Supprimer(5);
  EXPECT_EQ(EtatXi(xi), "articles=[1, 3, 6] libres=[2, 4, 5]");
  // 6 was the highest: 4 and 5 go with it, 2 stays.
  xi.Supprimer(6);
  EXPECT_EQ(EtatXi(xi), "articles=[1, 3] libres=[2]");
  EXPECT_EQ(xi.PlusGrandNumero(), 3u);
  EXPECT_EQ(Creer(xi, 7), 2u);
  EXPECT_EQ(Creer(xi, 8), 4u);
  EXPECT_EQ(EtatXi(xi), "articles=[1, 2, 3, 4] libres=[]");
}

TEST(Xi, ArticlesUnDeuxTroisCinq) {
  TXiT<TypeNoteT> xi;
  for (int32_t i = 1; i <= 5; ++i) Creer(xi, i);
  xi.Supprimer(4);
  EXPECT_EQ(EtatXi(xi), "articles=[1, 2, 3, 5] libres=[4]");
  xi.Supprimer(5);
  EXPECT_EQ(EtatXi(xi), "articles=[1, 2, 3] libres=[]");
  EXPECT_EQ(Creer(xi, 9), 4u);
}

TEST(Xi, ExistenceEtLectures) {
  TXiT<TypeNoteT> xi;
  Creer(xi, 10);
  Creer(xi, 20);
  Creer(xi, 30);
  xi.Supprimer(3);
  EXPECT_FALSE(xi.ArticleExiste(0));
  EXPECT_TRUE(xi.ArticleExiste(2));
  // The list still holds a slot for 3, but 3 lies beyond the highest number.
  EXPECT_EQ(xi.ListeArticles().Count(), 3);
  EXPECT_FALSE(xi.ArticleExiste(3));
  EXPECT_FALSE(xi.ArticleExiste(99));

  TypeNoteT note{77, 77};
  EXPECT_FALSE(xi.CopierArticle(3, &note));
  EXPECT_EQ(note.Valeur, 0);
  EXPECT_EQ(note.Groupe, 0);
  EXPECT_TRUE(xi.CopierArticle(2, &note));
  EXPECT_EQ(note.Valeur, 20);

  EXPECT_EQ(xi.GetArticle(3, 0), nullptr);
  EXPECT_THROW(xi.GetArticle(3, 1), EExceptionArticleInexistant);
  TArticle<TypeNoteT>* defaut = xi.GetArticle(3, 2);
  ASSERT_NE(defaut, nullptr);
  EXPECT_EQ(defaut->FNumero, 0u);
  EXPECT_EQ(defaut->Contenu.Valeur, 0);
  EXPECT_EQ(xi.GetArticle(3, 3), defaut);
  EXPECT_EQ(xi.GetArticle(1, 1)->Contenu.Valeur, 10);
  EXPECT_EQ(xi.GetArticle(1, 1)->FNumero, 1u);

  EXPECT_NO_THROW(xi.VerifierArticleExiste(0, true));
  EXPECT_THROW(xi.VerifierArticleExiste(0, false), EExceptionArticleInexistant);
  EXPECT_EQ(TXi::NbArticles(nullptr), 0u);
  EXPECT_THROW(TXi::VerifierArticleExiste(nullptr, 0, true), EExceptionArticleInexistant);
}

TEST(Xi, MessageArticleInexistant) {
  TXiClasseT classes;
  try {
    classes.GetArticle(5, 1);
    FAIL();
  } catch (const EExceptionArticleInexistant& e) {
    EXPECT_EQ(Utf8(e.Message()), "Article inexistant");
    EXPECT_EQ(e.Table(), &classes);
    EXPECT_EQ(e.Numero(), 5u);
  }
  OptionsXi().debug = true;
  EXPECT_EQ(Utf8(EExceptionArticleInexistant(&classes, 5).Message()), "TXiClasseT Article inexistant");
  EXPECT_EQ(Utf8(EExceptionArticleInexistant(nullptr, 5).Message()), "Article inexistant");
  OptionsXi().debug = false;
}

TEST(Xi, VetoDeCreationLaisseLaTableIntacte) {
  TXiT<TypeNoteT> xi;
  auto* a = new THookEssai(&xi, "a");
  auto* b = new THookEssai(&xi, "b");
  Creer(xi, 1);
  Creer(xi, 2);
  Creer(xi, 3);
  xi.Supprimer(2);
  a->FJournal.clear();
  b->FJournal.clear();
  b->FRefuserCreation = true;
  EXPECT_EQ(Creer(xi, 4), 0u);
  EXPECT_EQ(xi.DernierResultatXi(), -2);
  EXPECT_EQ(xi.HookRefusant(), b);
  EXPECT_EQ(a->FJournal, "a:AvC2 ");
  EXPECT_EQ(b->FJournal, "b:AvC2 ");
  EXPECT_EQ(EtatXi(xi), "articles=[1, 3] libres=[2]");
  EXPECT_EQ(xi.NbArticles(), 2u);
  const TypeNoteT quatre = Note(4);
  std::vector<THookXi*> refusants = xi.HooksRefusantCreation(&quatre);
  ASSERT_EQ(refusants.size(), 1u);
  EXPECT_EQ(refusants[0], b);
  b->FRefuserCreation = false;
  EXPECT_EQ(Creer(xi, 4), 2u);
  EXPECT_EQ(xi.HookRefusant(), nullptr);
}

TEST(Xi, VetosDeModificationEtDeSuppression) {
  TXiT<TypeNoteT> xi;
  auto* h = new THookEssai(&xi);
  Creer(xi, 1);
  Creer(xi, 2);
  h->FRefuserModification = true;
  EXPECT_FALSE(xi.ModifierArticle(1, Note(5)));
  EXPECT_EQ(xi.DernierResultatXi(), -5);
  EXPECT_EQ(xi.GetArticle(1, 1)->Contenu.Valeur, 1);
  EXPECT_FALSE(xi.ModifierArticle(7, Note(5)));
  EXPECT_EQ(xi.DernierResultatXi(), -4);
  h->FRefuserSuppression = true;
  EXPECT_FALSE(xi.Supprimer(2));
  EXPECT_EQ(xi.DernierResultatXi(), -6);
  EXPECT_EQ(xi.HookRefusant(), h);
  EXPECT_EQ(EtatXi(xi), "articles=[1, 2] libres=[]");
  EXPECT_FALSE(xi.Supprimer(9));
  EXPECT_EQ(xi.DernierResultatXi(), -3);
  EXPECT_EQ(xi.HookRefusant(), nullptr);
  h->FRefuserModification = false;
  EXPECT_TRUE(xi.ModifierArticle(1, Note(5)));
  EXPECT_EQ(xi.DernierResultatXi(), 0);
  EXPECT_EQ(xi.GetArticle(1, 1)->Contenu.Valeur, 5);
}

TEST(Xi, OrdreDesNotifications) {
  TXiT<TypeNoteT> xi;
  auto* a = new THookEssai(&xi, "a");
  auto* b = new THookEssai(&xi, "b");
  Creer(xi, 1);
  xi.ModifierArticle(1, Note(2));
  xi.Supprimer(1);
  EXPECT_EQ(a->FJournal, "a:AvC1 a:ApC1 a:AvM1 a:ApM1 a:AvS1 a:ApS1 ");
  EXPECT_EQ(b->FJournal, "b:AvC1 b:ApC1 b:AvM1 b:ApM1 b:AvS1 b:ApS1 ");
  xi.RetirerHook(b);
  delete b;
  a->FJournal.clear();
  Creer(xi, 3);
  EXPECT_EQ(a->FJournal, "a:AvC1 a:ApC1 ");
}

TEST(Xi, ViderAppelleVidageSansApresSuppression) {
  TXiT<TypeNoteT> xi;
  auto* h = new THookEssai(&xi);
  for (int32_t i = 1; i <= 4; ++i) Creer(xi, i);
  xi.Supprimer(2);
  h->FJournal.clear();
  xi.ModifierArticle(1, Note(9));
  const int32_t resultat = xi.DernierResultatXi();
  xi.Vider();
  EXPECT_EQ(h->FJournal, "h:AvM1 h:ApM1 h:V ");
  EXPECT_EQ(EtatXi(xi), "articles=[] libres=[]");
  EXPECT_EQ(xi.NbArticles(), 0u);
  EXPECT_EQ(xi.DernierResultatXi(), resultat);
  EXPECT_EQ(Creer(xi, 5), 1u);
}

TEST(Xi, EnumerationSauteLesNumerosLibres) {
  TXiT<TypeNoteT> xi;
  for (int32_t i = 1; i <= 5; ++i) Creer(xi, i);
  xi.Supprimer(2);
  xi.Supprimer(4);
  std::vector<uint32_t> vus;
  for (uint32_t numero : xi) vus.push_back(numero);
  EXPECT_EQ(vus, (std::vector<uint32_t>{1, 3, 5}));
  TXiT<TypeNoteT> vide;
  for (uint32_t numero : vide) ADD_FAILURE() << numero;
}

TEST(Xi, ArticlesAAdresseStable) {
  TXiC<TypeClasseT> xi;
  TypeClasseT c{0, u"premiere", 1};
  const uint32_t premier = xi.CreerArticle(c);
  const TArticle<TypeClasseT>* adresse = xi.GetArticle(premier, 1);
  for (int32_t i = 0; i < 2000; ++i) xi.CreerArticle(TypeClasseT{0, u"classe numero " + IntToStr(i), i});
  EXPECT_EQ(xi.GetArticle(premier, 1), adresse);
  EXPECT_EQ(Utf8(adresse->Contenu.Nom), "premiere");
  EXPECT_EQ(xi.NbArticles(), 2001u);
}

TEST(Xi, TamponsTemporaires) {
  TXiC<TypeClasseT> xi;
  auto* tampon = static_cast<TypeClasseT*>(xi.AllouerBufferTmp(true));
  EXPECT_TRUE(tampon->Nom.empty());
  EXPECT_EQ(tampon->Rang, 0);
  tampon->Nom = u"un texte assez long pour quitter le tampon interne des chaines";
  xi.LibererBufferTmp(tampon, true);
  auto* second = static_cast<TypeClasseT*>(xi.AllouerBufferTmp(false));
  EXPECT_EQ(second, tampon);
  EXPECT_TRUE(second->Nom.empty());
  xi.LibererBufferTmp(second, false);
}

TEST(Xi, DescriptionDuRecord) {
  const TypeDescriptionArticle& d = *TArticle<TypeClasseT>::Classe();
  TArticle<TypeClasseT> a{};
  EXPECT_EQ(d.OffsetRecord, reinterpret_cast<uint8_t*>(&a.Contenu) - reinterpret_cast<uint8_t*>(&a));
  EXPECT_EQ(d.TailleRecord, static_cast<int32_t>(sizeof(TypeClasseT)));
  EXPECT_TRUE(d.Manage);
  EXPECT_FALSE(d.DestructeurNecessaire);
  EXPECT_EQ(d.TypeInfo, &TypeInfo_TypeClasseT);
  EXPECT_FALSE(TArticle<TypeNoteT>::Classe()->Manage);
  TXiT<TypeNoteT> xi;
  EXPECT_NE(xi.GetInfosChamps()->GetInfoChamp(u"groupe"), nullptr);
  EXPECT_EQ(xi.GetInfosChamps(), xi.GetInfosChamps());
}

// The count of the bases' changes moves with every change that is made
// (a rolled-back one too, its undoing being one more), never with a read or
// a refused change: the figures kept from the bases rest on it.
TEST(Xi, ChaqueModificationFaiteAvanceLeCompteurDesBases) {
  TXiT<TypeNoteT> xi;
  auto* hook = new THookEssai(&xi);
  Creer(xi, 10);
  struct TCas {
    const char* Nom;
    bool Avance;
    std::function<void()> Action;
  };
  TypeNoteT lue{};
  const std::vector<TCas> cas = {
      {"creation", true, [&] { Creer(xi, 20); }},
      {"modification", true, [&] { xi.ModifierArticle(1, Note(11)); }},
      {"suppression", true, [&] { xi.Supprimer(2); }},
      {"lecture", false, [&] { xi.CopierArticle(1, &lue); }},
      {"modification d'un absent", false, [&] { xi.ModifierArticle(9, Note(1)); }},
      {"creation refusee", false,
       [&] {
         hook->FRefuserCreation = true;
         Creer(xi, 30);
         hook->FRefuserCreation = false;
       }},
      {"transaction ouverte", false, [&] { xi.DebuterTransaction(); }},
      {"creation en transaction", true, [&] { Creer(xi, 40); }},
      {"rollback", true, [&] { xi.Rollback(); }},
      {"vidage", true, [&] { xi.Vider(); }},
      {"table faite", true, [&] { TXiT<TypeNoteT> autre; }},
  };
  for (const TCas& c : cas) {
    const uint64_t avant = CompteurModificationsBases::Valeur();
    c.Action();
    EXPECT_EQ(CompteurModificationsBases::Valeur() != avant, c.Avance) << c.Nom;
  }
  EXPECT_EQ(xi.NbArticles(), 0u);
}

}  // namespace XiTest
