// The guarded calls on the subject constraints that the corrections of the
// base verification make: one call each on the constraint service of the
// open base's list, True; False when the service raises or is not
// registered, the call being made nonetheless when it raises.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "domain/TraitementsTrv_ContrainteMatiereClasse.h"
#include "domain/tests/DomaineEssai.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_ContrainteMatiereClasse.h"

namespace TraitementsTrvContrainteMatiereClasseTest {

class TContraintesNE : public TObjetInterfacable, public IServiceContrainteMatiereClasse {
 public:
  TContraintesNE() : TObjetInterfacable(true) {}
  void Supprimer(uint32_t ANumero, bool ASupprimerSymetrique) override {
    Noter("Supprimer " + std::to_string(ANumero) + " " + std::to_string(ASupprimerSymetrique));
  }
  void ModifierMaxHeures(uint32_t ANumero, uint32_t AMaxHeures) override {
    Noter("ModifierMaxHeures " + std::to_string(ANumero) + " " + std::to_string(AMaxHeures));
  }
  void ModifierGenreSuccessionImposee(uint32_t ANumero, TypeGenreSuccessionImposee AGenre) override {
    Noter("ModifierGenreSuccessionImposee " + std::to_string(ANumero) + " " + std::to_string(AGenre));
  }

  std::vector<std::string> Appels;
  bool Refuser = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TContraintesNE, IServiceContrainteMatiereClasse>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (Refuser) throw Exception(u"refus");
  }
};

TEST(TraitementsTrvContrainteMatiereClasse, UnAppelChacunPuisVraiOuFaux) {
  namespace T = TraitementsTrv_ContrainteMatiereClasse;
  TBaseCouranteEssai base{0, true};
  TListeProxiesServicesInvocables liste;
  base->SetServices(&liste);
  // Not registered: False without a call.
  EXPECT_FALSE(T::SupprimerContrainte(3, true));
  EXPECT_FALSE(T::ModifierMaxHeures(3, 2));
  IPtr<TContraintesNE> contraintes(new TContraintesNE());
  liste.SetProxy(IServiceContrainteMatiereClasse::IID,
                 static_cast<IServiceContrainteMatiereClasse*>(contraintes.get()));
  EXPECT_TRUE(T::SupprimerContrainte(4, true));
  EXPECT_TRUE(T::SupprimerContrainte(5, false));
  EXPECT_TRUE(T::ModifierMaxHeures(6, 3));
  EXPECT_TRUE(T::ModifierGenreSuccessionImposee(7, gsiJplus1));
  contraintes->Refuser = true;
  EXPECT_FALSE(T::SupprimerContrainte(8, true));
  EXPECT_FALSE(T::ModifierMaxHeures(9, 1));
  EXPECT_FALSE(T::ModifierGenreSuccessionImposee(10, gsiDemiJournee));
  EXPECT_EQ(contraintes->Appels,
            (std::vector<std::string>{"Supprimer 4 1", "Supprimer 5 0", "ModifierMaxHeures 6 3",
                                      "ModifierGenreSuccessionImposee 7 2", "Supprimer 8 1", "ModifierMaxHeures 9 1",
                                      "ModifierGenreSuccessionImposee 10 1"}));
  base->SetServices(nullptr);
}

}  // namespace TraitementsTrvContrainteMatiereClasseTest
