#include "link/ProgressionTerminal.h"

#include "link/RessourcesFicheNetClient.h"
#include "platform/Format.h"
#include "shell/SuiviTerminal.h"

MK_DEFINIR_CLASSE(TProgressionTerminal, TObjetInterfacable, nullptr)

TProgressionTerminal::TProgressionTerminal(const Chaine& ATexte) : TObjetInterfacable(true), FTexte(ATexte) {}

bool TProgressionTerminal::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TProgressionTerminal, IProgression>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TProgressionTerminal::SetTexte(const Chaine& ATexte) {
  if (ATexte == FTexte) return;
  FTexte = ATexte;
  FQuartEcrit = 0;
}

void TProgressionTerminal::SetValeur(uint32_t AValeur) {
  FValeur = AValeur;
  Signaler();
}

void TProgressionTerminal::SetValeurMin(uint32_t AValeur) {
  FMin = AValeur;
  FQuartEcrit = 0;
}

void TProgressionTerminal::SetValeurMax(uint32_t AValeur) {
  FMax = AValeur;
  FQuartEcrit = 0;
}

void TProgressionTerminal::Avancer(uint32_t APas) {
  const uint64_t valeur = uint64_t{FValeur} + APas;
  FValeur = valeur > FMax ? FMax : static_cast<uint32_t>(valeur);
  Signaler();
}

void TProgressionTerminal::Signaler() {
  if (FTexte.empty() || FMax <= FMin || FValeur <= FMin) return;
  const uint64_t fait = (FValeur >= FMax ? FMax : FValeur) - FMin;
  const int32_t quart = static_cast<int32_t>(fait * 4 / (FMax - FMin));
  if (quart <= FQuartEcrit) return;
  FQuartEcrit = quart;
  SuiviTerminal::Ecrire(Format(LoadResString(rsLienSuiviProgression), {FTexte, quart * 25}));
}
