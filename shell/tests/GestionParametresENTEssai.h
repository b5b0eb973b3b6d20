#pragma once
// ENT settings for a test that needs an IGestionParametresENT without the
// web layer: every setting neutral (nothing stored, nothing written), but
// the namespace of the identifier exchanges, which the test chooses. While
// a TParametresENTEnregistres lives, the settings are the registered ones.
#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Texte.h"
#include "shell/I_GestionParametresENT.h"

class TGestionParametresENTEssai : public TObjetInterfacable, public IGestionParametresENT {
 public:
  explicit TGestionParametresENTEssai(Chaine AEspaceNoms = cEspaceNomsEchangesIdentifiantsCASParDefaut)
      : TObjetInterfacable(true), EspaceNoms(std::move(AEspaceNoms)) {}
  bool GetActivationCAS() override { return false; }
  void SetActivationCAS(bool) override {}
  bool GetAccesDirectAuxEspaces() override { return false; }
  void SetAccesDirectAuxEspaces(bool) override {}
  bool GetActivationLogCAS() override { return false; }
  void SetActivationLogCAS(bool) override {}
  bool GetLogEchecUniquement() override { return false; }
  void SetLogEchecUniquement(bool) override {}
  TypeMotDePasseCrypte GetMotDePasseCAS() override { return {}; }
  void SetMotDePasseCAS(const TypeMotDePasseCrypte&) override {}
  bool GetDesactivationCryptage() override { return false; }
  void SetDesactivationCryptage(bool) override {}
  std::vector<Chaine> GetIPsAutoriseesCAS() override { return {}; }
  int32_t AjouterIPAutoriseeCAS(const Chaine&) override { return -1; }
  void SupprimerIPAutoriseeCAS(const Chaine&) override {}
  int32_t ModifierIPAutoriseeCAS(const Chaine&, const Chaine&) override { return -1; }
  bool AvecMotDePasseCAS() override { return false; }
  void GetParamAuthCas(TypeParamAuthCas&) override {}
  void SetParamAuthCas(const TypeParamAuthCas&) override {}
  Chaine GetEspaceNomsEchangesIdentifiantsCAS() override { return EspaceNoms; }
  void SetEspaceNomsEchangesIdentifiantsCAS(const Chaine& AValeur) override { EspaceNoms = AValeur; }
  void SetActivationSansCAS(bool) override {}
  bool GetActivationSansCAS() override { return false; }
  Chaine GetPortPriveWebService() override { return {}; }
  void SetPortPriveWebService(const Chaine&) override {}
  Chaine GetAdressePubliqueEspaces() override { return {}; }
  void SetAdressePubliqueEspaces(const Chaine&) override {}
  Chaine GetPortPublicEspaces() override { return {}; }
  void SetPortPublicEspaces(const Chaine&) override {}
  Chaine GetAdressePubliqueWebService() override { return {}; }
  void SetAdressePubliqueWebService(const Chaine&) override {}
  Chaine GetPortPublicWebService() override { return {}; }
  void SetPortPublicWebService(const Chaine&) override {}
  Chaine GetIPsAutoriseesSansCAS() override { return {}; }
  void SetIPsAutoriseesSansCAS(const Chaine&) override {}
  bool GetLogTotalWebService() override { return false; }
  void SetLogTotalWebService(bool) override {}
  TypeMotDePasseCrypte GetMotDePasseWebService() override { return {}; }
  void SetMotDePasseWebService(const TypeMotDePasseCrypte&) override {}
  Chaine GetLoginWebService() override { return {}; }
  void SetLoginWebService(const Chaine&) override {}
  bool GetPublierRessource(TypeRessourceENT) override { return false; }
  void SetPublierRessource(TypeRessourceENT, bool) override {}
  uint32_t GetTypeIdentifiantRessource(TypeRessourceENT) override { return 0; }
  void SetTypeIdentifiantRessource(TypeRessourceENT, uint32_t) override {}
  int32_t NombreRessources() override { return 3; }
  bool AvecMotDePasseWebService() override { return false; }
  bool AvecAuthentificationWebService() override { return false; }

  Chaine EspaceNoms;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TGestionParametresENTEssai, IGestionParametresENT>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// Test settings registered under IGestionParametresENT while this object
// lives, none after.
class TParametresENTEnregistres {
 public:
  explicit TParametresENTEnregistres(Chaine AEspaceNoms = cEspaceNomsEchangesIdentifiantsCASParDefaut)
      : FParametres(new TGestionParametresENTEssai(std::move(AEspaceNoms))) {
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionParametresENT::IID, IPtr<IInterface>(static_cast<IGestionParametresENT*>(FParametres.get())));
  }
  TParametresENTEnregistres(const TParametresENTEnregistres&) = delete;
  TParametresENTEnregistres& operator=(const TParametresENTEnregistres&) = delete;
  ~TParametresENTEnregistres() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresENT::IID); }
  TGestionParametresENTEssai& Parametres() const { return *FParametres; }

 private:
  IPtr<TGestionParametresENTEssai> FParametres;
};
