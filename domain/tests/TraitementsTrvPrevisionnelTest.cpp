// The call wrappers of the forecast structure's services on the current
// base, against stand-ins that write their calls down: one call and True;
// False when the call raises, answers an error result or finds no service;
// no call for an empty array; the new course made current; the course of a
// forecast service deleted only when the service and its course exist.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "domain/TraitementsTrvPrevisionnel.h"
#include "domain/tests/DomaineEssai.h"
#include "foundation/Erreur.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_AlignementMatierePrevisionnel.h"
#include "services/interfaces/ServiceTrv_AlignementPrevisionnel.h"
#include "services/interfaces/ServiceTrv_CoursPrevisionnel.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/forecast/TableTrv_AlignementMatierePrevisionnel.h"
#include "tables/forecast/TableTrv_CoursPrevisionnel.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"

namespace TraitementsTrvPrevisionnelTest {

using V = std::vector<std::string>;

struct TJournalTP {
  V Appels;
  bool Refuser = false;
  bool ResultatErreur = false;
  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (Refuser) throw Exception(u"refus");
  }
};

class TCoursTP final : public TObjetInterfacable, public IServiceCoursPrevisionnel {
 public:
  TCoursTP(TJournalTP& AJournal, TBaseXiVlm* ABase) : TObjetInterfacable(true), FJournal(AJournal), FBase(ABase) {}
  void Supprimer(uint32_t ANumero) override { FJournal.Noter("Cours.Supprimer " + std::to_string(ANumero)); }
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ANumeros, TypeOptionOperationTableau AOption) override {
    std::string texte = "Cours.SupprimerTableau [";
    for (uint32_t n : ANumeros) texte += (texte.back() == '[' ? "" : ",") + std::to_string(n);
    FJournal.Noter(texte + "] " + std::to_string(AOption));
    return FJournal.ResultatErreur ? NouvelleErreur(u"refus") : IPtr<IResultat>();
  }
  void ModifierSurModele(uint32_t ANumero, TypeCoursPrevisionnel&) override {
    FJournal.Noter("Cours.ModifierSurModele " + std::to_string(ANumero));
  }
  // A course for a service of an even number only, as for a service with
  // durations of its own.
  void CreerPourService(uint32_t AService, uint32_t AAlignement, uint32_t& ANumeroCree) override {
    FJournal.Noter("Cours.CreerPourService " + std::to_string(AService) + " " + std::to_string(AAlignement));
    ANumeroCree = 0;
    if (AService % 2 != 0) return;
    TypeCoursPrevisionnel cours{};
    cours.NumeroServicePrev = AService;
    ANumeroCree = CreerLigne(*FBase->XiCoursPrevisionnel(), cours);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TCoursTP, IServiceCoursPrevisionnel>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TJournalTP& FJournal;
  TBaseXiVlm* FBase;
};

class TAlignementTP final : public TObjetInterfacable, public IServiceAlignementPrevisionnel {
 public:
  explicit TAlignementTP(TJournalTP& AJournal) : TObjetInterfacable(true), FJournal(AJournal) {}
  void Supprimer(uint32_t ANumero) override { FJournal.Noter("Alignement.Supprimer " + std::to_string(ANumero)); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TAlignementTP, IServiceAlignementPrevisionnel>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TJournalTP& FJournal;
};

class TLienTP final : public TObjetInterfacable, public IServiceAlignementMatierePrevisionnel {
 public:
  explicit TLienTP(TJournalTP& AJournal) : TObjetInterfacable(true), FJournal(AJournal) {}
  void Supprimer(uint32_t ANumero) override { FJournal.Noter("Lien.Supprimer " + std::to_string(ANumero)); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TLienTP, IServiceAlignementMatierePrevisionnel>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TJournalTP& FJournal;
};

class TraitementsTrvPrevisionnel : public ::testing::Test {
 protected:
  void SetUp() override {
    FBase->SetServices(&FListe);
    FListe.SetProxy(IServiceCoursPrevisionnel::IID, static_cast<IServiceCoursPrevisionnel*>(FCours.get()));
    FListe.SetProxy(IServiceAlignementPrevisionnel::IID,
                    static_cast<IServiceAlignementPrevisionnel*>(FAlignement.get()));
    FListe.SetProxy(IServiceAlignementMatierePrevisionnel::IID,
                    static_cast<IServiceAlignementMatierePrevisionnel*>(FLien.get()));
  }
  void TearDown() override { FBase->SetServices(nullptr); }

  TBaseCouranteEssai FBase{0, true};
  TJournalTP FJournal;
  TListeProxiesServicesInvocables FListe;
  IPtr<TCoursTP> FCours{new TCoursTP(FJournal, FBase.Base)};
  IPtr<TAlignementTP> FAlignement{new TAlignementTP(FJournal)};
  IPtr<TLienTP> FLien{new TLienTP(FJournal)};
};

TEST_F(TraitementsTrvPrevisionnel, UnAppelPuisVraiOuFaux) {
  TypeCoursPrevisionnel cours{};
  EXPECT_TRUE(ServiceTrv_CoursPrevisionnel::SupprimerCoursPrevisionnel(5));
  EXPECT_TRUE(ServiceTrv_CoursPrevisionnel::ModifierSurModeleCoursPrevisionnel(6, cours));
  EXPECT_TRUE(ServiceTrv_AlignementPrevisionnel::SupprimerAlignementPrevisionnel(7));
  EXPECT_TRUE(ServiceTrv_AlignementMatierePrevisionnel::SupprimerAlignementMatierePrevisionnel(8));
  FJournal.Refuser = true;
  EXPECT_FALSE(ServiceTrv_CoursPrevisionnel::SupprimerCoursPrevisionnel(5));
  EXPECT_FALSE(ServiceTrv_CoursPrevisionnel::ModifierSurModeleCoursPrevisionnel(6, cours));
  EXPECT_FALSE(ServiceTrv_AlignementPrevisionnel::SupprimerAlignementPrevisionnel(7));
  EXPECT_FALSE(ServiceTrv_AlignementMatierePrevisionnel::SupprimerAlignementMatierePrevisionnel(8));
  EXPECT_EQ(FJournal.Appels,
            (V{"Cours.Supprimer 5", "Cours.ModifierSurModele 6", "Alignement.Supprimer 7", "Lien.Supprimer 8",
               "Cours.Supprimer 5", "Cours.ModifierSurModele 6", "Alignement.Supprimer 7", "Lien.Supprimer 8"}));
  // No service registered: False.
  FListe.SetProxy(IServiceAlignementPrevisionnel::IID, nullptr);
  EXPECT_FALSE(ServiceTrv_AlignementPrevisionnel::SupprimerAlignementPrevisionnel(7));
  EXPECT_EQ(FJournal.Appels.size(), 8u);
}

TEST_F(TraitementsTrvPrevisionnel, TableauSelonLeResultat) {
  EXPECT_TRUE(ServiceTrv_CoursPrevisionnel::SupprimerTableauCoursPrevisionnel({}));
  EXPECT_TRUE(FJournal.Appels.empty());
  EXPECT_TRUE(ServiceTrv_CoursPrevisionnel::SupprimerTableauCoursPrevisionnel({4, 2}));
  FJournal.ResultatErreur = true;
  EXPECT_FALSE(ServiceTrv_CoursPrevisionnel::SupprimerTableauCoursPrevisionnel({3}));
  // OOT_ContinuerSiErreur is option 1.
  EXPECT_EQ(FJournal.Appels, (V{"Cours.SupprimerTableau [4,2] 1", "Cours.SupprimerTableau [3] 1"}));
}

TEST_F(TraitementsTrvPrevisionnel, CoursCreePourServiceRenduCourant) {
  TXiCoursPrevisionnel& cours = *FBase->XiCoursPrevisionnel();
  EXPECT_TRUE(ServiceTrv_CoursPrevisionnel::CreerCoursPrevisionnelPourService(4, 9));
  const uint32_t cree = cours.NumeroCoursPrevisionnel(4, 0);
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(cours.GestionCourant()->NumeroArticleCourant(), cree);
  // No course made: False.
  EXPECT_FALSE(ServiceTrv_CoursPrevisionnel::CreerCoursPrevisionnelPourService(3, 0));
  FJournal.Refuser = true;
  EXPECT_FALSE(ServiceTrv_CoursPrevisionnel::CreerCoursPrevisionnelPourService(6, 0));
  EXPECT_EQ(FJournal.Appels,
            (V{"Cours.CreerPourService 4 9", "Cours.CreerPourService 3 0", "Cours.CreerPourService 6 0"}));
}

TEST_F(TraitementsTrvPrevisionnel, CoursDuServiceSupprimeSiLeServiceEtSonCoursExistent) {
  TypeServicePrevisionnel service{};
  const uint32_t avecCours = CreerLigne(*FBase->XiServicePrevisionnel(), service);
  service = TypeServicePrevisionnel{};
  const uint32_t sansCours = CreerLigne(*FBase->XiServicePrevisionnel(), service);
  TypeCoursPrevisionnel cours{};
  cours.NumeroServicePrev = avecCours;
  const uint32_t numeroCours = CreerLigne(*FBase->XiCoursPrevisionnel(), cours);
  // Nothing to delete: nothing called, True.
  EXPECT_TRUE(ServiceTrv_CoursPrevisionnel::SupprimerCoursPrevisionnelDuService(9999));
  EXPECT_TRUE(ServiceTrv_CoursPrevisionnel::SupprimerCoursPrevisionnelDuService(sansCours));
  EXPECT_TRUE(FJournal.Appels.empty());
  EXPECT_TRUE(ServiceTrv_CoursPrevisionnel::SupprimerCoursPrevisionnelDuService(avecCours));
  FJournal.Refuser = true;
  EXPECT_FALSE(ServiceTrv_CoursPrevisionnel::SupprimerCoursPrevisionnelDuService(avecCours));
  EXPECT_EQ(FJournal.Appels,
            (V{"Cours.Supprimer " + std::to_string(numeroCours), "Cours.Supprimer " + std::to_string(numeroCours)}));
}

}  // namespace TraitementsTrvPrevisionnelTest
