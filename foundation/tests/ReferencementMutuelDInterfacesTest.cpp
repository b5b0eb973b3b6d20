#include "foundation/ReferencementMutuelDInterfaces.h"

#include <gtest/gtest.h>

#include "platform/Exceptions.h"

namespace ReferencementMutuelDInterfacesTest {

namespace {

constexpr TGUID kG1 = "{11111111-2222-3333-4444-555555555551}"_guid;
constexpr TGUID kG2 = "{11111111-2222-3333-4444-555555555552}"_guid;
constexpr TGUID kG3 = "{11111111-2222-3333-4444-555555555553}"_guid;

class INomme : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{0F6A5C1E-7B3D-4E2A-9C8B-1D2E3F4A5B6C}"_guid;
  virtual Chaine Nom() = 0;

 protected:
  ~INomme() = default;
};

// A member of a group: it keeps its own link and declares itself on it.
class TMembre : public TObjetInterfacable, public INomme {
 public:
  TMembre(TReferencementMutuelDInterfaces* ATable, const TGUID& AGuid, Chaine ANom, bool& ADetruit)
      : TObjetInterfacable(true), FNom(std::move(ANom)), FDetruit(ADetruit) {
    ATable->GetLien(AGuid, FLien);
    FLien->SetInterfaceLiee(static_cast<INomme*>(this));
  }
  ~TMembre() override { FDetruit = true; }
  Chaine Nom() override { return FNom; }
  IPtr<INomme> Partenaire(const TGUID& AGuid) {
    IPtr<IInterface> partenaire;
    FLien->GetInterfaceDe(AGuid, partenaire);
    return Supports<INomme>(partenaire.get());
  }
  IPtr<ILienInterfaces> FLien;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TMembre, INomme>(this, AIID, AObj) || TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  Chaine FNom;
  bool& FDetruit;
};

class TTableObservee : public TReferencementMutuelDInterfaces {
 public:
  explicit TTableObservee(bool& ADetruite) : FDetruite(ADetruite) {}
  ~TTableObservee() override { FDetruite = true; }

 private:
  bool& FDetruite;
};

TEST(ReferencementMutuelDInterfaces, DeuxObjetsSeJoignentSansCycle) {
  bool tableDetruite = false;
  bool aDetruit = false;
  bool bDetruit = false;
  auto* table = new TTableObservee(tableDetruite);
  IPtr<INomme> a(new TMembre(table, kG1, u"A", aDetruit));
  IPtr<INomme> b(new TMembre(table, kG2, u"B", bDetruit));
  EXPECT_EQ(table->NombreLiens(), 2);
  auto* membreA = dynamic_cast<TMembre*>(a.get());
  auto* membreB = dynamic_cast<TMembre*>(b.get());
  EXPECT_EQ(membreA->Partenaire(kG2)->Nom(), u"B");
  EXPECT_EQ(membreB->Partenaire(kG1)->Nom(), u"A");
  // The links hold no count: each object is referenced by its holder only.
  EXPECT_EQ(membreA->NombreReferences(), 1);
  EXPECT_EQ(membreB->NombreReferences(), 1);

  a.reset();
  EXPECT_TRUE(aDetruit);
  EXPECT_FALSE(tableDetruite);
  EXPECT_EQ(table->NombreLiens(), 1);
  EXPECT_EQ(membreB->Partenaire(kG1), nullptr);
  b.reset();
  EXPECT_TRUE(bDetruit);
  EXPECT_TRUE(tableDetruite);
}

TEST(ReferencementMutuelDInterfaces, LienCreePourUnAppelDisparaitAvecLui) {
  bool tableDetruite = false;
  bool aDetruit = false;
  auto* table = new TTableObservee(tableDetruite);
  IPtr<INomme> a(new TMembre(table, kG1, u"A", aDetruit));
  auto* membreA = dynamic_cast<TMembre*>(a.get());
  EXPECT_EQ(membreA->Partenaire(kG3), nullptr);
  membreA->FLien->SetInterfaceDe(kG3, a.get());
  EXPECT_EQ(table->NombreLiens(), 1);
  a.reset();
  EXPECT_TRUE(tableDetruite);
}

TEST(ReferencementMutuelDInterfaces, GetLienRendLeLienExistant) {
  bool tableDetruite = false;
  auto* table = new TTableObservee(tableDetruite);
  IPtr<ILienInterfaces> l1;
  IPtr<ILienInterfaces> l1bis;
  table->GetLien(kG1, l1);
  table->GetLien(kG1, l1bis);
  EXPECT_EQ(l1, l1bis);
  EXPECT_EQ(table->NombreLiens(), 1);
  IPtr<IInterface> liee;
  l1->GetInterfaceLiee(liee);
  EXPECT_EQ(liee, nullptr);
  l1.reset();
  EXPECT_FALSE(tableDetruite);
  l1bis.reset();
  EXPECT_TRUE(tableDetruite);
}

TEST(ReferencementMutuelDInterfaces, EnregistrerRefuseLesDoublonsEtNilRetire) {
  bool tableDetruite = false;
  auto* table = new TTableObservee(tableDetruite);
  IPtr<ILienInterfaces> l1;
  IPtr<ILienInterfaces> l2;
  table->GetLien(kG1, l1);
  table->GetLien(kG2, l2);
  try {
    table->Enregistrer(kG1, l2.get());
    FAIL() << "doublon accepté";
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), u"Doublons non autorisés");
  }
  EXPECT_EQ(table->NombreLiens(), 2);
  table->Enregistrer(kG3, nullptr);
  EXPECT_EQ(table->NombreLiens(), 2);
  l1.reset();
  l2.reset();
  EXPECT_TRUE(tableDetruite);
}

TEST(ReferencementMutuelDInterfaces, LeLienRepondASonInterface) {
  bool tableDetruite = false;
  auto* table = new TTableObservee(tableDetruite);
  IPtr<ILienInterfaces> lien;
  table->GetLien(kG1, lien);
  EXPECT_EQ(Supports<ILienInterfaces>(static_cast<IInterface*>(lien.get())), lien);
  lien.reset();
  EXPECT_TRUE(tableDetruite);
}

}  // namespace

}  // namespace ReferencementMutuelDInterfacesTest
