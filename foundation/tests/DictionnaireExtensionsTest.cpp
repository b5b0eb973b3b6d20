#include "foundation/DictionnaireExtensions.h"

#include <gtest/gtest.h>

#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"

namespace DictionnaireExtensionsTest {

namespace {

class IService : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{3D5E1A77-20B4-4C6F-8E19-7A4B2C9D0E61}"_guid;
  virtual int Numero() = 0;

 protected:
  ~IService() = default;
};

class IAbsente : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{A1C2E3F4-0516-4728-9A3B-4C5D6E7F8091}"_guid;

 protected:
  ~IAbsente() = default;
};

constexpr TGUID kG1 = "{11111111-0000-4000-8000-000000000001}"_guid;
constexpr TGUID kG2 = "{11111111-0000-4000-8000-000000000002}"_guid;
constexpr TGUID kG3 = "{11111111-0000-4000-8000-000000000003}"_guid;
constexpr TGUID kG4 = "{11111111-0000-4000-8000-000000000004}"_guid;

int gDestructions = 0;

class TService : public TObjetInterfacable, public IService {
 public:
  explicit TService(int ANumero) : TObjetInterfacable(true), FNumero(ANumero) {}
  ~TService() override { ++gDestructions; }
  int Numero() override { return FNumero; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TService, IService>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  int FNumero;
};

IPtr<IService> Nouveau(int ANumero) { return IPtr<IService>(new TService(ANumero)); }

TEST(DictionnaireExtensions, SupprimerUnGuidRetireTousCeuxDuMemeObjet) {
  for (const TGUID& retire : {kG1, kG2, kG3}) {
    TDictionnaireExtensions d;
    IPtr<IService> s = Nouveau(1);
    IPtr<IService> autre = Nouveau(2);
    d.AjouterExtension({kG1, kG2, kG3}, s);
    d.AjouterExtension(kG4, autre);
    EXPECT_EQ(d.Nombre(), 4u);
    d.SupprimerExtension(retire);
    EXPECT_FALSE(d.GetExtension(kG1));
    EXPECT_FALSE(d.GetExtension(kG2));
    EXPECT_FALSE(d.GetExtension(kG3));
    EXPECT_EQ(d.GetExtension(kG4).get(), static_cast<IInterface*>(autre.get()));
  }
}

TEST(DictionnaireExtensions, DoublonRefuseLePremierReste) {
  TDictionnaireExtensions d;
  IPtr<IService> premier = Nouveau(1);
  d.AjouterExtension(kG1, premier);
  try {
    d.AjouterExtension(kG1, Nouveau(2));
    FAIL() << "doublon accepté";
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), u"Doublons non autorisés");
  }
  EXPECT_EQ(d.GetExtension(kG1).get(), static_cast<IInterface*>(premier.get()));
  EXPECT_EQ(d.Nombre(), 1u);
}

TEST(DictionnaireExtensions, FormeTableauSArreteAuPremierDoublon) {
  TDictionnaireExtensions d;
  IPtr<IService> premier = Nouveau(1);
  IPtr<IService> second = Nouveau(2);
  d.AjouterExtension(kG2, premier);
  EXPECT_THROW(d.AjouterExtension({kG1, kG2, kG3}, second), EListError);
  EXPECT_EQ(d.GetExtension(kG1).get(), static_cast<IInterface*>(second.get()));
  EXPECT_EQ(d.GetExtension(kG2).get(), static_cast<IInterface*>(premier.get()));
  EXPECT_FALSE(d.GetExtension(kG3));
}

TEST(DictionnaireExtensions, AbsenceNEstPasUneErreur) {
  TDictionnaireExtensions d;
  EXPECT_FALSE(d.GetExtension(kG1));
  EXPECT_NO_THROW(d.SupprimerExtension(kG1));
}

TEST(DictionnaireExtensions, ViderRelacheToutesLesReferences) {
  gDestructions = 0;
  TDictionnaireExtensions d;
  d.AjouterExtension({kG1, kG2}, Nouveau(1));
  d.AjouterExtension(kG3, Nouveau(2));
  EXPECT_EQ(gDestructions, 0);
  d.ViderExtensions();
  EXPECT_EQ(gDestructions, 2);
  EXPECT_EQ(d.Nombre(), 0u);
}

TEST(DictionnaireExtensions, GetterTypeRendNilSansEnregistrement) {
  TSingletonDictionnaireExtensions::ViderExtensions();
  IPtr<IService> s;
  EXPECT_NO_THROW(s = GetExtensionTypee<IService>());
  EXPECT_FALSE(s);
}

TEST(DictionnaireExtensions, GetterTypeRendLInterface) {
  TSingletonDictionnaireExtensions::ViderExtensions();
  TSingletonDictionnaireExtensions::AjouterExtension(IService::IID, Nouveau(5));
  IPtr<IService> s = GetExtensionTypee<IService>();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Numero(), 5);
  TSingletonDictionnaireExtensions::SupprimerExtension(IService::IID);
  EXPECT_FALSE(GetExtensionTypee<IService>());
}

TEST(DictionnaireExtensions, GetterTypeSurObjetSansLInterfaceLeve) {
  TSingletonDictionnaireExtensions::ViderExtensions();
  TSingletonDictionnaireExtensions::AjouterExtension(IAbsente::IID, Nouveau(5));
  try {
    GetExtensionTypee<IAbsente>();
    FAIL() << "aucune erreur";
  } catch (const EIntfCastError& e) {
    EXPECT_EQ(e.Message(), u"Interface non supportée");
  }
  TSingletonDictionnaireExtensions::ViderExtensions();
}

TEST(DictionnaireExtensions, SingletonLibereParLesFinalisations) {
  ExecuterFinalisations();
  gDestructions = 0;
  TSingletonDictionnaireExtensions::AjouterExtension({kG1, kG2}, Nouveau(1));
  const auto liste = ListeFinalisations();
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0], TypeClasseFinalisable{&TSingletonDictionnaireExtensions::Finaliser});
  ExecuterFinalisations();
  EXPECT_EQ(gDestructions, 1);
  // Used again, it starts empty and registers its finaliser again.
  EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(kG1));
  EXPECT_EQ(ListeFinalisations().size(), 1u);
}

}  // namespace

}  // namespace DictionnaireExtensionsTest
