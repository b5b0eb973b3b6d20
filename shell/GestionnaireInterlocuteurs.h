#pragma once
// The one place where the application keeps the interlocutors of the link, by
// an integer kind (1, 2, 4 and 8 for the main server's four), so that any part
// of the program reaches the interlocutor of a kind without knowing who
// created it. The common application layer creates the manager and registers
// it in the extension registry under IGestionnaireInterlocuteurs; nothing
// else creates one. Main thread only, no lock.
#include <cstdint>
#include <map>

#include "foundation/ObjetInterfacable.h"
#include "platform/TableauDynamique.h"
#include "shell/Interlocuteur.h"

class IGestionnaireInterlocuteurs : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{6AAF7AC2-78F7-4884-A0F7-A18F86661A73}"_guid;
  // Enters the one interlocutor under every kind of AGenres, in order. A kind
  // that already has one raises EListError "Doublons non autorisés"; the kinds
  // entered before it stay.
  virtual void AjouterInterlocuteur(TOpenArray<int32_t> AGenres, const IPtr<IInterlocuteur>& AInterlocuteur) = 0;
  // AInterlocuteur is cleared, then holds the interlocutor of AGenre when
  // there is one (answer true).
  virtual bool GetInterlocuteur(int32_t AGenre, IPtr<IInterlocuteur>& AInterlocuteur) = 0;
  // Forgets (and releases) every interlocutor.
  virtual void Vider() = 0;

 protected:
  ~IGestionnaireInterlocuteurs() = default;
};

class TGestionnaireInterlocuteurs : public TObjetInterfacable, public IGestionnaireInterlocuteurs {
  MK_CLASSE(TGestionnaireInterlocuteurs);

 public:
  // Freed when its last reference goes.
  TGestionnaireInterlocuteurs() : TObjetInterfacable(true) {}

  void AjouterInterlocuteur(TOpenArray<int32_t> AGenres, const IPtr<IInterlocuteur>& AInterlocuteur) override;
  bool GetInterlocuteur(int32_t AGenre, IPtr<IInterlocuteur>& AInterlocuteur) override;
  void Vider() override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  std::map<int32_t, IPtr<IInterlocuteur>> FInterlocuteurs;
};

// The registered manager (nil when none is registered).
IPtr<IGestionnaireInterlocuteurs> GestionnaireInterlocuteurs();
