#include "datacore/Referencement.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "datacore/OptionsXi.h"
#include "datacore/tests/TablesEssai.h"

namespace ReferencementTest {

namespace {

// A base in miniature: classes, pupils (class reference, null refused),
// links by kind (classes and pupils; no table for rooms), in creation order,
// with the genre associations given before the references are declared.
struct TBaseEssai {
  TBaseEssai() : eleves(&classes, false) {
    assoc.Declarer(&TypeInfo_TypeGenreRessourceT, grClasse, &classes);
    assoc.Declarer(&TypeInfo_TypeGenreRessourceT, grEleve, &eleves);
    for (TXiClientServeur_* table : {static_cast<TXiClientServeur_*>(&classes), static_cast<TXiClientServeur_*>(&eleves),
                                     static_cast<TXiClientServeur_*>(&liens)})
      table->SetAssocParGenreValeurEtTable(&assoc);
    classes.DeclarerReferences();
    eleves.DeclarerReferences();
    liens.DeclarerReferences();
  }
  uint32_t CreerClasse(const char16_t* ANom) {
    TypeClasseT c = Classe(ANom, 0);
    return classes.Creer(c);
  }
  uint32_t CreerEleve(const char16_t* ANom, uint32_t AClasse) {
    TypeEleveT e = Eleve(ANom, u"", u"", 0, AClasse);
    return eleves.Creer(e);
  }
  uint32_t CreerLien(TypeGenreRessourceT AGenre, uint32_t ANumero, uint32_t AParent) {
    TypeLienT l{0, AGenre, ANumero, AParent};
    return liens.Creer(l);
  }

  TAssocParGenreValeurEtTable assoc;
  TXiClasseT classes;
  TXiEleveT eleves;
  TXiLienT liens;
};

std::string Texte(const std::vector<TReferencement*>& AReferences) {
  std::string texte;
  for (TReferencement* r : AReferences) texte += Utf8(r->ToString()) + ";";
  return texte;
}

}  // namespace

TEST(Referencement, ReferenceNulleRefuseeSaufTolerance) {
  TBaseEssai base;
  try {
    base.CreerEleve(u"Sans classe", 0);
    FAIL();
  } catch (const EExceptionReferencementInvalide& e) {
    EXPECT_EQ(Utf8(e.Message()), "Erreur de référencement : TXiEleveT : NumeroClasse -> TXiClasseT");
    ASSERT_EQ(e.Referencements().size(), 1u);
  }
  EXPECT_EQ(base.eleves.DernierIdent(), 0u);
  EXPECT_EQ(base.eleves.NbArticles(), 0u);
  base.eleves.SetToleranceReferencesNulles(true);
  EXPECT_EQ(base.CreerEleve(u"Sans classe", 0), 1u);
  // Switching it off finds the null reference: raised, and still on.
  EXPECT_THROW(base.eleves.SetToleranceReferencesNulles(false), EExceptionReferencementInvalide);
  EXPECT_TRUE(base.eleves.ToleranceReferencesNulles());
}

TEST(Referencement, ReferenceVersUnArticleAbsent) {
  TBaseEssai base;
  base.CreerClasse(u"6A");
  EXPECT_EQ(base.CreerEleve(u"Ana", 1), 1u);
  EXPECT_THROW(base.CreerEleve(u"Bob", 2), EExceptionReferencementInvalide);
  EXPECT_EQ(base.eleves.DernierIdent(), 1u);
  EXPECT_EQ(EtatXi(base.eleves), "articles=[1] libres=[]");
}

TEST(Referencement, ModificationSansChangementDeReferenceNeLaVerifiePas) {
  TBaseEssai base;
  base.CreerClasse(u"6A");
  base.CreerClasse(u"6B");
  base.CreerEleve(u"Ana", 1);
  // Class 1 becomes forbidden after the pupil was created.
  base.eleves.AjouterValeurInterdite(u"NumeroClasse", 1);
  TypeEleveT ana;
  base.eleves.LireArticle(1, ana);
  ana.Prenom = u"Maria";
  EXPECT_TRUE(base.eleves.Modifier(1, ana));
  EXPECT_THROW(base.CreerEleve(u"Bob", 1), EExceptionReferencementInvalide);
  ana.NumeroClasse = 2;
  EXPECT_TRUE(base.eleves.Modifier(1, ana));
  ana.NumeroClasse = 1;
  EXPECT_THROW(base.eleves.Modifier(1, ana), EExceptionReferencementInvalide);
}

TEST(Referencement, ReferencesParGenre) {
  TBaseEssai base;
  base.CreerClasse(u"6A");
  base.eleves.SetToleranceReferencesNulles(true);
  base.CreerEleve(u"Ana", 0);
  base.CreerEleve(u"Bob", 0);
  EXPECT_EQ(base.CreerLien(grClasse, 1, 0), 1u);
  EXPECT_EQ(base.CreerLien(grEleve, 2, 0), 2u);
  EXPECT_THROW(base.CreerLien(grClasse, 2, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(base.CreerLien(grEleve, 0, 0), EExceptionReferencementInvalide);
  // No table for rooms: any value passes.
  EXPECT_EQ(base.CreerLien(grSalle, 99, 0), 3u);
  EXPECT_EQ(base.CreerLien(static_cast<TypeGenreRessourceT>(7), 99, 0), 4u);
  base.liens.AjouterValeurInterditeParGenre(u"NumeroRessource", grEleve, 1);
  EXPECT_THROW(base.CreerLien(grEleve, 1, 0), EExceptionReferencementInvalide);
  EXPECT_EQ(base.CreerLien(grClasse, 1, 0), 5u);

  EXPECT_TRUE(base.classes.EstReference(1));
  EXPECT_EQ(base.classes.NbReferencements(1), 2u);
  EXPECT_TRUE(base.eleves.EstReference(2));
  EXPECT_FALSE(base.eleves.EstReference(1));
  TypeListeCardinal liste;
  base.classes.NumerosReferencantDepuis(1, &base.liens, liste);
  EXPECT_EQ(Liste(liste.VersTableau()), "[1, 5]");
  EXPECT_TRUE(base.classes.EstReferencePar(1, &base.liens));
  EXPECT_FALSE(base.classes.EstReferencePar(1, &base.eleves));
  TXiClientServeur_* destination = nullptr;
  TypeLienT lien;
  base.liens.LireArticle(2, lien);
  const TInfoChamp* champ = base.liens.GetInfosChamps()->GetInfoChamp(u"NumeroRessource");
  EXPECT_TRUE(base.liens.TableReferenceeParChamp(champ, &lien, destination));
  EXPECT_EQ(destination, &base.eleves);
  lien.Genre = grSalle;
  EXPECT_FALSE(base.liens.TableReferenceeParChamp(champ, &lien, destination));
  EXPECT_EQ(Utf8(base.liens.Referencements()[0]->ToString()),
            "TXiLienT : NumeroRessource -> Table du genre Genre");
  // The search index of the genre reference: kind byte and number.
  auto* impl = static_cast<TImplReferencement*>(base.liens.Referencements()[0]);
  EXPECT_EQ(Utf8(impl->IndexRecherche()->ToString()),
            "IndexReferencement : TIndexComparaisonInterne_ [Genre, NumeroRessource]");
  EXPECT_EQ(impl->NbChamps(), 2);
}

TEST(Referencement, SuppressionBloqueeParLesReferencesEntrantes) {
  TBaseEssai base;
  base.CreerClasse(u"6A");
  base.CreerClasse(u"6B");
  base.CreerEleve(u"Ana", 1);
  base.CreerEleve(u"Bob", 1);
  base.CreerLien(grClasse, 1, 0);
  try {
    base.classes.Supprimer(1);
    FAIL();
  } catch (const EExceptionReferencementArticleSurSuppression& e) {
    EXPECT_EQ(Utf8(e.Message()), "Tentative de suppression d'un article référencé");
    EXPECT_EQ(e.Table(), &base.classes);
    EXPECT_EQ(e.NumeroArticle(), 1u);
    EXPECT_TRUE(e.Referencements().empty());
  }
  OptionsXi().debug = true;
  try {
    base.classes.Supprimer(1);
    FAIL();
  } catch (const EExceptionReferencementArticleSurSuppression& e) {
    EXPECT_EQ(Utf8(e.Message()),
              "Tentative de suppression d'un article référencé : TXiEleveT : NumeroClasse -> TXiClasseT[1, 2], "
              "TXiLienT : NumeroRessource -> Table du genre Genre[1]");
    EXPECT_EQ(e.Referencements().size(), 2u);
  }
  OptionsXi().debug = false;
  EXPECT_EQ(EtatXi(base.classes), "articles=[1, 2] libres=[]");
  EXPECT_TRUE(base.classes.Supprimer(2));
  base.eleves.Supprimer(1);
  base.eleves.Supprimer(2);
  base.liens.Supprimer(1);
  EXPECT_EQ(base.classes.NbReferencements(1), 0u);
  EXPECT_TRUE(base.classes.Supprimer(1));
}

TEST(Referencement, ArticleReferenceParLuiMemeSupprimable) {
  TBaseEssai base;
  base.CreerClasse(u"6A");
  base.CreerLien(grClasse, 1, 0);
  TypeLienT lien;
  base.liens.LireArticle(1, lien);
  lien.NumeroParent = 1;
  base.liens.Modifier(1, lien);
  base.CreerLien(grClasse, 1, 1);
  EXPECT_EQ(base.liens.NbReferencements(1), 1u);
  EXPECT_THROW(base.liens.Supprimer(1), EExceptionReferencementArticleSurSuppression);
  base.liens.Supprimer(2);
  EXPECT_FALSE(base.liens.EstReference(1));
  EXPECT_TRUE(base.liens.Supprimer(1));
  TTableauInfosChamps autoRefs;
  base.liens.ChampsAutoReferences(autoRefs);
  ASSERT_EQ(autoRefs.size(), 1u);
  EXPECT_EQ(Utf8(autoRefs[0]->NomChamp()), "NumeroParent");
  EXPECT_EQ(Utf8(base.liens.Referencements()[1]->ToString()), "TXiLienT : (null_ok) NumeroParent -> TXiLienT");
}

TEST(Referencement, IndexDeRechercheReutilise) {
  TXiClasseT classes;
  // A plain non-unique index whose first field is the referring field.
  struct TXiEleveIndexe : TXiEleveT {
    TXiEleveIndexe(TXiClasseT* AClasses) : TXiEleveT(AClasses, true) {
      FIndexClasse = DeclarerIndex(false, {u"NumeroClasse", u"Nom"});
    }
    TIndexComparaison<TypeEleveT>* FIndexClasse;
  } eleves(&classes);
  const size_t hooks = eleves.Hooks().size();
  eleves.DeclarerReferences();
  EXPECT_EQ(eleves.Hooks().size(), hooks);
  auto* impl = static_cast<TImplReferencement*>(eleves.Referencements()[0]);
  EXPECT_EQ(impl->IndexRecherche(), eleves.FIndexClasse);
  // Without one, the reference builds its own.
  TXiEleveT autres(&classes, true);
  const size_t avant = autres.Hooks().size();
  autres.DeclarerReferences();
  EXPECT_EQ(autres.Hooks().size(), avant + 1);
  EXPECT_EQ(Utf8(static_cast<TImplReferencement*>(autres.Referencements()[0])->IndexRecherche()->ToString()),
            "IndexReferencement : TIndexComparaisonInterne_ [NumeroClasse]");
  EXPECT_EQ(autres.IndexSansAutoReference(), autres.FIndexNom);
}

TEST(Referencement, ReferenceParIdentEtTraduction) {
  TXiClasseT classes;
  class TXiParIdent : public TXiClientServeur<TypeLienT> {
   public:
    explicit TXiParIdent(TXiClasseT* AClasses) : FClasses(AClasses) {}
    void DeclarerReferences() override { DeclarerReferenceParIdent(u"NumeroRessource", FClasses, true); }
    TXiClasseT* FClasses;
  } liens(&classes);
  liens.DeclarerReferences();
  TypeClasseT a = Classe(u"A", 0);
  TypeClasseT b = Classe(u"B", 0);
  classes.Creer(a);
  classes.Creer(b);
  classes.Supprimer(1);
  TypeClasseT c = Classe(u"C", 0);
  classes.Creer(c);
  // Number 1 now holds ident 3.
  TypeLienT lien{0, grClasse, 3, 0};
  EXPECT_EQ(liens.Creer(lien), 1u);
  TypeLienT mauvais{0, grClasse, 1, 0};
  EXPECT_THROW(liens.Creer(mauvais), EExceptionReferencementInvalide);
  EXPECT_TRUE(classes.EstReference(1));
  EXPECT_FALSE(classes.EstReference(2));
  EXPECT_EQ(Utf8(liens.Referencements()[0]->ToString()), "TXiClientServeur<TypeLienT> : (par_ident, null_ok) NumeroRessource -> TXiClasseT");
  EXPECT_EQ(liens.Referencements()[0]->NumeroReference(&lien), 1u);

  uint32_t vu = 0;
  liens.TraduireReferences(&lien, true,
                           [](uint32_t AValeur, TXiClientServeur_* ADestination, bool AParIdent, void* AData) -> uint32_t {
                             EXPECT_TRUE(AParIdent);
                             EXPECT_NE(ADestination, nullptr);
                             *static_cast<uint32_t*>(AData) = AValeur;
                             return 0;
                           },
                           &vu);
  EXPECT_EQ(vu, 1u);
  EXPECT_EQ(lien.NumeroRessource, 0u);
}

TEST(Referencement, ErreursDeDeclaration) {
  TBaseEssai base;
  try {
    base.eleves.AjouterValeurInterdite(u"Inconnu", 1);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(Utf8(e.Message()), "Reference champ invalide : Inconnu");
  }
  try {
    base.eleves.AjouterValeurInterdite(u"Nom", 1);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(Utf8(e.Message()), "Referencement non declare sur champ : Nom");
  }
  EXPECT_THROW(base.eleves.DeclarerReference(u"Inconnu", &base.classes, true), Exception);
  // A text field cannot hold an article number.
  EXPECT_THROW(base.eleves.DeclarerReference(u"Nom", &base.classes, true), Exception);
  std::vector<TReferencement*> invalides;
  TypeEleveT e = Eleve(u"X", u"", u"", 0, 42);
  base.eleves.ReferencesInvalides(&e, invalides);
  EXPECT_EQ(Texte(invalides), "TXiEleveT : NumeroClasse -> TXiClasseT;");
}

TEST(Referencement, AssociationDesGenres) {
  TAssocParGenreValeurEtTable assoc;
  TXiClasseT classes;
  std::vector<TXiClientServeur_*> tables;
  assoc.TablesDeGenre(&TypeInfo_TypeGenreRessourceT, tables);
  EXPECT_TRUE(tables.empty());
  EXPECT_EQ(assoc.TableDuGenre(&TypeInfo_TypeGenreRessourceT, grClasse), nullptr);
  assoc.Declarer(&TypeInfo_TypeGenreRessourceT, grSalle, &classes);
  assoc.TablesDeGenre(&TypeInfo_TypeGenreRessourceT, tables);
  ASSERT_EQ(tables.size(), 3u);
  EXPECT_EQ(tables[2], &classes);
  EXPECT_EQ(assoc.TableDuGenre(&TypeInfo_TypeGenreRessourceT, grSalle), &classes);
  EXPECT_EQ(assoc.TableDuGenre(&TypeInfo_TypeGenreRessourceT, grEleve), nullptr);
  EXPECT_THROW(assoc.Declarer(&TypeInfo_TypeGenreRessourceT, 3, &classes), ERangeError);
}

TEST(Referencement, DestructionDansNImporteQuelOrdre) {
  auto* classes = new TXiClasseT();
  auto* eleves = new TXiEleveT(classes, true);
  eleves->DeclarerReferences();
  TypeClasseT c = Classe(u"6A", 0);
  classes->Creer(c);
  EXPECT_EQ(classes->ReferencementsEntrants().size(), 1u);
  delete classes;
  TypeEleveT e = Eleve(u"Ana", u"", u"", 0, 7);
  // The destination is gone: the reference no longer checks anything.
  EXPECT_EQ(eleves->Creer(e), 1u);
  delete eleves;
}

// The kind held as a signed 32-bit ordinal, as the tables common to the
// products keep their product's enumerations.
struct TypeLienLargeT {
  uint32_t Ident;
  int32_t _Genre;
  uint32_t NumeroRessource;
};
MK_TYPEINFO_RECORD(TypeLienLargeT, MK_CHAMP(TypeLienLargeT, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeLienLargeT, _Genre, &TypeInfo_Integer),
                   MK_CHAMP(TypeLienLargeT, NumeroRessource, &TypeInfo_Cardinal));

}  // namespace ReferencementTest

// Specialisations stand in the template's own namespace.
template <>
struct TTypeInfoArticle<ReferencementTest::TypeLienLargeT> {
  static constexpr const TTypeInfo* Valeur = &ReferencementTest::TypeInfo_TypeLienLargeT;
};

namespace ReferencementTest {

namespace {

class TXiLienLargeT : public TXiClientServeur<TypeLienLargeT> {
 public:
  void DeclarerReferences() override {
    DeclarerReferenceParGenre(&TypeInfo_TypeGenreRessourceT, false, false, u"_Genre", u"NumeroRessource");
  }
};

}  // namespace

TEST(Referencement, GenreSurUnEntierDe32Bits) {
  TBaseEssai base;
  TXiLienLargeT liens;
  liens.SetAssocParGenreValeurEtTable(&base.assoc);
  liens.DeclarerReferences();
  base.CreerClasse(u"6A");
  base.eleves.SetToleranceReferencesNulles(true);
  base.CreerEleve(u"Ana", 0);
  TypeLienLargeT lien{0, grEleve, 1};
  EXPECT_EQ(liens.Creer(lien), 1u);
  lien = {0, grClasse, 1};
  EXPECT_EQ(liens.Creer(lien), 2u);
  lien = {0, grClasse, 5};
  EXPECT_THROW(liens.Creer(lien), EExceptionReferencementInvalide);
  // 256 + grEleve names no kind: read whole, it is not taken for grEleve.
  lien = {0, 256 + grEleve, 5};
  EXPECT_EQ(liens.Creer(lien), 3u);
  EXPECT_TRUE(base.eleves.EstReferencePar(1, &liens));
  TypeListeCardinal liste;
  base.classes.NumerosReferencantDepuis(1, &liens, liste);
  EXPECT_EQ(Liste(liste.VersTableau()), "[2]");
  base.eleves.NumerosReferencantDepuis(1, &liens, liste);
  EXPECT_EQ(Liste(liste.VersTableau()), "[1]");
  EXPECT_THROW(base.eleves.Supprimer(1), EExceptionReferencementArticleSurSuppression);
  // A genre field of another size is refused.
  class TXiMalDeclareT : public TXiClientServeur<TypeEleveT> {
   public:
    void DeclarerReferences() override {
      DeclarerReferenceParGenre(&TypeInfo_TypeGenreRessourceT, false, false, u"Nom", u"NumeroClasse");
    }
  };
  TXiMalDeclareT malDeclare;
  try {
    malDeclare.DeclarerReferences();
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(Utf8(e.Message()), "Reference champ invalide : Nom");
  }
}

}  // namespace ReferencementTest
