// The guarded deletions of availabilities: one call on the availabilities'
// service of the current base's list, True; False, never an exception,
// when the call raises, answers an error result or finds no service; no
// call for an empty array.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "domain/TraitementsTrv.h"
#include "domain/tests/DomaineEssai.h"
#include "foundation/Erreur.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Disponibilite.h"

namespace TraitementsDisponibiliteTest {

enum class TypeReponseTD : uint8_t { Rien, Erreur, Exception };

// A stand-in of the availabilities' service writing its deletions down.
class TDisponibilitesTD : public TObjetInterfacable, public IServiceDisponibilite {
 public:
  TDisponibilitesTD() : TObjetInterfacable(true) {}
  void Supprimer(uint32_t ANumero) override {
    Appels.push_back("Supprimer " + std::to_string(ANumero));
    if (Reponse != TypeReponseTD::Rien) throw Exception(u"refus");
  }
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ANumeros, TypeOptionOperationTableau AOption) override {
    std::string texte = "SupprimerTableau [";
    for (uint32_t n : ANumeros) texte += (texte.back() == '[' ? "" : ",") + std::to_string(n);
    Appels.push_back(texte + "] " + std::to_string(AOption));
    if (Reponse == TypeReponseTD::Exception) throw Exception(u"refus");
    return Reponse == TypeReponseTD::Erreur ? NouvelleErreur(u"refus") : IPtr<IResultat>();
  }

  std::vector<std::string> Appels;
  TypeReponseTD Reponse = TypeReponseTD::Rien;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TDisponibilitesTD, IServiceDisponibilite>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class TraitementsDisponibilite : public ::testing::Test {
 protected:
  void SetUp() override { FBase->SetServices(&FListe); }
  void TearDown() override { FBase->SetServices(nullptr); }
  void Recenser() { FListe.SetProxy(IServiceDisponibilite::IID, static_cast<IServiceDisponibilite*>(FServices.get())); }

  TBaseCouranteEssai FBase{0, true};
  TListeProxiesServicesInvocables FListe;
  IPtr<TDisponibilitesTD> FServices{new TDisponibilitesTD()};
};

TEST_F(TraitementsDisponibilite, VraiOuFauxSansException) {
  // Not registered: False, nothing called.
  EXPECT_FALSE(TraitementsTrv_Disponibilite::SupprimerDisponibilite(4));
  EXPECT_FALSE(TraitementsTrv_Disponibilite::SupprimerDisponibilites({4}));
  EXPECT_TRUE(TraitementsTrv_Disponibilite::SupprimerDisponibilites({}));
  EXPECT_TRUE(FServices->Appels.empty());

  Recenser();
  struct {
    TypeReponseTD Reponse;
    bool Unique;
    bool Tableau;
  } cas[] = {{TypeReponseTD::Rien, true, true},
             {TypeReponseTD::Erreur, false, false},
             {TypeReponseTD::Exception, false, false}};
  for (const auto& c : cas) {
    FServices->Reponse = c.Reponse;
    EXPECT_EQ(TraitementsTrv_Disponibilite::SupprimerDisponibilite(5), c.Unique);
    EXPECT_EQ(TraitementsTrv_Disponibilite::SupprimerDisponibilites({6, 2}), c.Tableau);
  }
  // The array with OOT_ContinuerSiErreur (1) every time; an empty one
  // makes no call.
  EXPECT_TRUE(TraitementsTrv_Disponibilite::SupprimerDisponibilites({}));
  const std::vector<std::string> une = {"Supprimer 5", "SupprimerTableau [6,2] 1"};
  std::vector<std::string> attendus;
  for (int i = 0; i < 3; ++i) attendus.insert(attendus.end(), une.begin(), une.end());
  EXPECT_EQ(FServices->Appels, attendus);
}

}  // namespace TraitementsDisponibiliteTest
