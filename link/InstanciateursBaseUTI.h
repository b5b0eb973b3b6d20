#pragma once
// The instanciators of the users base. TInstanciateurBaseUTI reads and
// writes with the users base's formatter registry; TInstanciateurBaseUTIClient
// reaches the main server through interlocutor 8 (the users base) and gives
// the persistent base of number 0 (the live copy) the main server's proxies
// of the users-base services; TInstanciateurBaseUTIVLMClient creates the
// couple (base object, persistent base) with this product's initial-row
// providers. The program creates one TInstanciateurBaseUTIVLMClient of
// kind 2 at start-up and gives it to the users-base manager.
//
// The number given to InstancierBase is the creation argument of the users
// base: 0 for the live copy (published, with proxies), 1 for the scratch
// copy of a merge. Counted; the bases it creates hold it. Main thread only.
#include <cstdint>

#include "link/CustomInstanciateurBase.h"

class TBaseXiUtilisateurs;
class TNetBaseUtilisateurs;

class TInstanciateurBaseUTI : public TCustomInstanciateurBase {
  MK_CLASSE(TInstanciateurBaseUTI);

 public:
  TInstanciateurBaseUTI(bool AAvecNetBasePubliee, uint8_t AGenreBase);

  // The users base's formatters, the old generation's reader included.
  void GetListeFormatterClass(IPtr<IListeNetFormatterClass>& AListe) override;
  uint8_t GenreBase() const { return FGenreBase; }

  // A new persistent base: of number 0, it becomes the published base.
  virtual void SurCreationNetBase(TNetBase* ANetBase);
  // The published base, when it is ANetBase, is withdrawn.
  virtual void SurDestructionNetBase(TNetBase* ANetBase);

 private:
  uint8_t FGenreBase;
};

class TInstanciateurBaseUTIClient : public TInstanciateurBaseUTI {
  MK_CLASSE(TInstanciateurBaseUTIClient);

 public:
  explicit TInstanciateurBaseUTIClient(uint8_t AGenreBase);

  // Then, for number 0, the base takes the main server's proxies of the
  // users base (TProxiesServicesDistantsClientUTI over interlocutor 8);
  // when they cannot be fetched (no link yet) the base has none.
  void SurCreationNetBase(TNetBase* ANetBase) override;
  // Interlocutor 8 of the registered interlocutor manager; empty without.
  void GetInterlocuteurBase(IPtr<IInterlocuteur>& AInterlocuteur) override;
};

class TInstanciateurBaseUTIVLMClient : public TInstanciateurBaseUTIClient {
  MK_CLASSE(TInstanciateurBaseUTIVLMClient);

 public:
  explicit TInstanciateurBaseUTIVLMClient(uint8_t AGenreBase = 2);

  // A TBaseXiUtilisateurs and its TNetBaseUtilisateurs (binary formatter,
  // ".profils" parameters file, the program's events manager, this
  // instanciator), single-profile mode, product "VIRAMEL", the four
  // providers of this product (not for the scratch copy, number 1); then
  // SurCreationNetBase.
  void InstancierBase(int32_t ANumeroBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override;
  // The same, typed.
  void InstancierCouple(int32_t ANumeroBase, TBaseXiUtilisateurs*& ABaseXi, TNetBaseUtilisateurs*& ANetBase);
};
