#include "web/IdentitesCASEnAttente.h"

#include <chrono>

#include "foundation/CryptographieMS.h"
#include "foundation/DictionnaireExtensions.h"
#include "platform/Crypto.h"

MK_DEFINIR_CLASSE(TIdentitesCASEnAttente, TObjetInterfacable, nullptr)

namespace {

int64_t HorlogeIdentitesCas() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

IPtr<TIdentitesCASEnAttente>& TableIdentitesCasProgramme() {
  static IPtr<TIdentitesCASEnAttente> table;
  return table;
}

}  // namespace

TIdentitesCASEnAttente::TIdentitesCASEnAttente(std::function<int64_t()> AHorloge)
    : TObjetInterfacable(true), FHorloge(AHorloge ? std::move(AHorloge) : HorlogeIdentitesCas) {}

bool TIdentitesCASEnAttente::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TIdentitesCASEnAttente, IIdentitesCASEnAttente>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TIdentitesCASEnAttente::Purger() {
  const int64_t maintenant = FHorloge();
  std::erase_if(FIdentites, [maintenant](const TIdentite& AIdentite) { return AIdentite.Echeance <= maintenant; });
}

Chaine TIdentitesCASEnAttente::Deposer(const Chaine& ALoginCAS) {
  uint8_t octets[16];
  if (!GenererAleatoireCrypto(TSingletonCryptographieMS::GetContexte(), octets, sizeof octets))
    throw EExceptionChiffrement(DerniereErreurCrypto().Code, DerniereErreurCrypto().Message);
  static constexpr char16_t kHexa[] = u"0123456789ABCDEF";
  Chaine nonce;
  for (const uint8_t octet : octets) {
    nonce += kHexa[octet >> 4];
    nonce += kHexa[octet & 15];
  }
  Purger();
  while (FIdentites.size() >= cMaximum) FIdentites.pop_front();
  FIdentites.push_back({nonce, ALoginCAS, FHorloge() + cDureeVieMs});
  return nonce;
}

bool TIdentitesCASEnAttente::PrendreIdentite(const Chaine& ANonce, Chaine& ALoginCAS) {
  Purger();
  for (auto it = FIdentites.begin(); it != FIdentites.end(); ++it)
    if (it->Nonce == ANonce) {
      ALoginCAS = it->LoginCAS;
      FIdentites.erase(it);
      return true;
    }
  return false;
}

IPtr<TIdentitesCASEnAttente> TIdentitesCASEnAttente::Programme() {
  IPtr<TIdentitesCASEnAttente>& table = TableIdentitesCasProgramme();
  if (!table) {
    table = IPtr<TIdentitesCASEnAttente>(new TIdentitesCASEnAttente);
    TSingletonDictionnaireExtensions::AjouterExtension(
        IIdentitesCASEnAttente::IID, IPtr<IInterface>(static_cast<IIdentitesCASEnAttente*>(table.get())));
  }
  return table;
}

void TIdentitesCASEnAttente::Retirer() {
  if (!TableIdentitesCasProgramme()) return;
  TSingletonDictionnaireExtensions::SupprimerExtension(IIdentitesCASEnAttente::IID);
  TableIdentitesCasProgramme() = IPtr<TIdentitesCASEnAttente>();
}
