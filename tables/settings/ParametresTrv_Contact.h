#pragma once
// TParametresContact: the contact settings of a school base. One setting,
// the telephone prefix that the mobile number of every new address starts
// with. Its change is numbered operation 0 of the block (stored group
// "CTCT", wire note format-operations-contact.md), shared with the main
// server. Owned by the school base object; main thread only.
#include <cstdint>

#include "foundation/ParametresBase.h"

class TParametresContact : public TParametresBase {
  MK_CLASSE(TParametresContact);

 public:
  static constexpr uint32_t cOperationIndicatifTelephonique = 0;

  // The prefix empty; the school base puts the default in place.
  TParametresContact() = default;

  // The distribution country's default prefix, stored directly: nothing is
  // announced or recorded.
  void Initialiser() override;
  // Operation 0 (the text under the empty key) through its setter; other
  // numbers are ignored. A missing key raises "Nom de paramètres inconnu"
  // before anything changes.
  void ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

  // Compare, announce, store, record operation 0 unless recording is off.
  // Not published.
  void SetIndicatifTelephonique(const Chaine& AValeur);
  const Chaine& GetIndicatifTelephonique() const { return FIndicatifTelephonique; }

 private:
  Chaine FIndicatifTelephonique;
};
