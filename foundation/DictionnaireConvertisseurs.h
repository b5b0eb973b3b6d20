#pragma once
// Value translation tables for reading a base written by an older version:
// stored numbers whose meaning changed (rows merged, renumbered, dropped) are
// translated from old to new. The base being read creates one
// TDictionnaireConvertisseurs; table mappings register named translators in
// it, add old-to-new pairs while they read, and translate the references of
// the rows that point to them; once the whole base is read, TraiterPostLecture
// runs the translators that need a last pass (IConvertisseurPostLecture), in
// registration order.
//
// The dictionary owns (frees) its translators; names are compared exactly.
// Main thread only: it lives for one base read.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "foundation/ObjetInterfacable.h"
#include "foundation/TypeListe.h"

class ITranslateurCardinal : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{358A3FD6-F4DD-4D9A-AE31-524E338B13A7}"_guid;
  virtual void AjouterTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur) = 0;
  virtual uint32_t Translater(uint32_t AAncienneValeur) = 0;

 protected:
  ~ITranslateurCardinal() = default;
};

class IConvertisseurPostLecture : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{6A3B7C8F-2DAA-4215-9293-DA0BCF316013}"_guid;
  // Run once, after the whole base has been read.
  virtual void TraiterPostLecture() = 0;

 protected:
  ~IConvertisseurPostLecture() = default;
};

// Old 32-bit values to new ones. Owned by the dictionary that holds it.
class TTranslateurCardinal : public TObjetInterfacable, public ITranslateurCardinal {
  MK_CLASSE(TTranslateurCardinal);

 public:
  TTranslateurCardinal();

  // A second pair for the same old value raises EListError "Doublons non
  // autorisés".
  void AjouterTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur) override;
  // Adds the pair or replaces the new value of an existing one.
  void AffecterTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur);
  // 0 for 0 (even when a pair (0, x) exists); 0 for a value never added.
  uint32_t Translater(uint32_t AAncienneValeur) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  std::unordered_map<uint32_t, uint32_t> FTranslations;
};

class TDictionnaireConvertisseurs : public TObject {
  MK_CLASSE(TDictionnaireConvertisseurs);

 public:
  TDictionnaireConvertisseurs() = default;
  TDictionnaireConvertisseurs(const TDictionnaireConvertisseurs&) = delete;
  TDictionnaireConvertisseurs& operator=(const TDictionnaireConvertisseurs&) = delete;

  // Takes ownership of ATranslateur and registers it under ANom; a name
  // already present raises EListError "Doublons non autorisés" (the object
  // handed over is freed). A translator that needs a post-read pass is also
  // appended to the post-read list.
  void AjouterTranslateur(const Chaine& ANom, TObject* ATranslateur);
  // AjouterTranslateur with a new TTranslateurCardinal.
  void AjouterTranslateurCardinal(const Chaine& ANom);
  // The translator registered under ANom; nil when none.
  TObject* Get(const Chaine& ANom) const;
  // The translator of ANom (EListError "Elément introuvable" when none): its
  // AjouterTranslation when it is a cardinal translator, nothing otherwise.
  void AjouterTranslation(const Chaine& ANom, uint32_t AAncienneValeur, uint32_t ANouvelleValeur);
  // The translator of ANom (same error when none): its Translater when it is
  // a cardinal translator, 0 otherwise.
  uint32_t Translater(const Chaine& ANom, uint32_t AAncienneValeur);
  // Each translator of the post-read list still registered, in registration
  // order; one that raises does not stop the others.
  void TraiterPostLecture();

  // Frees and unregisters the translator of ANom; false when none.
  bool Remove(const Chaine& ANom);
  int32_t Count() const { return static_cast<int32_t>(FTranslateurs.size()); }
  const TypeListeString& ListePostLecture() const { return FListePostLecture; }

 private:
  TObject* Existant(const Chaine& ANom) const;

  std::unordered_map<Chaine, std::unique_ptr<TObject>> FTranslateurs;
  TypeListeString FListePostLecture;
};
