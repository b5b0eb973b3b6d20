#pragma once
// One table of translations: every text served to the program, under its key
// (compared without case) and, for the numbered catalogue's texts, under
// their number and declaring module. The first entry made under a key stays.
// Not thread-safe: the translation dictionary guards its tables.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "foundation/ObjetInterfacable.h"
#include "shell/ModulesProgramme.h"

class TTraduction : public TObject {
  MK_CLASSE(TTraduction);

 public:
  TTraduction(const Chaine& ACle, int32_t AIdRessource, const Chaine& AValeur, HMODULE AModule)
      : FCle(ACle), FIdRessource(AIdRessource), FModule(AModule), FValeur(AValeur) {}

  const Chaine& Cle() const { return FCle; }
  int32_t IdRessource() const { return FIdRessource; }
  HMODULE Module() const { return FModule; }
  const Chaine& Valeur() const { return FValeur; }

 private:
  friend class TTableTraductions;
  Chaine FCle;
  int32_t FIdRessource = 0;
  HMODULE FModule = 0;
  Chaine FValeur;
};

struct TypeCleParIdRessourceEtModule {
  int32_t IdRessource = 0;
  HMODULE Module = 0;
  bool operator==(const TypeCleParIdRessourceEtModule&) const = default;
};

// A party that adapts the texts of the table (product names, ...).
class IPersonnalisationTraductions : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{A35DF146-8576-4B6C-9356-0EA39E5B0831}"_guid;
  virtual void PersonnaliserTraduction(Chaine& AValeur) = 0;

 protected:
  ~IPersonnalisationTraductions() = default;
};

class TTableTraductions : public TObject {
  MK_CLASSE(TTableTraductions);

 public:
  TTableTraductions();
  ~TTableTraductions() override;
  TTableTraductions(const TTableTraductions&) = delete;
  TTableTraductions& operator=(const TTableTraductions&) = delete;

  // False, and nothing changed, when the key is present already.
  bool CreerTraduction(const Chaine& ACle, int32_t AIdRessource, const Chaine& AValeur, HMODULE AModule);
  // Files the entry under its new number and module instead of its old ones.
  void ModifierTraduction(TTraduction* AArticleTraduction, int32_t AIdRessource, HMODULE AModule);
  int32_t NombreArticles() const { return static_cast<int32_t>(FDictParCle.size()); }
  // Null when absent.
  TTraduction* ChercherTraduction(const Chaine& ACle) const;
  TTraduction* ChercherTraduction(int32_t AIdRessource, HMODULE AModule) const;
  // Hands every entry's text to APersonnalisation, in the table's hash order.
  void PersonnaliserTraductions(const IPtr<IPersonnalisationTraductions>& APersonnalisation);

 private:
  struct THachageCle {
    size_t operator()(const TypeCleParIdRessourceEtModule& ACle) const noexcept {
      return std::hash<uint64_t>()((static_cast<uint64_t>(static_cast<uint32_t>(ACle.IdRessource)) << 32) |
                                   ACle.Module);
    }
  };

  std::unordered_map<Chaine, std::unique_ptr<TTraduction>> FDictParCle;
  std::unordered_map<TypeCleParIdRessourceEtModule, TTraduction*, THachageCle> FDictParIdRessource;
};
