// The guarded deletion of a mark: one call on the mark service of the
// current base's list with the recomputation flag, and True; False when the
// service raises or is not registered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "domain/ServiceTrv_NoteDEleve.h"
#include "domain/tests/DomaineEssai.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_NoteDEleve.h"

namespace ServiceTrvNoteDEleveTest {

class TNotesNE : public TObjetInterfacable, public IServiceNoteDEleve {
 public:
  TNotesNE() : TObjetInterfacable(true) {}
  void Supprimer(uint32_t ANumeroNoteDEleve, bool AAvecMAJDevoir) override {
    Appels.push_back("Supprimer " + std::to_string(ANumeroNoteDEleve) + " " + std::to_string(AAvecMAJDevoir));
    if (Refuser) throw Exception(u"refus");
  }

  std::vector<std::string> Appels;
  bool Refuser = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TNotesNE, IServiceNoteDEleve>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(ServiceTrvNoteDEleve, SupprimerNoteUnAppelPuisVraiOuFaux) {
  TBaseCouranteEssai base{0, true};
  TListeProxiesServicesInvocables liste;
  base->SetServices(&liste);
  // Not registered: refused without a call.
  EXPECT_FALSE(ServiceTrv_NoteDEleve::SupprimerNote(4, true));
  IPtr<TNotesNE> notes(new TNotesNE());
  liste.SetProxy(IServiceNoteDEleve::IID, static_cast<IServiceNoteDEleve*>(notes.get()));
  EXPECT_TRUE(ServiceTrv_NoteDEleve::SupprimerNote(4, true));
  EXPECT_TRUE(ServiceTrv_NoteDEleve::SupprimerNote(5, false));
  notes->Refuser = true;
  EXPECT_FALSE(ServiceTrv_NoteDEleve::SupprimerNote(6, false));
  EXPECT_EQ(notes->Appels, (std::vector<std::string>{"Supprimer 4 1", "Supprimer 5 0", "Supprimer 6 0"}));
  base->SetServices(nullptr);
}

}  // namespace ServiceTrvNoteDEleveTest
