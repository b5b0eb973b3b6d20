#pragma once
// Test helper: a client/server table whose rows map numbers to idents, and
// the net table that stores it under a name, so that results carrying rows
// can be written and read back through a serialisation context. An absent
// row raises the table's missing-article error.
#include <cstdint>
#include <map>
#include <utility>

#include "foundation/ObjetInterfacable.h"
#include "foundation/XiClientServeurBase.h"
#include "platform/Exceptions.h"

namespace XiClientServeurEssai {

class TXiEssai : public TObjetInterfacable, public IXiClientServeurBase {
 public:
  explicit TXiEssai(std::map<uint32_t, uint32_t> AIdents) : TObjetInterfacable(true), FIdents(std::move(AIdents)) {}
  IPtr<INetXiBase> GetNetXi() override { return FNetXi; }
  uint32_t GetIdentDeNumero(uint32_t ANumero) override {
    const auto it = FIdents.find(ANumero);
    return it == FIdents.end() ? 0 : it->second;
  }
  uint32_t GetIdentDeNumeroAvecException(uint32_t ANumero) override {
    if (ANumero == 0) return 0;
    const auto it = FIdents.find(ANumero);
    if (it == FIdents.end()) throw Exception(u"Article inexistant");
    return it->second;
  }
  uint32_t GetNumeroDIdentAvecException(uint32_t AIdent) override {
    if (AIdent == 0) return 0;
    for (const auto& [numero, ident] : FIdents)
      if (ident == AIdent) return numero;
    throw Exception(u"Article inexistant");
  }

  INetXiBase* FNetXi = nullptr;  // not counted: the net table owns the table
  std::map<uint32_t, uint32_t> FIdents;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TXiEssai, IXiClientServeurBase>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class TNetXiEssai : public TObjetInterfacable, public INetXiBase {
 public:
  TNetXiEssai(Chaine ANom, std::map<uint32_t, uint32_t> AIdents)
      : TObjetInterfacable(false), FXi(new TXiEssai(std::move(AIdents))), FNom(std::move(ANom)) {
    FXi->FNetXi = this;
  }
  Chaine GetNom() override { return FNom; }
  IPtr<IXiClientServeurBase> GetXiClientServeur() override { return IPtr<IXiClientServeurBase>(FXi.get()); }

  IPtr<TXiEssai> FXi;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TNetXiEssai, INetXiBase>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  Chaine FNom;
};

}  // namespace XiClientServeurEssai
