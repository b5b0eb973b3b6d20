#include "link/TransfertFlux.h"

#include <algorithm>
#include <memory>

#include "datacore/ComportementCS.h"
#include "datacore/Progression.h"
#include "foundation/DictionnaireExtensions.h"
#include "link/InfosFluxNetBase.h"
#include "link/RessourcesLien.h"
#include "link/RessourcesTransfertFlux.h"
#include "platform/CompressionZlib.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Format.h"
#include "shell/GestionnaireInterlocuteurs.h"
#include "shell/InfosFlux.h"

TypeParametresTransfertFlux& ParametresTransfertFlux() {
  static TypeParametresTransfertFlux parametres;
  return parametres;
}

namespace {

IPtr<IInterlocuteur> InterlocuteurDeNumero(int32_t ANumero) {
  IPtr<IGestionnaireInterlocuteurs> gestionnaire = GestionnaireInterlocuteurs();
  IPtr<IInterlocuteur> interlocuteur;
  if (!gestionnaire || !gestionnaire->GetInterlocuteur(ANumero, interlocuteur) || !interlocuteur)
    throw Exception(Format(LoadResString(rsLienAucunInterlocuteur), {ANumero}));
  return interlocuteur;
}

// Sends synchronously; an error result means the order did not run.
void EnvoyerSynchrone(TOrdreReseau& AOrdre, int32_t AOption) {
  IPtr<IResultat> resultat;
  AOrdre.Envoyer(TComportementSynchrone::Classe(), AOption, resultat);
  if (resultat && resultat->EstErreur()) resultat->Lever();
}

IPtr<IInterface> ReferenceDescription(TInfosFlux* AInfos) {
  return AInfos != nullptr ? IPtr<IInterface>(AInfos->CommeInterface()) : IPtr<IInterface>();
}

uint32_t TailleDuBout(TStream* AFlux, uint32_t ATailleMax) {
  const int64_t reste = AFlux->GetSize() - AFlux->GetPosition();
  return reste < static_cast<int64_t>(ATailleMax) ? static_cast<uint32_t>(std::max<int64_t>(reste, 0)) : ATailleMax;
}

IPtr<IServiceTransfertFlux> ServiceExige() {
  IPtr<IServiceTransfertFlux> service = TransfertFlux::ServiceTransfertFlux();
  if (!service) throw Exception(LoadResString(rsLienPasDeGestionnaireTransfertFlux));
  return service;
}

// The transfer's progress: the title, start and end on the progress given,
// its bytes on its IProgressionOctets when it has one; nothing without a
// progress.
class TProgressionTransfert {
 public:
  explicit TProgressionTransfert(IProgression* AProgression)
      : FProgression(AProgression),
        FOctets(AProgression != nullptr ? Supports<IProgressionOctets>(AProgression) : IPtr<IProgressionOctets>()) {}
  void Titre(const Chaine& ATitre) {
    if (FProgression != nullptr) FProgression->SetTexte(ATitre);
  }
  void Commencer(int64_t AMaximum) {
    if (FOctets) {
      FOctets->SetMaximum(AMaximum);
      FOctets->SetPosition(0);
    } else if (FProgression != nullptr) {
      // A progress window counts in 32 bits.
      FProgression->SetValeurMax(Cardinal32(AMaximum));
      FProgression->SetValeur(0);
    }
    if (FProgression != nullptr) FProgression->Afficher();
  }
  void Position(int64_t APosition) {
    if (FOctets)
      FOctets->SetPosition(APosition);
    else if (FProgression != nullptr)
      FProgression->SetValeur(Cardinal32(APosition));
  }
  static uint32_t Cardinal32(int64_t AValeur) {
    return static_cast<uint32_t>(std::clamp<int64_t>(AValeur, 0, UINT32_MAX));
  }
  void Terminer() {
    if (FProgression != nullptr) FProgression->Masquer();
  }
  bool Active() const { return FProgression != nullptr; }

 private:
  IProgression* FProgression;
  IPtr<IProgressionOctets> FOctets;
};

}  // namespace

// ------------------------------------------------------------ TServiceTransfertFlux

MK_DEFINIR_CLASSE(TServiceTransfertFlux, TObjetInterfacable, nullptr)

TServiceTransfertFlux::TServiceTransfertFlux() : TObjetInterfacable(true) {}

bool TServiceTransfertFlux::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceTransfertFlux, IServiceTransfertFlux>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TServiceTransfertFlux::DemanderInfosFlux(TInfosFlux* AInfos, int32_t AInterlocuteur, int32_t AOption,
                                              IPtr<IInterface>& AInfosReponse,
                                              TypeInfosTransfertFlux& AInfosTransfert) {
  AInfosReponse.reset();
  TCommandeDemanderInfosFlux ordre(InterlocuteurDeNumero(AInterlocuteur).get());
  ordre.Infos = ReferenceDescription(AInfos);
  EnvoyerSynchrone(ordre, AOption);
  AInfosTransfert.Ident = ordre.IdentTransfert;
  AInfosTransfert.Taille = ordre.Taille;
  AInfosReponse = std::move(ordre.InfosReponse);
}

void TServiceTransfertFlux::DemanderFlux(int32_t AInterlocuteur, int32_t AOption, uint32_t AIdentTransfert,
                                         uint32_t ATailleMax, TStream* AFlux) {
  const uint32_t taille = TailleDuBout(AFlux, ATailleMax);
  const int64_t position = AFlux->GetPosition();
  TCommandeDemanderFlux ordre(InterlocuteurDeNumero(AInterlocuteur).get());
  ordre.IdentTransfert = AIdentTransfert;
  ordre.Position = static_cast<uint32_t>(position);
  ordre.TailleDemandee = taille;
  EnvoyerSynchrone(ordre, AOption);
  // An empty piece would have the caller ask again for ever; a larger one
  // would write past the stream announced.
  if (ordre.Donnees.size() > taille || (ordre.Donnees.empty() && taille > 0))
    throw Exception(Format(LoadResString(rsLienMorceauFluxInvalide),
                           {static_cast<int64_t>(ordre.Donnees.size()), taille, position}));
  if (!ordre.Donnees.empty()) AFlux->WriteBuffer(ordre.Donnees.data(), static_cast<int32_t>(ordre.Donnees.size()));
}

void TServiceTransfertFlux::EnvoyerInfosFlux(TInfosFlux* AInfos, int32_t AInterlocuteur, int32_t AOption,
                                             TypeInfosTransfertFlux& AInfosTransfert) {
  TCommandeEnvoyerInfosFlux ordre(InterlocuteurDeNumero(AInterlocuteur).get());
  ordre.Infos = ReferenceDescription(AInfos);
  ordre.Taille = AInfosTransfert.Taille;
  EnvoyerSynchrone(ordre, AOption);
  AInfosTransfert.Ident = ordre.IdentTransfert;
}

void TServiceTransfertFlux::EnvoyerFlux(int32_t AInterlocuteur, int32_t AOption, uint32_t AIdentTransfert,
                                        uint32_t ATailleMax, TStream* AFlux) {
  const uint32_t taille = TailleDuBout(AFlux, ATailleMax);
  const int64_t position = AFlux->GetPosition();
  TCommandeEnvoyerFlux ordre(InterlocuteurDeNumero(AInterlocuteur).get());
  ordre.IdentTransfert = AIdentTransfert;
  ordre.Position = static_cast<uint32_t>(position);
  ordre.Donnees.resize(taille);
  if (taille > 0) AFlux->ReadBuffer(ordre.Donnees.data(), static_cast<int32_t>(taille));
  EnvoyerSynchrone(ordre, AOption);
}

void TServiceTransfertFlux::SignalerTransfertFluxTermine(int32_t AInterlocuteur, int32_t AOption,
                                                         uint32_t AIdentTransfert, bool ASucces) {
  TCommandeSignalerTransfertFluxTermine ordre(InterlocuteurDeNumero(AInterlocuteur).get());
  ordre.IdentTransfert = AIdentTransfert;
  ordre.Succes = ASucces;
  EnvoyerSynchrone(ordre, AOption);
}

// ------------------------------------------------- TGestionnaireTransfertFluxClient

MK_DEFINIR_CLASSE(TGestionnaireTransfertFluxClient, TObjetInterfacable, nullptr)

TGestionnaireTransfertFluxClient::TGestionnaireTransfertFluxClient()
    : TObjetInterfacable(true), FTailleBout(cTailleBout) {}

bool TGestionnaireTransfertFluxClient::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TGestionnaireTransfertFluxClient, IGestionnaireTransfertFluxClient>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TGestionnaireTransfertFluxClient::RecupererFlux(TInfosFlux* AInfos, int32_t AInterlocuteur, int32_t AOption,
                                                     IProgression* AProgression, IPtr<IInterface>& AInfosReponse,
                                                     std::vector<uint8_t>& AOctets) {
  AInfosReponse.reset();
  AOctets.clear();
  IPtr<IServiceTransfertFlux> service = ServiceExige();
  TypeInfosTransfertFlux infos;
  TProgressionTransfert progression(AProgression);
  try {
    Chaine texte;
    if (progression.Active()) {
      AInfos->GetTexteInitialisation(texte);
      progression.Titre(texte);
    }
    service->DemanderInfosFlux(AInfos, AInterlocuteur, AOption, AInfosReponse, infos);
    // The size comes from the peer: it is checked before the stream is
    // allocated; positions travel as 32-bit values.
    const int64_t taille = infos.Taille;
    if (taille < 0 || taille > int64_t{0xFFFFFFFF} || taille > ParametresTransfertFlux().TailleMaxFlux)
      throw Exception(
          Format(LoadResString(rsLienTailleFluxRefusee), {taille, ParametresTransfertFlux().TailleMaxFlux}));
    TMemoryStream flux;
    flux.SetSize(taille);
    flux.SetPosition(0);
    if (progression.Active()) {
      AInfos->GetTexteTransfert(texte);
      progression.Titre(texte);
      progression.Commencer(taille);
    }
    while (flux.GetPosition() < taille) {
      service->DemanderFlux(AInterlocuteur, AOption, infos.Ident, FTailleBout, &flux);
      progression.Position(flux.GetPosition());
    }
    std::vector<uint8_t> octets = flux.Octets();
    // An empty stream has nothing to inflate.
    if (!AInfos->SansCompression() && !octets.empty())
      octets = DecompresserZlib(octets.data(), octets.size(),
                                static_cast<size_t>(ParametresTransfertFlux().TailleMaxDecompressee));
    progression.Terminer();
    service->SignalerTransfertFluxTermine(AInterlocuteur, AOption, infos.Ident, true);
    AOctets = std::move(octets);
  } catch (...) {
    AInfosReponse.reset();
    // The failure that stopped the download is the one the caller gets.
    try {
      service->SignalerTransfertFluxTermine(AInterlocuteur, AOption, infos.Ident, false);
    } catch (...) {
    }
    throw;
  }
}

void TGestionnaireTransfertFluxClient::TransmettreFlux(TInfosFlux* AInfos, int32_t AInterlocuteur, int32_t AOption,
                                                       IProgression* AProgression, TStream* AFlux) {
  IPtr<IServiceTransfertFlux> service = ServiceExige();
  TypeInfosTransfertFlux infos;
  TProgressionTransfert progression(AProgression);
  try {
    std::unique_ptr<TBytesStream> compresse;
    TStream* aEnvoyer = AFlux;
    if (!AInfos->SansCompression()) {
      AFlux->SetPosition(0);
      std::vector<uint8_t> source(static_cast<size_t>(AFlux->GetSize()));
      if (!source.empty()) AFlux->ReadBuffer(source.data(), static_cast<int32_t>(source.size()));
      compresse = std::make_unique<TBytesStream>(CompresserZlib(source.data(), source.size()));
      aEnvoyer = compresse.get();
    }
    aEnvoyer->SetPosition(0);
    infos.Taille = aEnvoyer->GetSize();
    if (progression.Active()) {
      Chaine texte;
      AInfos->GetTexteTransfert(texte);
      progression.Titre(texte);
      progression.Commencer(infos.Taille);
    }
    service->EnvoyerInfosFlux(AInfos, AInterlocuteur, AOption, infos);
    while (aEnvoyer->GetPosition() < aEnvoyer->GetSize()) {
      service->EnvoyerFlux(AInterlocuteur, AOption, infos.Ident, FTailleBout, aEnvoyer);
      progression.Position(aEnvoyer->GetPosition());
    }
    progression.Terminer();
    service->SignalerTransfertFluxTermine(AInterlocuteur, AOption, infos.Ident, true);
  } catch (...) {
    // The failure that stopped the upload is the one the caller gets.
    try {
      service->SignalerTransfertFluxTermine(AInterlocuteur, AOption, infos.Ident, false);
    } catch (...) {
    }
    throw;
  }
}

namespace TransfertFlux {

IPtr<IServiceTransfertFlux> ServiceTransfertFlux() { return GetExtensionTypee<IServiceTransfertFlux>(); }

IPtr<IGestionnaireTransfertFluxClient> GestionnaireTransfertFluxClient() {
  return GetExtensionTypee<IGestionnaireTransfertFluxClient>();
}

void DeclarerTransfertFlux() {
  OrdresTransfertFlux::DeclarerOrdresTransfertFlux();
  InfosFluxNetBase::DeclarerInfosFluxNetBase();
  TSingletonDictionnaireExtensions::AjouterExtension(
      IServiceTransfertFlux::IID, IPtr<IInterface>(static_cast<IServiceTransfertFlux*>(new TServiceTransfertFlux())));
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionnaireTransfertFluxClient::IID,
      IPtr<IInterface>(static_cast<IGestionnaireTransfertFluxClient*>(new TGestionnaireTransfertFluxClient())));
}

}  // namespace TransfertFlux
