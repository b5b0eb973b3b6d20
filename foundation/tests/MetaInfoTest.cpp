#include "foundation/MetaInfo.h"

#include <gtest/gtest.h>

#include "foundation/Instanciateur.h"
#include "foundation/SectionCritiqueGlobale.h"
#include "platform/Exceptions.h"

namespace MetaInfoTest {

namespace {

// Class descriptions made here, as units declare theirs.
const TClassInfo kA{u"TEssaiMetaA", TObject::StaticClass(), nullptr};
const TClassInfo kB{u"TEssaiMetaB", &kA, nullptr};
const TClassInfo kC{u"TEssaiMetaC", &kB, nullptr};
// Two classes of the same name, as from two units.
const TClassInfo kHomonyme1{u"THomonyme", TObject::StaticClass(), nullptr};
const TClassInfo kHomonyme2{u"THomonyme", &kA, nullptr};

constexpr TGUID kGuidType = "{7E3A1C55-2B90-4D6E-A1F2-3C4D5E6F7081}"_guid;
constexpr TGUID kGuidAutre = "{7E3A1C55-2B90-4D6E-A1F2-3C4D5E6F7082}"_guid;

Chaine Nom(const IPtr<IMetaInfo>& AMetaInfo) { return AMetaInfo ? AMetaInfo->GetNom() : u"(nil)"; }

TEST(MetaInfo, DeuxClassesDeMemeNom) {
  TListeMetaInfo liste;
  IPtr<IMetaInfoClasse> m1, m2, encore;
  liste.GetMetaInfoClasse(&kHomonyme1, m1);
  liste.GetMetaInfoClasse(&kHomonyme2, m2);
  ASSERT_TRUE(m1);
  ASSERT_TRUE(m2);
  EXPECT_NE(m1.get(), m2.get());
  EXPECT_EQ(m1->GetClasse(), &kHomonyme1);
  EXPECT_EQ(m2->GetClasse(), &kHomonyme2);
  liste.GetMetaInfoClasse(&kHomonyme1, encore);
  EXPECT_EQ(encore.get(), m1.get());
  liste.GetMetaInfoClasse(&kHomonyme2, encore);
  EXPECT_EQ(encore.get(), m2.get());
  IPtr<IMetaInfo> parNom;
  liste.GetMetaInfoParNom(u"THomonyme", parNom);
  EXPECT_FALSE(parNom);
}

TEST(MetaInfo, TypeDeclareTrouveSousChaqueNomDansToutesLesCasses) {
  TListeMetaInfo liste;
  IPtr<IMetaInfo> declare;
  liste.GetMetaInfo(kGuidType, u"TypeÉtéCourt", {u"AncienNom", u"ancien_Nom2"}, declare);
  ASSERT_TRUE(declare);
  EXPECT_EQ(declare->GetNom(), u"TypeÉtéCourt");
  for (const Chaine nom : {u"TypeÉtéCourt", u"TYPEÉTÉCOURT", u"typeétécourt", u"AncienNom", u"ANCIENNOM",
                           u"ancienNOM", u"ANCIEN_NOM2", u"ancien_nom2"}) {
    IPtr<IMetaInfo> trouve;
    liste.GetMetaInfoParNom(nom, trouve);
    EXPECT_EQ(trouve.get(), declare.get()) << VersUtf8(nom);
  }
  IPtr<IMetaInfo> absent;
  liste.GetMetaInfoParNom(u"Inconnu", absent);
  EXPECT_FALSE(absent);
}

TEST(MetaInfo, ClasseSansParentConnuCreeTousLesAncetres) {
  TListeMetaInfo liste;
  IPtr<IMetaInfoClasse> c;
  liste.GetMetaInfoClasse(&kC, c);
  ASSERT_TRUE(c);
  std::vector<Chaine> noms;
  std::vector<TClass> classes;
  for (IPtr<IMetaInfoClasse> m = c; m;) {
    noms.push_back(m->GetNom());
    classes.push_back(m->GetClasse());
    IPtr<IMetaInfoClasse> parent;
    m->GetMetaInfoParent(parent);
    m = parent;
  }
  EXPECT_EQ(noms, (std::vector<Chaine>{u"TESSAIMETAC", u"TESSAIMETAB", u"TESSAIMETAA", u"TOBJECT"}));
  EXPECT_EQ(classes, (std::vector<TClass>{&kC, &kB, &kA, TObject::StaticClass()}));
  // The ancestors' entries are those of their classes.
  IPtr<IMetaInfoClasse> b;
  liste.GetMetaInfoClasse(&kB, b);
  IPtr<IMetaInfoClasse> parentDeC;
  c->GetMetaInfoParent(parentDeC);
  EXPECT_EQ(b.get(), parentDeC.get());
  IPtr<IMetaInfo> parNom;
  liste.GetMetaInfoParNom(u"tEssaiMetaB", parNom);
  EXPECT_EQ(static_cast<IMetaInfo*>(b.get()), parNom.get());
}

TEST(MetaInfo, ClasseNulleDonneNil) {
  TListeMetaInfo liste;
  IPtr<IMetaInfoClasse> m(nullptr);
  liste.GetMetaInfoClasse(&kA, m);
  ASSERT_TRUE(m);
  liste.GetMetaInfoClasse(nullptr, m);
  EXPECT_FALSE(m);
}

TEST(MetaInfo, MemeGuidDeuxFoisGardeLePremierNom) {
  TListeMetaInfo liste;
  IPtr<IMetaInfo> premier, second;
  liste.GetMetaInfo(kGuidType, u"Premier", {}, premier);
  liste.GetMetaInfo(kGuidType, u"Second", {u"Troisieme"}, second);
  EXPECT_EQ(premier.get(), second.get());
  EXPECT_EQ(second->GetNom(), u"Premier");
  IPtr<IMetaInfo> parNom;
  liste.GetMetaInfoParNom(u"Second", parNom);
  EXPECT_FALSE(parNom);
  liste.GetMetaInfoParNom(u"Troisieme", parNom);
  EXPECT_FALSE(parNom);
  liste.GetMetaInfoParNom(u"PREMIER", parNom);
  EXPECT_EQ(parNom.get(), premier.get());
}

TEST(MetaInfo, GuidDUneClasseAttribueUneFois) {
  TListeMetaInfo liste;
  IPtr<IMetaInfoClasse> c;
  liste.GetMetaInfoClasse(&kA, c);
  IPtr<IGuidMetaInfo> g = Supports<IGuidMetaInfo>(c);
  ASSERT_TRUE(g);
  EXPECT_FALSE(g->GuidConnu());
  TGUID premier, second;
  liste.GetGuidMetaInfo(c, premier);
  EXPECT_FALSE(premier.EstNul());
  EXPECT_TRUE(g->GuidConnu());
  liste.GetGuidMetaInfo(c, second);
  EXPECT_EQ(premier, second);
  // The entry is now found by its GUID, under its own name.
  IPtr<IMetaInfo> parGuid;
  liste.GetMetaInfo(premier, u"AutreNom", {}, parGuid);
  EXPECT_EQ(parGuid.get(), static_cast<IMetaInfo*>(c.get()));
  EXPECT_EQ(Nom(parGuid), u"TESSAIMETAA");
}

TEST(MetaInfo, GuidDUnTypeDeclareEstLeSien) {
  TListeMetaInfo liste;
  IPtr<IMetaInfo> m;
  liste.GetMetaInfo(kGuidAutre, u"Type", {}, m);
  TGUID g;
  liste.GetGuidMetaInfo(m, g);
  EXPECT_EQ(g, kGuidAutre);
}

TEST(MetaInfo, GuidDUneEntreeNulleLeve) {
  TListeMetaInfo liste;
  TGUID g;
  EXPECT_THROW(liste.GetGuidMetaInfo(nullptr, g), EIntfCastError);
}

int gInstances = 0;

class TObjetDecrit : public TObjetInterfacable {
 public:
  TObjetDecrit() : TObjetInterfacable(true) { ++gInstances; }
};

class TInstanciateurDecrit : public TCustomInstanciateur {
 public:
  TInstanciateurDecrit() : TCustomInstanciateur(TObjetInterfacable::StaticClass()) {}
  TObject* Instancier() override { return new TObjetDecrit; }
};

TEST(MetaInfo, EntreePorteSonInstanciateur) {
  TListeMetaInfo liste;
  IPtr<IMetaInfoClasse> m;
  liste.GetMetaInfoClasse(&kB, m);
  EXPECT_FALSE(Supports<IInstanciateur>(m));
  EXPECT_TRUE(m->AjouterExtension(IInstanciateur::IID, new TInstanciateurDecrit));
  IPtr<IMetaInfo> parNom;
  liste.GetMetaInfoParNom(u"TESSAIMETAB", parNom);
  IPtr<IInstanciateur> i = Supports<IInstanciateur>(parNom);
  ASSERT_TRUE(i);
  gInstances = 0;
  IPtr<IInterface> objet;
  i->InstancierInterface(objet);
  EXPECT_TRUE(objet);
  EXPECT_EQ(gInstances, 1);
  // From the instanciator, the entry itself.
  EXPECT_EQ(Supports<IMetaInfoClasse>(i).get(), m.get());
}

TEST(MetaInfo, EntreeRepondLaMetaInfoDeSaClasse) {
  IPtr<IMetaInfo> m;
  TSingletonMetaInfo::GetMetaInfo(kGuidType, u"TypeEssai", {}, m);
  IPtr<IAvecMetaInfoClasse> avec = Supports<IAvecMetaInfoClasse>(m);
  ASSERT_TRUE(avec);
  IPtr<IMetaInfoClasse> classe;
  avec->GetMetaInfoClasse(classe);
  ASSERT_TRUE(classe);
  EXPECT_EQ(classe->GetClasse(), TMetaInfo::StaticClass());
  EXPECT_EQ(classe->GetNom(), u"TMETAINFO");
  IPtr<IMetaInfoClasse> parent;
  classe->GetMetaInfoParent(parent);
  EXPECT_EQ(Nom(parent), u"TOBJETINTERFACABLEEXTENSIBLE");
}

TEST(MetaInfo, SingletonEtSaFinalisation) {
  ExecuterFinalisations();
  TSingletonMetaInfo::EntrerSectionCritique();
  IPtr<IMetaInfo> m;
  TSingletonMetaInfo::GetMetaInfo(kGuidAutre, u"TypeSingleton", {}, m);
  IPtr<IMetaInfo> parNom;
  TSingletonMetaInfo::GetMetaInfoParNom(u"typesingleton", parNom);
  EXPECT_EQ(parNom.get(), m.get());
  TGUID g;
  TSingletonMetaInfo::GetGuidMetaInfo(m, g);
  EXPECT_EQ(g, kGuidAutre);
  TSingletonMetaInfo::SortirSectionCritique();
  ASSERT_EQ(ListeFinalisations().size(), 1u);
  EXPECT_EQ(ListeFinalisations()[0], TypeClasseFinalisable{&TSingletonMetaInfo::Finaliser});
  ExecuterFinalisations();
  // The registry was freed (the entry held here survives it) and the section
  // finalised: it is deleted when the next user leaves it.
  EXPECT_EQ(m->GetNom(), u"TypeSingleton");
  EXPECT_NE(SectionCritiqueGlobale::Etat() & TSectionCritiqueAutoInitialisee::kFinalisationDemandee, 0u);
  TSingletonMetaInfo::EntrerSectionCritique();
  TSingletonMetaInfo::SortirSectionCritique();
  EXPECT_EQ(SectionCritiqueGlobale::Etat(), TSectionCritiqueAutoInitialisee::kFinalisationDemandee);
  // Used again, the registry starts empty.
  TSingletonMetaInfo::GetMetaInfoParNom(u"TypeSingleton", parNom);
  EXPECT_FALSE(parNom);
  ExecuterFinalisations();
}

}  // namespace

}  // namespace MetaInfoTest
