// The guarded calls on the councils' and participants' unavailabilities:
// the array deletion makes no call for an empty array and answers True,
// otherwise one call with OOT_ContinuerSiErreur; the change of places one
// call; both answer False when the service raises, answers an error or is
// not registered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "domain/ServiceTrv_IndisponibiliteConseil.h"
#include "domain/ServiceTrv_IndisponibiliteParticipantConseil.h"
#include "domain/tests/DomaineEssai.h"
#include "foundation/Erreur.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_IndisponibiliteConseil.h"
#include "services/interfaces/ServiceTrv_IndisponibiliteParticipantConseil.h"

namespace ServiceTrvIndisponibilitesConseilTest {

using V = std::vector<std::string>;

enum class Reponse { Rien, Exception, Erreur };

std::string Texte(TOpenArray<uint32_t> ANumeros) {
  std::string texte;
  for (const uint32_t n : ANumeros) texte += (texte.empty() ? "" : ",") + std::to_string(n);
  return "[" + texte + "]";
}

// Both services in one recording double.
class TIndisponibilitesNE : public TObjetInterfacable,
                            public IServiceIndisponibiliteConseil,
                            public IServiceIndisponibiliteParticipantConseil {
 public:
  TIndisponibilitesNE() : TObjetInterfacable(true) {}
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ANumeros, TypeOptionOperationTableau AOption) override {
    return Repondre("SupprimerTableau " + Texte(ANumeros) + " " + std::to_string(int(AOption)));
  }
  void ModifierPlaces(uint32_t ANumero, uint32_t ADebut, uint32_t AFin) override {
    Repondre("ModifierPlaces " + std::to_string(ANumero) + " " + std::to_string(ADebut) + " " + std::to_string(AFin));
  }

  V Appels;
  Reponse R = Reponse::Rien;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TIndisponibilitesNE, IServiceIndisponibiliteConseil,
                              IServiceIndisponibiliteParticipantConseil>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  IPtr<IResultat> Repondre(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (R == Reponse::Exception) throw Exception(u"refus");
    if (R == Reponse::Erreur) return IPtr<IResultat>(new TErreur(u"erreur"));
    return IPtr<IResultat>();
  }
};

struct TCas {
  const char* Nom;
  bool (*Supprimer)(TOpenArray<uint32_t>);
  bool (*Modifier)(uint32_t, uint32_t, uint32_t);
};

const TCas kCas[] = {
    {"Conseil", ServiceTrv_IndisponibiliteConseil::SupprimerIndisponibilites,
     ServiceTrv_IndisponibiliteConseil::ModifierPlacesIndisponibilite},
    {"Participant", ServiceTrv_IndisponibiliteParticipantConseil::SupprimerIndisponibilites,
     ServiceTrv_IndisponibiliteParticipantConseil::ModifierPlacesIndisponibilite},
};

TEST(ServiceTrvIndisponibilitesConseil, TableauVideVraiSansAppel) {
  for (const TCas& c : kCas) {
    TBaseCouranteEssai base{0, true};
    TListeProxiesServicesInvocables liste;
    base->SetServices(&liste);
    IPtr<TIndisponibilitesNE> double_(new TIndisponibilitesNE());
    double_->R = Reponse::Exception;
    liste.SetProxy(IServiceIndisponibiliteConseil::IID, static_cast<IServiceIndisponibiliteConseil*>(double_.get()));
    liste.SetProxy(IServiceIndisponibiliteParticipantConseil::IID,
                   static_cast<IServiceIndisponibiliteParticipantConseil*>(double_.get()));
    EXPECT_TRUE(c.Supprimer(TOpenArray<uint32_t>())) << c.Nom;
    EXPECT_TRUE(double_->Appels.empty()) << c.Nom;
    // Not even a service is needed.
    base->SetServices(nullptr);
    EXPECT_TRUE(c.Supprimer(TOpenArray<uint32_t>())) << c.Nom;
  }
}

TEST(ServiceTrvIndisponibilitesConseil, UnAppelPuisVraiOuFaux) {
  for (const TCas& c : kCas) {
    TBaseCouranteEssai base{0, true};
    TListeProxiesServicesInvocables liste;
    base->SetServices(&liste);
    // Not registered: False.
    EXPECT_FALSE(c.Supprimer({1})) << c.Nom;
    EXPECT_FALSE(c.Modifier(1, 2, 3)) << c.Nom;
    IPtr<TIndisponibilitesNE> double_(new TIndisponibilitesNE());
    liste.SetProxy(IServiceIndisponibiliteConseil::IID, static_cast<IServiceIndisponibiliteConseil*>(double_.get()));
    liste.SetProxy(IServiceIndisponibiliteParticipantConseil::IID,
                   static_cast<IServiceIndisponibiliteParticipantConseil*>(double_.get()));
    EXPECT_TRUE(c.Supprimer({4, 5})) << c.Nom;
    EXPECT_TRUE(c.Modifier(6, 7, 8)) << c.Nom;
    double_->R = Reponse::Erreur;
    EXPECT_FALSE(c.Supprimer({9})) << c.Nom;
    double_->R = Reponse::Exception;
    EXPECT_FALSE(c.Supprimer({10})) << c.Nom;
    EXPECT_FALSE(c.Modifier(11, 0, 1)) << c.Nom;
    // OOT_ContinuerSiErreur is option 1.
    EXPECT_EQ(double_->Appels, (V{"SupprimerTableau [4,5] 1", "ModifierPlaces 6 7 8", "SupprimerTableau [9] 1",
                                  "SupprimerTableau [10] 1", "ModifierPlaces 11 0 1"}))
        << c.Nom;
    base->SetServices(nullptr);
  }
}

}  // namespace ServiceTrvIndisponibilitesConseilTest
