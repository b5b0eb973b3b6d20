#pragma once
// TCarteIdentiteTrv: the identity card of a school base: 27 row counts of
// its main tables, the construction date, the writing date and the name of
// the base of origin. Its element form (through any text formatter) is the
// tree "CARTEIDENTITE" > "VERSION" ("TARVIK20"), the counts "NBMATIERES" to
// "NBCAHIERTEXTE", "DATECONSTRUCTION", "DATEECRITURE", "NOMBASEORIGINAL".
#include <array>
#include <cstdint>

#include "foundation/FormatsSerialisation.h"
#include "foundation/ObjetSerialisable.h"
#include "platform/DateHeure.h"

class TCarteIdentiteTrv : public TObjetSerialisable, public IFSElements {
  MK_OBJET_SERIALISABLE(TCarteIdentiteTrv, TObjetSerialisable);

 public:
  static constexpr int32_t cNombreCompteurs = 27;
  // The element names of the counts, in their order.
  static const std::array<const char16_t*, cNombreCompteurs> cNomsCompteurs;

  explicit TCarteIdentiteTrv(bool ALiberationAuto = false) : TObjetSerialisable(ALiberationAuto) {}

  void Serialiser(IFormatter* AFormatter, const TFSElements* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSElements* AFormat) override;
  using TObjetSerialisable::Deserialiser;
  using TObjetSerialisable::Serialiser;

  uint32_t GetCompteur(int32_t AIndice) const { return FCompteurs.at(static_cast<size_t>(AIndice)); }
  void SetCompteur(int32_t AIndice, uint32_t AValeur) { FCompteurs.at(static_cast<size_t>(AIndice)) = AValeur; }
  TDateTime GetDateConstruction() const { return FDateConstruction; }
  TDateTime GetDateEcriture() const { return FDateEcriture; }
  const Chaine& GetNomBaseOriginal() const { return FNomBaseOriginal; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  std::array<uint32_t, cNombreCompteurs> FCompteurs{};
  TDateTime FDateConstruction = 0;
  TDateTime FDateEcriture = 0;
  Chaine FNomBaseOriginal;
};
